/*
 * Works the plug-in's panels with real mouse and keyboard events, then checks the outcome both on
 * the screen and inside the plug-in. The screen check compares captures with colours or with text
 * that the helpers draw themselves; the inner check reads the saved state or a parameter. The
 * helpers poll until their condition holds or the time is up, then report the last thing they saw.
 * Positions are window coordinates and index captures directly, because the editor sits at the
 * screen's top-left corner. Each test builds its own pluginWindow.
 */
#include <gtest/gtest.h>

#include "BinaryData.h"
#include "buttonLooks.h"
#include "panelSliderLooks.h"
#include "pluginWindow.h"
#include "windowChecks.h"

using windowChecks::differingPixels;
using windowChecks::drawnLikeness;
using windowChecks::textLikeness;

namespace
{
// Where to click to open and to close one panel, and the colour the pixel at `corner` takes while
// that panel is open. `name` goes into failure messages and capture file names.
struct panelPlaces
{
    const char* name;
    juce::Point<int> opener, cross;
    juce::Colour colour;
};

const panelPlaces eqPanel { "eq", { 110, 416 }, { 48, 46 }, juce::Colour (0xff260505u) };
const panelPlaces saturationPanel { "saturation", { 263, 416 }, { 47, 46 }, juce::Colour (0xff1b1a19u) };
const panelPlaces chorusPanel { "chorus", { 409, 416 }, { 47, 46 }, juce::Colour (0xff260a40u) };
const panelPlaces reverbPanel { "reverb", { 565, 416 }, { 48, 46 }, juce::Colour (0xff033131u) };

// `corner` tells which of the four panels above is open, or that none is. It lies outside
// vintageBox, so the vintage test has to look at pixels of its own.
const juce::Point<int> corner { 5, 5 }, presetNext { 521, 57 }, vintageToggle { 337, 638 };
const juce::Rectangle<int> vintageBox { 156, 340, 365, 200 };
const juce::Point<int> vintageLeft { 266, 459 }, vintageRight { 414, 459 }, vintageCross { 179, 363 };

// Value boxes below a 170 x 40 slider, and the middle of its track.
juce::Rectangle<int> boxBelow (juce::Point<int> slider) { return { slider.x + 45, slider.y + 20, 80, 20 }; }
// For the slider at { 50, 186 } this gives { 135, 196 }, above its value box, which starts at y =
// 206.
juce::Point<int> halfTravel (juce::Point<int> slider) { return { slider.x + 85, slider.y + 10 }; }

// Top-left corners of sliders, not places to click: pass them through halfTravel or boxBelow
// first.
const juce::Point<int> lowShelfFrequency { 50, 186 }, peak1Frequency { 50, 267 }, highShelfGain { 458, 513 },
    lfo1Rate { 48, 290 }, lfo2Rate { 259, 290 };
// The input gain's box is given outright, since it lies to the right of its slider and boxBelow
// would miss it.
const juce::Rectangle<int> inputGainBox { 516, 125, 76, 20 }, positiveCurve { 206, 178, 267, 24 },
    negativeCurve { 206, 230, 267, 24 };
// Entry 0 belongs to LFO 1 and entry 1 to LFO 2, in the same order as syncToggles. The size has to
// stay that of the image readoutText draws.
const juce::Rectangle<int> readouts[] = { { 48, 307, 170, 28 }, { 259, 309, 170, 28 }, { 468, 312, 170, 28 } };
const juce::Point<int> syncToggles[] = { { 134, 344 }, { 345, 344 }, { 555, 344 } };

const juce::Colour white (0xffffffffu), heatRed (0xff9c1c20u);

// Compares channel by channel and ignores alpha. With the default tolerance a red of 156 matches
// 150 to 162. The channels are bytes that promote to int, so a difference can go below zero before
// std::abs.
bool near (juce::Colour a, juce::Colour b, int tolerance = 6)
{
    return std::abs (a.getRed() - b.getRed()) <= tolerance && std::abs (a.getGreen() - b.getGreen()) <= tolerance
           && std::abs (a.getBlue() - b.getBlue()) <= tolerance;
}

int pixelsOf (const juce::Image& shot, juce::Rectangle<int> area, juce::Colour colour)
{
    int count = 0;
    // getBottom and getRight are one past the last pixel, hence `<`. Each match adds 1, because
    // the bool converts to int.
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            count += near (shot.getPixelAt (x, y), colour, 24);
    return count;
}

// captureWhen hands back its last capture even when the time ran out, so the pixel is tested once
// more on that capture.
bool shows (pluginWindow& window, juce::Point<int> at, juce::Colour colour)
{
    return near (window.captureWhen ([&] (const juce::Image& s) { return near (s.getPixelAt (at.x, at.y), colour); })
                     .getPixelAt (at.x, at.y),
                 colour);
}

// The window's corner while no panel covers it.
juce::Colour staticPicture()
{
    // The expected colour is read from the embedded picture at the same coordinates, so the
    // comparison relies on the window drawing that picture unscaled from its top-left corner.
    return juce::ImageCache::getFromMemory (BinaryData::backgroundoff_png, BinaryData::backgroundoff_pngSize)
        .getPixelAt (corner.x, corner.y);
}

// By the time this fails, shows() has already waited out its timeout, so the saved capture
// (failed-open-eq.png, for example) shows a settled window and not one that is still opening.
testing::AssertionResult opens (pluginWindow& window, const panelPlaces& panel)
{
    window.click (panel.opener, 150);
    if (shows (window, corner, panel.colour))
        return testing::AssertionSuccess();
    window.capture (juce::String ("failed-open-") + panel.name);
    return testing::AssertionFailure() << "the " << panel.name << " panel did not open";
}

testing::AssertionResult closes (pluginWindow& window, const panelPlaces& panel)
{
    window.click (panel.cross, 150);
    // An open panel would leave its own colour at the corner, so finding the picture's colour
    // there means that the panel has gone.
    if (shows (window, corner, staticPicture()))
        return testing::AssertionSuccess();
    window.capture (juce::String ("failed-close-") + panel.name);
    return testing::AssertionFailure() << "the " << panel.name << " panel did not close";
}

// A value box's text as a panel slider look draws it.
juce::Image valueText (juce::LookAndFeel& look, const juce::String& text, int width)
{
    juce::Label label;
    label.setLookAndFeel (&look);
    label.setSize (width, 20);
    label.setText (text, juce::dontSendNotification);
    // With background and outline transparent, the snapshot holds the text alone, and the box's
    // own backdrop plays no part in the comparison.
    label.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    label.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
    auto drawn = label.createComponentSnapshot (label.getLocalBounds(), false);
    // The label only borrows `look`, which belongs to the caller, so it lets go before it is
    // destroyed.
    label.setLookAndFeel (nullptr);
    return drawn;
}

// A division read-out's text as it draws it.
juce::Image readoutText (const juce::String& text)
{
    embeddedTypeface face;
    // `true` clears the image to transparent, so the text is all it contains.
    juce::Image drawn (juce::Image::ARGB, 170, 28, true);
    juce::Graphics g (drawn);
    g.setColour (white);
    g.setFont (juce::Font (embeddedTypeface::familyName, 15.0f, juce::Font::plain));
    g.drawText (text, 0, 0, 170, 28, juce::Justification::centred, true);
    return drawn;
}

// Waits until the capture shows `drawn` in `area`; returns the likeness then.
double seen (pluginWindow& window, juce::Rectangle<int> area, const juce::Image& drawn, juce::Colour colour)
{
    // The wait ends at the same 0.8 that callers expect to exceed. On a timeout the last, lower
    // likeness is returned, and the failed expectation prints it.
    const auto shot = window.captureWhen ([&] (const juce::Image& s) { return drawnLikeness (s, area, drawn, colour) > 0.8; });
    return drawnLikeness (shot, area, drawn, colour);
}

// Fits boxes drawn white with myLookAndFeelSlider. The saturation panel's boxes have another look
// and colour, so its test calls seen() directly.
double boxShows (pluginWindow& window, juce::Rectangle<int> box, const juce::String& text)
{
    myLookAndFeelSlider look;
    return seen (window, box, valueText (look, text, box.getWidth()), white);
}

// Whether the plug-in's state comes to hold `value` as `attribute`.
testing::AssertionResult reaches (pluginWindow& window, const char* attribute, int value)
{
    // -1 is also what a missing attribute reads as, so "is -1" in a failure usually means that the
    // state has no such attribute. The lambda stores each reading here for that message.
    int held = -1;
    if (pluginWindow::waitUntil ([&] { return (held = window.state()->getIntAttribute (attribute, -1)) == value; }, 3000))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << attribute << " is " << held << ", not " << value;
}

// Value and tolerance are in the parameter's real units. If the plug-in has no such parameter,
// getParameter gives NaN, which fails the comparison each time, so the wait runs out and the
// assertion fails.
testing::AssertionResult parameterReaches (pluginWindow& window, const char* id, float value, float tolerance = 0.005f)
{
    float held = 0.0f;
    if (pluginWindow::waitUntil ([&] { return std::abs ((held = window.getParameter (id)) - value) <= tolerance; }, 3000))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << id << " is " << held << ", not " << value;
}

// The short first settle keeps the clicks close together: from the first release to the second
// press the loop is pumped for 30 + 40 = 70 ms, plus the time xdotool takes to run.
void doubleClick (pluginWindow& window, juce::Point<int> at)
{
    window.click (at, 30);
    window.click (at, 150);
}

// Types into a value box and confirms, as a user does.
void typeInto (pluginWindow& window, juce::Rectangle<int> box, const juce::String& text)
{
    window.click (box.getCentre(), 150);
    // Selects the old text, so that what is typed replaces it instead of being added to it.
    window.pressKeys ("ctrl+a");
    window.typeText (text);
    window.pressKeys ("Return", 150);
}
}

TEST (PanelWindow, eachPanelOpensFromItsOpenerAndClosesWithItsCross)
{
    pluginWindow window;
    // The starting point has to be right, or a later match with the static picture would not prove
    // that a panel closed.
    ASSERT_TRUE (shows (window, corner, staticPicture()));

    for (const auto* panel : { &eqPanel, &saturationPanel, &chorusPanel, &reverbPanel })
    {
        ASSERT_TRUE (opens (window, *panel));
        // Takes the pointer off the panel, so that the saved capture shows no hover effect.
        window.moveMouse ({ 660, 660 }, 150);
        window.capture (juce::String ("panel-") + panel->name);
        EXPECT_TRUE (closes (window, *panel));
    }

    // The idle cross is a faint red shape; under the mouse it shows the picture itself.
    ASSERT_TRUE (opens (window, eqPanel));
    window.moveMouse ({ 660, 660 }, 150);
    const auto idle = window.capture();
    window.moveMouse (eqPanel.cross, 200);
    const auto hovered = window.capture ("panel-eq-cross-hovered");
    // The area is the 24 x 24 square centred on the cross at { 48, 46 }, which keeps changes
    // elsewhere in the window out of the count.
    EXPECT_GT (differingPixels (idle, hovered, { 36, 34, 24, 24 }, 30), 40);
    EXPECT_TRUE (closes (window, eqPanel));
}

TEST (PanelWindow, theVintagePanelStepsTheStyleAndClosesWithoutChangingIt)
{
    pluginWindow window;
    window.click (vintageToggle, 200);
    // Two pixels near the box's top-left corner identify the panel: { 158, 342 } has to be black
    // and { 163, 347 } white.
    const auto open = window.captureWhen ([] (const juce::Image& s) {
        return near (s.getPixelAt (vintageBox.getX() + 2, vintageBox.getY() + 2), juce::Colours::black)
               && near (s.getPixelAt (vintageBox.getX() + 7, vintageBox.getY() + 7), white);
    });
    ASSERT_TRUE (near (open.getPixelAt (vintageBox.getX() + 7, vintageBox.getY() + 7), white));
    window.capture ("panel-vintage");

    // The steps run round in both directions: left from the first style gives 7, and right from 7
    // gives 0 again.
    window.click (vintageLeft, 200);
    EXPECT_TRUE (reaches (window, "vintage", 7));
    const auto seven = window.capture ("panel-vintage-7");
    window.click (vintageRight, 200);
    EXPECT_TRUE (reaches (window, "vintage", 0));
    window.click (vintageRight, 200);
    EXPECT_TRUE (reaches (window, "vintage", 1));
    EXPECT_GT (differingPixels (seven, window.capture(), { 292, 415, 92, 92 }), 100) << "the style's picture changes";

    window.click (vintageCross, 200);
    const auto closed = window.captureWhen ([] (const juce::Image& s) {
        return ! near (s.getPixelAt (vintageBox.getX() + 7, vintageBox.getY() + 7), white);
    });
    EXPECT_FALSE (near (closed.getPixelAt (vintageBox.getX() + 7, vintageBox.getY() + 7), white));
    // Still the 1 that the last step chose, so the cross closes the panel without touching the
    // style.
    EXPECT_TRUE (reaches (window, "vintage", 1));
}

TEST (PanelWindow, aPanelShowsAPresetLoadedWhileItWasHidden)
{
    pluginWindow window;
    ASSERT_TRUE (opens (window, eqPanel));
    // Confirms the old text first, so that the later check shows a real change.
    EXPECT_GT (boxShows (window, boxBelow (lowShelfFrequency), "20.00 Hz"), 0.8);
    ASSERT_TRUE (closes (window, eqPanel));

    window.click (presetNext, 200);
    ASSERT_TRUE (reaches (window, "presetcount", 1));
    const auto frequency = window.getParameter ("EQLFCID");
    // If the preset left the frequency at 20.00, a box that had not been refreshed would pass the
    // check below.
    ASSERT_NE (juce::String (frequency, 2), "20.00") << "the preset moves the low shelf";

    ASSERT_TRUE (opens (window, eqPanel));
    EXPECT_GT (boxShows (window, boxBelow (lowShelfFrequency), juce::String (frequency, 2) + " Hz"), 0.8) << frequency;
    window.capture ("panel-eq-after-preset");
}

TEST (PanelWindow, eqSlidersTakeClicksTypedValuesAndDoubleClicks)
{
    pluginWindow window;
    ASSERT_TRUE (opens (window, eqPanel));

    // The low shelf's travel is skewed about 1500 Hz, the peaks' is linear.
    window.click (halfTravel (lowShelfFrequency), 150);
    EXPECT_TRUE (parameterReaches (window, "EQLFCID", 1500.0f, 1.0f));
    window.click (halfTravel (peak1Frequency), 150);
    // Halfway along a linear travel from 20 to 20000 Hz is (20 + 20000) / 2 = 10010. The 1 Hz
    // tolerance allows for rounding on the way.
    EXPECT_TRUE (parameterReaches (window, "EQ1FCID", 10010.0f, 1.0f));

    typeInto (window, boxBelow (lowShelfFrequency), "440");
    EXPECT_TRUE (parameterReaches (window, "EQLFCID", 440.0f));
    // A number beyond the range is accepted and limited to its upper end, 20000.
    typeInto (window, boxBelow (lowShelfFrequency), "90000");
    EXPECT_TRUE (parameterReaches (window, "EQLFCID", 20000.0f));
    typeInto (window, boxBelow (lowShelfFrequency), "loud");
    // The parameter already holds 20000, so the next check would pass at once. Pumping first gives
    // the rejected text time to do any harm.
    window.pump (200);
    EXPECT_TRUE (parameterReaches (window, "EQLFCID", 20000.0f));
    EXPECT_GT (boxShows (window, boxBelow (lowShelfFrequency), "20000.00 Hz"), 0.8);

    // A single click here would give 1500, as above, so 20 can only come from the double-click.
    doubleClick (window, halfTravel (lowShelfFrequency));
    EXPECT_TRUE (parameterReaches (window, "EQLFCID", 20.0f));

    // Set from the host's side this time, so the box has to follow a change that no mouse or key
    // made in it.
    window.setParameter ("EQHGID", 4.0f);
    EXPECT_GT (boxShows (window, boxBelow (highShelfGain), "4.00"), 0.8) << "no unit on the high-shelf gain";
}

TEST (PanelWindow, saturationCurveButtonsCycleAndStartAgainFromAStrangeCurve)
{
    pluginWindow window;
    myLookAndFeelGhost ghost;
    myLookAndFeelSliderHeat heat;
    ASSERT_TRUE (opens (window, saturationPanel));
    EXPECT_GT (seen (window, inputGainBox, valueText (heat, "0.00 dB", 80), heatRed), 0.8) << "value boxes on the right";

    // Each pair is the stored number and the label expected after one more click. The last click
    // wraps from 3 to 0.
    for (const auto& [dp, curveName] : { std::pair (1, "Hard"), std::pair (2, "Soft"), std::pair (3, "Tube"), std::pair (0, "Quadratic") })
    {
        // A plain copy, because before C++20 a lambda may not capture a structured binding.
        const auto* name = curveName;
        window.click (positiveCurve.getCentre(), 150);
        EXPECT_TRUE (reaches (window, "DP", dp));
        const auto shot = window.captureWhen ([&] (const juce::Image& s) { return textLikeness (s, positiveCurve, name, heatRed, ghost) > 0.8; });
        EXPECT_GT (textLikeness (shot, positiveCurve, name, heatRed, ghost), 0.8) << name;
    }
    // Four clicks on the positive curve have left the negative one alone.
    EXPECT_TRUE (reaches (window, "DN", 0));
    ASSERT_TRUE (closes (window, saturationPanel));

    // A stored curve the buttons have no name for shows an empty label.
    auto state = window.state();
    state->setAttribute ("DN", 5);
    window.restoreState (*state);
    ASSERT_TRUE (reaches (window, "DN", 5));
    ASSERT_TRUE (opens (window, saturationPanel));
    const auto empty = window.capture ("panel-saturation-unnamed-curve");
    EXPECT_EQ (pixelsOf (empty, negativeCurve.reduced (4), heatRed), 0);
    // The same count on the button that has a name shows that red lettering would have been found,
    // which gives the zero above its meaning.
    EXPECT_GT (pixelsOf (empty, positiveCurve.reduced (4), heatRed), 20);

    // From the unnamed 5 the button goes to 0, not to 6.
    window.click (negativeCurve.getCentre(), 150);
    EXPECT_TRUE (reaches (window, "DN", 0));
    const auto shot = window.captureWhen ([&] (const juce::Image& s) { return textLikeness (s, negativeCurve, "Quadratic", heatRed, ghost) > 0.8; });
    EXPECT_GT (textLikeness (shot, negativeCurve, "Quadratic", heatRed, ghost), 0.8);
}

TEST (PanelWindow, chorusSyncTogglesShowTheDivisionOfALockedLfo)
{
    pluginWindow window;
    window.setParameter ("CLFO1ID", 10.0f);
    window.setParameter ("CLFO2ID", 20.0f);
    auto state = window.state();
    // The restore takes a complete state, so one attribute is changed in the state just read and
    // the whole is handed back.
    state->setAttribute ("lfo2bpm", 1);
    window.restoreState (*state);
    ASSERT_TRUE (reaches (window, "lfo2bpm", 1));

    // Only LFO 2 is locked: its read-out shows the division its rate picks.
    ASSERT_TRUE (opens (window, chorusPanel));
    EXPECT_GT (seen (window, readouts[1], readoutText ("2 Whole"), white), 0.8);
    EXPECT_GT (boxShows (window, boxBelow (lfo1Rate), "10.00 Hz"), 0.8);
    window.capture ("panel-chorus-lfo2-locked");

    window.click (syncToggles[0], 150);
    EXPECT_TRUE (reaches (window, "lfo1bpm", 1));
    EXPECT_GT (seen (window, readouts[0], readoutText ("1/8 DOTTED"), white), 0.8) << "within a tick";

    window.click (syncToggles[0], 150);
    EXPECT_TRUE (reaches (window, "lfo1bpm", 0));
    EXPECT_GT (boxShows (window, boxBelow (lfo1Rate), "10.00 Hz"), 0.8) << "the rate shows again";
    // Switching LFO 1 on and off must not have released LFO 2.
    EXPECT_TRUE (reaches (window, "lfo2bpm", 1));
    myLookAndFeelSlider look;
    // The text should be absent, so one capture is enough: seen() would spend its whole timeout
    // waiting for it.
    EXPECT_LT (drawnLikeness (window.capture(), boxBelow (lfo2Rate), valueText (look, "20.00 Hz", 80), white), 0.5)
        << "a locked LFO's read-out covers its rate";
}
