#include "tptFilter.h"

#include <algorithm>
#include <cmath>

tptFilter::tptFilter(outputFunction stageOutput)
    : output(stageOutput)
{
}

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

double tptFilter::processSample(double x)
{
    return (this->*output)((this->*tick)(x), x);
}

double tptFilter::processLowpass(double x)
{
    const double bandpass = ((x - ic2eq) * g + ic1eq) * normaliser;
    const double lowpass = ic2eq + g * bandpass;
    ic1eq = 2.0 * bandpass - ic1eq;
    ic2eq = ic2eq + 2.0 * g * bandpass;
    return lowpass;
}

double tptFilter::shelfOutput(double lowpass, double x) const
{
    return lowpass * gainMinusOne + x;
}

double tptFilter::lowpassOutput(double lowpass, double) const
{
    return lowpass;
}

void tptFilter::updateNormaliser()
{
    normaliser = 1.0 / (g * damping + g * g + 1.0);
}
