#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Pixel checks for window captures.
namespace windowChecks
{
    // Pixels in `area` where a channel of `a` and `b` differs by more than `tolerance`.
    int differingPixels (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area, int tolerance = 6);

    // How well the capture shows, in `colour`, the solid pixels of `drawn`
    // placed at `area`'s top left (0 to 1: the overlap of the two sets).
    double drawnLikeness (const juce::Image& capture, juce::Rectangle<int> area, const juce::Image& drawn,
                          juce::Colour colour);

    // How well the text in a captured button matches `text` as `look` draws
    // it in `colour` (0 to 1: the overlap of the two sets of text pixels).
    double textLikeness (const juce::Image& capture, juce::Rectangle<int> button, const juce::String& text,
                         juce::Colour colour, juce::LookAndFeel& look);

    // Of the knob picture's opaque pixels that tell `value` from `other`,
    // the share that the capture shows as `look` draws the knob at `value`.
    double knobLikeness (const juce::Image& capture, juce::Rectangle<int> knob, juce::LookAndFeel& look,
                         double minimum, double maximum, double value, double other);
}
