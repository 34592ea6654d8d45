#pragma once

#include <array>
#include <cstddef>

// Low-frequency oscillator reading single-cycle tables of 1024 points
// (0 sine, 1 band-limited saw, 2 band-limited triangle) with linear
// interpolation. Output is bipolar, -1 to 1.
class wavetableLfo
{
public:
    static constexpr int tableSize = 1024;

    wavetableLfo();

    void prepare(double hostSampleRate);
    // A different waveform restarts the cycle; the same one leaves the phase alone.
    void setWaveform(int newWaveform)
    {
        if (newWaveform != waveform)
        {
            phase = 0.0f;
            waveform = newWaveform;
        }
    }

    // The increment follows from the frequency and the rate alone; prepare,
    // the only place the rate changes, leaves both at their values for 0 Hz.
    void setFrequency(float newFrequency)
    {
        if (newFrequency != frequency)
            retune(newFrequency);
    }

    float getNextSample()
    {
        const auto& table = tables[static_cast<size_t>(waveform >= 0 && waveform < 3 ? waveform : 0)];

        const int n = static_cast<int>(phase);
        const int next = n + 1 > tableSize - 1 ? 0 : n + 1;
        const float frac = phase - static_cast<float>(n);
        const float value = frac * table[static_cast<size_t>(next)] + (1.0f - frac) * table[static_cast<size_t>(n)];

        phase += increment;
        if (phase >= static_cast<float>(tableSize))
            phase -= static_cast<float>(tableSize);

        return value;
    }

private:
    void retune(float newFrequency);

    std::array<std::array<float, tableSize>, 3> tables {};
    float phase = 0.0f;
    float increment = 0.0f;
    int sampleRate = 0;
    float frequency = 0.0f;
    int waveform = 0;
};
