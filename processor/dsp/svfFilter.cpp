#include "svfFilter.h"

#include <algorithm>
#include <cmath>

svfFilter::svfFilter()
{
    updateCoefficient();
}

void svfFilter::setSampleRate(double sampleRate)
{
    fs = 4.0 * sampleRate;
    updateCoefficient();
}

void svfFilter::setCutoff(double cutoffHz)
{
    if (cutoffHz == fc)
        return;
    fc = cutoffHz;
    updateCoefficient();
}

void svfFilter::clear()
{
    low = 0.0;
    band = 0.0;
}

void svfFilter::updateCoefficient()
{
    // With q = 2 the loop is only stable for f below about 0.83; holding the
    // cutoff at or below the outer Nyquist frequency (fs / 8) keeps f <= 0.77.
    const double cutoff = std::min(fc, fs / 8.0);
    f = 2.0 * std::sin(static_cast<float>(3.141592654 * cutoff / fs));
}
