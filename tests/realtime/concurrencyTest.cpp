/*
 * Keeps an audio thread processing noise while the test body changes tempo, parameters, state,
 * presets and vintage styles from another thread. The two sides meet through atomics and the
 * callback lock inside host.process. A test fails when an output sample is not finite, when
 * processing stops making progress, or when a division text is not a complete list entry.
 */
#include <gtest/gtest.h>

#include "hostedProcessor.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace
{
// Runs blocks on its own audio thread for the fixture's lifetime while the
// test body, on the message thread, works on the processor.
class ConcurrentProcessing : public testing::Test
{
protected:
    void SetUp() override
    {
        host.prepare (48000.0, 256);
        host.setEveryModuleFull();
        host.installVintageStyle (1);
        // Started only after the preparation and the style are in place, since those steps are not
        // meant to overlap with blocks. Waiting for one block makes sure that the test body begins
        // with processing under way.
        audio = std::thread ([this] { runBlocks(); });
        waitForBlocks (1);
    }

    void TearDown() override
    {
        // The thread has to be joined before the fixture goes, because it uses host and a joinable
        // std::thread ends the program when destroyed. After the join the flag is final.
        running = false;
        audio.join();
        EXPECT_FALSE (nonFiniteOutput) << "the audio thread saw a NaN or infinite output sample";
    }

    // Waits until the audio thread has processed (not skipped) more blocks.
    void waitForBlocks (int count)
    {
        // With 10 blocks done and a count of 2 this waits for 12. The first of them may have
        // started before the call, so a caller that needs a block begun after its change asks for
        // 2. Blocks skipped while suspended do not count, and the deadline turns a stall into a
        // failure.
        const int target = processedBlocks + count;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (20);
        while (processedBlocks < target && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        ASSERT_GE (processedBlocks, target) << "processing did not run";
    }

    VorlAudioProcessor& processor() { return host.processor(); }

    hostedProcessor host;

private:
    void runBlocks()
    {
        juce::AudioBuffer<float> noise (2, 256), block (2, 256);
        fillWithNoise (noise, 3);

        while (running)
        {
            block.makeCopyOf (noise, true);
            const bool processed = host.process (block);

            for (int c = 0; c < block.getNumChannels(); ++c)
                for (int i = 0; i < block.getNumSamples(); ++i)
                    if (! std::isfinite (block.getSample (c, i)))
                        nonFiniteOutput = true;

            // Counted after the sample check, so a waiter that sees the new count knows that this
            // block has been examined.
            if (processed)
                ++processedBlocks;
            std::this_thread::yield();
        }
    }

    // Stays empty until SetUp, by which time the flags declared below it exist.
    std::thread audio;
    std::atomic<bool> running { true };
    std::atomic<int> processedBlocks { 0 };
    std::atomic<bool> nonFiniteOutput { false };
};

bool isEntryOf (const juce::StringArray& list, const juce::String& text) { return list.contains (text); }
}

TEST_F (ConcurrentProcessing, divisionTextsReadWhileTheTempoAndKnobsChange)
{
    host.setSync (true);
    // The block in progress may have read the flags before they were set.
    waitForBlocks (2);
    auto& p = processor();

    for (int i = 0; i < 400; ++i)
    {
        // Cycles through 30 to 279 BPM; i = 7 gives 259 % 250 = 9 and so 39 BPM.
        host.playHead.bpm = 30.0 + (i * 37) % 250;
        host.setParameter ("delayTimeID", (float) ((i * 53) % 1000));
        host.setParameter ("SizeID", (float) ((i * 7) % 20));
        host.setParameter ("CLFO1ID", (float) ((i * 3) % 20));
        host.setParameter ("CLFO2ID", (float) ((i * 11) % 20));
        host.setParameter ("CLFO3ID", (float) ((i * 13) % 20));
        if (i % 50 == 0)
            p.delayDivisionName.restore ("1/4");

        // A text read halfway through a change would match no entry, as the comparison is for the
        // whole string.
        ASSERT_TRUE (isEntryOf (p.delayDivisions, p.delayDivisionName.get())) << p.delayDivisionName.get();
        for (const auto* text : { &p.speedDivisionName, &p.lfo1DivisionName, &p.lfo2DivisionName, &p.lfo3DivisionName })
            ASSERT_TRUE (isEntryOf (p.lfoDivisions, text->get())) << text->get();

        if (i % 20 == 0)
            waitForBlocks (1);
    }
}

TEST_F (ConcurrentProcessing, parametersSetWithHostNotificationWhileBlocksRun)
{
    juce::Random random (17);
    const auto& parameters = processor().getParameters();

    for (int round = 0; round < 40; ++round)
    {
        for (auto* parameter : parameters)
            parameter->setValueNotifyingHost (random.nextFloat());
        host.setSync (round % 2 == 0);
        waitForBlocks (1);
    }
}

TEST_F (ConcurrentProcessing, stateAndPresetLoadsWhileBlocksRun)
{
    auto& p = processor();
    juce::MemoryBlock state;

    for (int i = 0; i < 24; ++i)
    {
        p.getStateInformation (state);
        p.setStateInformation (state.getData(), (int) state.getSize());
        waitForBlocks (1);

        const int slot = 1 + (i * 7) % 75;
        // Stays in 1 to 75, and since 7 and 75 share no factor the 24 rounds use 24 different
        // slots: 1, 8, 15 and so on, with i = 11 giving 3.
        p.loadPreset (slot);
        waitForBlocks (1);
        p.loadFactoryPreset (slot);
        waitForBlocks (1);

        p.loadEqModulePreset (slot);
        p.loadSaturationModulePreset (slot);
        p.loadChorusModulePreset (slot);
        p.loadReverbModulePreset (slot);
        waitForBlocks (1);

        switch (i % 3)
        {
            case 0: p.randomizeFromBank1(); break;
            case 1: p.randomizeFromBank2(); break;
            default: p.randomizeFromBank3(); break;
        }
        waitForBlocks (1);
    }
}

TEST_F (ConcurrentProcessing, vintageStylesSwitchedWhileBlocksRun)
{
    auto& p = processor();

    for (int i = 0; i < 32; ++i)
    {
        const int style = i % 8;
        // i and style have the same parity, so styles 0, 2, 4 and 6 take the suspending path and
        // 1, 3, 5 and 7 the direct one, four times each.
        if (i % 2 == 0)
        {
            host.selectVintageStyle (style);
        }
        else
        {
            // A restored host state loads the stored style without suspending.
            p.vintageIndex = style;
            p.loadVintageImpulseA (style);
            p.loadVintageImpulseB (style);
        }

        std::this_thread::sleep_for (std::chrono::milliseconds (15));
        waitForBlocks (2);
    }
}
