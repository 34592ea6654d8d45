/*
 * Generates repeatable noise and sine signals and measures sample vectors. Each noise call owns a
 * generator built from its seed, so the same arguments give the same samples.
 */
#include "TestSignals.h"

#include <cmath>
#include <random>

namespace testSignals
{
std::vector<float> pinkNoise (int numSamples, double rms, std::uint32_t seed)
{
    constexpr int rows = 16;
    std::mt19937 random (seed);
    std::uniform_real_distribution<double> uniform (-1.0, 1.0);

    double rowValues[rows] {};
    double sum = 0.0;
    for (auto& r : rowValues)
        sum += (r = uniform (random));

    std::vector<double> raw ((size_t) numSamples);
    for (int i = 0; i < numSamples; ++i)
    {
        // The row to refresh is the number of trailing zeros of the counter.
        const auto counter = (unsigned) i + 1u;
        // Counter 12 is 1100 in binary and picks row 2. Row 0 changes at every second sample, row
        // 1 at every fourth and so on; the last row takes the counters whose low 15 bits are all
        // zero.
        int row = 0;
        while (row < rows - 1 && ((counter >> row) & 1u) == 0)
            ++row;

        // Swapping one row's old value for its new one keeps sum equal to the total of all rows
        // without adding them up again.
        sum -= rowValues[row];
        sum += (rowValues[row] = uniform (random));
        raw[(size_t) i] = sum + uniform (random);
    }

    double square = 0.0;
    for (double v : raw)
        square += v * v;
    // Uses the RMS actually measured, so the level does not depend on the seed.
    const double scale = rms / std::sqrt (square / numSamples);

    std::vector<float> out ((size_t) numSamples);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = (float) (raw[i] * scale);
    return out;
}

std::vector<float> whiteNoise (int numSamples, double peak, std::uint32_t seed)
{
    std::mt19937 random (seed);
    std::uniform_real_distribution<double> uniform (-peak, peak);
    std::vector<float> out ((size_t) numSamples);
    for (auto& v : out)
        v = (float) uniform (random);
    return out;
}

std::vector<float> sine (int numSamples, double frequency, double sampleRate, double amplitude)
{
    std::vector<float> out ((size_t) numSamples);
    for (int i = 0; i < numSamples; ++i)
        out[(size_t) i] = (float) (amplitude * std::sin (2.0 * M_PI * frequency * i / sampleRate));
    return out;
}

// from must not exceed the signal's size, as count is unsigned; a from equal to the size gives 0.
double rms (const std::vector<float>& signal, int from)
{
    double square = 0.0;
    for (size_t i = (size_t) from; i < signal.size(); ++i)
        square += (double) signal[i] * signal[i];
    const auto count = signal.size() - (size_t) from;
    return count > 0 ? std::sqrt (square / (double) count) : 0.0;
}

// For amplitude ratios: 2 gives about 6.02 dB, and 0 gives minus infinity.
double toDb (double ratio) { return 20.0 * std::log10 (ratio); }

bool allFinite (const std::vector<float>& signal)
{
    for (float v : signal)
        if (! std::isfinite (v))
            return false;
    return true;
}
}
