/*
 * Filters each channel through two biquads in series, collects the energy in 100 ms steps and
 * joins four neighbouring steps into a block. The blocks are averaged twice, the second time with
 * a gate derived from the first average. The overload for vectors cuts all channels to the
 * shortest one and passes pointers on. Nothing is kept between calls.
 */
#include "LoudnessMeter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace loudnessMeter
{
std::array<biquad, 2> kWeighting (double sampleRate)
{
    // The analogue prototypes behind the standard's 48 kHz coefficients,
    // through the bilinear transform at the given rate.
    const double pi = 3.14159265358979323846;

    // The tangent makes up for the frequency warping of the bilinear transform, so the corner
    // stays in place at each rate.
    const double shelfK = std::tan (pi * 1681.974450955533 / sampleRate);
    const double shelfQ = 0.7071752369554196;
    const double vh = std::pow (10.0, 3.999843853973347 / 20.0);
    const double vb = std::pow (vh, 0.4996667741545416);
    const double shelfA0 = 1.0 + shelfK / shelfQ + shelfK * shelfK;
    const biquad shelf { { (vh + vb * shelfK / shelfQ + shelfK * shelfK) / shelfA0,
                           2.0 * (shelfK * shelfK - vh) / shelfA0,
                           (vh - vb * shelfK / shelfQ + shelfK * shelfK) / shelfA0 },
                         { 2.0 * (shelfK * shelfK - 1.0) / shelfA0,
                           (1.0 - shelfK / shelfQ + shelfK * shelfK) / shelfA0 } };

    const double highK = std::tan (pi * 38.13547087602444 / sampleRate);
    const double highQ = 0.5003270373238773;
    const double highA0 = 1.0 + highK / highQ + highK * highK;
    // The numerator is not divided by highA0, unlike the shelf's. At 48 kHz highA0 is about 1.005,
    // so the gain at the top is about 0.04 dB above unity.
    const biquad highPass { { 1.0, -2.0, 1.0 },
                            { 2.0 * (highK * highK - 1.0) / highA0,
                              (1.0 - highK / highQ + highK * highK) / highA0 } };

    return { shelf, highPass };
}

double integrated (const float* const* channels, int numChannels, int numSamples, double sampleRate)
{
    const int step = (int) std::lround (0.1 * sampleRate);
    // A rest shorter than a step is dropped: 100000 samples at 48 kHz give 20 steps of 4800 and
    // leave 4000 unread. Rates below 5 Hz round to a step of 0, which must not become a divisor.
    const int steps = step > 0 ? numSamples / step : 0;
    const auto stages = kWeighting (sampleRate);

    // Energy of the K-weighted channels, summed, in each 100 ms step.
    std::vector<double> stepEnergy ((size_t) steps, 0.0);
    for (int c = 0; c < numChannels; ++c)
    {
        // Fresh for each channel, so no filter tail runs from one into the next.
        double state[2][2] {};
        for (int i = 0; i < steps * step; ++i)
        {
            double x = channels[c][i];
            for (int s = 0; s < 2; ++s)
            {
                const auto& f = stages[(size_t) s];
                const double y = f.b[0] * x + state[s][0];
                // Must come before the next line, since it needs state[s][1] as the previous
                // sample left it.
                state[s][0] = f.b[1] * x - f.a[0] * y + state[s][1];
                state[s][1] = f.b[2] * x - f.a[1] * y;
                x = y;
            }
            stepEnergy[(size_t) (i / step)] += x * x;
        }
    }

    // Mean square of each 400 ms block, one block starting at every step.
    std::vector<double> blocks;
    // Ten steps give seven blocks; fewer than four give none, and the result is minus infinity.
    for (int first = 0; first + 4 <= steps; ++first)
        blocks.push_back ((stepEnergy[(size_t) first] + stepEnergy[(size_t) first + 1]
                           + stepEnergy[(size_t) first + 2] + stepEnergy[(size_t) first + 3])
                          / (4.0 * step));

    const auto toLufs = [] (double meanSquare) { return -0.691 + 10.0 * std::log10 (meanSquare); };
    // Averages the mean squares, not the LUFS values. It returns 0 when no block passes, which the
    // callers below take as no loudness.
    const auto gatedMean = [&blocks, &toLufs] (double gate)
    {
        double sum = 0.0;
        int count = 0;
        for (double z : blocks)
            if (z > 0.0 && toLufs (z) > gate)
                sum += z, ++count;
        return count > 0 ? sum / count : 0.0;
    };

    const double ungated = gatedMean (-70.0);
    if (ungated <= 0.0)
        return -std::numeric_limits<double>::infinity();

    // With an ungated loudness of -20 LUFS this pass counts the blocks above -30.
    const double gated = gatedMean (toLufs (ungated) - 10.0);
    return gated > 0.0 ? toLufs (gated) : -std::numeric_limits<double>::infinity();
}

double integrated (const std::vector<std::vector<float>>& channels, double sampleRate)
{
    std::vector<const float*> pointers;
    size_t length = channels.empty() ? 0 : channels.front().size();
    for (const auto& channel : channels)
    {
        pointers.push_back (channel.data());
        length = std::min (length, channel.size());
    }
    return integrated (pointers.data(), (int) pointers.size(), (int) length, sampleRate);
}
}
