#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A 170 x 28 read-out of the note division a tempo-locked LFO follows.
class bpmViewer : public juce::Component
{
public:
    bpmViewer();

    void paint (juce::Graphics&) override;
    void resized() override {}

    juce::Image background;
    juce::String text { "1/T Try" };
};
