#include "LoudnessMeter.h"
#include "TestSignals.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Pieces of a 1 kHz sine in both channels, each at its level in dBFS (peak)
// for its length in seconds, back to back with the phase running on.
std::vector<std::vector<float>> stereoSine (std::initializer_list<std::pair<double, double>> pieces, double sampleRate)
{
    std::vector<float> signal;
    for (const auto& [levelDb, seconds] : pieces)
    {
        const double amplitude = std::pow (10.0, levelDb / 20.0);
        const int count = (int) std::lround (seconds * sampleRate);
        const auto start = signal.size();
        for (int i = 0; i < count; ++i)
            signal.push_back ((float) (amplitude * std::sin (2.0 * M_PI * 1000.0 * (double) (start + (size_t) i) / sampleRate)));
    }
    return { signal, signal };
}
}

// The stereo sine cases of EBU Tech 3341's minimum requirements, which a
// meter must read within 0.1 LU: the relative gate drops the quiet parts of
// cases 3 and 4 and the absolute gate the -72 dBFS parts of case 4.
TEST (LoudnessMeter, readsTheTech3341SineCases)
{
    struct sineCase
    {
        const char* name;
        std::initializer_list<std::pair<double, double>> pieces;
        double expected;
    };
    const sineCase cases[] = {
        { "case 1", { { -23.0, 20.0 } }, -23.0 },
        { "case 2", { { -33.0, 20.0 } }, -33.0 },
        { "case 3", { { -36.0, 10.0 }, { -23.0, 60.0 }, { -36.0, 10.0 } }, -23.0 },
        { "case 4", { { -72.0, 10.0 }, { -36.0, 10.0 }, { -23.0, 60.0 }, { -36.0, 10.0 }, { -72.0, 10.0 } }, -23.0 },
        { "case 5", { { -26.0, 20.0 }, { -20.0, 20.1 }, { -26.0, 20.0 } }, -23.0 },
    };

    for (double rate : { 44100.0, 48000.0 })
        for (const auto& c : cases)
            EXPECT_NEAR (loudnessMeter::integrated (stereoSine (c.pieces, rate), rate), c.expected, 0.1)
                << c.name << " at " << rate << " Hz";
}

TEST (LoudnessMeter, readsA997HzSineAtMinus20DbfsInOneChannelAsMinus23Lufs)
{
    for (double rate : { 44100.0, 48000.0, 96000.0 })
    {
        const auto sine = testSignals::sine ((int) (10.0 * rate), 997.0, rate, 0.1);
        EXPECT_NEAR (loudnessMeter::integrated ({ sine }, rate), -23.0, 0.05) << rate << " Hz";
        EXPECT_NEAR (loudnessMeter::integrated ({ sine, std::vector<float> (sine.size()) }, rate), -23.0, 0.05)
            << rate << " Hz";
    }
}

// The coefficients BS.1770 gives for 48 kHz.
TEST (LoudnessMeter, kWeightingMatchesTheStandardsCoefficientsAt48kHz)
{
    const auto stages = loudnessMeter::kWeighting (48000.0);
    const double shelf[] = { 1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585 };
    const double highPass[] = { 1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621 };

    for (int s = 0; s < 2; ++s)
    {
        const auto& f = stages[(size_t) s];
        const double actual[] = { f.b[0], f.b[1], f.b[2], f.a[0], f.a[1] };
        for (int k = 0; k < 5; ++k)
            EXPECT_NEAR (actual[k], (s == 0 ? shelf : highPass)[k], 1e-8) << "stage " << s << " coefficient " << k;
    }
}

TEST (LoudnessMeter, readsMinusInfinityWhenNoBlockPassesTheGates)
{
    const double rate = 48000.0;
    const auto quiet = stereoSine ({ { -75.0, 5.0 } }, rate);
    const auto short350ms = stereoSine ({ { -20.0, 0.35 } }, rate);

    EXPECT_EQ (loudnessMeter::integrated ({ std::vector<float> (48000), std::vector<float> (48000) }, rate), -INFINITY);
    EXPECT_EQ (loudnessMeter::integrated (quiet, rate), -INFINITY);
    EXPECT_EQ (loudnessMeter::integrated (short350ms, rate), -INFINITY);
    EXPECT_EQ (loudnessMeter::integrated ({}, rate), -INFINITY);
}
