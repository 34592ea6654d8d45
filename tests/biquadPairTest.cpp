#include "biquadFilter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace
{
bool sameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof(float)) == 0;
}
}

// Each lane gives what JUCE's own filter gives for the same samples, bit for
// bit: resonant and steep designs, quiet input whose results JUCE snaps to
// zero, a NaN, and states carried from one run to the next.
TEST(BiquadPair, eachLaneIsJucesFilterBitForBit)
{
    struct Design { juce::IIRCoefficients left, right; };
    const Design designs[] = {
        { juce::IIRCoefficients::makePeakFilter(48000.0, 1000.0, 8.0, 4.0f),
          juce::IIRCoefficients::makeLowShelf(48000.0, 120.0, 0.7, 0.3f) },
        { juce::IIRCoefficients::makeHighPass(44100.0, 20.0, 0.9),
          juce::IIRCoefficients::makeLowPass(96000.0, 19000.0, 4.0) },
    };

    std::mt19937 random(3);
    std::uniform_real_distribution<float> sample(-1.0f, 1.0f);
    std::vector<float> left, right;
    for (int i = 0; i < 600; ++i)
    {
        // Loud, then quiet enough for snapping, then a NaN on the left.
        const float scale = i < 300 ? 1.0f : 1.0e-9f;
        left.push_back(i == 450 ? std::numeric_limits<float>::quiet_NaN() : sample(random) * scale);
        right.push_back(sample(random) * scale);
    }

    for (const auto& design : designs)
    {
        juce::IIRFilter juceLeft, juceRight;
        juceLeft.setCoefficients(design.left);
        juceRight.setCoefficients(design.right);
        biquadFilter pair[2];
        pair[0].setCoefficients(design.left);
        pair[1].setCoefficients(design.right);

        for (size_t from = 0; from < left.size(); from += 100)
        {
            biquadPair stepped(pair);
            for (size_t i = from; i < from + 100; ++i)
            {
                alignas(16) float out[4];
                _mm_store_ps(out, stepped.process(_mm_setr_ps(left[i], right[i], 0.0f, 0.0f)));
                const float expectedLeft = juceLeft.processSingleSampleRaw(left[i]);
                const float expectedRight = juceRight.processSingleSampleRaw(right[i]);
                ASSERT_TRUE(sameBits(out[0], expectedLeft)) << "sample " << i << ": " << out[0] << " " << expectedLeft;
                ASSERT_TRUE(sameBits(out[1], expectedRight)) << "sample " << i << ": " << out[1] << " " << expectedRight;
            }
            stepped.store(pair);
        }
    }
}
