/*
 * Steps the processor's style index up or down and draws the picture for the current one. The
 * index lives in the processor, not in the panel: buttonClicked() works out the neighbouring
 * style, selectStyle() stores it and loads its impulses, and paint() reads it back. The pictures
 * are fetched once in the constructor, so painting only picks one.
 */
#include "vintageFire.h"

#include "BinaryData.h"

namespace
{
std::unique_ptr<juce::ImageButton> makeButton (juce::Component& panel, juce::Button::Listener& listener,
                                               const void* png, int pngSize, juce::Colour normal,
                                               juce::Colour over, juce::Colour down, juce::Rectangle<int> bounds)
{
    // The panel's child list does not own the button, so the caller has to keep the returned
    // pointer; deleting the button also takes it off the panel.
    auto button = std::make_unique<juce::ImageButton> ("new button");
    panel.addAndMakeVisible (*button);
    button->addListener (&listener);
    const auto picture = juce::ImageCache::getFromMemory (png, pngSize);
    button->setImages (false, true, true, picture, 1.0f, normal, picture, 1.0f, over, picture, 1.0f, down);
    button->setBounds (bounds);
    return button;
}
} // namespace

vintageFire::vintageFire (VorlAudioProcessor& p) : processor (p)
{
    // Colours laid over the button pictures: clear leaves a picture as it is, overGrey tints it at
    // 0x26 of 0xff, about 15 %, and the opaque ones replace its colours and keep only its shape.
    const juce::Colour clear (0x00000000), overGrey (0x26979797), downGrey (0xff979797), white (0xffffffff);
    leftArrow = makeButton (*this, *this, BinaryData::vintageleft_png, BinaryData::vintageleft_pngSize,
                            clear, overGrey, downGrey, { 90, 100, 40, 39 });
    rightArrow = makeButton (*this, *this, BinaryData::vintageright_png, BinaryData::vintageright_pngSize,
                             clear, overGrey, downGrey, { 238, 100, 40, 39 });

    // A picture's position in this table is its style number, so the order must match the values
    // of vintageIndex.
    const std::pair<const char*, int> pictures[numStyles] = {
        { BinaryData::vintage0_png, BinaryData::vintage0_pngSize }, { BinaryData::vintage1_png, BinaryData::vintage1_pngSize },
        { BinaryData::vintage2_png, BinaryData::vintage2_pngSize }, { BinaryData::vintage3_png, BinaryData::vintage3_pngSize },
        { BinaryData::vintage4_png, BinaryData::vintage4_pngSize }, { BinaryData::vintage5_png, BinaryData::vintage5_pngSize },
        { BinaryData::vintage6_png, BinaryData::vintage6_pngSize }, { BinaryData::vintage7_png, BinaryData::vintage7_pngSize },
    };
    for (size_t i = 0; i < styleImages.size(); ++i)
        styleImages[i] = juce::ImageCache::getFromMemory (pictures[i].first, pictures[i].second);

    closeButton = makeButton (*this, *this, BinaryData::x_png, BinaryData::x_pngSize, white, white, white,
                              { 13, 13, 20, 20 });
}

void vintageFire::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xffdd352a));
    g.fillRect (0, 0, 365, 200);
    g.setColour (juce::Colour (0xff000000));
    g.drawRect (0, 0, 365, 200, 5);
    g.setColour (juce::Colour (0xffd92d27));
    g.fillRect (5, 5, 355, 190);
    g.setColour (juce::Colour (0xffffffff));
    g.drawRect (5, 5, 355, 190, 5);

    // The processor keeps the style within 0..7; the picture is chosen safely all the same.
    const auto& picture = styleImages[(size_t) juce::jlimit (0, numStyles - 1, processor.vintageIndex.load())];
    // drawImage() takes its opacity from the current colour, so that has to be opaque. The whole
    // picture is scaled to 92 x 92, between the two arrows.
    g.setColour (juce::Colour (0xff000000));
    g.drawImage (picture, 136, 75, 92, 92, 0, 0, picture.getWidth(), picture.getHeight());

    g.setColour (juce::Colour (0xffffffff));
    g.setFont (juce::Font ("Aller Display", 50.0f, juce::Font::plain).withTypefaceStyle ("Regular"));
    g.drawText (TRANS ("Vintage"), 0, 20, 365, 52, juce::Justification::centred, true);
}

void vintageFire::selectStyle (int style)
{
    // Keeps the audio callback from processing while the impulses are loaded. A return before the
    // matching call below would leave the processor suspended.
    processor.suspendProcessing (true);
    processor.vintageIndex.store (style);
    repaint();
    processor.loadVintageImpulseA (style);
    processor.loadVintageImpulseB (style);
    processor.refreshGui = true;
    processor.suspendProcessing (false);
    processor.resumePending = true;
}

void vintageFire::buttonClicked (juce::Button* button)
{
    if (button == leftArrow.get())
    {
        // The ends join: from style 0, v is -1 and gives 7; the right arrow takes 7 to 8, which
        // gives 0.
        const int v = processor.vintageIndex.load() - 1;
        selectStyle (v < 0 ? numStyles - 1 : v);
    }
    else if (button == rightArrow.get())
    {
        const int v = processor.vintageIndex.load() + 1;
        selectStyle (v > numStyles - 1 ? 0 : v);
    }
    else if (button == closeButton.get())
    {
        setVisible (false);
    }
}
