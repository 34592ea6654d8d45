#pragma once

#include <array>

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
    void setWaveform(int newWaveform);
    void setFrequency(float newFrequency);
    float getNextSample();

private:
    std::array<std::array<float, tableSize>, 3> tables {};
    float phase = 0.0f;
    float increment = 0.0f;
    int sampleRate = 0;
    float frequency = 0.0f;
    int waveform = 0;
};
