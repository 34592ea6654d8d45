/*
 * Turns a preset element into the binary state the plug-in accepts, and adds or removes the layer
 * a VST3 host puts around such a state. A tool that drives a hosted instance calls presetState
 * first and wraps its result; unwrapping takes the reverse path.
 */
#include "hostState.h"

#include "storedNumber.h"
#include "vorlParameters.h"

namespace hostState
{
juce::MemoryBlock presetState (const juce::XmlElement& preset, int slot)
{
    juce::XmlElement state ("PARAMETER");

    for (const auto& p : vorlParameters)
    {
        // The bank stores values scaled to 0..1, while the state holds real units. A missing
        // attribute falls back to the default: with a range of -12 to 12 and a default of 0, it
        // becomes 0.5 here and 0 again below.
        const float normalised = preset.hasAttribute (p.id) ? (float) readStoredNumber (preset.getStringAttribute (p.id))
                                                            : (p.defaultValue - p.minimum) / (p.maximum - p.minimum);
        auto* param = state.createNewChildElement ("PARAM");
        param->setAttribute ("id", p.id);
        param->setAttribute ("value", p.minimum + normalised * (p.maximum - p.minimum));
    }

    for (auto* key : { "presetcount", "eqpreset", "distpreset", "choruspreset", "verbpreset" })
        state.setAttribute (key, slot);

    // A key the preset lacks is left out of the state and not written as an empty value.
    for (auto* key : { "DP", "DN", "PBPM", "DBPM", "PBPMDisplay", "DBPMDisplay", "lfo1bpm", "lfo2bpm", "lfo3bpm", "vintage" })
        if (preset.hasAttribute (key))
            state.setAttribute (key, preset.getStringAttribute (key));

    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (state, block);
    return block;
}

juce::MemoryBlock wrapForVst3Host (const juce::MemoryBlock& pluginState)
{
    juce::XmlElement head ("VST3PluginState");
    head.createNewChildElement ("IComponent")->addTextElement (pluginState.toBase64Encoding());

    juce::MemoryBlock wrapped;
    juce::AudioProcessor::copyXmlToBinary (head, wrapped);
    return wrapped;
}

juce::MemoryBlock unwrapFromVst3Host (const juce::MemoryBlock& hostStateData)
{
    // Stays empty when the data is not the expected XML or has no IComponent child.
    juce::MemoryBlock component;

    if (auto head = juce::AudioProcessor::getXmlFromBinary (hostStateData.getData(), (int) hostStateData.getSize()))
        if (auto* state = head->getChildByName ("IComponent"))
            component.fromBase64Encoding (state->getAllSubText());

    return component;
}
}
