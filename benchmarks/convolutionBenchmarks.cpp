#include <benchmark/benchmark.h>

#include "BinaryData.h"
#include "noiseBlock.h"

#include <juce_dsp/juce_dsp.h>

#include <chrono>
#include <thread>

// One vintage engine on the longest impulse (48 kHz stereo, 35,221 frames),
// as the processor runs it: 48 kHz stereo blocks of 512. The argument is the
// head size of a non-uniform partitioning, 0 for the uniform one the
// processor uses: with JUCE's own FFT on Linux the larger transforms of a
// non-uniform tail cost more than the products they save.
static void vintageConvolution(benchmark::State& state)
{
    const auto head = static_cast<int>(state.range(0));
    juce::dsp::Convolution engine { juce::dsp::Convolution::NonUniform { head } };
    engine.prepare({ 48000.0, 512, 2 });
    engine.loadImpulseResponse(BinaryData::cn_wav, BinaryData::cn_wavSize, juce::dsp::Convolution::Stereo::yes,
                               juce::dsp::Convolution::Trim::no, BinaryData::cn_wavSize,
                               juce::dsp::Convolution::Normalise::yes);

    const auto input = noiseBlock(512, 5);
    juce::AudioBuffer<float> buffer(2, 512);

    const auto processOne = [&]
    {
        buffer.makeCopyOf(input, true);
        juce::dsp::AudioBlock<float> block(buffer);
        engine.process(juce::dsp::ProcessContextReplacing<float>(block));
    };

    // Until the loader has handed the impulse over and the cross-fade is done.
    while (engine.getCurrentIRSize() < 35000)
    {
        processOne();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (int i = 0; i < 200; ++i)
        processOne();

    for (auto _ : state)
    {
        processOne();
        benchmark::DoNotOptimize(buffer.getReadPointer(0));
    }
    state.counters["realTime"] = benchmark::Counter(512 / 48000.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(vintageConvolution)->ArgName("head")->Arg(0)->Arg(512)->Arg(1024)->Arg(2048)->Arg(4096)->Arg(8192);
