#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// JUCE's IIR filter with its per-sample step inline, so that a chain of
// filters runs without a call per filter and sample. Coefficients and
// resets still go through the filter's spin lock.
class biquadFilter : public juce::IIRFilter
{
public:
    // The same arithmetic as processSingleSampleRaw, small results
    // snapped to zero as JUCE snaps them.
    float processSample(float in) noexcept
    {
        const float* c = coefficients.coefficients;
        float out = c[0] * in + v1;
        if (! (out < -1.0e-8f || out > 1.0e-8f))
            out = 0.0f;
        v1 = c[1] * in - c[3] * out + v2;
        v2 = c[2] * in - c[4] * out;
        return out;
    }
};
