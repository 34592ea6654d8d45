/*
 * Paints the current text centred in white over a picture stretched to the read-out's size.
 */
#include "bpmViewer.h"

#include "BinaryData.h"

bpmViewer::bpmViewer()
    : background (juce::ImageCache::getFromMemory (BinaryData::bpmbackground_png, BinaryData::bpmbackground_pngSize))
{
}

void bpmViewer::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xff000000));
    g.drawImage (background, 0, 0, 170, 28, 0, 0, background.getWidth(), background.getHeight(), false);

    g.setColour (juce::Colour (0xffffffff));
    // Asked for by family name, so it needs a living embeddedTypeface to get the embedded
    // typeface.
    g.setFont (juce::Font ("Aller Display", 15.0f, juce::Font::plain).withTypefaceStyle ("Regular"));
    g.drawText (text, 0, 0, 170, 28, juce::Justification::centred, true);
}
