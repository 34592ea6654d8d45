#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <random>

// A stereo block of uniform noise in -0.5..0.5, the same on every run.
inline juce::AudioBuffer<float> noiseBlock (int length, unsigned seed)
{
    std::mt19937 random (seed);
    std::uniform_real_distribution<float> noise (-0.5f, 0.5f);
    juce::AudioBuffer<float> block (2, length);
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < length; ++i)
            block.setSample (c, i, noise (random));
    return block;
}
