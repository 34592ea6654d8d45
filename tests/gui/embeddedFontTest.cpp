/*
 * These tests draw the same line of text with different fonts and compare the images. While an
 * embeddedTypeface object exists, asking for its family by name must give the embedded glyphs,
 * also after an earlier object has been destroyed.
 */
#include <gtest/gtest.h>

#include "embeddedFont.h"
#include "imageChecks.h"

namespace
{
juce::Image drawText (const juce::Font& font)
{
    juce::Image image (juce::Image::ARGB, 240, 40, true);
    juce::Graphics g (image);
    g.setColour (juce::Colours::white);
    g.setFont (font);
    g.drawText ("Vorl SAVE 1/32", 0, 0, 240, 40, juce::Justification::centred);
    return image;
}

juce::Font askedByName() { return juce::Font (embeddedTypeface::familyName, 24.0f, juce::Font::plain).withTypefaceStyle ("Regular"); }
}

TEST (EmbeddedFont, theFamilyNameDrawsTheEmbeddedGlyphsWhileATypefaceIsHeld)
{
    {
        embeddedTypeface typeface;
        const auto embedded = drawText (typeface.font().withHeight (24.0f));

        EXPECT_TRUE (samePixels (drawText (askedByName()), embedded));
        // Guards against a false pass: a name lookup that fell back to the default font must be
        // distinguishable from the embedded one.
        EXPECT_FALSE (samePixels (drawText (juce::Font (juce::Font::getDefaultSansSerifFontName(), 24.0f, juce::Font::plain)),
                                  embedded));
        EXPECT_EQ (typeface.font().getHeight(), 14.0f);
    }

    // A later window makes the typeface again and is answered the same way.
    embeddedTypeface again;
    EXPECT_TRUE (samePixels (drawText (askedByName()), drawText (again.font().withHeight (24.0f))));
}
