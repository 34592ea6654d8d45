#pragma once

#include <cstdint>
#include <vector>

// Deterministic test signals and measurements on plain sample vectors.
namespace testSignals
{
    // Pink noise (Voss-McCartney with a white top row) scaled to the given RMS.
    std::vector<float> pinkNoise (int numSamples, double rms, std::uint32_t seed);

    // Uniform white noise in -peak..peak.
    std::vector<float> whiteNoise (int numSamples, double peak, std::uint32_t seed);

    std::vector<float> sine (int numSamples, double frequency, double sampleRate, double amplitude);

    double rms (const std::vector<float>& signal, int from = 0);

    double toDb (double ratio);

    bool allFinite (const std::vector<float>& signal);
}
