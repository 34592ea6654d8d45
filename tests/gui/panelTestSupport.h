#pragma once

#include "VorlAudioProcessor.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace juce
{
// JUCE's own step of its message loop; the plug-in is built without modal
// loops, so the tests pump messages with it.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

// Drives a panel's controls in this process, as the mouse and keyboard would.
namespace panelTest
{
inline juce::Label* valueBox (juce::Slider& slider)
{
    for (auto* child : slider.getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child))
            return label;
    return nullptr;
}

inline juce::String shownText (juce::Slider& slider)
{
    return valueBox (slider)->getText();
}

// Text typed into the value box and confirmed.
inline void type (juce::Slider& slider, const juce::String& text)
{
    valueBox (slider)->setText (text, juce::sendNotificationSync);
}

inline void doubleClick (juce::Slider& slider)
{
    const auto now = juce::Time::getCurrentTime();
    const juce::MouseEvent event (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f,
                                  0.0f, 0.0f, &slider, &slider, now, {}, now, 2, false);
    slider.mouseDoubleClick (event);
}

// A click delivered the way a button delivers it, through the message loop.
inline void click (juce::Button& button)
{
    button.triggerClick();
    while (juce::dispatchNextMessageOnSystemQueue (true))
    {
    }
}

inline float parameterValue (VorlAudioProcessor& processor, const char* id)
{
    return processor.parameters.getRawParameterValue (id)->load();
}

inline void setParameter (VorlAudioProcessor& processor, const char* id, float value)
{
    auto* parameter = processor.parameters.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}
} // namespace panelTest
