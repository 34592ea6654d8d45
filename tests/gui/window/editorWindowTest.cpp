/*
 * Tests the plug-in's editor from outside, through a real window: it moves and clicks the mouse,
 * sets parameters, restores states, and judges the result by captures and the saved state. Because
 * the window reacts with a delay, a test waits with captureWhen or reaches until a condition holds
 * and then asserts it. Expected pictures are built from the embedded images, and text and knobs
 * are scored by how closely they match a drawing made with the same look. Coordinates refer to the
 * 675 by 675 window.
 */
#include <gtest/gtest.h>

#include "BinaryData.h"
#include "buttonLooks.h"
#include "knobLooks.h"
#include "pluginWindow.h"
#include "windowChecks.h"

using windowChecks::differingPixels;
using windowChecks::knobLikeness;
using windowChecks::textLikeness;

namespace
{
// These positions mirror the editor's layout and have to move with it. Points to click are the
// centres of entries in the controls table: presetPrev is 139 + 14 = 153 across.
const juce::Rectangle<int> presetLine { 176, 42, 323, 32 };
const juce::Rectangle<int> eqName { 67, 381, 87, 23 };
const juce::Rectangle<int> sauceKnob { 257, 445, 160, 160 };
const juce::Rectangle<int> highShelfKnob { 532, 500, 54, 54 };
const juce::Rectangle<int> feedbackKnob { 88, 500, 54, 54 };
const juce::Rectangle<int> openers[] = { { 82, 405, 57, 22 }, { 235, 405, 57, 22 }, { 381, 405, 57, 22 }, { 537, 405, 57, 22 } };
// nowhere lies on no control and serves to park the mouse so that hover effects end.
const juce::Point<int> speedSync { 512, 633 }, presetPrev { 153, 57 }, presetNext { 521, 57 }, eqPrev { 53, 391 },
    eqNext { 167, 391 }, nowhere { 660, 20 };

const juce::Colour nameGrey (0xffd4d4d4u), readoutRed (0xffff2a2au), readoutGreen (0xff55aa55u);

// Everything the window's controls cover; the picture shows elsewhere.
const juce::Rectangle<int> controls[] = {
    { 257, 445, 160, 160 }, { 53, 257, 116, 116 }, { 206, 257, 116, 116 }, { 351, 257, 116, 116 },
    { 508, 257, 116, 116 }, { 40, 552, 54, 54 }, { 88, 500, 54, 54 }, { 137, 552, 54, 54 },
    { 484, 552, 54, 54 }, { 532, 500, 54, 54 }, { 581, 552, 54, 54 },
    { 139, 38, 28, 39 }, { 507, 38, 28, 39 }, { 43, 377, 20, 28 }, { 197, 377, 20, 28 }, { 341, 377, 20, 28 },
    { 498, 377, 20, 28 }, { 157, 377, 20, 28 }, { 311, 377, 20, 28 }, { 455, 377, 20, 28 }, { 612, 377, 20, 28 },
    { 176, 42, 323, 32 }, { 67, 381, 87, 23 }, { 221, 381, 87, 23 }, { 365, 381, 87, 23 }, { 523, 381, 87, 23 },
    { 503, 624, 18, 18 }, { 59, 624, 18, 18 }, { 328, 629, 18, 18 },
};

// The opener areas are not in the table, so with the graphics off they are compared with the bare
// picture, which is how hidden openers are verified.
bool underAControl (int x, int y)
{
    for (const auto& c : controls)
        if (c.contains (x, y))
            return true;
    return false;
}

juce::Image embedded (const void* data, int size)
{
    // The cache avoids decoding the same image again on every call. ARGB gives each picture an
    // alpha channel, which clearRows reads.
    return juce::ImageCache::getFromMemory (data, size).convertedToFormat (juce::Image::ARGB);
}

// Pixels outside the controls where the capture is not `picture`.
int pictureDifferences (const juce::Image& shot, const juce::Image& picture)
{
    int count = 0;
    for (int y = 0; y < 675; ++y)
        for (int x = 0; x < 675; ++x)
            if (! underAControl (x, y))
                count += differingPixels (shot, picture, { x, y, 1, 1 }) != 0;
    return count;
}

// The preset names as the plug-in's bank file holds them.
juce::String bankName (int slot)
{
    const auto bank = juce::parseXML (juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                                          .getChildFile ("Vorl/vorlpresetstwo.xml"));
    const auto* preset = bank == nullptr ? nullptr : bank->getChildByName ("preset" + juce::String (slot));
    return preset == nullptr ? juce::String() : preset->getStringAttribute ("PRESETNAME");
}

// Whether the plug-in's state comes to hold `value` as `attribute` (a click
// is handled once the message loop has run).
testing::AssertionResult reaches (pluginWindow& window, const char* attribute, int value)
{
    // -1 also stands for an absent attribute, so a failure message with -1 may mean that the state
    // lacks it.
    int seen = -1;
    if (pluginWindow::waitUntil ([&] { return (seen = window.state()->getIntAttribute (attribute, -1)) == value; }, 3000))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << attribute << " is " << seen << ", not " << value;
}
}

TEST (EditorWindow, withTheGraphicsOffOnlyTheStaticPictureShowsAndTheOpenersAreHidden)
{
    pluginWindow window;
    const auto picture = embedded (BinaryData::backgroundoff_png, BinaryData::backgroundoff_pngSize);
    const auto shot = window.captureWhen ([&] (const juce::Image& s) { return pictureDifferences (s, picture) == 0; });
    window.capture ("window-static");
    EXPECT_EQ (pictureDifferences (shot, picture), 0);

    // An opener shows its label while the mouse is over it, and only then.
    for (const auto& opener : openers)
    {
        // The mouse goes to the middle of each opener, where its label has to change more than 40
        // pixels.
        window.moveMouse (opener.getCentre(), 150);
        EXPECT_GT (differingPixels (window.capture(), picture, opener, 20), 40) << opener.toString();
    }
    window.capture ("window-opener-hovered");
    window.moveMouse (nowhere, 150);
    // The last opener is checked because the mouse has just left it.
    EXPECT_EQ (differingPixels (window.capture(), picture, openers[3], 6), 0);
}

TEST (EditorWindow, knobPicturesTurnWithTheirValues)
{
    pluginWindow window;
    myLookAndFeelV1 large;
    myLookAndFeelHS highShelf;
    myLookAndFeelFeedback feedback;

    const struct
    {
        const char* id;
        juce::Rectangle<int> bounds;
        juce::LookAndFeel& look;
        double minimum, maximum;
    } knobs[] = {
        { "TheSauceID", sauceKnob, large, 0.0, 100.0 },
        { "HighShelfID", highShelfKnob, highShelf, 20.0, 20000.0 },
        { "delayFeedbackID", feedbackKnob, feedback, -100.0, 100.0 },
    };

    for (const double place : { 0.0, 0.5, 1.0 })
    {
        // All three knobs are set before the capture, so one shot serves them all. At 0.5 the
        // values are 50, 10010 and 0.
        for (const auto& k : knobs)
            window.setParameter (k.id, (float) (k.minimum + place * (k.maximum - k.minimum)));

        // A clearly different position to compare with: 0 gives 0.25, 0.5 gives 0.75 and 1 gives
        // 0.25.
        const auto elsewhere = std::fmod (place + 0.25, 1.0);
        // Waits for the large knob only; the loop below then checks all three in the same shot.
        const auto shot = window.captureWhen ([&] (const juce::Image& s) {
            return knobLikeness (s, sauceKnob, large, 0.0, 100.0, place * 100.0, elsewhere * 100.0) > 0.95;
        });
        window.capture ("knobs-at-" + juce::String (place));

        for (const auto& k : knobs)
        {
            const auto at = [&k] (double p) { return k.minimum + p * (k.maximum - k.minimum); };
            EXPECT_GT (knobLikeness (shot, k.bounds, k.look, k.minimum, k.maximum, at (place), at (elsewhere)), 0.95)
                << k.id << " " << place;
            // The same score with the two values swapped has to be low, which shows that the
            // measure can tell the positions apart.
            EXPECT_LT (knobLikeness (shot, k.bounds, k.look, k.minimum, k.maximum, at (elsewhere), at (place)), 0.2)
                << k.id << " " << place;
        }
    }
}

namespace
{
// The picture's two lowest layers as the window should show them: the red
// square, and liquid frame `frame` with its top edge at `top`.
juce::Image liquidPicture (int frame, int top)
{
    // Indexed by frame, so frame must be 0 to 5.
    static const std::pair<const char*, int> frames[] = {
        { BinaryData::liquid1_png, BinaryData::liquid1_pngSize }, { BinaryData::liquid2_png, BinaryData::liquid2_pngSize },
        { BinaryData::liquid3_png, BinaryData::liquid3_pngSize }, { BinaryData::liquid4_png, BinaryData::liquid4_pngSize },
        { BinaryData::liquid5_png, BinaryData::liquid5_pngSize }, { BinaryData::liquid6_png, BinaryData::liquid6_pngSize },
    };

    juce::Image picture (juce::Image::ARGB, 675, 675, true);
    juce::Graphics g (picture);
    g.drawImageAt (embedded (BinaryData::backgroundred_png, BinaryData::backgroundred_pngSize), 0, 0);
    // Drawn after the red square so that it covers it. Whatever is pushed below the bottom edge by
    // top is clipped.
    g.drawImageAt (embedded (frames[frame].first, frames[frame].second), 0, top);
    return picture;
}

// Rows of column x where no upper layer of the picture and no control lies.
std::vector<int> clearRows (int x)
{
    // All six bottle and all six wave pictures are listed, since the one showing at the time of a
    // capture is not known.
    static const std::pair<const char*, int> upper[] = {
        { BinaryData::whitebar_png, BinaryData::whitebar_pngSize }, { BinaryData::words_png, BinaryData::words_pngSize },
        { BinaryData::bottle1_png, BinaryData::bottle1_pngSize }, { BinaryData::bottle2_png, BinaryData::bottle2_pngSize },
        { BinaryData::bottle3_png, BinaryData::bottle3_pngSize }, { BinaryData::bottle4_png, BinaryData::bottle4_pngSize },
        { BinaryData::bottle5_png, BinaryData::bottle5_pngSize }, { BinaryData::bottle6_png, BinaryData::bottle6_pngSize },
        { BinaryData::wave1_png, BinaryData::wave1_pngSize }, { BinaryData::wave2_png, BinaryData::wave2_pngSize },
        { BinaryData::wave3_png, BinaryData::wave3_pngSize }, { BinaryData::wave4_png, BinaryData::wave4_pngSize },
        { BinaryData::wave5_png, BinaryData::wave5_pngSize }, { BinaryData::wave6_png, BinaryData::wave6_pngSize },
    };

    std::vector<int> rows;
    for (int y = 0; y < 675; ++y)
    {
        bool clear = ! underAControl (x, y);
        // A row counts only if every layer is fully transparent there. Beyond an image's edge JUCE
        // returns a transparent pixel, so a smaller layer does not block the row.
        for (const auto& [data, size] : upper)
            clear = clear && embedded (data, size).getPixelAt (x, y).getAlpha() == 0;
        if (clear)
            rows.push_back (y);
    }
    return rows;
}

// The column of the window where most of the liquid shows.
std::pair<int, std::vector<int>> liquidColumn()
{
    std::pair<int, std::vector<int>> best;
    // Tries 17 columns, from 20 to 612 in steps of 37. The strict comparison keeps the leftmost of
    // equals, and if no column has a clear row the result is column 0 with an empty list.
    for (int x = 20; x < 640; x += 37)
        if (auto rows = clearRows (x); rows.size() > best.second.size())
            best = { x, std::move (rows) };
    return best;
}

// How many of `rows` in column x of the capture differ from the liquid
// picture with its edge at `top`, for the frame that fits best.
int liquidMismatch (const juce::Image& shot, int x, const std::vector<int>& rows, int top)
{
    // Starts at the worst case, every row wrong, and takes the minimum over the frames because the
    // animation may be at any of them. With no rows the answer is 0, a perfect match, so callers
    // need a column with enough rows.
    int best = (int) rows.size();
    for (int frame = 0; frame < 6; ++frame)
    {
        const auto expected = liquidPicture (frame, top);
        int wrong = 0;
        for (int y : rows)
            wrong += differingPixels (shot, expected, { x, y, 1, 1 }) != 0;
        best = std::min (best, wrong);
    }
    return best;
}
}

TEST (EditorWindow, theLiquidsTopEdgeFollowsRevOzidu)
{
    // Written before the window opens, so the editor finds the setting when it is built.
    writeUiSettings (true, 1);
    pluginWindow window;

    const auto clearest = liquidColumn();
    const int column = clearest.first;
    const auto& rows = clearest.second;
    // With few rows a match would prove little, and with none it would always succeed.
    ASSERT_GT (rows.size(), 300u) << "column " << column;

    // The edge lies at 4 * (100 - level): 0 at full level, 200 at 50 and 400 at zero.
    for (const auto& [level, edge] : { std::pair (100.0f, 0), std::pair (50.0f, 200), std::pair (0.0f, 400) })
    {
        // A plain copy, because C++17 lambdas cannot capture a structured binding.
        const int top = edge;
        window.setParameter ("TheSauceID", level);
        const auto shot = window.captureWhen ([&] (const juce::Image& s) { return liquidMismatch (s, column, rows, top) == 0; });
        window.capture ("liquid-at-" + juce::String ((int) level));

        EXPECT_EQ (liquidMismatch (shot, column, rows, top), 0) << level;
        // Moving the expected edge by 24 pixels must spoil more than 10 rows; otherwise the match
        // above would say nothing about the level.
        EXPECT_GT (liquidMismatch (shot, column, rows, top + 24), 10) << level;
    }
}

TEST (EditorWindow, hoveringTheSpeedSyncToggleShowsItsStateInTheReadoutLine)
{
    pluginWindow window;
    myLookAndFeelButton look;
    // Waits for the text in the preset line and returns the capture; the caller scores it again,
    // so a wait that runs out ends in a failed expectation.
    const auto shows = [&] (const juce::String& text, juce::Colour colour)
    {
        return window.captureWhen ([&] (const juce::Image& s) { return textLikeness (s, presetLine, text, colour, look) > 0.8; });
    };

    EXPECT_GT (textLikeness (shows ("PRESET MANAGER", nameGrey), presetLine, "PRESET MANAGER", nameGrey, look), 0.8);

    window.moveMouse (speedSync, 150);
    const auto hovered = shows ("BPM SYNC OFF", readoutRed);
    window.capture ("readout-bpm-sync-off");
    EXPECT_GT (textLikeness (hovered, presetLine, "BPM SYNC OFF", readoutRed, look), 0.8);
    // The two texts share most of their letters, so the wrong one still scores fairly high; the
    // limit of 0.7 stays below the 0.8 that counts as a match.
    EXPECT_LT (textLikeness (hovered, presetLine, "BPM SYNC ON", readoutRed, look), 0.7);

    // The mouse stays over the toggle, so the readout has to change at once from the red OFF text
    // to the green ON text.
    window.click (speedSync, 150);
    EXPECT_GT (textLikeness (shows ("BPM SYNC ON", readoutGreen), presetLine, "BPM SYNC ON", readoutGreen, look), 0.8);
    EXPECT_TRUE (reaches (window, "DBPM", 1));

    window.moveMouse (nowhere, 150);
    EXPECT_GT (textLikeness (shows ("PRESET MANAGER", nameGrey), presetLine, "PRESET MANAGER", nameGrey, look), 0.8);
}

TEST (EditorWindow, aHeldKnobShowsItsValueUntilItIsLetGo)
{
    pluginWindow window;
    myLookAndFeelButton look;
    myLookAndFeelSmallB smallLook;
    window.setParameter ("TheSauceID", 50.0f);
    window.setParameter ("HighShelfID", 2500.0f);
    window.setParameter ("eqOverallID", 75.0f);

    // The first two knobs report in the preset line. The third, centred at 53 + 58 = 111 and 257 +
    // 58 = 315, reports in the name field of its own module, in the smaller look.
    const struct
    {
        juce::Point<int> knob;
        juce::Rectangle<int> target;
        juce::LookAndFeel& targetLook;
        const char* text;
        juce::Colour colour;
    } holds[] = {
        { sauceKnob.getCentre(), presetLine, look, "OVERALL = 50%", readoutRed },
        { highShelfKnob.getCentre(), presetLine, look, "HIGHSHELF = 2.5 kHz", readoutGreen },
        { { 111, 315 }, eqName, smallLook, "75 %", readoutRed },
    };

    for (const auto& h : holds)
    {
        window.moveMouse (h.knob);
        // The button stays down during the capture, since the value shows only while the knob is
        // held.
        window.pressMouse (150);
        const auto held = window.captureWhen ([&] (const juce::Image& s) {
            return textLikeness (s, h.target, h.text, h.colour, h.targetLook) > 0.8;
        });
        window.capture (juce::String ("readout-") + h.text);
        EXPECT_GT (textLikeness (held, h.target, h.text, h.colour, h.targetLook), 0.8) << h.text;

        // Let go before the next round, which has to start with no knob held.
        window.releaseMouse (150);
        const auto released = window.captureWhen ([&] (const juce::Image& s) {
            return textLikeness (s, presetLine, "PRESET MANAGER", nameGrey, look) > 0.8;
        });
        EXPECT_GT (textLikeness (released, presetLine, "PRESET MANAGER", nameGrey, look), 0.8) << h.text;
    }
}

TEST (EditorWindow, arrowsStepPresetsAndWrap)
{
    pluginWindow window;
    myLookAndFeelButton look;

    window.click (presetPrev, 200);
    // One step back from the initial slot 0 wraps to 75. The main arrows also set the module
    // presets, hence the check of eqpreset.
    EXPECT_TRUE (reaches (window, "presetcount", 75));
    EXPECT_TRUE (reaches (window, "eqpreset", 75));
    // Read from the bank file, so the test does not depend on what the preset is called.
    const auto name75 = bankName (75);
    const auto shot = window.captureWhen ([&] (const juce::Image& s) { return textLikeness (s, presetLine, name75, nameGrey, look) > 0.8; });
    window.capture ("preset-75");
    EXPECT_GT (textLikeness (shot, presetLine, name75, nameGrey, look), 0.8) << name75;

    window.click (presetNext, 200);
    EXPECT_TRUE (reaches (window, "presetcount", 0));
    window.click (presetNext, 200);
    EXPECT_TRUE (reaches (window, "presetcount", 1));
    EXPECT_TRUE (reaches (window, "verbpreset", 1));

    // Module arrows skip the default and the random slots.
    const struct
    {
        int from;
        juce::Point<int> arrow;
        // Slots 0, 25, 50 and 75 are passed over: 1 steps back to 74, 24 forward to 26 and 51 back
        // to 49.
        int to;
    } steps[] = { { 1, eqPrev, 74 }, { 74, eqNext, 1 }, { 24, eqNext, 26 }, { 51, eqPrev, 49 }, { 0, eqNext, 1 } };

    for (const auto& s : steps)
    {
        // Only eqpreset is changed in a copy of the current state, which places the module on any
        // slot without clicking there.
        auto state = window.state();
        state->setAttribute ("eqpreset", s.from);
        window.restoreState (*state);
        // Without the right starting slot the click below would test another step, so the test
        // stops here.
        ASSERT_TRUE (reaches (window, "eqpreset", s.from));
        window.click (s.arrow, 200);
        EXPECT_TRUE (reaches (window, "eqpreset", s.to)) << s.from;
    }
}

TEST (EditorWindow, aRestoredStateRewritesTheNamesOfAnOpenWindow)
{
    pluginWindow window;
    myLookAndFeelButton look;
    auto state = window.state();
    state->setAttribute ("presetcount", 3);
    // No click follows: the open window has to pick up the new preset name by itself.
    window.restoreState (*state);

    const auto name = bankName (3);
    const auto shot = window.captureWhen ([&] (const juce::Image& s) { return textLikeness (s, presetLine, name, nameGrey, look) > 0.8; });
    EXPECT_GT (textLikeness (shot, presetLine, name, nameGrey, look), 0.8) << name;
}

TEST (EditorWindow, opensAndClosesRepeatedlyWhileThePictureRuns)
{
    writeUiSettings (true, 1);
    pluginWindow window;
    for (int i = 0; i < 6; ++i)
    {
        window.setParameter ("TheSauceID", (float) (i * 20));
        // Waits of 0, 15, up to 75 let the editor close at different moments of the animation.
        // There is no expectation; the test passes if closing and reopening go through.
        window.pump (i * 15);
        window.closeEditor();
        window.openEditor();
    }
    window.capture ("window-reopened");
}

TEST (EditorWindow, theLv2WindowOpensWithThePicture)
{
    writeUiSettings (true, 1);
    // The same picture check as above, but in the LV2 window, where level 50 again puts the edge
    // at 200.
    pluginWindow window (pluginWindow::lv2);
    window.setParameter ("TheSauceID", 50.0f);
    const auto clearest = liquidColumn();
    const int column = clearest.first;
    const auto& rows = clearest.second;
    const auto shot = window.captureWhen ([&] (const juce::Image& s) { return liquidMismatch (s, column, rows, 200) == 0; });
    window.capture ("window-lv2");

    EXPECT_EQ (liquidMismatch (shot, column, rows, 200), 0);
}
