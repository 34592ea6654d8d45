#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Loads a built VST3 or LV2 bundle through JUCE's hosting classes.
namespace pluginLoader
{
    void addFormats (juce::AudioPluginFormatManager& formats);

    // The bundle's format follows its extension (.vst3 or .lv2). Returns null
    // and fills `error` when the bundle holds no loadable plug-in.
    std::unique_ptr<juce::AudioPluginInstance> load (juce::AudioPluginFormatManager& formats,
                                                     const juce::File& bundle,
                                                     double sampleRate, int blockSize,
                                                     juce::String& error);

    // Finds the plug-in's descriptions in a bundle without instantiating it.
    juce::OwnedArray<juce::PluginDescription> describe (juce::AudioPluginFormatManager& formats,
                                                        const juce::File& bundle);
}
