/*
 * Fills three single-cycle tables once at construction and turns a frequency into the step by
 * which getNextSample moves through them. prepare stores the host rate and returns phase,
 * frequency, waveform and increment to zero, so frequency and waveform have to be set again after
 * it. setFrequency reaches retune only for a changed value.
 */
#include "wavetableLfo.h"

#include <algorithm>
#include <cmath>

namespace
{
void normaliseToPeak(std::array<float, wavetableLfo::tableSize>& table)
{
    const float peak = *std::max_element(table.begin(), table.end());
    for (float& point : table)
        point /= peak;
}
}

wavetableLfo::wavetableLfo()
{
    auto& sine = tables[0];
    auto& saw = tables[1];
    auto& triangle = tables[2];

    for (int i = 0; i < tableSize; ++i)
    {
        const double theta = i * 6.283185307 / tableSize;

        sine[i] = static_cast<float>(std::sin(theta));

        float sawSum = 0.0f;
        for (int j = 1; j <= 6; ++j)
            sawSum += static_cast<float>((j % 2 == 1 ? 1.0 : -1.0) * std::sin(j * theta) / j);
        saw[i] = sawSum;

        float triangleSum = 0.0f;
        for (int k = 0; k <= 3; ++k)
        {
            const int harmonic = 2 * k + 1;
            triangleSum += static_cast<float>((k % 2 == 0 ? 1.0 : -1.0) * std::sin(harmonic * theta) / (harmonic * harmonic));
        }
        triangle[i] = triangleSum;
    }

    normaliseToPeak(saw);
    normaliseToPeak(triangle);
}

void wavetableLfo::prepare(double hostSampleRate)
{
    phase = 0.0f;
    // Zero matches the zero increment: the next nonzero setFrequency differs from it and so
    // reaches retune with the new rate.
    frequency = 0.0f;
    waveform = 0;
    sampleRate = static_cast<int>(hostSampleRate);
    increment = 0.0f;
}

void wavetableLfo::retune(float newFrequency)
{
    frequency = newFrequency;
    if (sampleRate <= 0)
    {
        increment = 0.0f;
        return;
    }

    // The phase wraps once per sample at most, so the increment stays below a
    // whole table (frequencies at or above the sample rate are limited).
    const float largestIncrement = std::nextafter(static_cast<float>(tableSize), 0.0f);
    // At 48000 Hz, 5 Hz gives 5 * 1024 / 48000 = 0.107 points per sample, a cycle of 9600 samples.
    const float wanted = static_cast<float>(static_cast<double>(newFrequency) * tableSize / static_cast<float>(sampleRate));
    increment = std::clamp(wanted, 0.0f, largestIncrement);
}
