#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// The plug-in's own state blob as a JUCE VST3 host instance takes it and
// gives it back: the blob is the component state of the host's wrapper.
namespace hostState
{
    juce::MemoryBlock wrapForVst3Host (const juce::MemoryBlock& pluginState);
    juce::MemoryBlock unwrapFromVst3Host (const juce::MemoryBlock& hostState);
}
