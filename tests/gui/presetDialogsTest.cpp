/*
 * Drives the save and restore dialogs by calling their handlers directly, then compares three
 * things: the user bank on disk, the processor's state and the dialog's own fields. A test sets
 * the slot, shows the dialog, and confirms or cancels. Success and Cancel both hide the dialog and
 * put the slot back to 0, while a failure keeps it open with the slot and a failure flag set.
 * Tests that need a damaged bank change the file first and then build a new processor.
 */
#include <gtest/gtest.h>

#include "../processorState.h"
#include "TempHome.h"
#include "presetDialogs.h"

using namespace processorState;

namespace
{
// Parses the file afresh on each call, so it sees what was really stored. "(none)" stands for an
// unreadable bank or an absent slot, which keeps both apart from a preset saved with an empty
// name.
juce::String nameOnDisk (int slot)
{
    const auto bank = juce::parseXML (userBankFile());
    if (bank == nullptr || bank->getChildByName (slotTag (slot)) == nullptr)
        return "(none)";
    return bank->getChildByName (slotTag (slot))->getStringAttribute ("PRESETNAME");
}

class PresetDialogs : public testing::Test
{
protected:
    // Has to be called before each save, because closing the dialog resets its slot to 0.
    void open (presetSave& dialog, int slot, const juce::String& name)
    {
        dialog.slot = slot;
        dialog.nameEditor->setText (name, true);
        dialog.setVisible (true);
    }

    static void pressReturn (presetSave& dialog) { dialog.textEditorReturnKeyPressed (*dialog.nameEditor); }

    // Members are constructed in this order and destroyed in reverse, so home exists for the whole
    // life of the processor.
    TempHome home;
    std::unique_ptr<VorlAudioProcessor> processor = std::make_unique<VorlAudioProcessor>();
};
}

TEST_F (PresetDialogs, saveStoresTheNameAsTypedAndCloses)
{
    presetSave dialog (*processor);
    // Spaces around a name are kept. An empty name is stored as it is on disk, but the processor
    // lists it as "...".
    const struct { const char* how; juce::String name; juce::String shown; } cases[] = {
        { "Return", "MY SOUND", "MY SOUND" }, { "OK", "  spaced  ", "  spaced  " }, { "OK", "", "..." },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.how + (" \"" + c.name + "\"").toStdString());
        open (dialog, 30, c.name);
        // Cleared in each round, or the flag left by the previous save would satisfy the check
        // below.
        processor->presetNamesChanged = false;

        if (juce::String (c.how) == "Return")
            pressReturn (dialog);
        else
            dialog.buttonClicked (dialog.okButton.get());

        EXPECT_EQ (nameOnDisk (30), c.name);
        EXPECT_EQ (processor->presetNames[30], c.shown);
        EXPECT_EQ (processor->presetIndex.load(), 30);
        EXPECT_TRUE (processor->presetNamesChanged);
        EXPECT_EQ (dialog.slot, 0);
        EXPECT_FALSE (dialog.isVisible());
    }
}

TEST_F (PresetDialogs, cancelChangesNothing)
{
    const auto bytes = bytesOf (userBankFile());
    presetSave save (*processor);
    presetRestore restore (*processor);
    const auto before = take (*processor);

    open (save, 30, "NOT THIS");
    save.buttonClicked (save.cancelButton.get());
    EXPECT_FALSE (save.isVisible());
    EXPECT_EQ (save.slot, 0);

    // The restore dialog has no name to fill in, so open does not apply and the slot is set by
    // hand.
    restore.slot = 60;
    restore.setVisible (true);
    restore.buttonClicked (restore.cancelButton.get());
    EXPECT_FALSE (restore.isVisible());
    EXPECT_EQ (restore.slot, 0);

    EXPECT_EQ (bytesOf (userBankFile()), bytes);
    EXPECT_EQ (differences (before, take (*processor)), "");
    // The flag was not cleared beforehand, so this also relies on a new processor starting with it
    // off.
    EXPECT_FALSE (processor->presetNamesChanged);
}

// A user bank that cannot be read: OK stores nothing, the title says so,
// and the dialog stays open with its slot until Cancel.
TEST_F (PresetDialogs, aSaveThatStoresNothingSaysSoUntilCancel)
{
    ASSERT_TRUE (userBankFile().replaceWithText ("<PRESETS><preset30"));
    processor = std::make_unique<VorlAudioProcessor>();
    presetSave dialog (*processor);
    open (dialog, 30, "LOST?");
    const auto before = take (*processor);

    // Both ways of confirming are tried in a row; the second one meets a dialog that has already
    // failed once.
    pressReturn (dialog);
    dialog.buttonClicked (dialog.okButton.get());

    EXPECT_TRUE (dialog.isVisible());
    EXPECT_TRUE (dialog.saveFailed);
    EXPECT_EQ (dialog.slot, 30);
    EXPECT_EQ (differences (before, take (*processor)), "");
    EXPECT_FALSE (processor->presetNamesChanged);
    // The unreadable bank must stay as it was, not be replaced by a new one holding just this
    // preset.
    EXPECT_EQ (userBankFile().loadFileAsString(), "<PRESETS><preset30");

    dialog.buttonClicked (dialog.cancelButton.get());
    EXPECT_FALSE (dialog.isVisible());
    EXPECT_FALSE (dialog.saveFailed);
    EXPECT_EQ (dialog.slot, 0);
}

TEST_F (PresetDialogs, restoreReturnsTheSlotToItsFactoryContent)
{
    presetSave save (*processor);
    open (save, 60, "MINE");
    pressReturn (save);
    // Shows that the slot really differs from its factory content; otherwise the restore would
    // have nothing to undo.
    ASSERT_EQ (processor->presetNames[60], "MINE");

    presetRestore restore (*processor);
    restore.slot = 60;
    restore.setVisible (true);
    // The save above has set the flag, so it is cleared to see the restore set it again.
    processor->presetNamesChanged = false;
    restore.buttonClicked (restore.okButton.get());

    EXPECT_EQ (nameOnDisk (60), "USER");
    EXPECT_EQ (processor->presetNames[60], "USER");
    // All five indices in the snapshot move to 60: a restore also loads the slot, besides
    // rewriting it on disk.
    EXPECT_EQ (take (*processor).indices, (std::array<int, 5> { 60, 60, 60, 60, 60 }));
    EXPECT_TRUE (processor->presetNamesChanged);
    EXPECT_FALSE (restore.isVisible());
    EXPECT_EQ (restore.slot, 0);
}

// A factory copy without the slot: nothing is loaded or stored, the title
// says so and the dialog waits for Cancel.
TEST_F (PresetDialogs, aRestoreWithoutAFactoryEntrySaysSo)
{
    auto factory = juce::parseXML (factoryBankFile());
    ASSERT_NE (factory, nullptr);
    factory->removeChildElement (factory->getChildByName ("preset60"), true);
    ASSERT_TRUE (factory->writeTo (factoryBankFile()));
    processor = std::make_unique<VorlAudioProcessor>();
    scramble (*processor, 2);
    // Taken after scramble, so its changes do not count as differences.
    const auto before = take (*processor);
    const auto bytes = bytesOf (userBankFile());

    presetRestore restore (*processor);
    restore.slot = 60;
    restore.setVisible (true);
    restore.buttonClicked (restore.okButton.get());

    EXPECT_TRUE (restore.isVisible());
    EXPECT_TRUE (restore.restoreFailed);
    EXPECT_EQ (differences (before, take (*processor)), "");
    EXPECT_EQ (bytesOf (userBankFile()), bytes);

    restore.buttonClicked (restore.cancelButton.get());
    EXPECT_FALSE (restore.isVisible() || restore.restoreFailed);
}
