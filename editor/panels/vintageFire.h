#pragma once

#include "VorlAudioProcessor.h"
#include "embeddedFont.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <utility>

// The small overlay that steps through the vintage styles 0 ("OFF") to 7.
class vintageFire : public juce::Component, public juce::Button::Listener
{
public:
    explicit vintageFire (VorlAudioProcessor&);

    void paint (juce::Graphics&) override;
    void resized() override {}
    void buttonClicked (juce::Button*) override;

    static constexpr int numStyles = 8;

    std::unique_ptr<juce::ImageButton> leftArrow, rightArrow;
    std::array<juce::Image, numStyles> styleImages;
    std::unique_ptr<juce::ImageButton> closeButton;
    VorlAudioProcessor& processor;

private:
    // Keeps the title's font family resolvable while the panel lives.
    embeddedTypeface typeface;


    void selectStyle (int style);
};
