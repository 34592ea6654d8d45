/*
 * Runs processBlock with the calling thread armed and expects no allocation, free or mutex lock,
 * first over combinations of layout, vintage style and sync, then while styles change. A last test
 * checks the counter against known operations. Buffers are filled, styles selected and results
 * checked outside the armed stretch, so the figures cover processBlock alone.
 */
#include <gtest/gtest.h>

#include "allocationCounter.h"
#include "hostedProcessor.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr int largeBlockSize = 8 * blockSize;

allocationCounts processArmed (VorlAudioProcessor& processor, juce::AudioBuffer<float>& buffer)
{
    juce::MidiBuffer midi;
    // Declared after the MIDI buffer, so it is destroyed first and the buffer's own clean-up stays
    // uncounted. processBlock is called directly because host.process takes the callback lock,
    // which would be counted.
    const countingScope scope;
    processor.processBlock (buffer, midi);
    return scope.counts();
}

void add (allocationCounts& total, const allocationCounts& more)
{
    total.allocations += more.allocations;
    total.frees += more.frees;
    total.mutexLocks += more.mutexLocks;
}

void expectNone (const allocationCounts& counts)
{
    EXPECT_EQ (counts.allocations, 0);
    EXPECT_EQ (counts.frees, 0);
    EXPECT_EQ (counts.mutexLocks, 0);
}

// Blocks of the prepared size and one larger block, each from fresh noise,
// with the tempo moving between them.
allocationCounts countSomeBlocks (hostedProcessor& host, const juce::AudioBuffer<float>& noise)
{
    const int channels = noise.getNumChannels();
    juce::AudioBuffer<float> block (channels, blockSize), large (channels, largeBlockSize);
    allocationCounts total;

    // Takes samples 0, 512 and 1024 onwards at 90, 110 and 130 BPM. The copy is renewed each time
    // because processing overwrites the block.
    for (int n = 0; n < 3; ++n)
    {
        for (int c = 0; c < channels; ++c)
            block.copyFrom (c, 0, noise, c, n * blockSize, blockSize);
        host.playHead.bpm = 90.0 + 20.0 * n;
        add (total, processArmed (host.processor(), block));
    }

    // Uses all 4096 noise samples, eight times the prepared size, so a buffer that grew on demand
    // would show up as an allocation.
    large.makeCopyOf (noise, true);
    add (total, processArmed (host.processor(), large));
    return total;
}
}

TEST (RealtimeSafety, processBlockNeitherAllocatesNorLocksInAnyLayoutStyleOrSyncMode)
{
    const std::pair<const char*, hostedProcessor::layout> layouts[] = {
        { "stereo", hostedProcessor::layout::stereo },
        { "mono", hostedProcessor::layout::mono },
        { "mono to stereo", hostedProcessor::layout::monoToStereo },
    };

    for (const auto& [name, layout] : layouts)
    {
        hostedProcessor host (layout);
        host.prepare (sampleRate, blockSize);
        host.setEveryModuleFull();

        juce::AudioBuffer<float> noise (host.bufferChannels(), largeBlockSize);
        fillWithNoise (noise, 11);

        for (int style = 0; style <= 7; ++style)
        {
            host.installVintageStyle (style);
            if (style > 0)
            {
                // Without a loaded impulse the measured blocks could pass without doing the
                // convolution work. Style 0 is exempt.
                ASSERT_GT (host.processor().convolutionA.getCurrentIRSize(), 1) << "style " << style << " not loaded";
            }

            for (const bool sync : { false, true })
            {
                SCOPED_TRACE (testing::Message() << name << ", vintage style " << style << ", sync " << sync);
                host.setSync (sync);

                // The first block after a change resumes processing under the
                // callback lock, as the wrapper expects.
                juce::AudioBuffer<float> warmUp (noise.getNumChannels(), blockSize);
                warmUp.clear();
                host.process (warmUp);

                expectNone (countSomeBlocks (host, noise));
            }
        }
    }
}

// A new style reaches the engines while blocks run: the audio thread takes
// the prepared impulses over and fades to them without allocating.
TEST (RealtimeSafety, vintageStyleChangesTakeEffectDuringProcessingWithoutAllocating)
{
    hostedProcessor host;
    host.prepare (sampleRate, blockSize);
    host.setEveryModuleFull();
    host.installVintageStyle (1);

    juce::AudioBuffer<float> noise (2, blockSize), block (2, blockSize);
    fillWithNoise (noise, 5);
    auto& engine = host.processor().convolutionA;

    // Ends on 1 so that the step from 7 is also a change. Arrival is detected by impulse length
    // alone, so neighbours in this list need impulses of different lengths, or the wait below runs
    // out.
    for (const int style : { 2, 3, 4, 5, 6, 7, 1 })
    {
        SCOPED_TRACE (testing::Message() << "vintage style " << style);
        // Read before the selection, as the new impulse may arrive at any time after it.
        const int previousSize = engine.getCurrentIRSize();
        host.selectVintageStyle (style);
        block.makeCopyOf (noise, true);
        // This block goes through the callback lock and is left out of the total.
        host.process (block);

        allocationCounts total;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (5);
        while (engine.getCurrentIRSize() == previousSize && std::chrono::steady_clock::now() < deadline)
        {
            block.makeCopyOf (noise, true);
            add (total, processArmed (host.processor(), block));
            std::this_thread::sleep_for (std::chrono::milliseconds (1));
        }
        ASSERT_NE (engine.getCurrentIRSize(), previousSize) << "the new impulse never arrived";

        // The cross-fade from the old impulse lasts 50 ms.
        for (int n = 0; n < 10; ++n)
        {
            // Ten blocks of 512 samples at 48 kHz last about 107 ms, so the whole fade is measured
            // along with some blocks after it.
            block.makeCopyOf (noise, true);
            add (total, processArmed (host.processor(), block));
        }

        expectNone (total);
    }
}

// The counter itself: it sees the armed thread's allocations, frees and
// mutex locks, and nothing of other threads.
TEST (RealtimeSafety, countingScopeSeesAllocationsFreesAndLocksOfItsThreadOnly)
{
    std::mutex mutex;
    juce::CriticalSection section;
    std::atomic<int> stage { 0 };
    // Created before the scope because starting a thread allocates. It waits for stage 1, so its
    // own new and delete fall inside the armed period of the test thread and would be noticed if
    // counted.
    std::thread other ([&stage]
    {
        while (stage == 0)
            std::this_thread::yield();
        ::operator delete (::operator new (64));
        stage = 2;
    });

    allocationCounts counts;
    {
        const countingScope scope;
        ::operator delete (::operator new (8));
        // The volatile pointer keeps the compiler from removing the unused malloc and free pair.
        void* volatile block = std::malloc (16);
        std::free (block);
        mutex.lock();
        mutex.unlock();
        const juce::ScopedLock lock (section);
        stage = 1;
        while (stage != 2)
            std::this_thread::yield();
        counts = scope.counts();
    }
    other.join();

    // One operator new and one malloc, each with its free; one lock from the std::mutex and one
    // from the critical section.
    EXPECT_EQ (counts.allocations, 2);
    EXPECT_EQ (counts.frees, 2);
    EXPECT_EQ (counts.mutexLocks, 2);
}
