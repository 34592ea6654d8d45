/*
 * Checks the pictures built into the program in two ways: those listed in a table must decode to
 * their stated size and opacity, and the front panel stacked from them must stay readable. For the
 * second part frontPanel composes one image per liquid level and frame, while frontPanel.json
 * tells where labels and controls lie on it. The tests then compare the luminance of text with
 * that of its ground, and the contrast has to reach 4.5.
 */
#include <gtest/gtest.h>

#include <BinaryData.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
// A background must have no see-through pixel; a layered picture must have some, or it would hide
// what was drawn before it.
enum class Layering { background, layered };

struct Picture
{
    const char* name;
    const char* data;
    int size;
    // Pixels of the decoded picture, whereas size above counts its encoded bytes.
    int width, height;
    Layering layering;
};

// Builds name, data and size from one identifier so that they cannot disagree: x_png gives
// "x_png", BinaryData::x_png and BinaryData::x_pngSize. The last argument lands after Layering::,
// so it must be one of the enum's names.
#define PICTURE(id, w, h, layering) Picture { #id, BinaryData::id, BinaryData::id##Size, w, h, Layering::layering }

// Only pictures with a row here are checked, so a new one needs its own.
const Picture pictures[] = {
    PICTURE (LargeLeftArrowRed_png, 28, 39, layered),
    PICTURE (LargeRightArrowRed_png, 28, 39, layered),
    PICTURE (SmallLeftArrowGreen_png, 20, 28, layered),
    PICTURE (SmallRightArrowGreen_png, 20, 28, layered),
    PICTURE (SmallLeftArrowRed_png, 20, 28, layered),
    PICTURE (SmallRightArrowRed_png, 20, 28, layered),
    PICTURE (shapeButton_png, 57, 22, layered),
    PICTURE (heatbutton_png, 57, 22, layered),
    PICTURE (spicebutton_png, 57, 22, layered),
    PICTURE (depthbutton_png, 57, 22, layered),
    PICTURE (music_png, 24, 24, layered),
    PICTURE (fire_png, 30, 30, layered),
    PICTURE (LargeKnob_png, 160, 160, layered),
    PICTURE (MediumKnob_png, 116, 116, layered),
    PICTURE (SmallKnob_png, 54, 54, layered),
    PICTURE (backgroundred_png, 675, 675, background),
    PICTURE (backgroundoff_png, 675, 675, background),
    PICTURE (liquid1_png, 675, 675, layered),
    PICTURE (liquid2_png, 675, 675, layered),
    PICTURE (liquid3_png, 675, 675, layered),
    PICTURE (liquid4_png, 675, 675, layered),
    PICTURE (liquid5_png, 675, 675, layered),
    PICTURE (liquid6_png, 675, 675, layered),
    PICTURE (whitebar_png, 675, 675, layered),
    PICTURE (bottle1_png, 676, 675, layered),
    PICTURE (bottle2_png, 676, 675, layered),
    PICTURE (bottle3_png, 676, 675, layered),
    PICTURE (bottle4_png, 676, 675, layered),
    PICTURE (bottle5_png, 676, 675, layered),
    PICTURE (bottle6_png, 676, 675, layered),
    PICTURE (wave1_png, 675, 675, layered),
    PICTURE (wave2_png, 675, 675, layered),
    PICTURE (wave3_png, 675, 675, layered),
    PICTURE (wave4_png, 675, 675, layered),
    PICTURE (wave5_png, 675, 675, layered),
    PICTURE (wave6_png, 675, 675, layered),
    PICTURE (words_png, 675, 675, layered),
    PICTURE (shape_png, 675, 675, layered),
    PICTURE (heat_png, 675, 675, layered),
    PICTURE (spice_png, 675, 675, layered),
    PICTURE (depth_png, 675, 675, layered),
    PICTURE (x_png, 300, 300, layered),
    PICTURE (bpmbackground_png, 170, 28, layered),
    PICTURE (vintage0_png, 92, 92, layered),
    PICTURE (vintage1_png, 92, 92, layered),
    PICTURE (vintage2_png, 92, 92, layered),
    PICTURE (vintage3_png, 92, 92, layered),
    PICTURE (vintage4_png, 92, 92, layered),
    PICTURE (vintage5_png, 92, 92, layered),
    PICTURE (vintage6_png, 92, 92, layered),
    PICTURE (vintage7_png, 92, 92, layered),
    PICTURE (vintageleft_png, 40, 39, layered),
    PICTURE (vintageright_png, 40, 39, layered),
    PICTURE (gon_png, 164, 29, layered),
    PICTURE (goff_png, 164, 29, layered),
    PICTURE (twoclicks_png, 25, 29, layered),
};

#undef PICTURE

juce::Image decode (const char* data, int size) { return juce::ImageFileFormat::loadFrom (data, (size_t) size); }

// Stops at the first pixel with alpha below 255. An image without pixels counts as opaque, so a
// failed decode has to be ruled out first.
bool everyPixelOpaque (const juce::Image& image)
{
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getAlpha() != 255)
                return false;
    return true;
}
} // namespace

TEST (Artwork, everyPictureDecodesToItsSizeWithAlphaWhereItIsLayered)
{
    for (const auto& picture : pictures)
    {
        SCOPED_TRACE (picture.name);
        const auto image = decode (picture.data, picture.size);
        // Ends the test, since size and pixels of an undecoded picture mean nothing; the EXPECT
        // checks below let the loop go on to the next picture.
        ASSERT_TRUE (image.isValid());
        EXPECT_EQ (image.getWidth(), picture.width);
        EXPECT_EQ (image.getHeight(), picture.height);
        // A layered picture needs both conditions: an alpha channel filled with 255 would still
        // cover the layers below.
        if (picture.layering == Layering::background)
            EXPECT_TRUE (everyPixelOpaque (image));
        else
            EXPECT_TRUE (image.hasAlphaChannel() && ! everyPixelOpaque (image));
    }
}

namespace
{
// The front panel as the window layers it (backgroundred, liquid shifted by
// the level, white bar, bottle, stream, words), at window scale 1.
juce::Image frontPanel (int sauce, int frame)
{
    // These arrays run in parallel: frame, from 0 to 5, picks the same position in each, so frame
    // 2 takes liquid3, bottle3 and wave3, each with its own size.
    const char* liquids[] = { BinaryData::liquid1_png, BinaryData::liquid2_png, BinaryData::liquid3_png,
                              BinaryData::liquid4_png, BinaryData::liquid5_png, BinaryData::liquid6_png };
    const int liquidSizes[] = { BinaryData::liquid1_pngSize, BinaryData::liquid2_pngSize, BinaryData::liquid3_pngSize,
                                BinaryData::liquid4_pngSize, BinaryData::liquid5_pngSize, BinaryData::liquid6_pngSize };
    const char* bottles[] = { BinaryData::bottle1_png, BinaryData::bottle2_png, BinaryData::bottle3_png,
                              BinaryData::bottle4_png, BinaryData::bottle5_png, BinaryData::bottle6_png };
    const int bottleSizes[] = { BinaryData::bottle1_pngSize, BinaryData::bottle2_pngSize, BinaryData::bottle3_pngSize,
                                BinaryData::bottle4_pngSize, BinaryData::bottle5_pngSize, BinaryData::bottle6_pngSize };
    const char* streams[] = { BinaryData::wave1_png, BinaryData::wave2_png, BinaryData::wave3_png,
                              BinaryData::wave4_png, BinaryData::wave5_png, BinaryData::wave6_png };
    const int streamSizes[] = { BinaryData::wave1_pngSize, BinaryData::wave2_pngSize, BinaryData::wave3_pngSize,
                                BinaryData::wave4_pngSize, BinaryData::wave5_pngSize, BinaryData::wave6_pngSize };

    juce::Image panel (juce::Image::ARGB, 675, 675, true);
    juce::Graphics g (panel);
    // drawImage takes its opacity from the current colour, so an opaque one keeps the layers at
    // full strength; the black does not tint them.
    g.setColour (juce::Colours::black);
    // Source and target are both 675 by 675, so nothing is scaled; the last column of a 676 wide
    // bottle is left out.
    const auto layer = [&g] (const char* data, int size, int y)
    { g.drawImage (decode (data, size), 0, y, 675, 675, 0, 0, 675, 675); };
    layer (BinaryData::backgroundred_png, BinaryData::backgroundred_pngSize, 0);
    // Each step below 100 moves the liquid down 4 pixels: 100 gives 0, 50 gives 200 and 0 gives
    // 400, which leaves its top 275 rows on the panel.
    layer (liquids[frame], liquidSizes[frame], (100 - sauce) * 4);
    layer (BinaryData::whitebar_png, BinaryData::whitebar_pngSize, 0);
    layer (bottles[frame], bottleSizes[frame], 0);
    layer (streams[frame], streamSizes[frame], 0);
    layer (BinaryData::words_png, BinaryData::words_pngSize, 0);
    return panel;
}

// Relative luminance as in WCAG, from 0 for black to 1 for white. Alpha is ignored, so it suits
// pixels of the finished panel.
double luminance (juce::Colour c)
{
    // Undoes the sRGB curve before the channels are weighted: a value of 128 comes out near 0.22,
    // not 0.5.
    const auto channel = [] (juce::uint8 v)
    {
        const auto s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow ((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel (c.getRed()) + 0.7152 * channel (c.getGreen()) + 0.0722 * channel (c.getBlue());
}

// Takes the two in either order: equal luminances give 1, black and white give 1.05 / 0.05 = 21.
double contrast (double a, double b) { return (std::max (a, b) + 0.05) / (std::min (a, b) + 0.05); }

juce::Rectangle<int> rectangleOf (const juce::var& v)
{
    return { (int) v[0], (int) v[1], (int) v[2], (int) v[3] };
}

juce::var frontPanelLayout()
{
    return juce::JSON::parse (juce::File (VORL_ARTWORK_DIR).getChildFile ("frontPanel.json"));
}

// Averages luminances, not colour values. The area must hold at least one pixel, because the sum
// is divided by its size.
double meanLuminance (const juce::Image& image, juce::Rectangle<int> area)
{
    double sum = 0.0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            sum += luminance (image.getPixelAt (x, y));
    return sum / (area.getWidth() * area.getHeight());
}

constexpr int levels[] = { 100, 50, 0 };
} // namespace

TEST (Artwork, everyLabelStandsClearOfTheControlsAndReadsAtEveryLiquidLevel)
{
    const auto layout = frontPanelLayout();
    // Owned by layout, which has to outlive this pointer.
    auto* controls = layout["controls"].getDynamicObject();
    ASSERT_NE (controls, nullptr);
    const auto words = decode (BinaryData::words_png, BinaryData::words_pngSize);
    // All 18 panels are composed once, ahead of the labels, instead of again for each label. They
    // are stored level by level, so panel 8 has levels[1], which is 50, and frame 2.
    juce::Array<juce::Image> panels;
    for (const auto sauce : levels)
        for (int frame = 0; frame < 6; ++frame)
            panels.add (frontPanel (sauce, frame));

    for (const auto& item : *layout["labels"].getArray())
    {
        const auto text = item["text"].toString();
        // intersects needs a shared area, so a label may touch the edge of a control.
        const auto rect = rectangleOf (item["rect"]);
        SCOPED_TRACE (text.toStdString());

        for (const auto& control : controls->getProperties())
            EXPECT_FALSE (rect.intersects (rectangleOf (control.value))) << control.name.toString();

        // Ink: the light text of the words picture; ground: the dark plate it stands on.
        juce::Array<juce::Point<int>> ink, ground;
        for (int y = rect.getY(); y < rect.getBottom(); ++y)
            for (int x = rect.getX(); x < rect.getRight(); ++x)
            {
                // Brightness is the largest channel over 255, so ink has one of at least 217 and
                // ground none above 76. Pixels in between, such as soft letter edges, count as
                // neither and stay out of both means.
                const auto c = words.getPixelAt (x, y);
                if (c.getAlpha() > 240 && c.getBrightness() > 0.85f)
                    ink.add ({ x, y });
                else if (c.getAlpha() > 128 && c.getBrightness() < 0.3f)
                    ground.add ({ x, y });
            }
        // Keeps the means below from dividing by zero, and catches a rectangle that misses its
        // text.
        ASSERT_GE (ink.size(), 12);
        ASSERT_GE (ground.size(), ink.size());

        for (int i = 0; i < panels.size(); ++i)
        {
            const auto& panel = panels.getReference (i);
            // The points were picked in the words picture but are read from the finished panel,
            // which shares its coordinates, so liquid showing through the plate counts too.
            const auto mean = [&panel] (const juce::Array<juce::Point<int>>& points)
            {
                double sum = 0.0;
                for (const auto p : points)
                    sum += luminance (panel.getPixelAt (p.x, p.y));
                return sum / points.size();
            };
            EXPECT_GE (contrast (mean (ink), mean (ground)), 4.5) << "rev Ozidu " << levels[i / 6] << ", frame " << i % 6;
        }
    }
}

// The window draws these itself, so their colours come from the table, and the mean over the
// control's whole area serves as ground.
TEST (Artwork, textAndTogglesTheWindowDrawsStandOnDarkGroundAtEveryLiquidLevel)
{
    const auto layout = frontPanelLayout();
    const auto controls = layout["controls"];
    struct Over { const char* control; juce::Colour ink; };
    // No ground can be 4.5 times brighter than these inks, so passing means dark: the mean
    // luminance may reach about 0.183 under white, but only about 0.024 under the green.
    const Over overs[] = {
        { "presetManagerButton", juce::Colour (0xffd4d4d4) },
        { "eqNameButton", juce::Colour (0xff48a448) },
        { "distNameButton", juce::Colour (0xff48a448) },
        { "chorusNameButton", juce::Colour (0xff48a448) },
        { "verbNameButton", juce::Colour (0xff48a448) },
        { "speedSyncButton", juce::Colours::white },
        { "delaySyncButton", juce::Colours::white },
        { "vintageButton", juce::Colours::white },
    };

    for (const auto sauce : levels)
        for (int frame = 0; frame < 6; ++frame)
        {
            const auto panel = frontPanel (sauce, frame);
            for (const auto& over : overs)
            {
                const auto area = rectangleOf (controls[over.control]);
                EXPECT_GE (contrast (luminance (over.ink), meanLuminance (panel, area)), 4.5)
                    << over.control << " at rev Ozidu " << sauce << ", frame " << frame;
            }
        }
}
