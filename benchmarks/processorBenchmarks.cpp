#include <benchmark/benchmark.h>

#include "HostPreparation.h"
#include "TempHome.h"
#include "VorlAudioProcessor.h"
#include "noiseBlock.h"
#include "../tests/realtime/everyModuleOn.h"


// The whole processBlock as a host runs it: 48 kHz stereo, blocks of 512.
// "realTime" is seconds of audio processed per second of CPU.

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

void processBlocks (benchmark::State& state, bool everyModule, int vintageStyle)
{
    // The processor creates its preset bank files in a home folder of its own.
    static TempHome home;

    VorlAudioProcessor processor;
    prepareAsHost (processor, sampleRate, blockSize);

    if (everyModule)
        setEveryModuleOn (processor);

    // Loading before preparing again hands both engines their impulses.
    processor.vintageIndex = vintageStyle;
    processor.loadVintageImpulseA (vintageStyle);
    processor.loadVintageImpulseB (vintageStyle);
    processor.prepareToPlay (sampleRate, blockSize);

    const auto input = noiseBlock (blockSize, 7);
    juce::AudioBuffer<float> buffer (2, blockSize);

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
