/*
 * Gives the preset screens one way to draw their texts and background and to set up their buttons.
 * The functions keep no state: they work on the Graphics or button handed in, and the caller goes
 * on owning the button, its listener and its look, which have to outlive the button's use of them.
 */
#include "presetScreen.h"

#include "BinaryData.h"
#include "embeddedFont.h"

juce::Font presetScreen::font (float height)
{
    return juce::Font (embeddedTypeface::familyName, height, juce::Font::plain).withTypefaceStyle ("Regular");
}

void presetScreen::drawText (juce::Graphics& g, const juce::String& text, juce::Colour colour, float height,
                             juce::Rectangle<int> box)
{
    g.setColour (colour);
    g.setFont (font (height));
    g.drawText (juce::translate (text), box, juce::Justification::centred, true);
}

void presetScreen::drawBackground (juce::Graphics& g, const juce::Image& background)
{
    // drawImage() takes its opacity from the current colour, so an opaque one is set first.
    g.setColour (juce::Colours::black);
    g.drawImage (background, 0, 0, size, size, 0, 0, size, size);
}

void presetScreen::setUpCloseButton (juce::Component& screen, juce::ImageButton& button,
                                     juce::Button::Listener& listener, juce::Colour normalOverlay)
{
    screen.addAndMakeVisible (button);
    button.setButtonText (juce::translate ("new button"));
    button.addListener (&listener);

    const auto cross = juce::ImageCache::getFromMemory (BinaryData::x_png, BinaryData::x_pngSize);
    // The button keeps the bounds set below instead of taking the picture's size, and the cross is
    // scaled to fit them in proportion. The closing 0.0f lets transparent parts of the picture
    // take clicks too.
    button.setImages (false, true, true,
                      cross, 1.0f, normalOverlay,
                      cross, 1.0f, juce::Colour (0x4d818181),
                      cross, 1.0f, juce::Colour (0x63300000),
                      0.0f);
    button.setBounds (21, 21, 29, 29);
}

void presetScreen::setUpSlotButton (juce::Component& screen, juce::TextButton& button,
                                    juce::Button::Listener& listener, const juce::String& text,
                                    juce::Rectangle<int> bounds, juce::LookAndFeel& look)
{
    screen.addAndMakeVisible (button);
    button.addListener (&listener);
    button.setButtonText (text);
    button.setBounds (bounds);
    button.setColour (juce::TextButton::buttonColourId, juce::Colour (0x00000000));
    button.setLookAndFeel (&look);
    button.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
    button.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
}
