#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// The plug-in's state blob, and the blob as a JUCE VST3 host instance takes
// it and gives it back: the component state of the host's wrapper.
namespace hostState
{
    // The plug-in's own state blob for one preset element of a bank file,
    // with the preset's slot as its current preset indices.
    juce::MemoryBlock presetState (const juce::XmlElement& preset, int slot);

    juce::MemoryBlock wrapForVst3Host (const juce::MemoryBlock& pluginState);
    juce::MemoryBlock unwrapFromVst3Host (const juce::MemoryBlock& hostState);
}
