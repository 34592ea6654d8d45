/*
 * Finds the plug-in in a bundle and creates an instance of it through a format manager that the
 * caller owns. addFormats has to run on that manager first: without a matching format describe
 * returns an empty list, and load then reports that no plug-in was found.
 */
#include "pluginLoader.h"

namespace pluginLoader
{
void addFormats (juce::AudioPluginFormatManager& formats)
{
    // The manager takes ownership of the formats.
    formats.addFormat (new juce::VST3PluginFormat());
    formats.addFormat (new juce::LV2PluginFormat());
}

static juce::AudioPluginFormat* formatFor (juce::AudioPluginFormatManager& formats, const juce::File& bundle)
{
    // Any extension other than lv2 is treated as VST3.
    const auto wanted = bundle.hasFileExtension ("lv2") ? "LV2" : "VST3";

    for (auto* format : formats.getFormats())
        if (format->getName() == wanted)
            return format;

    return nullptr;
}

juce::OwnedArray<juce::PluginDescription> describe (juce::AudioPluginFormatManager& formats,
                                                    const juce::File& bundle)
{
    juce::OwnedArray<juce::PluginDescription> found;
    auto* format = formatFor (formats, bundle);

    if (format == nullptr || ! bundle.exists())
        return found;

    if (format->getName() == "VST3")
    {
        format->findAllTypesForFile (found, bundle.getFullPathName());
        return found;
    }

    // LV2 plug-ins are known by URI: search the bundle's folder, then keep
    // the plug-ins that live in this bundle.
    const auto uris = format->searchPathsForPlugins (juce::FileSearchPath (bundle.getParentDirectory().getFullPathName()),
                                                     false, false);
    for (const auto& uri : uris)
    {
        juce::OwnedArray<juce::PluginDescription> forUri;
        format->findAllTypesForFile (forUri, uri);

        // The search covers every bundle in the parent folder, so a match means that the plug-in's
        // name equals the bundle's file name without extension. The description is copied because
        // `forUri` deletes its own at the end of each pass.
        for (auto* description : forUri)
            if (description->name == bundle.getFileNameWithoutExtension())
                found.add (new juce::PluginDescription (*description));
    }

    return found;
}

std::unique_ptr<juce::AudioPluginInstance> load (juce::AudioPluginFormatManager& formats,
                                                 const juce::File& bundle,
                                                 double sampleRate, int blockSize,
                                                 juce::String& error)
{
    const auto descriptions = describe (formats, bundle);

    if (descriptions.isEmpty())
    {
        error = "no plug-in found in " + bundle.getFullPathName();
        return nullptr;
    }

    // Only the first description is used, even if the bundle holds several. On failure this call
    // fills `error` itself.
    auto instance = formats.createPluginInstance (*descriptions.getFirst(), sampleRate, blockSize, error);

    // A fresh LV2 instance starts with its buses disabled.
    if (instance != nullptr)
        instance->enableAllBuses();

    return instance;
}
}
