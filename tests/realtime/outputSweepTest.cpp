/*
 * Drives a whole processor through hostedProcessor with full-scale noise and requires that each
 * output sample is a normal number or zero. A case is a name plus a function that changes the
 * host; runCase brings the host back to a known state, prepares it, applies the case and inspects
 * each processed block. Tests share one host across many cases, so the reset at the start of
 * runCase is what keeps one case from leaking into the next. The last test works differently: it
 * builds fresh hosts and hands them oversized blocks surrounded by NaN to detect access outside
 * the block.
 */
#include <gtest/gtest.h>

#include "hostedProcessor.h"
#include "TestSignals.h"

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace
{
// The tests below index this table and blockSizes with a turn counter modulo 5, so both need to
// keep five entries, or the modulo has to change with them.
const double sampleRates[] = { 22050.0, 44100.0, 48000.0, 96000.0, 192000.0 };
const int blockSizes[] = { 1, 7, 64, 512, 4096 };

// Audio per case: long enough for the delay, reverb and LFOs to run.
constexpr double secondsPerCase = 0.05;

// One configuration of the sweep. setUp runs after the host has been reset and prepared, so it
// only has to state what differs from the defaults.
struct sweepCase
{
    std::string name;
    std::function<void (hostedProcessor&)> setUp;
};

void resetToDefaults (hostedProcessor& host)
{
    // getDefaultValue and setValueNotifyingHost both work on JUCE's normalised 0 to 1 scale, so no
    // conversion is needed here, unlike hostedProcessor::setParameter, which takes real values.
    // The curve types, style, sync and tempo are put back explicitly because cases change them
    // outside setAll.
    auto& p = host.processor();
    for (auto* parameter : p.getParameters())
        parameter->setValueNotifyingHost (parameter->getDefaultValue());
    p.posCurveType = 0;
    p.negCurveType = 0;
    p.vintageIndex = 0;
    host.setSync (false);
    host.playHead.bpm = 120.0;
}

void setAll (hostedProcessor& host, const std::function<bool (size_t)>& atMaximum)
{
    // The predicate is called exactly once per parameter, in table order. The random cases rely on
    // this, since each call draws the next number from their generator.
    for (size_t i = 0; i < vorlParameters.size(); ++i)
        host.setParameter (vorlParameters[i].id, atMaximum (i) ? vorlParameters[i].maximum : vorlParameters[i].minimum);
}

// Describes the first sample that is NaN, infinite or subnormal; empty when
// every sample is a normal number or zero.
std::string firstBadSample (const juce::AudioBuffer<float>& buffer)
{
    // Channels are searched one after the other, so the sample reported is the first in channel
    // order, not the earliest in time. Zero is not FP_NORMAL either, hence the extra comparison;
    // NaN still gets reported because NaN != 0 is true.
    for (int c = 0; c < buffer.getNumChannels(); ++c)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            if (const float x = buffer.getSample (c, i); std::fpclassify (x) != FP_NORMAL && x != 0.0f)
                return "channel " + std::to_string (c) + " sample " + std::to_string (i) + " is " + std::to_string (x);
    return {};
}

// Prepares the host, applies the case and feeds it full-scale noise block by
// block; returns the first fault found.
std::string runCase (hostedProcessor& host, const sweepCase& c, double sampleRate, int blockSize)
{
    // The order matters: the case comes last, since the reset would undo its settings, and a case
    // that installs a vintage style prepares the host a second time itself.
    resetToDefaults (host);
    host.prepare (sampleRate, blockSize);
    c.setUp (host);

    const int channels = host.bufferChannels();
    // At least two blocks are run, so state carried from one block to the next is exercised too.
    // At 22050 Hz, 0.05 s is only 1102 samples, so blocks of 4096 raise the total to 8192; at
    // 48000 Hz with blocks of 512 the total stays 2400.
    const int total = juce::jmax (2 * blockSize, (int) (sampleRate * secondsPerCase));
    juce::AudioBuffer<float> noise (channels, total), block (channels, blockSize);
    fillWithNoise (noise, (std::uint32_t) total);

    // Only whole blocks are fed. With 2400 samples and blocks of 512, four blocks run and the last
    // 352 samples are left out.
    for (int start = 0; start + blockSize <= total; start += blockSize)
    {
        // process overwrites its buffer, so the input is copied into a separate block and the
        // noise stays intact.
        for (int ch = 0; ch < channels; ++ch)
            block.copyFrom (ch, 0, noise, ch, start, blockSize);
        host.process (block);
        if (auto fault = firstBadSample (block); ! fault.empty())
            return "block at " + std::to_string (start) + ": " + fault;
    }
    return {};
}

void expectCleanOutput (hostedProcessor& host, const sweepCase& c, double sampleRate, int blockSize)
{
    // A non-fatal expectation is used so that one failing case is reported with its name, rate and
    // block size while the sweep goes on.
    const auto fault = runCase (host, c, sampleRate, blockSize);
    EXPECT_TRUE (fault.empty()) << c.name << " at " << sampleRate << " Hz, blocks of " << blockSize << ": " << fault;
}

std::vector<sweepCase> extremeCombinations()
{
    // The sweep over all rates and block sizes treats the first two entries specially by index, so
    // the all-minimum and all-maximum cases have to stay in front.
    std::vector<sweepCase> cases {
        { "every parameter at its minimum", [] (hostedProcessor& h) { setAll (h, [] (size_t) { return false; }); } },
        { "every parameter at its maximum", [] (hostedProcessor& h) { setAll (h, [] (size_t) { return true; }); } },
        { "even parameters at maximum", [] (hostedProcessor& h) { setAll (h, [] (size_t i) { return i % 2 == 0; }); } },
        { "odd parameters at maximum", [] (hostedProcessor& h) { setAll (h, [] (size_t i) { return i % 2 == 1; }); } },
    };

    for (std::uint32_t seed = 1; seed <= 4; ++seed)
        cases.push_back ({ "random extremes " + std::to_string (seed), [seed] (hostedProcessor& h)
                           {
                               // The generator is created inside the function, so a case yields
                               // the same settings each time it is applied, whatever the rate and
                               // block size. Draws are taken in a fixed order: one per parameter,
                               // then the two curve types from 0 to 3, then sync.
                               std::mt19937 random (seed);
                               setAll (h, [&random] (size_t) { return (random() & 1u) != 0; });
                               h.processor().posCurveType = (int) (random() % 4);
                               h.processor().negCurveType = (int) (random() % 4);
                               h.setSync ((random() & 1u) != 0);
                           } });
    return cases;
}
}

// Each parameter alone at its minimum and its maximum, with every module on;
// the cases take turns over the sample rates and block sizes.
TEST (OutputSweep, eachParameterAtItsExtremesGivesOnlyNormalNumbers)
{
    hostedProcessor host;
    int turn = 0;

    for (const auto& parameter : vorlParameters)
        for (const bool maximum : { false, true })
        {
            const sweepCase c { std::string (parameter.id) + (maximum ? " at maximum" : " at minimum"),
                                [&parameter, maximum] (hostedProcessor& h)
                                {
                                    // All modules are opened first; in the reverse order this call
                                    // could overwrite the one parameter under test.
                                    h.setEveryModuleFull();
                                    h.setParameter (parameter.id, maximum ? parameter.maximum : parameter.minimum);
                                } };
            // The rate advances every turn and the block size every fifth, so 25 turns cover all
            // pairs. Turn 7, for example, takes sampleRates[2] and blockSizes[1]: 48000 Hz in
            // blocks of 7.
            expectCleanOutput (host, c, sampleRates[turn % 5], blockSizes[(turn / 5) % 5]);
            ++turn;
        }
}

TEST (OutputSweep, extremeCombinationsAtEverySampleRateAndBlockSize)
{
    hostedProcessor host;
    const auto cases = extremeCombinations();

    // Cases 0 and 1 run at all 25 combinations. The others run on a checkerboard of rate and block
    // size, 13 combinations for an even k and 12 for an odd one, and neighbouring cases cover
    // complementary halves.
    for (size_t k = 0; k < cases.size(); ++k)
        for (size_t r = 0; r < std::size (sampleRates); ++r)
            for (size_t b = 0; b < std::size (blockSizes); ++b)
                if ((k + r + b) % 2 == 0 || k < 2)
                    expectCleanOutput (host, cases[k], sampleRates[r], blockSizes[b]);
}

TEST (OutputSweep, everyCurvePairVintageStyleAndSyncModeAtFullDrive)
{
    hostedProcessor host;
    const auto fullDrive = [] (hostedProcessor& h)
    {
        // The feedback has to be set after setAll, which would otherwise put it back to its
        // maximum.
        setAll (h, [] (size_t) { return true; });
        h.setParameter ("delayFeedbackID", -100.0f);
    };

    // The counter runs on through the style loop below, which therefore starts at turn 16 with
    // 44100 Hz and blocks of 512.
    int turn = 0;
    for (int positive = 0; positive < 4; ++positive)
        for (int negative = 0; negative < 4; ++negative)
        {
            const sweepCase c { "curves " + std::to_string (positive) + "/" + std::to_string (negative),
                                [&] (hostedProcessor& h)
                                {
                                    fullDrive (h);
                                    h.processor().posCurveType = positive;
                                    h.processor().negCurveType = negative;
                                } };
            expectCleanOutput (host, c, sampleRates[turn % 5], 64);
            ++turn;
        }

    for (int style = 0; style <= 7; ++style)
        for (const bool sync : { false, true })
        {
            const sweepCase c { "vintage style " + std::to_string (style) + (sync ? ", synced" : ""),
                                [&] (hostedProcessor& h)
                                {
                                    h.setEveryModuleFull();
                                    h.setSync (sync);
                                    h.installVintageStyle (style);
                                } };
            // The convolution's partitions are as long as the prepared block, so
            // tiny blocks would only make this slow.
            expectCleanOutput (host, c, sampleRates[turn % 5], blockSizes[2 + turn % 3]);
            ++turn;
        }

    // Synced delay periods far beyond the delay lines, and the shortest ones.
    for (const double bpm : { 1.0, 20.0, 999.0 })
    {
        // One beat lasts 60 s at 1 BPM, 3 s at 20 BPM and about 60 ms at 999 BPM. The next reset
        // returns the tempo to 120.
        const sweepCase c { "synced at " + std::to_string (bpm) + " BPM",
                            [bpm] (hostedProcessor& h)
                            {
                                setAll (h, [] (size_t) { return true; });
                                h.setSync (true);
                                h.playHead.bpm = bpm;
                            } };
        expectCleanOutput (host, c, 48000.0, 512);
    }
}

// Blocks of 4096 and 8192 after preparing for 512, in every layout, with
// guard zones around each channel: the guards stay untouched, and the output
// stays clean although the guards hold NaN, so nothing outside the block is
// read either.
TEST (OutputSweep, blocksLargerThanPreparedStayInsideTheirBuffers)
{
    const hostedProcessor::layout layouts[] = { hostedProcessor::layout::stereo, hostedProcessor::layout::mono,
                                                hostedProcessor::layout::monoToStereo };
    constexpr int guard = 1024;

    for (const auto layout : layouts)
        for (const int style : { 0, 7 })
        {
            // A new host for each layout and style starts from its own initial state, so no reset
            // is needed here.
            hostedProcessor host (layout);
            host.prepare (48000.0, 512);
            host.setEveryModuleFull();
            host.setSync (true);
            host.installVintageStyle (style);

            for (const int length : { 4096, 8192 })
            {
                const int channels = host.bufferChannels();
                // The vectors own the samples and the pointers skip the leading guard. Growing the
                // outer vector moves the inner ones without relocating their samples, so pointers
                // taken earlier stay valid.
                std::vector<std::vector<float>> memory;
                std::vector<float*> pointers;
                for (int c = 0; c < channels; ++c)
                {
                    memory.emplace_back ((size_t) (length + 2 * guard), std::numeric_limits<float>::quiet_NaN());
                    const auto noise = testSignals::whiteNoise (length, 1.0, (std::uint32_t) (c + 1));
                    std::copy (noise.begin(), noise.end(), memory.back().begin() + guard);
                    pointers.push_back (memory.back().data() + guard);
                }

                // This constructor refers to the given memory instead of copying it, so the
                // processor works directly between the guards.
                juce::AudioBuffer<float> block (pointers.data(), channels, length);
                host.process (block);

                SCOPED_TRACE (testing::Message() << channels << " channels, style " << style << ", " << length << " samples");
                // A NaN read from a guard and used in arithmetic would carry through to the output
                // and show up here.
                EXPECT_EQ (firstBadSample (block), "");
                for (const auto& m : memory)
                    for (int i = 0; i < guard; ++i)
                    {
                        ASSERT_TRUE (std::isnan (m[(size_t) i])) << "written before the block";
                        ASSERT_TRUE (std::isnan (m[(size_t) (guard + length + i)])) << "written after the block";
                    }
            }
        }
}
