#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <emmintrin.h>

// JUCE's IIR filter, whose states a biquadPair steps inline. Coefficients
// and resets still go through the filter's spin lock.
class biquadFilter : public juce::IIRFilter
{
private:
    friend class biquadPair;
};

// A left and a right filter stepped side by side, lanes 0 and 1 of one
// register, for a run of samples: each lane does the arithmetic of JUCE's
// processSingleSampleRaw, small results snapped to zero as JUCE snaps them.
// The states are written back by store.
class biquadPair
{
public:
    explicit biquadPair(const biquadFilter (&pair)[2])
    {
        const float* a = pair[0].coefficients.coefficients;
        const float* b = pair[1].coefficients.coefficients;
        for (int i = 0; i < 5; ++i)
            c[i] = _mm_setr_ps(a[i], b[i], 0.0f, 0.0f);
        v1 = _mm_setr_ps(pair[0].v1, pair[1].v1, 0.0f, 0.0f);
        v2 = _mm_setr_ps(pair[0].v2, pair[1].v2, 0.0f, 0.0f);
    }

    __m128 process(__m128 in)
    {
        __m128 out = _mm_add_ps(_mm_mul_ps(c[0], in), v1);
        // Kept where out < -1e-8 or out > 1e-8; zero otherwise, NaN included.
        const __m128 magnitude = _mm_andnot_ps(_mm_set1_ps(-0.0f), out);
        out = _mm_and_ps(out, _mm_cmpgt_ps(magnitude, _mm_set1_ps(1.0e-8f)));
        v1 = _mm_add_ps(_mm_sub_ps(_mm_mul_ps(c[1], in), _mm_mul_ps(c[3], out)), v2);
        v2 = _mm_sub_ps(_mm_mul_ps(c[2], in), _mm_mul_ps(c[4], out));
        return out;
    }

    void store(biquadFilter (&pair)[2]) const
    {
        alignas(16) float s1[4], s2[4];
        _mm_store_ps(s1, v1);
        _mm_store_ps(s2, v2);
        pair[0].v1 = s1[0];
        pair[1].v1 = s1[1];
        pair[0].v2 = s2[0];
        pair[1].v2 = s2[1];
    }

private:
    __m128 c[5];
    __m128 v1, v2;
};
