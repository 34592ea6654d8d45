/*
 * Times single DSP classes at 48 kHz, one sample at a time, away from the whole processor. Each
 * benchmark builds and prepares its object, and any noise it feeds in, before the timed loop, so
 * setup costs stay out of the figure. One iteration is one block of 512 samples, and the object
 * keeps its state from one iteration to the next, as it would in a running stream. Results go
 * through DoNotOptimize so that the compiler cannot drop the work.
 */
#include <benchmark/benchmark.h>

#include "ReverbPreparation.h"
#include "plateReverb.h"
#include "saturator.h"
#include "simpleDelay.h"
#include "wavetableLfo.h"

#include <random>
#include <vector>

// The reverb as the processor runs it at its default settings: 48 kHz,
// blocks of 512, settings applied at the start of every block.
static void plateReverbDefaultSettings(benchmark::State& state)
{
    const double sampleRate = 48000.0;
    const int blockSize = 512;

    plateReverb reverb;
    prepareAsProcessor(reverb, sampleRate);

    // The fixed seed makes every run process the same samples. Both channels draw in turn from one
    // generator, so left and right differ.
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> noise(-0.5, 0.5);
    std::vector<double> left(blockSize);
    std::vector<double> right(blockSize);
    for (int n = 0; n < blockSize; ++n)
    {
        left[n] = noise(rng);
        right[n] = noise(rng);
    }

    for (auto _ : state)
    {
        reverb.setParameter(1, 0.5f);
        reverb.setParameter(2, 0.5f);
        reverb.setParameter(4, 0.0f);
        reverb.setParameter(8, 0.5f);
        reverb.setParameter(3, 0.5f);
        reverb.setParameter(0, 0.5f);
        const float size = 0.5f;
        // Parameter 5 is sent only when the size differs from the value last applied. With the
        // size constant at 0.5, the assignment below makes later comparisons equal as long as
        // nothing else writes appliedSize.
        if (size != reverb.appliedSize)
        {
            reverb.appliedSize = size;
            reverb.setParameter(5, size);
        }
        for (int n = 0; n < blockSize; ++n)
        {
            const auto out = reverb.processSample(left[n], right[n], blockSize);
            benchmark::DoNotOptimize(out);
        }
    }
    // A left and right pair counts as one item, so items per second divided by 48,000 is the
    // real-time factor: 4,800,000 items per second is 100 times real time.
    state.SetItemsProcessed(state.iterations() * blockSize);
}
BENCHMARK(plateReverbDefaultSettings);

namespace
{
constexpr double benchmarkRate = 48000.0;
constexpr int benchmarkBlock = 512;

std::vector<double> benchmarkNoise(int length, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    std::vector<double> samples(static_cast<size_t>(length));
    for (double& x : samples)
        x = noise(rng);
    return samples;
}
}

// A chorus line: fully wet, no feedback, its time swept by an LFO each sample.
static void simpleDelayChorus(benchmark::State& state)
{
    simpleDelay delay;
    delay.sampleRate = benchmarkRate;
    delay.timeMs = 10.0;
    delay.prepare();
    wavetableLfo lfo;
    lfo.prepare(benchmarkRate);
    lfo.setFrequency(0.7f);
    const auto input = benchmarkNoise(benchmarkBlock, 11);

    for (auto _ : state)
        for (double x : input)
        {
            // For an LFO value between -1 and 1 the time moves between 5 and 15 ms, which is 240
            // to 720 samples at 48 kHz.
            delay.timeMs = 10.0 + 5.0 * lfo.getNextSample();
            delay.feedbackPercent = 0.0;
            delay.mixPercent = 100.0;
            delay.updateParameters();
            benchmark::DoNotOptimize(delay.processSample(x));
        }
    state.SetItemsProcessed(state.iterations() * benchmarkBlock);
}
BENCHMARK(simpleDelayChorus);

static void simpleDelayFeedback(benchmark::State& state)
{
    simpleDelay delay;
    delay.sampleRate = benchmarkRate;
    // 375 ms is 18,000 samples at 48 kHz, about 35 blocks.
    delay.timeMs = 375.0;
    delay.feedbackPercent = 60.0;
    delay.mixPercent = 50.0;
    delay.prepare();
    const auto input = benchmarkNoise(benchmarkBlock, 12);

    for (auto _ : state)
        for (double x : input)
        {
            // The settings stay the same here, but the per-sample update is part of the measured
            // cost, as in the chorus benchmark.
            delay.updateParameters();
            benchmark::DoNotOptimize(delay.processSample(x));
        }
    state.SetItemsProcessed(state.iterations() * benchmarkBlock);
}
BENCHMARK(simpleDelayFeedback);

// Waveform and frequency are set every sample, as the chorus does.
static void wavetableLfoPerSample(benchmark::State& state)
{
    wavetableLfo lfo;
    lfo.prepare(benchmarkRate);
    const int waveform = static_cast<int>(state.range(0));

    for (auto _ : state)
        for (int n = 0; n < benchmarkBlock; ++n)
        {
            lfo.setWaveform(waveform);
            lfo.setFrequency(3.5f);
            benchmark::DoNotOptimize(lfo.getNextSample());
        }
    state.SetItemsProcessed(state.iterations() * benchmarkBlock);
}
// DenseRange includes both ends, so waveforms 0, 1 and 2 are each timed.
BENCHMARK(wavetableLfoPerSample)->DenseRange(0, 2);

// The same curve on both half-waves, driven well into it.
static void saturatorCurve(benchmark::State& state)
{
    saturator s;
    s.prepare(benchmarkRate);
    const int type = static_cast<int>(state.range(0));
    s.setPositiveCurve(type);
    s.setNegativeCurve(type);
    s.preGain = 4.0;
    s.setTube(0.001, 0.1);
    s.postFilter.setCutoff(20000.0f);
    const auto input = benchmarkNoise(benchmarkBlock, 13);

    for (auto _ : state)
        for (double x : input)
            benchmark::DoNotOptimize(s.processSample(x));
    state.SetItemsProcessed(state.iterations() * benchmarkBlock);
}
BENCHMARK(saturatorCurve)->DenseRange(0, 7);
