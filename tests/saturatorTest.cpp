/*
 * Checks the saturator at three levels: its static curve functions at their branch points, the
 * curve stage for a single sample, and the whole chain with its filters over long signals.
 * curveStage resets before each sample, so no filter history enters the result, whereas run never
 * resets and lets the state build up, even across calls. Tests that measure a settled signal
 * therefore use run and skip its beginning. Expected values come from closed formulas or from
 * constants written in the tables.
 */
#include "saturator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace
{
constexpr double twoPi = 6.283185307179586;

// Converts decibels to an amplitude factor: 20 dB gives 10, and 6 dB gives about 1.9953.
double decibels(double dB)
{
    return std::pow(10.0, dB / 20.0);
}

// Prepared at 48 kHz with the post low-pass at half the rate, where it passes
// everything: the first sample after a reset is then the curve stage itself.
saturator makeSaturator(int positiveType, int negativeType)
{
    // Gains and tube settings are left at the values a new saturator has. The expected values in
    // the curve type table depend on those, such as a tube bias and character of 1.
    saturator s;
    s.prepare(48000.0);
    s.postFilter.setCutoff(24000.0f);
    s.setPositiveCurve(positiveType);
    s.setNegativeCurve(negativeType);
    return s;
}

double curveStage(saturator& s, double x)
{
    // Without the reset, the DC blocker would mix earlier samples into the result and repeated
    // calls on one object would depend on their order.
    s.reset();
    return s.processSample(x);
}

std::vector<double> sine(double frequency, double amplitude, size_t length, double sampleRate = 48000.0)
{
    std::vector<double> samples(length);
    for (size_t n = 0; n < length; ++n)
        samples[n] = amplitude * std::sin(twoPi * frequency * static_cast<double>(n) / sampleRate);
    return samples;
}

std::vector<double> noise(size_t length)
{
    // The fixed seed makes each call return the same sequence, so a failure can be repeated.
    std::mt19937 generator(7);
    std::uniform_real_distribution<double> fullScale(-1.0, 1.0);
    std::vector<double> samples(length);
    for (double& x : samples)
        x = fullScale(generator);
    return samples;
}

// Feeds the samples in order and keeps the filter state afterwards, so a second call continues
// where the first one ended.
std::vector<double> run(saturator& s, const std::vector<double>& input)
{
    std::vector<double> output;
    output.reserve(input.size());
    for (double x : input)
        output.push_back(s.processSample(x));
    return output;
}

double rms(const std::vector<double>& samples, size_t from)
{
    // The samples before from are skipped to leave out the settling of the filters. from has to be
    // smaller than the length, because the sum is divided by the number of samples left.
    double sum = 0.0;
    for (size_t n = from; n < samples.size(); ++n)
        sum += samples[n] * samples[n];
    return std::sqrt(sum / static_cast<double>(samples.size() - from));
}

// The second term is a constant that moves the curve through the origin: at x = 0 the two terms
// cancel. The formula is 0/0 at x = q, and its constant is 0/0 for q = 0, so those points are
// tested against other values.
double tubeReference(double x, double q, double d)
{
    return (x - q) / (1.0 - std::exp(-d * (x - q))) + q / (1.0 - std::exp(d * q));
}

// One point on one curve. The curve function is called directly, without the gains and filters
// around it, and a tolerance of 0 demands the exact value.
struct CurvePoint
{
    std::string label;
    saturator::curveFunction curve;
    double x;
    double expected;
    double tolerance;
};

// GoogleTest uses the label as part of the test name, so labels have to be unique and consist of
// letters, digits and underscores.
std::string curvePointName(const ::testing::TestParamInfo<CurvePoint>& info)
{
    return info.param.label;
}

// Distance used to step to either side of a branch point. The quadratic curve has slope 2 below
// 1/3, so this moves its result by about 2e-12, well within the 1e-11 allowed in those rows.
constexpr double tiny = 1e-12;
const double q = 0.05;
const double d = 2.0;
// Value of the tube curve at x = q, where u / (1 - exp(-d * u)) tends to 1 / d as u goes to 0.
// With these numbers it is 0.5 - 0.4754, about 0.0246.
const double tubeLimit = 1.0 / d + q / (1.0 - std::exp(d * q));
}

class saturatorCurveEdge : public ::testing::TestWithParam<CurvePoint>
{
};

TEST_P(saturatorCurveEdge, GivesTheValueAtTheEdgePoint)
{
    saturator s;
    s.setTube(q, d);
    // Only the soft rows expect this drive: 0.5 gives 1 - exp(-2 * 0.5), and the negative input
    // uses the positive drive as well. The hard row that maps 0.75 to 0.75 would fail if the drive
    // were applied there.
    s.posPreGain = 2.0;
    const CurvePoint& point = GetParam();
    EXPECT_NEAR(point.curve(s, point.x), point.expected, point.tolerance);
}

// The quadratic rows follow three pieces: 2x up to 1/3, (3 - (2 - 3x)^2) / 3 up to 2/3, then 1,
// mirrored for negative input. The Langevin curve, coth(x) - 1/x, is close to x/3 near zero, so
// 0.0009 gives 0.0003; its row at 0.001 has a wider tolerance because two values near 1000 are
// subtracted there. The knee rows are linear at 0.15, give 0.3 - 0.01 / 0.6 = 0.2833 at 0.3, and
// stay at 0.35 from 0.5 on.
INSTANTIATE_TEST_SUITE_P(
    Curves, saturatorCurveEdge,
    ::testing::Values(
        CurvePoint { "quadraticZero", saturator::quadraticCurve, 0.0, 0.0, 0.0 },
        CurvePoint { "quadraticLinear", saturator::quadraticCurve, 0.1, 0.2, 1e-15 },
        CurvePoint { "quadraticThirdBelow", saturator::quadraticCurve, 1.0 / 3.0 - tiny, 2.0 / 3.0, 1e-11 },
        CurvePoint { "quadraticThird", saturator::quadraticCurve, 1.0 / 3.0, 2.0 / 3.0, 1e-15 },
        CurvePoint { "quadraticThirdAbove", saturator::quadraticCurve, 1.0 / 3.0 + tiny, 2.0 / 3.0, 1e-11 },
        CurvePoint { "quadraticTwoThirdsBelow", saturator::quadraticCurve, 2.0 / 3.0 - tiny, 1.0, 1e-11 },
        CurvePoint { "quadraticTwoThirds", saturator::quadraticCurve, 2.0 / 3.0, 1.0, 1e-15 },
        CurvePoint { "quadraticTwoThirdsAbove", saturator::quadraticCurve, 2.0 / 3.0 + tiny, 1.0, 0.0 },
        CurvePoint { "quadraticNegativeThirdBelow", saturator::quadraticCurve, -1.0 / 3.0 + tiny, -2.0 / 3.0, 1e-11 },
        CurvePoint { "quadraticNegativeThirdAbove", saturator::quadraticCurve, -1.0 / 3.0 - tiny, -2.0 / 3.0, 1e-11 },
        CurvePoint { "quadraticNegativeTwoThirdsBelow", saturator::quadraticCurve, -2.0 / 3.0 + tiny, -1.0, 1e-11 },
        CurvePoint { "quadraticNegativeTwoThirdsAbove", saturator::quadraticCurve, -2.0 / 3.0 - tiny, -1.0, 0.0 },
        CurvePoint { "hardBelow", saturator::hardCurve, -5.0, -1.0, 0.0 },
        CurvePoint { "hardMinusOne", saturator::hardCurve, -1.0, -1.0, 0.0 },
        CurvePoint { "hardInside", saturator::hardCurve, 0.75, 0.75, 0.0 },
        CurvePoint { "hardOne", saturator::hardCurve, 1.0, 1.0, 0.0 },
        CurvePoint { "hardAbove", saturator::hardCurve, 5.0, 1.0, 0.0 },
        CurvePoint { "softUsesPositiveDrive", saturator::softCurve, 0.5, 1.0 - std::exp(-1.0), 1e-15 },
        CurvePoint { "softNegativeUsesPositiveDrive", saturator::softCurve, -0.5, std::exp(-1.0) - 1.0, 1e-15 },
        CurvePoint { "softZero", saturator::softCurve, 0.0, 0.0, 0.0 },
        CurvePoint { "tubeZero", saturator::tubeCurve, 0.0, 0.0, 0.0 },
        CurvePoint { "tubeAtQ", saturator::tubeCurve, q, tubeLimit, 1e-15 },
        CurvePoint { "tubeJustAboveQ", saturator::tubeCurve, std::nextafter(q, 1.0), tubeLimit, 1e-12 },
        CurvePoint { "tubeJustBelowQ", saturator::tubeCurve, std::nextafter(q, 0.0), tubeLimit, 1e-12 },
        CurvePoint { "tubeOne", saturator::tubeCurve, 1.0, tubeReference(1.0, q, d), 1e-14 },
        CurvePoint { "tubeMinusOne", saturator::tubeCurve, -1.0, tubeReference(-1.0, q, d), 1e-14 },
        CurvePoint { "tubeHugeNegative", saturator::tubeCurve, -1.0e9, q / (1.0 - std::exp(d * q)), 1e-14 },
        CurvePoint { "erfZero", saturator::erfCurve, 0.0, 0.0, 0.0 },
        CurvePoint { "tanhOne", saturator::tanhCurve, 1.0, 0.7615941559557649, 1e-15 },
        CurvePoint { "tanhMinusThree", saturator::tanhCurve, -3.0, -0.9950547536867305, 1e-15 },
        CurvePoint { "langevinZero", saturator::langevinCurve, 0.0, 0.0, 0.0 },
        CurvePoint { "langevinNearZero", saturator::langevinCurve, 0.0009, 0.0003, 1e-15 },
        CurvePoint { "langevinAtThreshold", saturator::langevinCurve, 0.001, 0.001 / 3.0, 1e-10 },
        CurvePoint { "langevinOne", saturator::langevinCurve, 1.0, 0.3130352854993313, 1e-15 },
        CurvePoint { "langevinHuge", saturator::langevinCurve, 1.0e6, 1.0 - 1.0e-6, 1e-15 },
        CurvePoint { "langevinHugeNegative", saturator::langevinCurve, -1.0e6, -1.0 + 1.0e-6, 1e-15 },
        CurvePoint { "kneePositiveLinear", saturator::kneeCurvePositive, 0.15, 0.15, 0.0 },
        CurvePoint { "kneePositiveInKnee", saturator::kneeCurvePositive, 0.3, 0.3 - 0.01 / 0.6, 1e-15 },
        CurvePoint { "kneePositiveHalfBelow", saturator::kneeCurvePositive, 0.5 - tiny, 0.35, 1e-11 },
        CurvePoint { "kneePositiveHalf", saturator::kneeCurvePositive, 0.5, 0.35, 0.0 },
        CurvePoint { "kneePositiveAbove", saturator::kneeCurvePositive, 3.0, 0.35, 0.0 },
        CurvePoint { "kneeNegativeLinear", saturator::kneeCurveNegative, -0.15, -0.15, 0.0 },
        CurvePoint { "kneeNegativeInKnee", saturator::kneeCurveNegative, -0.3, -0.3 + 0.01 / 0.6, 1e-15 },
        CurvePoint { "kneeNegativeHalfBelow", saturator::kneeCurveNegative, -0.5 + tiny, -0.35, 1e-11 },
        CurvePoint { "kneeNegativeHalf", saturator::kneeCurveNegative, -0.5, -0.35, 0.0 },
        CurvePoint { "kneeNegativeAbove", saturator::kneeCurveNegative, -3.0, -0.35, 0.0 }),
    curvePointName);

TEST(saturator, ErfCurveIsWithinTheApproximationBound)
{
    saturator s;
    // Covers both signs in steps of 0.001. The same bound is the reason for the 1.5e-7 tolerance
    // in the curve type test.
    for (double x = -5.0; x <= 5.0; x += 0.001)
        ASSERT_NEAR(saturator::erfCurve(s, x), std::erf(x), 1.5e-7) << "x = " << x;
}

TEST(saturator, TubeWithoutBiasGivesZero)
{
    saturator s;
    // With a bias of 0 the constant term of the tube formula is 0/0. The curve is expected to
    // return exactly 0 for all these inputs instead of NaN.
    s.setTube(0.0, 1.0);
    for (double x : { -1.0, -1.0e-3, 0.0, 1.0e-3, 0.5, 4.0 })
        EXPECT_EQ(saturator::tubeCurve(s, x), 0.0) << "x = " << x;
}

TEST(saturator, TubeStaysFiniteNextToQ)
{
    saturator s;
    for (double bias : { 0.001, 0.02, 0.1 })
        for (double character : { 0.1, 1.0, 10.0 })
        {
            s.setTube(bias, character);
            // Starts at q itself and walks through 64 neighbouring doubles; 2 * bias - x mirrors
            // each one to the other side. Next to q = 0.001 the difference x - q is around 2e-19,
            // so exp rounds to 1 and the plain formula would divide by zero.
            double x = bias;
            for (int step = 0; step < 64; ++step, x = std::nextafter(x, 1.0))
            {
                ASSERT_TRUE(std::isfinite(saturator::tubeCurve(s, x))) << bias << " " << character << " " << x;
                ASSERT_TRUE(std::isfinite(saturator::tubeCurve(s, 2.0 * bias - x))) << bias << " " << character << " " << x;
            }
        }
}

// Expected output at +0.5 and -0.5 when both half waves use the same type.
struct CurveTypeCase
{
    int type;
    double positive;
    double negative;
};

class saturatorCurveType : public ::testing::TestWithParam<CurveTypeCase>
{
};

TEST_P(saturatorCurveType, SelectsTheCurveOfEachHalfWave)
{
    const CurveTypeCase& expected = GetParam();
    saturator s = makeSaturator(expected.type, expected.type);
    // One tolerance serves all types and is set by the erf approximation. Zero input, checked
    // below, has to give exactly zero.
    EXPECT_NEAR(curveStage(s, 0.5), expected.positive, 1.5e-7);
    EXPECT_NEAR(curveStage(s, -0.5), expected.negative, 1.5e-7);
    EXPECT_EQ(curveStage(s, 0.0), 0.0);
}

// Types 0 to 7 select the eight curves, and numbers outside that range, negative ones included,
// give the values of type 0. For the quadratic curve at 0.5 this is (3 - (2 - 1.5)^2) / 3 = 2.75 /
// 3.
INSTANTIATE_TEST_SUITE_P(
    Types, saturatorCurveType,
    ::testing::Values(CurveTypeCase { 0, 2.75 / 3.0, -2.75 / 3.0 },
                      CurveTypeCase { 1, 0.5, -0.5 },
                      CurveTypeCase { 2, 1.0 - std::exp(-0.5), std::exp(-0.5) - 1.0 },
                      CurveTypeCase { 3, tubeReference(0.5, 1.0, 1.0), tubeReference(-0.5, 1.0, 1.0) },
                      CurveTypeCase { 4, std::erf(0.5), -std::erf(0.5) },
                      CurveTypeCase { 5, 0.46211715726000976, -0.46211715726000976 },
                      CurveTypeCase { 6, 0.16395341373865285, -0.16395341373865285 },
                      CurveTypeCase { 7, 0.35, -0.35 },
                      CurveTypeCase { 8, 2.75 / 3.0, -2.75 / 3.0 },
                      CurveTypeCase { 9, 2.75 / 3.0, -2.75 / 3.0 },
                      CurveTypeCase { -1, 2.75 / 3.0, -2.75 / 3.0 },
                      CurveTypeCase { 1000, 2.75 / 3.0, -2.75 / 3.0 }));

TEST(saturator, HalfWavesHaveTheirOwnDriveAndOutputGain)
{
    // The hard curve is linear below 1, so the gains simply multiply. On the positive side 0.4 * 2
    // * 0.5 = 0.4 enters the curve and leaves as 1.2, which is possible only because the output
    // gain comes after the limit; the negative side gives -0.2 * 2 = -0.4.
    saturator s = makeSaturator(1, 1);
    s.posPreGain = 0.5;
    s.posPostGain = 3.0;
    s.negPreGain = 0.25;
    s.negPostGain = 2.0;
    s.preGain = 2.0;
    EXPECT_DOUBLE_EQ(curveStage(s, 0.4), 0.4 * 2.0 * 0.5 * 3.0);
    EXPECT_DOUBLE_EQ(curveStage(s, -0.4), -0.4 * 2.0 * 0.25 * 2.0);
}

TEST(saturator, HardOnTopAndQuadraticBelowShapeASineOfAmplitudeTwo)
{
    saturator s = makeSaturator(1, 0);
    // 480 samples at 48 kHz are exactly one period of 100 Hz, so both half waves pass through all
    // their pieces up to the peak of 2.
    const auto input = sine(100.0, 2.0, 480);
    double highest = -10.0;
    double lowest = 10.0;
    for (double x : input)
    {
        const double y = curveStage(s, x);
        highest = std::max(highest, y);
        lowest = std::min(lowest, y);
        if (x >= 1.0)
            ASSERT_DOUBLE_EQ(y, 1.0) << "x = " << x;
        else if (x >= 0.0)
            ASSERT_NEAR(y, x, 1e-15) << "x = " << x;
        else if (x > -1.0 / 3.0)
            ASSERT_NEAR(y, 2.0 * x, 1e-15) << "x = " << x;
        else if (x >= -2.0 / 3.0)
            ASSERT_NEAR(y, -(3.0 - (2.0 + 3.0 * x) * (2.0 + 3.0 * x)) / 3.0, 1e-15) << "x = " << x;
        else
            ASSERT_DOUBLE_EQ(y, -1.0) << "x = " << x;
    }
    EXPECT_DOUBLE_EQ(highest, 1.0);
    EXPECT_DOUBLE_EQ(lowest, -1.0);

    // Through the DC blocker the shape keeps its swing from -1 to +1.
    saturator running = makeSaturator(1, 0);
    // The two halves are shaped differently, so the wave has an offset that the DC blocker
    // removes. This shifts both extremes but keeps their distance, which is why the swing is
    // measured, and only over the second half, after settling.
    const auto output = run(running, sine(1000.0, 2.0, 48000));
    const auto [low, high] = std::minmax_element(output.begin() + 24000, output.end());
    EXPECT_NEAR(*high - *low, 2.0, 0.02);
}

class saturatorPreFilterGain : public ::testing::TestWithParam<double>
{
};

TEST_P(saturatorPreFilterGain, SixDecibelsIsABroadbandGain)
{
    const double frequency = GetParam();
    // The amplitude is small enough that the boosted signal, about 0.2, stays in the linear part
    // of the hard curve. Clipping would lower the measured ratio.
    const auto input = sine(frequency, 0.1, 48000);

    saturator plain = makeSaturator(1, 1);
    saturator boosted = makeSaturator(1, 1);
    // The filter takes its gain less one, so 0 means no change and 6 dB is about 0.9953.
    boosted.preFilter.gainMinusOne = decibels(6.0) - 1.0;

    // Dividing by the unboosted run cancels what the DC blocker and the post filter do to the
    // level at this frequency.
    const double ratio = rms(run(boosted, input), 24000) / rms(run(plain, input), 24000);
    EXPECT_NEAR(ratio, 1.9953, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Frequencies, saturatorPreFilterGain, ::testing::Values(20.0, 200.0, 2000.0, 12000.0, 20000.0));

TEST(saturator, SilenceInGivesSilenceOutForEveryCurve)
{
    for (int type = 0; type < 8; ++type)
    {
        saturator s = makeSaturator(type, type);
        // Demands exact zeros, so a curve with a constant term, such as the tube, has to cancel it
        // completely at x = 0.
        for (double y : run(s, std::vector<double>(1000, 0.0)))
            ASSERT_EQ(y, 0.0) << "type " << type;

        // The output is dropped; this run only fills the filters. The same object then gets one
        // second of silence, in which the remaining state has to decay.
        run(s, noise(4800));
        const auto tail = run(s, std::vector<double>(48000, 0.0));
        EXPECT_LT(std::abs(tail.back()), 1e-9) << "type " << type;
    }
}

TEST(saturator, DcBlockerRemovesAnOffset)
{
    saturator s = makeSaturator(1, 1);
    // The first sample passes unchanged because the blocker has no history yet. After 20000
    // samples, about 0.42 s, the constant 0.25 has to be down to a millionth.
    const auto output = run(s, std::vector<double>(20000, 0.25));
    EXPECT_NEAR(output.front(), 0.25, 1e-12);
    EXPECT_LT(std::abs(output.back()), 1e-6);
}

TEST(saturator, ResetClearsTheDcBlocker)
{
    saturator s = makeSaturator(1, 1);
    // 500 samples are about 10 ms, which leaves the blocker with state from the offset. Without
    // the reset, the step from 0.25 to 0 would show in the next output.
    run(s, std::vector<double>(500, 0.25));
    s.reset();
    EXPECT_EQ(s.processSample(0.0), 0.0);
}

// Gains are in decibels and converted in the test; preDb and postDb apply to both half waves
// alike.
struct Settings
{
    double preGainDb;
    double preFilterGainDb;
    double preDb;
    double postDb;
    double tubeQ;
    double tubeCharacter;
    float postCutoff;
};

class saturatorExtremes : public ::testing::TestWithParam<std::tuple<int, Settings>>
{
};

TEST_P(saturatorExtremes, FullScaleNoiseGivesFiniteOutput)
{
    const auto [type, settings] = GetParam();
    saturator s;
    s.prepare(44100.0);
    s.setPositiveCurve(type);
    s.setNegativeCurve(type);
    s.preGain = decibels(settings.preGainDb);
    // In the loudest rows the three gains ahead of the curve multiply to 100 * 1000 * 1000 = 1e8,
    // so the exponentials in the curves receive very large arguments.
    s.preFilter.gainMinusOne = decibels(settings.preFilterGainDb) - 1.0;
    s.posPreGain = s.negPreGain = decibels(settings.preDb);
    s.posPostGain = s.negPostGain = decibels(settings.postDb);
    s.setTube(settings.tubeQ, settings.tubeCharacter);
    s.postFilter.setCutoff(settings.postCutoff);

    for (double y : run(s, noise(44100)))
        ASSERT_TRUE(std::isfinite(y)) << y;
}

// Eight curve types times five settings give 40 tests. The rows pair low and high gains with both
// ends of the tube and cutoff values, and the last one leaves all gains at 0 dB.
INSTANTIATE_TEST_SUITE_P(
    Parameters, saturatorExtremes,
    ::testing::Combine(::testing::Range(0, 8),
                       ::testing::Values(Settings { -40.0, -20.0, -20.0, -20.0, 0.001, 0.1, 20.0f },
                                         Settings { 40.0, 60.0, 60.0, 60.0, 0.1, 10.0, 20000.0f },
                                         Settings { 40.0, 60.0, 60.0, -20.0, 0.001, 10.0, 20.0f },
                                         Settings { -40.0, -20.0, -20.0, 60.0, 0.1, 0.1, 20000.0f },
                                         Settings { 0.0, 0.0, 0.0, 0.0, 0.001, 0.1, 20000.0f })));
