/*
 * Checks two slider looks without opening a window: where the text box and track land, what gets
 * painted, and the colours and fonts of value text and menu entries. Drawing is tested by
 * rendering into an image and reading pixels back. Since the exact place of a glyph is not fixed,
 * brightest and opaquest pick the pixel that best stands for the text, and near compares it within
 * a tolerance that leaves room for antialiasing.
 */
#include "panelSliderLooks.h"

#include <gtest/gtest.h>

namespace
{
using S = juce::Slider;

// One slider configuration and the bounds getSliderLayout has to return for it, in the slider's
// own coordinates.
struct layoutCase
{
    S::SliderStyle style;
    S::TextEntryBoxPosition position;
    int width, height;
    juce::Rectangle<int> box, area;
};

// The brightest pixel in an image, by its largest channel.
juce::Colour brightest (const juce::Image& image)
{
    // An all-black image yields this black, and the strict comparison keeps the first of equally
    // bright pixels.
    juce::Colour best (0xff000000);
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (const auto c = image.getPixelAt (x, y); std::max ({ c.getRed(), c.getGreen(), c.getBlue() })
                                                        > std::max ({ best.getRed(), best.getGreen(), best.getBlue() }))
                best = c;
    return best;
}

// The first of the most opaque pixels in an image.
juce::Colour opaquest (const juce::Image& image)
{
    juce::Colour best (0x00000000);
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getAlpha() > best.getAlpha())
                best = image.getPixelAt (x, y);
    return best;
}

// Compares the colour channels one by one and ignores alpha. A difference equal to the tolerance
// passes: by default 0xf7 counts as 0xff, 0xf6 does not.
bool near (juce::Colour actual, juce::uint32 expected, int tolerance = 8)
{
    const juce::Colour e (expected);
    return std::abs (actual.getRed() - e.getRed()) <= tolerance
           && std::abs (actual.getGreen() - e.getGreen()) <= tolerance
           && std::abs (actual.getBlue() - e.getBlue()) <= tolerance;
}

juce::Image drawnLabel (juce::LookAndFeel& look, bool enabled)
{
    juce::Component parent;
    juce::Label label;
    parent.addAndMakeVisible (label);
    parent.setBounds (0, 0, 80, 20);
    label.setBounds (0, 0, 80, 20);
    label.setLookAndFeel (&look);
    label.setText ("8888", juce::dontSendNotification);
    label.setColour (juce::Label::backgroundColourId, juce::Colours::black);
    label.setColour (juce::Label::textColourId, juce::Colours::white);
    // Without an outline, only the text is brighter than the black background, so brightest finds
    // the text colour.
    label.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
    // The label is disabled through its parent: JUCE treats a component as enabled only while its
    // parents are too.
    parent.setEnabled (enabled);
    auto image = label.createComponentSnapshot (label.getLocalBounds());
    label.setLookAndFeel (nullptr);
    return image;
}
} // namespace

TEST (PanelSliderLooks, HeatLayoutPlacesTheValueBoxOnTheRight)
{
    // The track keeps 12 pixels free at both ends: 395 - 80 - 24 = 291 with the box on the left.
    // With the box on the right the track is 30 shorter, 261, and the box starts at 395 - 80 + 4 =
    // 319. The 10-pixel-high slider keeps 5 free instead, and the bar loses one more pixel on each
    // side: 100 - 2 - 24 = 74.
    const layoutCase cases[] = {
        // The saturation panel's sliders: the box reaches 4 pixels past the edge.
        { S::LinearHorizontal, S::TextBoxRight, 395, 24, { 319, 0, 80, 20 }, { 12, 0, 261, 24 } },
        { S::LinearHorizontal, S::TextBoxLeft, 395, 24, { 0, 0, 80, 20 }, { 92, 0, 291, 24 } },
        { S::LinearHorizontal, S::TextBoxBelow, 170, 40, { 45, 20, 80, 20 }, { 12, 0, 146, 20 } },
        { S::LinearHorizontal, S::NoTextBox, 200, 10, {}, { 5, 0, 190, 10 } },
        { S::LinearVertical, S::TextBoxAbove, 40, 200, { 0, 0, 40, 20 }, { 0, 32, 40, 156 } },
        { S::LinearBar, S::TextBoxRight, 100, 30, { 0, 0, 100, 30 }, { 13, 1, 74, 28 } },
        // Too narrow for box and track: the track area shrinks to nothing.
        { S::LinearHorizontal, S::TextBoxRight, 100, 24, { 34, 0, 70, 20 }, { 12, 0, 0, 24 } },
    };

    myLookAndFeelSliderHeat look;
    for (const auto& c : cases)
    {
        S slider;
        slider.setSliderStyle (c.style);
        slider.setTextBoxStyle (c.position, false, 80, 20);
        slider.setSize (c.width, c.height);
        const auto layout = look.getSliderLayout (slider);
        EXPECT_EQ (layout.textBoxBounds, c.box) << c.width << "x" << c.height << " box " << (int) c.position;
        EXPECT_EQ (layout.sliderBounds, c.area) << c.width << "x" << c.height << " box " << (int) c.position;
    }
}

TEST (PanelSliderLooks, TrackAndThumb)
{
    myLookAndFeelSlider look;
    S slider (S::LinearHorizontal, S::NoTextBox);
    slider.setLookAndFeel (&look);
    slider.setRange (0.0, 1.0);
    slider.setValue (0.5);
    slider.setColour (S::backgroundColourId, juce::Colour (0xff0000ff));
    slider.setColour (S::trackColourId, juce::Colour (0xff00ff00));
    slider.setColour (S::thumbColourId, juce::Colour (0xffff0000));
    slider.setBounds (0, 0, 224, 24);

    const auto image = slider.createComponentSnapshot (slider.getLocalBounds());
    // Asking the slider for the position keeps the checks independent of the space the look leaves
    // at the track's ends.
    const int thumbX = juce::roundToInt (slider.getPositionOfValue (0.5));

    EXPECT_TRUE (near (image.getPixelAt (thumbX, 12), 0xffffffff)) << "white thumb, whatever the thumb colour";
    EXPECT_TRUE (near (image.getPixelAt (thumbX - 6, 12), 0xff000000, 60)) << "black outline at the 12 px thumb's edge";
    EXPECT_TRUE (near (image.getPixelAt (thumbX - 40, 12), 0xff00ff00)) << "value track left of the thumb";
    EXPECT_TRUE (near (image.getPixelAt (thumbX + 40, 12), 0xff0000ff)) << "background track right of it";
    // Centred on 12, the track spans 9 to 15, so row 8 stays transparent.
    EXPECT_EQ (image.getPixelAt (thumbX + 40, 12 - 4).getAlpha(), 0) << "the track is 6 px wide";

    // A 10-pixel-high slider gets a 2.5-pixel track and a 5-pixel thumb.
    slider.setBounds (0, 0, 224, 10);
    const auto thin = slider.createComponentSnapshot (slider.getLocalBounds());
    const int thinX = juce::roundToInt (slider.getPositionOfValue (0.5));
    EXPECT_TRUE (near (thin.getPixelAt (thinX, 5), 0xffffffff, 60));
    // The thin track starts at 5 - 1.25 = 3.75, which leaves row 2 empty.
    EXPECT_EQ (thin.getPixelAt (thinX + 40, 5 - 3).getAlpha(), 0);
    EXPECT_EQ (thin.getPixelAt (thinX, 0).getAlpha(), 0) << "the thumb reaches 3.5 px from its centre";
    slider.setLookAndFeel (nullptr);
}

TEST (PanelSliderLooks, ValueTextColourAndFont)
{
    myLookAndFeelSlider plain;
    myLookAndFeelSliderHeat heat;

    // White at half alpha over black gives about 0x80 per channel. The tolerance of 20 allows for
    // strokes too thin to cover a pixel completely.
    EXPECT_TRUE (near (brightest (drawnLabel (plain, true)), 0xffffffff, 20));
    EXPECT_TRUE (near (brightest (drawnLabel (plain, false)), 0xff808080, 20)) << "disabled: half alpha";
    // drawnLabel asks for white text, so the red has to come from the look.
    EXPECT_TRUE (near (brightest (drawnLabel (heat, true)), myLookAndFeelSliderHeat::red, 20));
    EXPECT_TRUE (near (brightest (drawnLabel (heat, false)), myLookAndFeelSliderHeat::red, 20)) << "never dimmed";

    juce::Label label;
    const auto font = plain.getLabelFont (label);
    EXPECT_EQ (font.getTypefacePtr(), embeddedTypeface().get());
    EXPECT_FLOAT_EQ (font.getHeight(), 14.0f);
    EXPECT_FLOAT_EQ (heat.getPopupMenuFont().getHeightInPoints(), 10.0f);

    S slider;
    std::unique_ptr<juce::Label> box (plain.createSliderTextBox (slider));
    EXPECT_TRUE (box->getText().isEmpty());
    // A text colour set on the box itself would take precedence over the look's colours.
    EXPECT_FALSE (box->isColourSpecified (juce::Label::textColourId));
}

TEST (PanelSliderLooks, HeatMenuItems)
{
    myLookAndFeelSliderHeat look;
    const juce::Rectangle<int> area (0, 0, 120, 24);

    const auto item = [&] (bool active, bool highlighted)
    {
        // The image starts out transparent, so alpha 0 later means that nothing was painted there.
        juce::Image image (juce::Image::ARGB, 120, 24, true);
        juce::Graphics g (image);
        look.drawPopupMenuItem (g, area, false, active, highlighted, false, false, "Paste", {}, nullptr, nullptr);
        return image;
    };

    // The highlighted enabled entry lies on a red bar.
    EXPECT_TRUE (near (item (true, true).getPixelAt (3, 3), myLookAndFeelSliderHeat::red, 0));
    // A disabled entry gets no bar, and its text is as red as an enabled one's.
    const auto disabled = item (false, true);
    EXPECT_EQ (disabled.getPixelAt (3, 3).getAlpha(), 0);
    // ARGB images store premultiplied colour, so partly covered pixels come back rounded; the most
    // opaque one can be compared exactly.
    EXPECT_TRUE (near (opaquest (disabled), myLookAndFeelSliderHeat::red, 0));
}
