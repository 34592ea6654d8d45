#include <benchmark/benchmark.h>

#include "HostPreparation.h"
#include "VorlAudioProcessor.h"
#include "../tests/realtime/everyModuleOn.h"

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

// The whole processBlock as a host runs it: 48 kHz stereo, blocks of 512.
// "realTime" is seconds of audio processed per second of CPU.

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

// The processor creates its preset bank files in the home folder; the
// benchmarks keep theirs in a temporary one.
class temporaryHome
{
public:
    temporaryHome()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorl-bench-XXXXXX").string();
        if (::mkdtemp (pattern.data()) != nullptr)
        {
            folder = pattern;
            ::setenv ("HOME", folder.c_str(), 1);
            ::setenv ("XDG_CONFIG_HOME", (folder + "/.config").c_str(), 1);
        }
    }

    ~temporaryHome()
    {
        std::error_code ignored;
        if (! folder.empty())
            std::filesystem::remove_all (folder, ignored);
    }

private:
    std::string folder;
};

void processBlocks (benchmark::State& state, bool everyModule, int vintageStyle)
{
    static temporaryHome home;

    VorlAudioProcessor processor;
    prepareAsHost (processor, sampleRate, blockSize);

    if (everyModule)
        setEveryModuleOn (processor);

    // Loading before preparing again hands both engines their impulses.
    processor.vintageIndex = vintageStyle;
    processor.loadVintageImpulseA (vintageStyle);
    processor.loadVintageImpulseB (vintageStyle);
    processor.prepareToPlay (sampleRate, blockSize);

    std::mt19937 random (7);
    std::uniform_real_distribution<float> noise (-0.5f, 0.5f);
    juce::AudioBuffer<float> input (2, blockSize), buffer (2, blockSize);
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < blockSize; ++i)
            input.setSample (c, i, noise (random));

    juce::MidiBuffer midi;
    for (auto _ : state)
    {
        buffer.makeCopyOf (input, true);
        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }

    state.counters["realTime"] = benchmark::Counter (blockSize / sampleRate, benchmark::Counter::kIsIterationInvariantRate);
}

void processBlockDefaults (benchmark::State& state) { processBlocks (state, false, 0); }
void processBlockEveryModule (benchmark::State& state) { processBlocks (state, true, (int) state.range (0)); }
}

BENCHMARK (processBlockDefaults);
BENCHMARK (processBlockEveryModule)->ArgName ("vintage")->DenseRange (0, 7);
