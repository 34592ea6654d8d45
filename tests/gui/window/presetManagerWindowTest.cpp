#include <gtest/gtest.h>

#include "BinaryData.h"
#include "buttonLooks.h"
#include "pluginWindow.h"
#include "windowChecks.h"

using windowChecks::differingPixels;
using windowChecks::textLikeness;

namespace
{
const juce::Point<int> presetManager { 337, 58 }, eqName { 110, 392 }, closeCross { 35, 35 }, graphicsSwitch { 585, 36 },
    saveCard { 181, 64 }, restoreCard { 505, 64 }, bandBetweenTheCards { 343, 64 }, belowThePage { 337, 662 },
    nameField { 339, 312 }, saveCancel { 411, 364 }, restoreOk { 267, 344 }, restoreCancel { 411, 344 };

const juce::Colour white (0xffffffffu), red (0xffae1d21u), green (0xff60b74du), hoveredCard (0xff9c1c20u),
    dialogCard (0xffae1d21u);

juce::Rectangle<int> gridSlot (int slot)
{
    const int row = (slot - 1) / 5;
    return { 24 + 126 * ((slot - 1) % 5), (int) (float) (row * 34.5 + 131.0), 126, 34 };
}

// Cell 1 to 25 of a bank page.
juce::Rectangle<int> pageCell (int cell)
{
    const int row = (cell - 1) / 5;
    return { 23 + 126 * ((cell - 1) % 5), 132 + 104 * row, 126, row < 4 ? 104 : 102 };
}

juce::Rectangle<int> digit (int n) { return { 87 + 30 * (n - 1), 100, 30, 30 }; }

juce::File vorlFile (const char* name)
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("Vorl").getChildFile (name);
}

juce::File userBank() { return vorlFile ("vorlpresetstwo.xml"); }

std::unique_ptr<juce::XmlElement> slotOnDisk (const juce::File& bankFile, int slot)
{
    const auto bank = juce::parseXML (bankFile);
    const auto* preset = bank == nullptr ? nullptr : bank->getChildByName ("preset" + juce::String (slot));
    return preset == nullptr ? nullptr : std::make_unique<juce::XmlElement> (*preset);
}

juce::String nameOnDisk (int slot)
{
    const auto preset = slotOnDisk (userBank(), slot);
    return preset == nullptr ? "(none)" : preset->getStringAttribute ("PRESETNAME");
}

juce::MemoryBlock userBankBytes()
{
    juce::MemoryBlock bytes;
    userBank().loadFileAsData (bytes);
    return bytes;
}

int stateIndex (pluginWindow& window, const char* attribute) { return window.state()->getIntAttribute (attribute, -1); }

int pixelsNear (const juce::Image& shot, juce::Rectangle<int> area, juce::Colour colour)
{
    int count = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto p = shot.getPixelAt (x, y);
            count += std::abs (p.getRed() - colour.getRed()) + std::abs (p.getGreen() - colour.getGreen())
                         + std::abs (p.getBlue() - colour.getBlue())
                     < 16;
        }
    return count;
}

const juce::Image& redBackground()
{
    static const auto picture = juce::ImageCache::getFromMemory (BinaryData::backgroundred_png, BinaryData::backgroundred_pngSize)
                                    .convertedToFormat (juce::Image::ARGB);
    return picture;
}

// A grid or the bank viewer covers the window: its empty header shows the
// bare background picture.
bool showsAnOverlay (const juce::Image& shot) { return differingPixels (shot, redBackground(), { 100, 60, 350, 20 }) == 0; }

// A dialog's card covers the middle of the window.
bool showsADialog (const juce::Image& shot) { return pixelsNear (shot, { 190, 214, 40, 10 }, dialogCard) == 400; }

bool cellShows (const juce::Image& shot, int cell, const juce::String& text)
{
    static myLookAndFeelB look;
    return textLikeness (shot, pageCell (cell), text, white, look) > 0.8;
}

// A whole white outline: the button the mouse is over lies exactly there.
bool outlinedWhite (const juce::Image& shot, juce::Rectangle<int> bounds)
{
    const auto inner = bounds.reduced (4);
    return pixelsNear (shot, bounds.withHeight (1).withX (inner.getX()).withWidth (inner.getWidth()), white) == inner.getWidth()
           && pixelsNear (shot, bounds.withY (bounds.getBottom() - 1).withHeight (1).withX (inner.getX()).withWidth (inner.getWidth()), white) == inner.getWidth()
           && pixelsNear (shot, bounds.withWidth (1).withY (inner.getY()).withHeight (inner.getHeight()), white) == inner.getHeight()
           && pixelsNear (shot, bounds.withX (bounds.getRight() - 1).withWidth (1).withY (inner.getY()).withHeight (inner.getHeight()), white) == inner.getHeight();
}

const juce::Image& staticPicture()
{
    static const auto picture = juce::ImageCache::getFromMemory (BinaryData::backgroundoff_png, BinaryData::backgroundoff_pngSize)
                                    .convertedToFormat (juce::Image::ARGB);
    return picture;
}

// The red band and the liquid's top edge, clear of the controls, as the
// static picture shows them while the graphics are off.
bool staticBehind (const juce::Image& shot) { return differingPixels (shot, staticPicture(), { 0, 130, 675, 100 }) < 50; }

// Opens a grid or the bank viewer. The first click on a window just shown
// is sometimes lost while the X server is busy with other tests; the opener
// is then clicked once more.
testing::AssertionResult openOverlay (pluginWindow& window, juce::Point<int> opener)
{
    window.captureWhen ([] (const juce::Image& s) { return s.getPixelAt (300, 20) != juce::Colours::black; });
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        window.click (opener);
        if (showsAnOverlay (window.captureWhen (showsAnOverlay, 2000)))
            return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "nothing opened";
}

void openBankPage (pluginWindow& window, int page)
{
    ASSERT_TRUE (openOverlay (window, presetManager));
    window.click (digit (page).getCentre());
    window.moveMouse ({ 660, 662 });
}

// Presses on a point, pulls the pointer in steps to `to` and holds it there.
void pullTo (pluginWindow& window, juce::Point<int> from, juce::Point<int> to)
{
    window.moveMouse (from, 40);
    window.pressMouse (40);
    for (int step = 1; step <= 10; ++step)
        window.moveMouse (from + (to - from) * step / 10, 30);
    window.pump (100);
}

// Drags a slot onto SAVE or RESTORE and waits for the dialog.
testing::AssertionResult dropOn (pluginWindow& window, int cell, juce::Point<int> card)
{
    pullTo (window, pageCell (cell).getCentre(), card);
    window.releaseMouse();
    if (showsADialog (window.captureWhen (showsADialog)))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no dialog after dropping cell " << cell;
}

void typeName (pluginWindow& window, const juce::String& name)
{
    window.click (nameField);
    window.pressKeys ("ctrl+a");
    window.typeText (name);
    window.pressKeys ("Return");
}
}

// Slot 1 and slot 75 light up in their places; a click applies the EQ part
// of its slot and leaves the grid open, a random slot applies a drawn one,
// and a double-click applies its slot and hides the grid.
TEST (PresetManagerWindow, aModuleGridAppliesSlotsOnClicks)
{
    writeUiSettings (false, 1);
    pluginWindow window;
    ASSERT_TRUE (openOverlay (window, eqName));

    for (int slot : { 1, 75 })
    {
        SCOPED_TRACE (slot);
        window.moveMouse (gridSlot (slot).getCentre());
        const auto shot = window.captureWhen ([&] (const juce::Image& s) { return outlinedWhite (s, gridSlot (slot)); });
        EXPECT_TRUE (outlinedWhite (shot, gridSlot (slot)));
        EXPECT_FALSE (outlinedWhite (shot, gridSlot (slot == 1 ? 2 : 74)));
    }
    window.capture ("preset-grid");

    window.click (gridSlot (12).getCentre());
    EXPECT_TRUE (pluginWindow::waitUntil ([&] { return stateIndex (window, "eqpreset") == 12; }));
    EXPECT_EQ (stateIndex (window, "presetcount"), 0) << "the EQ part only";
    EXPECT_EQ (stateIndex (window, "verbpreset"), 0);
    EXPECT_TRUE (showsAnOverlay (window.capture()));

    // Far-apart random slots in turn, so no two clicks make a double-click.
    for (int i = 0; i < 12; ++i)
    {
        window.click (gridSlot (25 * (i % 3 + 1)).getCentre(), 150);
        const int loaded = stateIndex (window, "eqpreset");
        EXPECT_TRUE (loaded >= 1 && loaded <= 74 && loaded != 25 && loaded != 50) << loaded;
    }
    EXPECT_TRUE (showsAnOverlay (window.capture()));

    window.moveMouse (gridSlot (30).getCentre());
    EXPECT_EQ (runTool ({ "xdotool", "click", "--repeat", "2", "--delay", "80", "1" }), 0);
    EXPECT_FALSE (showsAnOverlay (window.captureWhen ([] (const juce::Image& s) { return ! showsAnOverlay (s); })));
    EXPECT_EQ (stateIndex (window, "eqpreset"), 30);
}

// Tabs switch the pages, colour their digit and are written to the
// settings file; the next window opens on the last tab.
TEST (PresetManagerWindow, bankTabsSwitchPagesAndAreRemembered)
{
    writeUiSettings (false, 1);
    pluginWindow window;
    ASSERT_TRUE (openOverlay (window, presetManager));
    window.moveMouse ({ 660, 662 });
    EXPECT_TRUE (cellShows (window.captureWhen ([] (const juce::Image& s) { return cellShows (s, 1, "APEX"); }), 1, "APEX"));
    window.capture ("bank-page-1");

    const struct { int page; const char* firstName; } pages[] = { { 2, "LUCID" }, { 3, "USER" }, { 1, "APEX" } };
    for (const auto& p : pages)
    {
        SCOPED_TRACE (p.page);
        window.click (digit (p.page).getCentre());
        window.moveMouse ({ 660, 662 });
        const auto shot = window.captureWhen ([&] (const juce::Image& s) { return cellShows (s, 1, p.firstName); });
        EXPECT_TRUE (cellShows (shot, 1, p.firstName));
        if (p.page != 1)
            window.capture ("bank-page-" + juce::String (p.page));
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ (pixelsNear (shot, digit (n), green) > 20, n == p.page) << n;
        EXPECT_GT (pixelsNear (shot, digit (p.page % 3 + 1), red), 20);
        EXPECT_EQ (juce::parseXML (vorlFile ("Settings.xml"))->getIntAttribute ("XXXXX"), p.page);
    }

    window.click (digit (2).getCentre());
    ASSERT_TRUE (pluginWindow::waitUntil ([] { return juce::parseXML (vorlFile ("Settings.xml"))->getIntAttribute ("XXXXX") == 2; }));
    window.closeEditor();
    window.openEditor();
    ASSERT_TRUE (openOverlay (window, presetManager));
    window.moveMouse ({ 660, 662 });
    EXPECT_TRUE (cellShows (window.captureWhen ([] (const juce::Image& s) { return cellShows (s, 1, "LUCID"); }), 1, "LUCID"));
}

// The switch shows its state, is written to the settings file, and the
// window behind shows the animated or the static picture accordingly.
TEST (PresetManagerWindow, theGraphicsSwitchTurnsThePictureOnAndOff)
{
    writeUiSettings (false, 1);
    pluginWindow window;
    const auto on = juce::ImageCache::getFromMemory (BinaryData::gon_png, BinaryData::gon_pngSize);
    const auto off = juce::ImageCache::getFromMemory (BinaryData::goff_png, BinaryData::goff_pngSize);
    const juce::Rectangle<int> switchArea { 503, 23, 164, 29 };
    const auto showsSwitch = [&] (const juce::Image& shot, const juce::Image& picture) {
        int differences = 0;
        for (int y = 0; y < switchArea.getHeight(); ++y)
            for (int x = 0; x < switchArea.getWidth(); ++x)
                if (picture.getPixelAt (x, y).getAlpha() == 255)
                    differences += differingPixels (shot.getClippedImage (switchArea), picture, { x, y, 1, 1 }, 24);
        return differences < 10;
    };

    EXPECT_TRUE (staticBehind (window.captureWhen (staticBehind)));
    for (bool graphicsOn : { true, false })
    {
        SCOPED_TRACE (graphicsOn);
        ASSERT_TRUE (openOverlay (window, presetManager));
        EXPECT_TRUE (showsSwitch (window.captureWhen ([&] (const juce::Image& s) { return showsSwitch (s, graphicsOn ? off : on); }),
                                  graphicsOn ? off : on));
        window.click (graphicsSwitch);
        window.moveMouse ({ 660, 662 });
        EXPECT_TRUE (showsSwitch (window.captureWhen ([&] (const juce::Image& s) { return showsSwitch (s, graphicsOn ? on : off); }),
                                  graphicsOn ? on : off));
        EXPECT_EQ (juce::parseXML (vorlFile ("Settings.xml"))->getBoolAttribute ("XXXX"), graphicsOn);

        window.click (closeCross);
        const auto behind = window.captureWhen ([&] (const juce::Image& s) { return ! showsAnOverlay (s) && staticBehind (s) != graphicsOn; });
        EXPECT_NE (staticBehind (behind), graphicsOn);
    }
}

// A click loads the page's slot; a press pulled off the button and let go
// elsewhere loads nothing, and one brought back onto the button loads it.
TEST (PresetManagerWindow, pageClicksLoadOnlyWhenReleasedOverTheButton)
{
    writeUiSettings (false, 2);
    pluginWindow window;
    openBankPage (window, 2);

    window.click (pageCell (7).getCentre());
    EXPECT_TRUE (pluginWindow::waitUntil ([&] { return stateIndex (window, "presetcount") == 32; }));

    pullTo (window, pageCell (3).getCentre(), belowThePage);
    window.releaseMouse (400);
    EXPECT_EQ (stateIndex (window, "presetcount"), 32);
    EXPECT_FALSE (showsADialog (window.capture()));

    pullTo (window, pageCell (4).getCentre(), belowThePage);
    for (int step = 1; step <= 10; ++step)
        window.moveMouse (belowThePage + (pageCell (4).getCentre() - belowThePage) * step / 10, 30);
    window.releaseMouse();
    EXPECT_TRUE (pluginWindow::waitUntil ([&] { return stateIndex (window, "presetcount") == 29; }, 10000));
}

// Slot 12 dragged onto SAVE: the card darkens under the pointer, the save
// dialog opens, and the typed name goes into the bank file and onto the page.
TEST (PresetManagerWindow, draggingASlotOntoSaveStoresItUnderATypedName)
{
    writeUiSettings (false, 1);
    pluginWindow window;
    openBankPage (window, 1);

    pullTo (window, pageCell (12).getCentre(), saveCard);
    const auto over = window.captureWhen ([] (const juce::Image& s) { return pixelsNear (s, { 100, 40, 40, 10 }, hoveredCard) == 400; });
    EXPECT_EQ (pixelsNear (over, { 100, 40, 40, 10 }, hoveredCard), 400) << "SAVE turns dark red";
    EXPECT_EQ (pixelsNear (over, { 430, 40, 40, 10 }, white), 400) << "RESTORE stays white";
    window.capture ("drag-over-save");
    window.releaseMouse();

    EXPECT_TRUE (showsADialog (window.captureWhen (showsADialog)));
    window.pump (400);
    window.capture ("save-dialog");
    EXPECT_EQ (stateIndex (window, "presetcount"), 0) << "a drop loads nothing";

    window.click (nameField);
    window.pressKeys ("Escape");
    EXPECT_TRUE (showsADialog (window.capture())) << "Escape leaves the dialog open";

    typeName (window, "MY SAVE");
    EXPECT_TRUE (pluginWindow::waitUntil ([] { return nameOnDisk (12) == "MY SAVE"; }));
    EXPECT_TRUE (pluginWindow::waitUntil ([&] { return stateIndex (window, "presetcount") == 12; }));
    window.moveMouse ({ 660, 662 });
    const auto after = window.captureWhen ([] (const juce::Image& s) { return cellShows (s, 12, "MY SAVE"); });
    EXPECT_TRUE (cellShows (after, 12, "MY SAVE"));
    EXPECT_FALSE (showsADialog (after));
}

// Slot 60 saved under another name, then dropped on RESTORE and confirmed:
// its factory values come back under the factory name.
TEST (PresetManagerWindow, draggingASlotOntoRestoreReturnsItsFactoryContent)
{
    writeUiSettings (false, 3);
    pluginWindow window;
    window.setParameter ("eqOverallID", 3.0f);
    openBankPage (window, 3);

    ASSERT_TRUE (dropOn (window, 10, saveCard));
    typeName (window, "MINE");
    ASSERT_TRUE (pluginWindow::waitUntil ([] { return nameOnDisk (60) == "MINE"; }));
    ASSERT_NE (slotOnDisk (userBank(), 60)->getDoubleAttribute ("eqOverallID"),
               slotOnDisk (vorlFile ("defaultpresetstwo.xml"), 60)->getDoubleAttribute ("eqOverallID"));

    ASSERT_TRUE (dropOn (window, 10, restoreCard));
    window.pump (400);
    window.capture ("restore-dialog");
    window.click (restoreOk);
    EXPECT_TRUE (pluginWindow::waitUntil ([] { return nameOnDisk (60) == "USER"; }));

    const auto restored = slotOnDisk (userBank(), 60);
    const auto factory = slotOnDisk (vorlFile ("defaultpresetstwo.xml"), 60);
    ASSERT_TRUE (restored != nullptr && factory != nullptr);
    for (int i = 0; i < factory->getNumAttributes(); ++i)
    {
        const auto id = factory->getAttributeName (i);
        if (id.endsWith ("ID"))
        {
            EXPECT_NEAR (restored->getDoubleAttribute (id), factory->getDoubleAttribute (id), 0.005) << id;
        }
    }
    EXPECT_EQ (stateIndex (window, "presetcount"), 60);
    EXPECT_EQ (stateIndex (window, "eqpreset"), 60);
    window.moveMouse ({ 660, 662 });
    EXPECT_TRUE (cellShows (window.captureWhen ([] (const juce::Image& s) { return cellShows (s, 10, "USER"); }), 10, "USER"));
}

// Cancel in either dialog and a drop beside the cards leave the bank file
// and the sound as they were.
TEST (PresetManagerWindow, cancelAndDropsElsewhereChangeNothing)
{
    writeUiSettings (false, 1);
    pluginWindow window;
    openBankPage (window, 1);
    pluginWindow::waitUntil ([] { return userBank().existsAsFile(); });
    const auto bytes = userBankBytes();

    for (auto [card, cancel] : { std::pair (saveCard, saveCancel), std::pair (restoreCard, restoreCancel) })
    {
        ASSERT_TRUE (dropOn (window, 12, card));
        window.click (cancel);
        EXPECT_FALSE (showsADialog (window.captureWhen ([] (const juce::Image& s) { return ! showsADialog (s); }, 10000)));
    }

    pullTo (window, pageCell (12).getCentre(), bandBetweenTheCards);
    window.releaseMouse (600);
    EXPECT_FALSE (showsADialog (window.capture()));

    EXPECT_EQ (userBankBytes(), bytes);
    EXPECT_EQ (stateIndex (window, "presetcount"), 0);
}

// With a user bank that cannot be read, a save stores nothing: the dialog
// says so and stays until Cancel, and the file stays as it was.
TEST (PresetManagerWindow, aSaveThatStoresNothingSaysSo)
{
    writeUiSettings (false, 1);
    ASSERT_TRUE (userBank().create().wasOk() && userBank().replaceWithText ("<PRESETS><preset12"));
    pluginWindow window;
    openBankPage (window, 1);

    ASSERT_TRUE (dropOn (window, 12, saveCard));
    const auto before = window.capture();
    typeName (window, "LOST?");
    const juce::Rectangle<int> title { 183, 230, 300, 52 };
    const auto failed = window.captureWhen ([&] (const juce::Image& s) { return differingPixels (s, before, title) > 200; }, 10000);
    window.capture ("save-not-saved");
    EXPECT_TRUE (showsADialog (failed));
    EXPECT_GT (differingPixels (failed, before, title), 200) << "the title changes";
    EXPECT_EQ (userBank().loadFileAsString(), "<PRESETS><preset12");

    window.click (saveCancel);
    EXPECT_FALSE (showsADialog (window.captureWhen ([] (const juce::Image& s) { return ! showsADialog (s); }, 10000)));
    EXPECT_EQ (userBank().loadFileAsString(), "<PRESETS><preset12");
}
