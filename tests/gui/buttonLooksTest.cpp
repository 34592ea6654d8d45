/*
 * These tests draw buttons under custom looks into off-screen images and check the pixels. A small
 * holder gives each button its look, size, text and colours, and its snapshot is compared either
 * with a reference image or at chosen points. Text is checked against a blank button of the same
 * size with the expected lettering painted over it, so that fill and outline cancel out. Outlines,
 * fills and clear areas are read as single pixels or as the highest alpha in a rectangle. The last
 * test draws nothing and compares the fonts that the dialog looks return.
 */
#include <gtest/gtest.h>

#include "buttonLooks.h"
#include "imageChecks.h"

#include <functional>

namespace
{
// Only the alpha is zero, so a look that ignored alpha would paint a visible colour here.
const juce::Colour transparent (0x00a45c94u);
// Alpha 0x61 is 97 of 255, and a snapshot starts out clear, so an outline pixel should read back
// as red at about that alpha.
const juce::Colour redOutline (0x61ff0000u);

// The button keeps only a pointer to the look, so the look must outlive this holder. Tests declare
// the look first, and the destructor detaches it before the button goes.
struct textButton
{
    textButton (juce::LookAndFeel& look, int width, int height, const juce::String& text)
    {
        button.setLookAndFeel (&look);
        button.setSize (width, height);
        button.setButtonText (text);
        button.setColour (juce::TextButton::buttonColourId, transparent);
        button.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    }

    ~textButton() { button.setLookAndFeel (nullptr); }

    juce::Image draw() { return button.createComponentSnapshot (button.getLocalBounds(), false); }

    juce::TextButton button;
};

// Gives 0 for an empty area, and a result of 0 over a non-empty area means that each of its pixels
// is fully clear.
juce::uint8 brightestAlpha (const juce::Image& image, juce::Rectangle<int> area)
{
    juce::uint8 alpha = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            alpha = std::max (alpha, image.getPixelAt (x, y).getAlpha());
    return alpha;
}

// Within the rounding of an anti-aliased edge.
testing::AssertionResult closeTo (juce::Colour actual, juce::Colour expected)
{
    // Each channel may differ by at most 3: an alpha of 95 passes for 97, while 93 does not.
    const auto near = [] (juce::uint8 a, juce::uint8 b) { return std::abs ((int) a - (int) b) <= 3; };
    if (near (actual.getAlpha(), expected.getAlpha()) && near (actual.getRed(), expected.getRed())
        && near (actual.getGreen(), expected.getGreen()) && near (actual.getBlue(), expected.getBlue()))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.toDisplayString (true) << " is not " << expected.toDisplayString (true);
}

using lookFactory = std::function<std::unique_ptr<juce::LookAndFeel>()>;

// Wraps the look's type in a factory, so one table can list different look classes and each row
// builds a fresh one.
template <typename look>
lookFactory make()
{
    return [] { return std::make_unique<look>(); };
}
}

TEST (ButtonLooks, textIsTheEmbeddedFontAtTheLooksHeightInV2sLayout)
{
    const struct
    {
        const char* name;
        lookFactory look;
        float height;
        int width, buttonHeight;
        // The sides follow the V2 rule: the lesser of 0.6 times the font height, rounded, and 2
        // plus half of half the shorter side. For 323 by 32 that is min (11, 2 + 16 / 2) = 10,
        // leaving 303. For 100 by 40 it is min (11, 12) = 11, leaving 78. The top indent is 4, or
        // 0.3 of the height if that is less, hence 3 for the button 10 high.
        juce::Rectangle<int> textArea;
    } cases[] = {
        { "Button", make<myLookAndFeelButton>(), 18.0f, 323, 32, { 10, 4, 303, 24 } },
        { "SmallB", make<myLookAndFeelSmallB>(), 12.0f, 87, 23, { 7, 4, 73, 15 } },
        { "SmallB2", make<myLookAndFeelSmallB2>(), 12.0f, 40, 10, { 4, 3, 32, 4 } },
        { "B", make<myLookAndFeelB>(), 18.0f, 100, 40, { 11, 4, 78, 32 } },
    };

    embeddedTypeface typeface;
    for (const auto& c : cases)
    {
        const auto look = c.look();
        const juce::String text ("PRESET MANAGER 1/32");
        textButton withText (*look, c.width, c.buttonHeight, text);
        textButton empty (*look, c.width, c.buttonHeight, {});

        auto expected = empty.draw();
        {
            // The inner block ends the drawing context before the image is compared.
            juce::Graphics g (expected);
            g.setColour (juce::Colours::white);
            g.setFont (typeface.font().withHeight (c.height));
            g.drawFittedText (text, c.textArea, juce::Justification::centred, 2);
        }

        EXPECT_TRUE (samePixels (withText.draw(), expected)) << c.name;
    }
}

TEST (ButtonLooks, aButtonTooNarrowForItsIndentsDrawsNoText)
{
    myLookAndFeelSmallB look;
    // Width 8: both indents are 2 + (8 / 2) / 2 = 4.
    textButton narrow (look, 8, 23, "EQ");
    // With 4 taken from each side no width is left for the text, so the lettered button must match
    // a blank one exactly.
    textButton empty (look, 8, 23, {});
    EXPECT_TRUE (samePixels (narrow.draw(), empty.draw()));
}

TEST (ButtonLooks, flatOutlinesAreRedAndOnlyTheGridLookTurnsWhiteWhileActive)
{
    const struct
    {
        const char* name;
        lookFactory look;
        juce::Button::ButtonState state;
        juce::Colour outline;
    } cases[] = {
        { "Button normal", make<myLookAndFeelButton>(), juce::Button::buttonNormal, redOutline },
        { "Button over", make<myLookAndFeelButton>(), juce::Button::buttonOver, redOutline },
        { "Button down", make<myLookAndFeelButton>(), juce::Button::buttonDown, redOutline },
        { "SmallB over", make<myLookAndFeelSmallB>(), juce::Button::buttonOver, redOutline },
        { "SmallB down", make<myLookAndFeelSmallB>(), juce::Button::buttonDown, redOutline },
        { "SmallB2 normal", make<myLookAndFeelSmallB2>(), juce::Button::buttonNormal, redOutline },
        { "SmallB2 over", make<myLookAndFeelSmallB2>(), juce::Button::buttonOver, juce::Colours::white },
        { "SmallB2 down", make<myLookAndFeelSmallB2>(), juce::Button::buttonDown, juce::Colours::white },
    };

    for (const auto& c : cases)
    {
        const auto look = c.look();
        textButton b (*look, 87, 23, {});
        // The state is set by hand because no mouse is involved, and it must be set before the
        // snapshot is taken.
        b.button.setState (c.state);
        const auto image = b.draw();

        // The four points are near the middle of each edge of the 87 by 23 button, where x runs
        // from 0 to 86 and y from 0 to 22. This keeps them away from the corners.
        EXPECT_TRUE (closeTo (image.getPixelAt (40, 0), c.outline)) << c.name;
        EXPECT_TRUE (closeTo (image.getPixelAt (0, 11), c.outline)) << c.name;
        EXPECT_TRUE (closeTo (image.getPixelAt (86, 11), c.outline)) << c.name;
        EXPECT_TRUE (closeTo (image.getPixelAt (40, 22), c.outline)) << c.name;
        // The transparent fill leaves the inside clear, hovered or not.
        EXPECT_EQ (image.getPixelAt (40, 11).getAlpha(), 0) << c.name;
    }
}

TEST (ButtonLooks, aDisabledFlatButtonHalvesItsFillAndTextButNotItsOutline)
{
    myLookAndFeelButton look;
    textButton filled (look, 120, 32, {});
    filled.button.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff2050c0u));
    // This button keeps the transparent fill, so the alpha measured inside it comes from the
    // letters alone.
    textButton lettered (look, 120, 32, "HHHH");

    // Measured before the button is disabled, since the same button is drawn again below. The
    // margin of 2 pixels keeps the outline out of the measurement.
    const auto enabledText = brightestAlpha (lettered.draw(), { 2, 2, 116, 28 });
    filled.button.setEnabled (false);
    lettered.button.setEnabled (false);

    // Half of the opaque fill's 255 is about 128, and the centre pixel is free of text because
    // this button has none.
    EXPECT_NEAR (filled.draw().getPixelAt (60, 16).getAlpha(), 128, 1);
    EXPECT_TRUE (closeTo (lettered.draw().getPixelAt (60, 0), redOutline));
    EXPECT_EQ (enabledText, 255);
    EXPECT_NEAR (brightestAlpha (lettered.draw(), { 2, 2, 116, 28 }), 128, 1);
}

TEST (ButtonLooks, theClearLookDrawsNothingInAnyState)
{
    myLookAndFeelClear look;
    for (auto state : { juce::Button::buttonNormal, juce::Button::buttonOver, juce::Button::buttonDown })
    {
        textButton b (look, 60, 30, "TAB 1");
        // An opaque fill and a text are both set, so a look that painted either of them would
        // leave pixels with alpha above 0.
        b.button.setColour (juce::TextButton::buttonColourId, juce::Colours::red);
        b.button.setState (state);
        EXPECT_EQ (brightestAlpha (b.draw(), { 0, 0, 60, 30 }), 0);
    }
}

TEST (ButtonLooks, dialogFontsAreTheEmbeddedTypeface)
{
    embeddedTypeface typeface;
    juce::TextButton button;
    juce::Label label;

    myLookAndFeelBB bb;
    myLookAndFeelGhost ghost;
    MyFeel feel;

    for (auto font : { bb.getTextButtonFont (button, 30), ghost.getTextButtonFont (button, 50) })
    {
        // This compares pointers, so the look must use the very same typeface object and not just
        // one that draws alike.
        EXPECT_EQ (font.getTypefacePtr(), typeface.get());
        // These two looks are checked in points, while the loop below checks the font's height,
        // which is a different measure.
        EXPECT_FLOAT_EQ (font.getHeightInPoints(), 12.0f);
    }

    for (auto font : { feel.getTextButtonFont (button, 30), feel.getLabelFont (label) })
    {
        EXPECT_EQ (font.getTypefacePtr(), typeface.get());
        EXPECT_EQ (font.getHeight(), 14.0f);
    }
}
