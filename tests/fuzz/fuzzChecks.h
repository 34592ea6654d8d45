#pragma once

// What every fuzz input must leave true of the processor; a broken rule
// aborts, which libFuzzer reports as a crash together with the input.

#include "VorlAudioProcessor.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fuzzChecks
{
inline void require (bool condition, const char* rule)
{
    if (! condition)
    {
        std::fprintf (stderr, "broken: %s\n", rule);
        std::abort();
    }
}

inline bool sameBytes (const juce::MemoryBlock& a, const juce::MemoryBlock& b)
{
    return a.getSize() == b.getSize() && (a.getSize() == 0 || std::memcmp (a.getData(), b.getData(), a.getSize()) == 0);
}

inline bool within (int value, int first, int last) { return value >= first && value <= last; }

inline void requireSaneState (VorlAudioProcessor& p)
{
    require (within (p.vintageIndex, 0, 7), "vintageIndex within 0..7");
    require (within (p.posCurveType, 0, 7) && within (p.negCurveType, 0, 7), "curve types within 0..7");
    for (auto* index : { &p.presetIndex, &p.eqPresetIndex, &p.distPresetIndex, &p.chorusPresetIndex, &p.verbPresetIndex })
        require (within (*index, 0, 75), "preset indices within 0..75");
    for (auto* param : p.getParameters())
        require (param->getValue() >= 0.0f && param->getValue() <= 1.0f, "parameters within 0..1");
    require (! p.isSuspended(), "processing resumed");
}

// A short block of noise through the chain gives finite samples.
inline void requireFiniteAudio (VorlAudioProcessor& p)
{
    juce::AudioBuffer<float> buffer (2, 64);
    juce::Random random (1);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 64; ++i)
            buffer.setSample (ch, i, random.nextFloat() - 0.5f);

    juce::MidiBuffer midi;
    p.processBlock (buffer, midi);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 64; ++i)
            require (std::isfinite (buffer.getSample (ch, i)), "finite audio");
}
}
