#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// What the preset manager's screens share: their font, their texts, their
// close button and the style of their slot buttons.
namespace presetScreen
{
    // The embedded font, asked for by its family name.
    juce::Font font (float height);

    // The translated text in the embedded font, centred in its box, with an
    // ellipsis where it does not fit.
    void drawText (juce::Graphics&, const juce::String& text, juce::Colour, float height, juce::Rectangle<int> box);

    // The screen's background picture over its whole 675 x 675 area.
    void drawBackground (juce::Graphics&, const juce::Image&);

    // The red cross at the top left that hides the screen.
    void setUpCloseButton (juce::Component& screen, juce::ImageButton&, juce::Button::Listener&,
                           juce::Colour normalOverlay);

    // A slot button: a transparent body, white text and the given look.
    void setUpSlotButton (juce::Component& screen, juce::TextButton&, juce::Button::Listener&,
                          const juce::String& text, juce::Rectangle<int> bounds, juce::LookAndFeel&);

    constexpr int size = 675;
}
