/*
 * Plays a one-second sine through a complete processor and compares its change in level with a
 * value worked out from formulas. tone makes the input, run renders it with a new
 * ProcessorHarness, and gainDb sets the varying part of the output against that of the input. The
 * case tables pair settings with an expected gain, and the tested module's own mix is turned fully
 * up unless the mix is what is being tested. The formulas describe a steady state, so the start of
 * each signal is left out of the measurement.
 */
#include "ProcessorHarness.h"
#include "TestSignals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

// Each module's settings measured at the output against what the settings
// mean: textbook filter responses and the saturator's curves as formulas.

namespace
{
// Serves as the sample rate and, in tone, as the number of samples. Changing it also moves the
// expected filter gains, which secondOrderDb works out from it.
constexpr double rate = 48000.0;
constexpr double pi = 3.141592653589793;

struct setting
{
    const char* id;
    float value;
};

std::vector<float> tone (double frequency, double amplitude, double offset = 0.0)
{
    auto signal = testSignals::sine ((int) rate, frequency, rate, amplitude);
    for (auto& x : signal)
        x = (float) (x + offset);
    return signal;
}

// RMS of the part that varies, from a quarter of a second on.
double acRms (const std::vector<float>& signal)
{
    // Skips 12000 of the 48000 samples so that filters and smoothed settings can settle. The 36000
    // left hold 375 whole periods of a 500 Hz tone.
    const size_t from = signal.size() / 4;
    double sum = 0.0, square = 0.0;
    for (size_t i = from; i < signal.size(); ++i)
    {
        sum += signal[i];
        square += (double) signal[i] * signal[i];
    }
    const double n = (double) (signal.size() - from);
    // Mean square minus squared mean is the variance, so a constant offset drops out. Rounding can
    // push the difference for a constant signal just below zero, and the max keeps the square root
    // from returning NaN.
    return std::sqrt (std::max (0.0, square / n - (sum / n) * (sum / n)));
}

// Settings and curve types are in place before prepare(), so the first block already runs with
// them. Each call has its own harness, so no filter state passes from one case to the next. Both
// channels get the same input and only channel 0 is returned.
std::vector<float> run (const std::vector<setting>& settings, const std::vector<float>& input, int curveType = 0)
{
    ProcessorHarness h (rate, 512);
    for (const auto& s : settings)
        h.set (s.id, s.value);
    h.processor.posCurveType = curveType;
    h.processor.negCurveType = curveType;
    h.prepare();
    return h.processStereo (input, input)[0];
}

// Compares varying parts only, so an offset in the input or one added by a lopsided curve does not
// count as gain. The input must not be constant, or the division is by zero.
double gainDb (const std::vector<setting>& settings, const std::vector<float>& input, int curveType = 0)
{
    return testSignals::toDb (acRms (run (settings, input, curveType)) / acRms (input));
}

// A second-order low-pass or high-pass of the given Q, made by the bilinear
// transform with its cutoff prewarped.
double secondOrderDb (bool highPass, double frequency, double cutoff, double q)
{
    // The ratio of the two prewarped frequencies, 1 at the cutoff. Both frequencies must lie below
    // half the sample rate, where the tangent turns over.
    const double r = std::tan (pi * frequency / rate) / std::tan (pi * cutoff / rate);
    const double denominator = std::sqrt ((1.0 - r * r) * (1.0 - r * r) + (r / q) * (r / q));
    // At the cutoff both filter kinds give a gain of exactly q. Far from it the high-pass falls
    // with the square of r: 250 Hz against a 1000 Hz cutoff gives about -24 dB.
    return testSignals::toDb ((highPass ? r * r : 1.0) / denominator);
}
}

TEST (ModuleOutput, eachEqBandShapesTheSoundAtItsOwnFrequency)
{
    struct eqCase
    {
        const char* what;
        std::vector<setting> settings;
        double probe, expectedDb, toleranceDb;
    };

    // Used for the expected curves of both cut filters. At the cutoff the gain equals this Q,
    // about -1.94 dB, not the -3 dB of a Butterworth filter.
    const double q = 0.8;
    // Tolerances are tight where a formula or a centre gain fixes the value and wide on the
    // slopes. The narrow and wide peak cases differ only in EQ2QID: an octave off, Q 5 may leave
    // at most 1 dB of the 12 dB boost, while Q 0.3 must leave at least 7 dB.
    const eqCase cases[] = {
        { "high-pass at its cutoff", { { "EQHPFID", 1000 } }, 1000, secondOrderDb (true, 1000, 1000, q), 0.05 },
        { "high-pass two octaves below", { { "EQHPFID", 1000 } }, 250, secondOrderDb (true, 250, 1000, q), 0.05 },
        { "high-pass passes the highs", { { "EQHPFID", 1000 } }, 8000, secondOrderDb (true, 8000, 1000, q), 0.05 },
        { "low-pass at its cutoff", { { "EQLPFID", 3000 } }, 3000, secondOrderDb (false, 3000, 3000, q), 0.05 },
        { "low-pass two octaves above", { { "EQLPFID", 3000 } }, 12000, secondOrderDb (false, 12000, 3000, q), 0.05 },
        { "low-pass passes the lows", { { "EQLPFID", 3000 } }, 200, secondOrderDb (false, 200, 3000, q), 0.05 },
        { "peak 1 at its centre", { { "EQ1FCID", 300 }, { "EQ1GID", 12 } }, 300, 12.0, 0.05 },
        { "peak 1 far above", { { "EQ1FCID", 300 }, { "EQ1GID", 12 } }, 9000, 0.0, 0.3 },
        { "peak 2 at its centre", { { "EQ2FCID", 1500 }, { "EQ2GID", -9 } }, 1500, -9.0, 0.05 },
        { "peak 2 far below", { { "EQ2FCID", 1500 }, { "EQ2GID", -9 } }, 100, 0.0, 0.3 },
        { "peak 3 at its centre", { { "EQ3FCID", 7000 }, { "EQ3GID", 6 } }, 7000, 6.0, 0.05 },
        { "peak 3 far below", { { "EQ3FCID", 7000 }, { "EQ3GID", 6 } }, 400, 0.0, 0.3 },
        { "a narrow peak an octave off", { { "EQ2FCID", 1500 }, { "EQ2GID", 12 }, { "EQ2QID", 5 } }, 3000, 0.5, 0.5 },
        { "a wide peak an octave off", { { "EQ2FCID", 1500 }, { "EQ2GID", 12 }, { "EQ2QID", 0.3f } }, 3000, 9.0, 2.0 },
        { "low shelf below its corner", { { "EQLFCID", 300 }, { "EQLQID", 0.71f }, { "EQLGID", 10 } }, 40, 10.599, 0.2 },
        { "low shelf above its corner", { { "EQLFCID", 300 }, { "EQLQID", 0.71f }, { "EQLGID", 10 } }, 6000, 0.0, 0.1 },
        { "high shelf above its corner", { { "EQHFCID", 2000 }, { "EQHQID", 0.71f }, { "EQHGID", -8 } }, 14000, -8.0, 0.2 },
        { "high shelf below its corner", { { "EQHFCID", 2000 }, { "EQHQID", 0.71f }, { "EQHGID", -8 } }, 150, 0.0, 0.1 },
    };

    for (const auto& c : cases)
    {
        // The high-pass and low-pass stay in the chain at 20 Hz and 20 kHz.
        const auto sets = [&c] (const char* id)
        {
            // The ids are plain character pointers, so == would compare addresses and not the
            // text.
            return std::any_of (c.settings.begin(), c.settings.end(), [id] (const setting& s) { return std::strcmp (s.id, id) == 0; });
        };
        // Adds the response of each cut filter the case does not set, so expectedDb need only
        // state the band under test. At the 40 Hz probe the 20 Hz high-pass has r = 2 and adds
        // about 0.2 dB, as much as that case's whole tolerance.
        const double others = (sets ("EQHPFID") ? 0.0 : secondOrderDb (true, c.probe, 20, q))
                            + (sets ("EQLPFID") ? 0.0 : secondOrderDb (false, c.probe, 20000, q));

        auto settings = c.settings;
        settings.push_back ({ "eqOverallID", 100 });
        EXPECT_NEAR (gainDb (settings, tone (c.probe, 0.1)), c.expectedDb + others, c.toleranceDb) << c.what;
    }
}

TEST (ModuleOutput, eqOverallMixesTheEqualisedAndTheDrySound)
{
    // A peak has no phase shift at its centre: the mix adds amplitudes.
    const std::vector<setting> peak { { "EQ1FCID", 500 }, { "EQ1GID", 12 } };
    const double boost = std::pow (10.0, 12.0 / 20.0);
    const auto input = tone (500, 0.1);

    // The boost is a factor of 3.98. At 50 the mix is 0.5 * 3.98 + 0.5 = 2.49, or 7.93 dB, and at
    // 25 it is 1.745, or 4.84 dB. Mixing in decibels would give 6 and 3 dB and fail.
    for (float amount : { 100.0f, 50.0f, 25.0f })
    {
        auto settings = peak;
        settings.push_back ({ "eqOverallID", amount });
        const double e = amount / 100.0;
        EXPECT_NEAR (gainDb (settings, input), testSignals::toDb (e * boost + 1.0 - e), 0.05) << "EQ Overall " << amount;
    }

    auto off = peak;
    off.push_back ({ "eqOverallID", 0 });
    // A level reading would miss a delay or a phase shift, so with the mix at zero the output
    // itself is compared with the input.
    EXPECT_TRUE (sameSamples (run (off, input), input));
}

namespace
{
double hard (double x) { return juce::jlimit (-1.0, 1.0, x); }

double decibels (double db) { return std::pow (10.0, db / 20.0); }

double tube (double x, double q, double d)
{
    // The first fraction is 0/0 at x = q, where its limit 1/d is used instead. The last term
    // cancels the first at x = 0, so the curve passes through zero. Both q and d must be nonzero.
    return std::abs (x - q) < 1e-12 ? 1.0 / d + q / (1.0 - std::exp (d * q))
                                    : (x - q) / (1.0 - std::exp (-d * (x - q))) + q / (1.0 - std::exp (d * q));
}

// The AC part of a curve's output for one steady period of the input.
double expectedAcRms (const std::vector<float>& input, const std::function<double (double)>& curve)
{
    // Goes through the same acRms as the real output, so both sides skip the same quarter and
    // count the harmonics the curve adds.
    std::vector<float> shaped (input.size());
    for (size_t i = 0; i < input.size(); ++i)
        shaped[i] = (float) curve (input[i]);
    return acRms (shaped);
}
}

// The saturator fully wet: one-sided inputs reach only their own half-wave,
// so each half's drive and output gain show on their own.
TEST (ModuleOutput, theSaturatorsGainsAndCurvesActWhereTheirNamesSay)
{
    // The values are the curve type numbers that run writes to the processor, so they must agree
    // with the processor's own numbering.
    enum curveKind { hardCurve = 1, tubeCurve = 3 };
    struct saturationCase
    {
        const char* what;
        std::vector<setting> settings;
        curveKind curve;
        double amplitude, offset;
        std::function<double (double)> expected;
    };

    const double up = decibels (12.0), down = decibels (-20.0);
    // Each factory returns a lambda holding its own copy of the gain, so it stays valid in the
    // case table after the factory has returned.
    const auto positive = [] (double gain) { return [gain] (double x) { return x > 0.0 ? hard (x * gain) : hard (x); }; };
    const auto negative = [] (double gain) { return [gain] (double x) { return x < 0.0 ? hard (x * gain) : hard (x); }; };
    const auto both = [] (double gain) { return [gain] (double x) { return hard (x * gain); }; };
    // The gain follows the clip, so the result can pass 1. With 26 dB, a factor of 19.95, a 0.1
    // peak becomes 1.995 here, while the same gain ahead of the clip stops at 1.
    const auto afterCurve = [] (double positiveGain, double negativeGain)
    {
        return [=] (double x) { return hard (x) * (x > 0.0 ? positiveGain : negativeGain); };
    };
    // The Q setting is a percentage of the curve's q: a setting of 10 becomes 0.1. The character
    // is used as it is.
    const auto tubeOf = [] (double tubeQ, double character) { return [=] (double x) { return tube (x, tubeQ / 100.0, character); }; };

    const saturationCase cases[] = {
        { "POS PRE raises the positive half", { { "DPPREID", 12 } }, hardCurve, 0.05, 0.05, positive (up) },
        { "POS PRE leaves the negative half", { { "DPPREID", 12 } }, hardCurve, 0.05, -0.05, positive (up) },
        { "NEG PRE raises the negative half", { { "DNPREID", 12 } }, hardCurve, 0.05, -0.05, negative (up) },
        { "NEG PRE leaves the positive half", { { "DNPREID", 12 } }, hardCurve, 0.05, 0.05, negative (up) },
        { "POS PRE below 0 dB", { { "DPPREID", -20 } }, hardCurve, 0.05, 0.05, positive (down) },
        { "NEG PRE below 0 dB", { { "DNPREID", -20 } }, hardCurve, 0.05, -0.05, negative (down) },
        { "POS POST raises the positive half", { { "DPPOSTID", 12 } }, hardCurve, 0.05, 0.05, afterCurve (up, 1.0) },
        { "POS POST leaves the negative half", { { "DPPOSTID", 12 } }, hardCurve, 0.05, -0.05, afterCurve (up, 1.0) },
        { "NEG POST raises the negative half", { { "DNPOSTID", 12 } }, hardCurve, 0.05, -0.05, afterCurve (1.0, up) },
        { "NEG POST leaves the positive half", { { "DNPOSTID", 12 } }, hardCurve, 0.05, 0.05, afterCurve (1.0, up) },
        // The drive comes before the curve, the output gain after it.
        { "POS PRE drives into the clip", { { "DPPREID", 26 } }, hardCurve, 0.05, 0.05, positive (decibels (26)) },
        { "POS POST scales past the clip", { { "DPPOSTID", 26 } }, hardCurve, 0.05, 0.05, afterCurve (decibels (26), 1.0) },
        { "NEG PRE drives into the clip", { { "DNPREID", 26 } }, hardCurve, 0.05, -0.05, negative (decibels (26)) },
        { "SAT PRE GAIN drives both halves", { { "DPREGAINID", 12 } }, hardCurve, 0.1, 0.0, both (up) },
        { "PRE FILTER GAIN drives both halves", { { "DPREFGAINID", 12 } }, hardCurve, 0.1, 0.0, both (up) },
        { "SAT PRE GAIN into the clip", { { "DPREGAINID", 20 } }, hardCurve, 0.3, 0.0, both (decibels (20)) },
        { "TUBE Q 10, TUBE CHAR 10", { { "DTUBEQID", 10 }, { "DCHARID", 10 } }, tubeCurve, 0.5, 0.0, tubeOf (10, 10) },
        { "TUBE Q 0.1, TUBE CHAR 10", { { "DTUBEQID", 0.1f }, { "DCHARID", 10 } }, tubeCurve, 0.5, 0.0, tubeOf (0.1, 10) },
        { "TUBE Q 10, TUBE CHAR 0.1", { { "DTUBEQID", 10 }, { "DCHARID", 0.1f } }, tubeCurve, 0.5, 0.0, tubeOf (10, 0.1) },
        { "TUBE Q 4, TUBE CHAR 3", { { "DTUBEQID", 4 }, { "DCHARID", 3 } }, tubeCurve, 0.8, 0.1, tubeOf (4, 3) },
    };

    for (const auto& c : cases)
    {
        auto settings = c.settings;
        settings.push_back ({ "distOverallID", 100 });
        const auto input = tone (500, c.amplitude, c.offset);
        const double expected = testSignals::toDb (expectedAcRms (input, c.expected) / acRms (input));
        EXPECT_NEAR (gainDb (settings, input, c.curve), expected, 0.1) << c.what;
    }
}

TEST (ModuleOutput, postCutoffIsASecondOrderLowPassAfterTheCurve)
{
    struct cutoffCase { float cutoff; double probe; };

    // With a Q of 1 the gain at the cutoff is exactly 0 dB. The 0.1 tone stays in the straight
    // part of the hard curve, so only the filter changes its level.
    for (const auto [cutoff, probe] : { cutoffCase { 1000, 1000 }, cutoffCase { 1000, 4000 }, cutoffCase { 1000, 250 },
                                        cutoffCase { 6000, 12000 }, cutoffCase { 20000, 1000 } })
    {
        const std::vector<setting> settings { { "DPOSTCUTOFFID", cutoff }, { "distOverallID", 100 } };
        EXPECT_NEAR (gainDb (settings, tone (probe, 0.1), 1), secondOrderDb (false, probe, cutoff, 1.0), 0.05)
            << "POST CUTOFF " << cutoff << " at " << probe << " Hz";
    }
}

TEST (ModuleOutput, saturationOverallMixesTheShapedAndTheDrySound)
{
    const auto input = tone (500, 0.05, 0.05);
    for (float amount : { 50.0f, 25.0f })
    {
        const std::vector<setting> settings { { "DPPOSTID", 12 }, { "distOverallID", amount } };
        // The positive tone peaks at 0.1 and does not clip, so the shaped sound is the dry one
        // times 3.98. Adding the amplitudes holds only while the two paths are aligned in time.
        const double d = amount / 100.0;
        EXPECT_NEAR (gainDb (settings, input, 1), testSignals::toDb (d * decibels (12.0) + 1.0 - d), 0.05)
            << "Saturation Overall " << amount;
    }
}
