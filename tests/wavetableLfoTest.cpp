/*
 * Checks a table-reading oscillator purely through its output: the shape of each waveform, when
 * the phase restarts or carries on, and how it behaves at frequency zero, before prepare() and at
 * extreme frequencies. Each test prepares an instance, sets waveform and frequency, and then draws
 * samples with run(). Where two instances should go through the same steps, their outputs are
 * compared for exact equality.
 */
#include "wavetableLfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

namespace
{
constexpr double twoPi = 6.283185307179586;

// Advances the oscillator it is given, so successive calls yield one continuous signal. Some tests
// drop the result and use the call just to move the phase.
std::vector<float> run(wavetableLfo& lfo, size_t length)
{
    std::vector<float> output(length);
    for (float& y : output)
        y = lfo.getNextSample();
    return output;
}

// At 1 Hz and a rate of 1024 Hz the phase steps one point per sample, so the
// output is the table itself.
std::vector<float> readTable(int waveform)
{
    wavetableLfo lfo;
    lfo.prepare(1024.0);
    // This has to follow prepare(), which goes back to the sine.
    lfo.setWaveform(waveform);
    lfo.setFrequency(1.0f);
    return run(lfo, 1024);
}

// `cycle` gives the expected waveform before scaling, over an angle from 0 to 2 pi. The other two
// fields say at which of the 1024 points it peaks and how high.
struct TableCase
{
    int waveform;
    std::function<double(double)> cycle;
    size_t peakIndex;
    double unnormalisedPeak;
};

// Six harmonics with alternating signs and weights 1/j. At a quarter cycle the even ones vanish,
// leaving 1 - 1/3 + 1/5, about 0.867.
double bandLimitedSaw(double theta)
{
    double sum = 0.0;
    for (int j = 1; j <= 6; ++j)
        sum += (j % 2 == 1 ? 1.0 : -1.0) * std::sin(j * theta) / j;
    return sum;
}

// Harmonics 1, 3, 5 and 7 with weights 1/n². At a quarter cycle all four add up: 1 + 1/9 + 1/25 +
// 1/49 = 1.1715, the peak given in the table case.
double bandLimitedTriangle(double theta)
{
    double sum = 0.0;
    for (int k = 0; k <= 3; ++k)
        sum += (k % 2 == 0 ? 1.0 : -1.0) * std::sin((2 * k + 1) * theta) / ((2 * k + 1) * (2 * k + 1));
    return sum;
}
}

class wavetableLfoTable : public ::testing::TestWithParam<TableCase>
{
};

TEST_P(wavetableLfoTable, HoldsTheCycleNormalisedToAPeakOfOne)
{
    const TableCase& table = GetParam();
    const auto output = readTable(table.waveform);

    EXPECT_EQ(output[0], 0.0f);
    EXPECT_EQ(*std::max_element(output.begin(), output.end()), 1.0f);
    EXPECT_EQ(output[table.peakIndex], 1.0f);
    const double peak = table.cycle(table.peakIndex * twoPi / 1024);
    // Checks the reference formula against a separately written number, so a slip in the formula
    // does not go unnoticed when it is used as the yardstick below.
    EXPECT_NEAR(peak, table.unnormalisedPeak, 1e-3);

    for (size_t i = 0; i < output.size(); ++i)
        ASSERT_NEAR(output[i], table.cycle(i * twoPi / 1024) / peak, 1e-6) << "point " << i;
}

INSTANTIATE_TEST_SUITE_P(Waveforms, wavetableLfoTable,
                         ::testing::Values(TableCase { 0, [](double theta) { return std::sin(theta); }, 256, 1.0 },
                                           TableCase { 1, bandLimitedSaw, 439, 1.622 },
                                           TableCase { 2, bandLimitedTriangle, 256, 1.1715 }));

TEST(wavetableLfo, UnknownWaveformReadsTheSine)
{
    // 3 and -1 lie just outside the known waveforms 0 to 2, one on each side.
    EXPECT_EQ(readTable(3), readTable(0));
    EXPECT_EQ(readTable(-1), readTable(0));
}

TEST(wavetableLfo, FrequencyZeroHoldsTheCurrentValue)
{
    wavetableLfo lfo;
    lfo.prepare(48000.0);
    lfo.setWaveform(1);
    lfo.setFrequency(0.0f);
    for (float y : run(lfo, 100))
        ASSERT_EQ(y, 0.0f);

    // 4000 samples at 3 Hz are a quarter cycle, where the normalised saw is 0.867 / 1.622, about
    // 0.53. A held value above 0.4 shows that the phase stayed there and did not fall back to
    // zero.
    lfo.setFrequency(3.0f);
    run(lfo, 4000);
    lfo.setFrequency(0.0f);
    const float held = lfo.getNextSample();
    EXPECT_GT(held, 0.4f);
    for (float y : run(lfo, 100))
        ASSERT_EQ(y, held);
}

class wavetableLfoWaveform : public ::testing::TestWithParam<std::tuple<int, int>>
{
};

TEST_P(wavetableLfoWaveform, ChangeRestartsThePhaseAndSameWaveformKeepsIt)
{
    const auto [before, after] = GetParam();

    wavetableLfo lfo;
    lfo.prepare(48000.0);
    lfo.setWaveform(before);
    lfo.setFrequency(100.0f);
    // 123 samples at 100 Hz are about 0.256 of a cycle, so a restarted phase and a kept one give
    // clearly different output.
    const auto start = run(lfo, 123);
    lfo.setWaveform(after);
    const auto continued = run(lfo, 500);

    wavetableLfo reference;
    reference.prepare(48000.0);
    reference.setWaveform(after);
    reference.setFrequency(100.0f);
    // With the same waveform the phase must carry on, so the reference first runs the same
    // distance. After a change it starts from zero.
    if (before == after)
        run(reference, start.size());

    EXPECT_EQ(continued, run(reference, continued.size()));
    if (before != after)
    {
        EXPECT_EQ(continued[0], 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, wavetableLfoWaveform,
                         ::testing::Values(std::make_tuple(1, 2), std::make_tuple(0, 1), std::make_tuple(2, 0),
                                           std::make_tuple(0, 0), std::make_tuple(2, 2)));

TEST(wavetableLfo, PrepareRestartsOnTheSine)
{
    wavetableLfo lfo;
    lfo.prepare(48000.0);
    lfo.setWaveform(2);
    lfo.setFrequency(50.0f);
    run(lfo, 321);

    lfo.prepare(48000.0);
    // Ten zeros without a new setFrequency() show that prepare() also cleared the frequency and
    // the phase.
    EXPECT_EQ(run(lfo, 10), std::vector<float>(10, 0.0f));
    lfo.setFrequency(1.0f);
    // The fresh instance never has its waveform set, so equality shows that the earlier choice of
    // waveform 2 is gone.
    EXPECT_EQ(run(lfo, 1024), [] {
        wavetableLfo fresh;
        fresh.prepare(48000.0);
        fresh.setFrequency(1.0f);
        return run(fresh, 1024);
    }());
}

TEST(wavetableLfo, OneHertzAt48kHzRepeatsEvery48000Samples)
{
    wavetableLfo lfo;
    lfo.prepare(48000.0);
    lfo.setFrequency(1.0f);
    // One sample more than two cycles, so the last comparison is sample 96000 against 48000.
    const auto output = run(lfo, 96001);

    // The single-precision phase drifts by well under a table point per cycle.
    constexpr float tolerance = 0.005f;
    EXPECT_NEAR(output[12000], 1.0f, tolerance);
    EXPECT_NEAR(output[24000], 0.0f, tolerance);
    EXPECT_NEAR(output[36000], -1.0f, tolerance);
    for (size_t n = 0; n + 48000 < output.size(); ++n)
        ASSERT_NEAR(output[n + 48000], output[n], tolerance) << "sample " << n;
}

TEST(wavetableLfo, NoSampleRateBeforePrepareHolds)
{
    wavetableLfo lfo;
    lfo.setFrequency(5.0f);
    EXPECT_EQ(run(lfo, 10), std::vector<float>(10, 0.0f));
}

class wavetableLfoExtremes : public ::testing::TestWithParam<std::tuple<int, float>>
{
};

// At 48000 Hz the phase moves a whole cycle per sample, and at 1.0e6 Hz almost 21, so taking off
// one cycle per step would not be enough to wrap it.
TEST_P(wavetableLfoExtremes, OutputStaysWithinOne)
{
    const auto [waveform, frequency] = GetParam();
    wavetableLfo lfo;
    lfo.prepare(48000.0);
    lfo.setWaveform(waveform);
    lfo.setFrequency(frequency);
    for (float y : run(lfo, 20000))
        ASSERT_TRUE(std::isfinite(y) && std::abs(y) <= 1.0f) << y;
}

INSTANTIATE_TEST_SUITE_P(Frequencies, wavetableLfoExtremes,
                         ::testing::Combine(::testing::Values(0, 1, 2),
                                            ::testing::Values(0.0f, 0.001f, 20.0f, 24000.0f, 47999.0f, 48000.0f, 1.0e6f,
                                                              1.0e30f, -5.0f)));
