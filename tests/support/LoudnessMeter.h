#pragma once

#include <array>
#include <vector>

// Integrated loudness after ITU-R BS.1770: K-weighting, 400 ms blocks that
// overlap by 75 %, an absolute gate at -70 LUFS and a relative gate 10 LU
// below the loudness of the blocks that pass the absolute one. Every channel
// counts with weight 1 (mono and stereo).
namespace loudnessMeter
{
    struct biquad
    {
        std::array<double, 3> b;
        std::array<double, 2> a; // a1, a2; a0 is 1
    };

    // The two K-weighting stages at a sample rate: the head shelf, then the
    // high-pass.
    std::array<biquad, 2> kWeighting (double sampleRate);

    // In LUFS; minus infinity when no block passes the gates (silence, or
    // less than 400 ms of sound).
    double integrated (const float* const* channels, int numChannels, int numSamples, double sampleRate);
    double integrated (const std::vector<std::vector<float>>& channels, double sampleRate);
}
