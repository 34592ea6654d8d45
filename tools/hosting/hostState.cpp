#include "hostState.h"

namespace hostState
{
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
    juce::MemoryBlock component;

    if (auto head = juce::AudioProcessor::getXmlFromBinary (hostStateData.getData(), (int) hostStateData.getSize()))
        if (auto* state = head->getChildByName ("IComponent"))
            component.fromBase64Encoding (state->getAllSubText());

    return component;
}
}
