/*
 * Tunes the filter and clears its state. setCutoff limits the cutoff to half the stored rate and
 * derives g from it, so set the rate first.
 */
#include "tptFilter.h"

#include <algorithm>
#include <cmath>

void tptFilter::setCutoff(float cutoffHz)
{
    const float cutoff = cutoffHz <= 0.0f ? 0.1f : std::min(cutoffHz, sampleRate / 2.0f);
    g = std::tan(cutoff * 3.141592653589793 / sampleRate);
    updateNormaliser();
}

void tptFilter::setSampleRate(float newSampleRate)
{
    sampleRate = newSampleRate;
    updateNormaliser();
}

void tptFilter::reset()
{
    ic1eq = 0.0;
    ic2eq = 0.0;
}

void tptFilter::updateNormaliser()
{
    normaliser = 1.0 / (g * damping + g * g + 1.0);
}
