#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "embeddedFont.h"

// What the two panel slider looks share: a thin track with a white thumb
// outlined in black, and a value box set in the embedded font.
class panelSliderLook : public juce::LookAndFeel_V4
{
public:
    panelSliderLook();

    void drawLabel (juce::Graphics&, juce::Label&) override;
    juce::Font getLabelFont (juce::Label&) override;

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle,
                           juce::Slider&) override;
    juce::Label* createSliderTextBox (juce::Slider&) override;

protected:
    // The colour of a value box's text; alpha is 0.5 for a disabled box.
    virtual juce::Colour valueTextColour (juce::Label&, float alpha) const;

    embeddedTypeface typeface;
    juce::Font embeddedFont;
};

// The EQ, chorus and reverb panels' sliders, with their value box below.
class myLookAndFeelSlider : public panelSliderLook
{
};

// The saturation panel's sliders: red value text, the value box on the
// right, and the value box's context menu.
class myLookAndFeelSliderHeat : public panelSliderLook
{
public:
    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator,
                            bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                            const juce::String& text, const juce::String& shortcutKeyText,
                            const juce::Drawable* icon, const juce::Colour* textColour) override;
    juce::Font getPopupMenuFont() override;

    juce::Slider::SliderLayout getSliderLayout (juce::Slider&) override;

    static constexpr juce::uint32 red = 0xff9c1c20;

protected:
    juce::Colour valueTextColour (juce::Label&, float alpha) const override;
};
