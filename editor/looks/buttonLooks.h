#pragma once

#include "embeddedFont.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The looks of the plug-in's text buttons and dialogs. Each object holds the
// embedded typeface and keeps a 14 px font made from it; drawing works on
// copies of that font.

// A look-and-feel base that carries the embedded font.
template <typename base>
class embeddedFontLook : public base
{
protected:
    embeddedTypeface typeface;
    const juce::Font embeddedFont { typeface.font() };
};

// Button text in the embedded font at a fixed pixel height, laid out as
// LookAndFeel_V2 lays out button text.
class embeddedTextLook : public embeddedFontLook<juce::LookAndFeel_V4>
{
public:
    explicit embeddedTextLook (float textHeight) : height (textHeight) {}

    void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;

private:
    const float height;
};

// A flat fill in the button colour and a one-pixel outline.
class flatButtonLook : public embeddedTextLook
{
public:
    flatButtonLook (float textHeight, bool whiteOutlineWhileActive)
        : embeddedTextLook (textHeight), whiteWhileActive (whiteOutlineWhileActive) {}

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& background,
                               bool highlighted, bool down) override;

private:
    const bool whiteWhileActive;
};

// The main window's read-out line.
class myLookAndFeelButton : public flatButtonLook
{
public:
    myLookAndFeelButton() : flatButtonLook (18.0f, false) {}
};

// The main window's module preset names.
class myLookAndFeelSmallB : public flatButtonLook
{
public:
    myLookAndFeelSmallB() : flatButtonLook (12.0f, false) {}
};

// Grid slot buttons: the outline turns white while hovered or held.
class myLookAndFeelSmallB2 : public flatButtonLook
{
public:
    myLookAndFeelSmallB2() : flatButtonLook (12.0f, true) {}
};

// Bank page buttons: LookAndFeel_V4's rounded background.
class myLookAndFeelB : public embeddedTextLook
{
public:
    myLookAndFeelB() : embeddedTextLook (18.0f) {}
};

// Invisible, clickable areas over a picture that the parent paints.
class myLookAndFeelClear : public juce::LookAndFeel_V4
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool, bool) override {}
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}
};

// Dialog buttons: LookAndFeel_V2's glass buttons with a 12 pt embedded font.
class myLookAndFeelBB : public embeddedFontLook<juce::LookAndFeel_V2>
{
public:
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
};

// Buttons that show only a faint tint while the mouse is over them.
class myLookAndFeelGhost : public embeddedFontLook<juce::LookAndFeel_V2>
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&,
                               bool highlighted, bool down) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
};

// The save dialog's name editor: the embedded font at 14 px.
class MyFeel : public embeddedFontLook<juce::LookAndFeel_V4>
{
public:
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    juce::Font getLabelFont (juce::Label&) override;
};
