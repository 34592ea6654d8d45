/*
 * Compares a window capture with a reference pixel by pixel and gives back a count of differences
 * or a share that agrees. The text and knob checks draw their reference on the spot with the
 * caller's look, at the size of the captured area. The shares rest only on pixels that tell
 * something: solid glyph cores, or knob pixels that move with the value.
 */
#include "windowChecks.h"

namespace
{
// Alpha is ignored and the limit is inclusive: with a tolerance of 6, a channel at 100 matches 106
// but not 107.
bool near (juce::Colour a, juce::Colour b, int tolerance)
{
    return std::abs (a.getRed() - b.getRed()) <= tolerance && std::abs (a.getGreen() - b.getGreen()) <= tolerance
           && std::abs (a.getBlue() - b.getBlue()) <= tolerance;
}
}

int windowChecks::differingPixels (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area, int tolerance)
{
    int count = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            count += ! near (a.getPixelAt (x, y), b.getPixelAt (x, y), tolerance);
    return count;
}

double windowChecks::textLikeness (const juce::Image& capture, juce::Rectangle<int> bounds, const juce::String& text,
                                   juce::Colour colour, juce::LookAndFeel& look)
{
    juce::TextButton button;
    button.setLookAndFeel (&look);
    button.setSize (bounds.getWidth(), bounds.getHeight());
    button.setButtonText (text);
    // A clear button colour keeps a fill in that colour out of the snapshot's alpha, which
    // drawnLikeness reads as text.
    button.setColour (juce::TextButton::buttonColourId, juce::Colours::transparentBlack);
    button.setColour (juce::TextButton::textColourOffId, colour);
    const auto drawn = button.createComponentSnapshot (button.getLocalBounds(), false);
    button.setLookAndFeel (nullptr);
    return drawnLikeness (capture, bounds, drawn, colour);
}

double windowChecks::drawnLikeness (const juce::Image& capture, juce::Rectangle<int> area, const juce::Image& drawn,
                                    juce::Colour colour)
{
    // Text pixels: the glyphs' solid cores, drawn and captured.
    int both = 0, either = 0;
    // The outer two pixels on each side don't count, so an area four pixels high or less gives 0.
    for (int y = 2; y < area.getHeight() - 2; ++y)
        for (int x = 2; x < area.getWidth() - 2; ++x)
        {
            const bool expected = drawn.getPixelAt (x, y).getAlpha() > 230;
            const bool seen = near (capture.getPixelAt (area.getX() + x, area.getY() + y), colour, 24);
            both += expected && seen;
            either += expected || seen;
        }

    // Extra pixels cost as much as missing ones: 80 shared, 10 only drawn and 10 only seen give 80
    // / 100 = 0.8.
    return either == 0 ? 0.0 : (double) both / either;
}

double windowChecks::knobLikeness (const juce::Image& capture, juce::Rectangle<int> bounds, juce::LookAndFeel& look,
                                   double minimum, double maximum, double value, double other)
{
    juce::Slider knob (juce::Slider::RotaryVerticalDrag, juce::Slider::NoTextBox);
    knob.setLookAndFeel (&look);
    knob.setRange (minimum, maximum);
    knob.setSize (bounds.getWidth(), bounds.getHeight());
    const auto drawnAt = [&knob] (double v)
    {
        knob.setValue (v, juce::dontSendNotification);
        return knob.createComponentSnapshot (knob.getLocalBounds(), false);
    };
    const auto expected = drawnAt (value), alternative = drawnAt (other);
    knob.setLookAndFeel (nullptr);

    int telling = 0, matching = 0;
    for (int y = 0; y < bounds.getHeight(); ++y)
        for (int x = 0; x < bounds.getWidth(); ++x)
        {
            const auto pixel = expected.getPixelAt (x, y);
            // Translucent pixels blend with whatever lies behind the knob, and pixels alike at
            // both values would match either way and hide a wrong position.
            if (pixel.getAlpha() != 255 || near (pixel, alternative.getPixelAt (x, y), 40))
                continue;

            ++telling;
            matching += near (capture.getPixelAt (bounds.getX() + x, bounds.getY() + y), pixel, 12);
        }

    return telling == 0 ? 0.0 : (double) matching / telling;
}
