/*
 * Tests simpleDelay sample by sample against outputs that can be worked out by hand, mostly with a
 * fully wet mix so that only the delayed signal is seen. makeDelay sets the public fields and then
 * prepares the line; run calls updateParameters before each processSample, so a changed field
 * takes effect on the next sample. Many tests use a rate of 1000 Hz, where one millisecond is one
 * sample and times read directly as sample counts. The line keeps its content between calls of run
 * until it is cleared or prepared again.
 */
#include "simpleDelay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <tuple>
#include <vector>

namespace
{
simpleDelay makeDelay(double sampleRate, double timeMs, double feedbackPercent, double mixPercent)
{
    simpleDelay delay;
    // The rate has to be set before prepare, which readies the line for it.
    delay.sampleRate = sampleRate;
    delay.timeMs = timeMs;
    delay.feedbackPercent = feedbackPercent;
    delay.mixPercent = mixPercent;
    delay.prepare();
    return delay;
}

std::vector<double> run(simpleDelay& delay, const std::vector<double>& input)
{
    std::vector<double> output;
    output.reserve(input.size());
    for (double x : input)
    {
        delay.updateParameters();
        output.push_back(delay.processSample(x));
    }
    return output;
}

// The same seed gives the same sequence, so the expected output can be computed from the input
// kept by the test.
std::vector<double> noise(size_t length, unsigned seed = 1)
{
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> fullScale(-1.0, 1.0);
    std::vector<double> samples(length);
    for (double& x : samples)
        x = fullScale(generator);
    return samples;
}

std::vector<double> impulse(size_t length)
{
    // The length has to be at least 1, because the first sample is written unconditionally.
    std::vector<double> samples(length, 0.0);
    samples[0] = 1.0;
    return samples;
}
}

class simpleDelayZeroTime : public ::testing::TestWithParam<std::tuple<double, double>>
{
};

TEST_P(simpleDelayZeroTime, PassesTheInputUnchanged)
{
    const auto [feedbackPercent, mixPercent] = GetParam();
    // With no delay the wet signal is the input itself, so blending it with the dry one changes
    // nothing at any mix, and feedback must not add anything either.
    simpleDelay delay = makeDelay(48000.0, 0.0, feedbackPercent, mixPercent);
    const auto input = noise(4096);
    const auto output = run(delay, input);
    for (size_t n = 0; n < input.size(); ++n)
        ASSERT_DOUBLE_EQ(output[n], input[n]) << "sample " << n;
}

INSTANTIATE_TEST_SUITE_P(FeedbackAndMix, simpleDelayZeroTime,
                         ::testing::Combine(::testing::Values(-100.0, 0.0, 37.0, 100.0),
                                            ::testing::Values(0.0, 30.0, 50.0, 100.0)));

TEST(simpleDelay, HalfSampleDelayGivesMeanOfCurrentAndPreviousInput)
{
    // 0.5 ms at 1000 Hz is half a sample, so the output lies midway between the current and the
    // previous input. The first output is half the first input because the line is still empty.
    simpleDelay delay = makeDelay(1000.0, 0.5, 0.0, 100.0);
    const auto input = noise(2000);
    const auto output = run(delay, input);
    EXPECT_DOUBLE_EQ(output[0], 0.5 * input[0]);
    for (size_t n = 1; n < input.size(); ++n)
        ASSERT_DOUBLE_EQ(output[n], 0.5 * (input[n] + input[n - 1])) << "sample " << n;
}

struct ImpulseCase
{
    double sampleRate;
    double timeMs;
};

class simpleDelayImpulse : public ::testing::TestWithParam<ImpulseCase>
{
};

TEST_P(simpleDelayImpulse, ArrivesAfterWholeSamplesWithFractionOnTheOlderSample)
{
    const auto [sampleRate, timeMs] = GetParam();
    // The delay is split into whole samples and a fraction, and the impulse is spread over two
    // outputs accordingly. For 3.25 samples, output 3 is 0.75 and output 4 is 0.25.
    const double delaySamples = sampleRate / 1000.0 * timeMs;
    const auto whole = static_cast<size_t>(delaySamples);
    const double frac = delaySamples - static_cast<double>(whole);

    simpleDelay delay = makeDelay(sampleRate, timeMs, 0.0, 100.0);
    // The extra 64 samples show that nothing follows the two expected values.
    const auto output = run(delay, impulse(whole + 64));

    for (size_t n = 0; n < output.size(); ++n)
    {
        const double expected = n == whole ? 1.0 - frac : n == whole + 1 ? frac : 0.0;
        ASSERT_NEAR(output[n], expected, 1e-12) << "sample " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Times, simpleDelayImpulse,
                         ::testing::Values(ImpulseCase { 1000.0, 1.0 }, ImpulseCase { 1000.0, 3.25 },
                                           ImpulseCase { 44100.0, 1.0 }, ImpulseCase { 48000.0, 10.0 },
                                           ImpulseCase { 96000.0, 7.3 }, ImpulseCase { 44100.0, 1000.0 }));

class simpleDelayFeedback : public ::testing::TestWithParam<double>
{
};

TEST_P(simpleDelayFeedback, EachPassIsScaledByTheFeedback)
{
    const double feedbackPercent = GetParam();
    const double feedback = feedbackPercent / 100.0;
    // The delay is 100 samples, so echoes appear at 100, 200, 300 and so on. The first has not
    // been through the feedback yet, hence the exponent n / 100 - 1: at 50 % the echoes are 1,
    // 0.5, 0.25, and at -100 % they alternate in sign without fading.
    simpleDelay delay = makeDelay(1000.0, 100.0, feedbackPercent, 100.0);
    const auto output = run(delay, impulse(1000));

    for (size_t n = 0; n < output.size(); ++n)
    {
        const double expected = n > 0 && n % 100 == 0 ? std::pow(feedback, static_cast<double>(n / 100 - 1)) : 0.0;
        ASSERT_DOUBLE_EQ(output[n], expected) << "sample " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Percent, simpleDelayFeedback, ::testing::Values(-100.0, 100.0, 50.0));

TEST(simpleDelay, DelayOfTheWholeBufferReadsTheSlotWrittenTwoSecondsAgo)
{
    // 2000 samples is the longest delay the line can hold at this rate. Exact equality is possible
    // because a whole number of samples needs no interpolation.
    simpleDelay delay = makeDelay(1000.0, 2000.0, 0.0, 100.0);
    const auto input = noise(5000);
    const auto output = run(delay, input);
    for (size_t n = 0; n < input.size(); ++n)
        ASSERT_EQ(output[n], n < 2000 ? 0.0 : input[n - 2000]) << "sample " << n;
}

class simpleDelayOutOfRangeTime : public ::testing::TestWithParam<std::tuple<double, size_t>>
{
};

TEST_P(simpleDelayOutOfRangeTime, IsLimitedToTheBuffer)
{
    // Times beyond two seconds end up at 2000 samples and negative ones at 0. For 2000.5 ms the
    // fraction is dropped as well, since the output has to equal a single older sample exactly.
    const auto [timeMs, expectedDelay] = GetParam();
    simpleDelay delay = makeDelay(1000.0, timeMs, 0.0, 100.0);
    const auto input = noise(5000);
    const auto output = run(delay, input);
    for (size_t n = 0; n < input.size(); ++n)
        ASSERT_EQ(output[n], n < expectedDelay ? 0.0 : input[n - expectedDelay]) << "sample " << n;
}

INSTANTIATE_TEST_SUITE_P(Times, simpleDelayOutOfRangeTime,
                         ::testing::Values(std::make_tuple(2000.5, size_t { 2000 }), std::make_tuple(3000.0, size_t { 2000 }),
                                           std::make_tuple(1.0e9, size_t { 2000 }), std::make_tuple(-1.0, size_t { 0 }),
                                           std::make_tuple(-1.0e9, size_t { 0 })));

TEST(simpleDelay, ClearEmptiesTheLine)
{
    // Full feedback would keep the noise circulating forever, so anything left in the line after
    // the clear would be seen.
    simpleDelay delay = makeDelay(1000.0, 10.0, 100.0, 100.0);
    run(delay, noise(3000));
    delay.clear();

    EXPECT_EQ(delay.processSample(0.7), 0.0);
    // Only the sample fed after the clear comes back, every 10 samples.
    const auto output = run(delay, std::vector<double>(3000, 0.0));
    // The 0.7 went in one step before output[0], so its echo ten samples later falls on n = 9,
    // then 19, 29 and so on, at full level because of the 100 % feedback.
    for (size_t n = 0; n < output.size(); ++n)
        ASSERT_EQ(output[n], n % 10 == 9 ? 0.7 : 0.0) << "sample " << n;
}

TEST(simpleDelay, PrepareAtANewRateEmptiesTheLine)
{
    simpleDelay delay = makeDelay(1000.0, 10.0, 100.0, 100.0);
    run(delay, noise(3000));
    // 10 ms is now 20 samples instead of 10, so the echoes have to appear at multiples of 20, and
    // any other nonzero output would be old noise.
    delay.sampleRate = 2000.0;
    delay.prepare();

    const auto output = run(delay, impulse(100));
    for (size_t n = 0; n < output.size(); ++n)
        ASSERT_EQ(output[n], n == 20 || n == 40 || n == 60 || n == 80 ? 1.0 : 0.0) << "sample " << n;
}

TEST(simpleDelay, UnpreparedLineIsAWire)
{
    // prepare is deliberately not called. Even with a 10 ms delay and a fully wet mix, the input
    // has to come straight out.
    simpleDelay delay;
    delay.timeMs = 10.0;
    delay.mixPercent = 100.0;
    delay.updateParameters();
    EXPECT_EQ(delay.processSample(0.3), 0.3);
}

class simpleDelayExtremes : public ::testing::TestWithParam<std::tuple<double, double, double, double>>
{
};

TEST_P(simpleDelayExtremes, FullScaleNoiseGivesFiniteOutput)
{
    const auto [sampleRate, timeMs, feedbackPercent, mixPercent] = GetParam();
    simpleDelay delay = makeDelay(sampleRate, timeMs, feedbackPercent, mixPercent);
    // Three seconds of input is longer than the two-second limit of the line, so its storage is
    // used more than once.
    const auto input = noise(static_cast<size_t>(3 * sampleRate));
    for (size_t n = 0; n < input.size(); ++n)
    {
        // Also sweeps the time down to 0 and back, as the chorus does.
        delay.timeMs = timeMs * (0.5 + 0.5 * std::cos(static_cast<double>(n) * 1.0e-4));
        // The new time has to be taken over before the sample is processed. The cosine first
        // brings the time to 0 after about 31400 samples and back after about 62800, so the read
        // position moves on nearly every sample.
        delay.updateParameters();
        ASSERT_TRUE(std::isfinite(delay.processSample(input[n]))) << "sample " << n;
    }
}

// The times run from 0.01 ms, less than half a sample at 44.1 kHz, to 3000 ms, which exceeds the
// line and is limited during part of the sweep.
INSTANTIATE_TEST_SUITE_P(Parameters, simpleDelayExtremes,
                         ::testing::Combine(::testing::Values(44100.0, 192000.0),
                                            ::testing::Values(0.01, 45.0, 1000.0, 3000.0),
                                            ::testing::Values(-100.0, 100.0),
                                            ::testing::Values(0.0, 100.0)));
