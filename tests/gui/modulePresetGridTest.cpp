/*
 * These tests cover the grids of 75 slot buttons from which one module's preset is chosen. Clicks
 * are passed straight to buttonClicked, and the results are read from the processor's preset
 * indices, from listeners on its parameters and from the button texts. Slot numbers start at 1
 * while the button array starts at 0, so slot n is button n - 1. Slots 25, 50 and 75 are random
 * ones that load some other slot.
 */
#include <gtest/gtest.h>

#include "../processorState.h"
#include "TempHome.h"
#include "modulePresetGrid.h"

#include <functional>
#include <set>

using namespace processorState;

namespace
{
// Counts how often the host is told of a parameter's value.
struct notifications : juce::AudioProcessorParameter::Listener
{
    // Registers on construction and unregisters on destruction, so the parameter must outlive this
    // object.
    explicit notifications (juce::AudioProcessorParameter& p) : parameter (p) { parameter.addListener (this); }
    ~notifications() override { parameter.removeListener (this); }

    void parameterValueChanged (int, float) override { ++count; }
    void parameterGestureChanged (int, bool) override {}

    juce::AudioProcessorParameter& parameter;
    int count = 0;
};

struct gridKind
{
    const char* name;
    std::function<std::unique_ptr<modulePresetGrid> (VorlAudioProcessor&)> make;
    // A pointer to a member, so one table row can name the module's index and the test can read it
    // from any processor.
    std::atomic<int> VorlAudioProcessor::*index;
    int insideParameter;
};

template <typename grid>
std::unique_ptr<modulePresetGrid> make (VorlAudioProcessor& p) { return std::make_unique<grid> (p); }

const gridKind kinds[] = {
    { "EQ", make<preseteqMain>, &VorlAudioProcessor::eqPresetIndex, pEqOverall },
    { "saturation", make<presetdistMain>, &VorlAudioProcessor::distPresetIndex, pDistOverall },
    { "chorus", make<presetchorusMain>, &VorlAudioProcessor::chorusPresetIndex, pChorusOverall },
    { "reverb", make<presetverbMain>, &VorlAudioProcessor::verbPresetIndex, pVerbOverall },
};

class ModulePresetGrid : public testing::Test
{
protected:
    // Declared first, so it is in place before the processor is constructed and goes away after
    // it.
    TempHome home;
    VorlAudioProcessor processor;
};
}

TEST_F (ModulePresetGrid, slotButtonsLieInFifteenRowsOfFiveUnderTheCloseButton)
{
    preseteqMain grid (processor);
    EXPECT_EQ (grid.getBounds(), juce::Rectangle<int> (0, 0, 675, 675));

    const struct { int slot; juce::Rectangle<int> bounds; } cases[] = {
        { 1, { 24, 131, 126, 34 } }, { 5, { 528, 131, 126, 34 } }, { 6, { 24, 165, 126, 34 } },
        { 71, { 24, 614, 126, 34 } }, { 75, { 528, 614, 126, 34 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ (grid.presetButtons[(size_t) c.slot - 1].getBounds(), c.bounds) << c.slot;

    // The rows are 34.5 apart with the fraction dropped: 131 + 34.5 gives 165 and 131 + 69 gives
    // 200. Gaps of 34 and 35 therefore alternate.
    const int rowTops[] = { 131, 165, 200, 234, 269, 303, 338, 372, 407, 441, 476, 510, 545, 579, 614 };
    for (int row = 0; row < 15; ++row)
        EXPECT_EQ (grid.presetButtons[(size_t) row * 5 + 2].getY(), rowTops[row]) << row;

    for (int slot = 1; slot <= 75; ++slot)
    {
        EXPECT_EQ (grid.presetButtons[(size_t) slot - 1].index, slot);
        EXPECT_EQ (grid.presetButtons[(size_t) slot - 1].getButtonText(), processor.presetNames[slot]);
    }

    EXPECT_EQ (grid.closeButton.getBounds(), juce::Rectangle<int> (21, 21, 29, 29));
    // The last child lies on top, so no slot button can cover the close button.
    EXPECT_EQ (grid.getChildren().getLast(), &grid.closeButton);
}

// Each grid applies its own module's part of the clicked slot, once, and
// stays open; its close button hides it.
TEST_F (ModulePresetGrid, aClickLoadsItsModulesPartOfTheSlotOnce)
{
    for (const auto& kind : kinds)
    {
        SCOPED_TRACE (kind.name);
        auto grid = kind.make (processor);
        grid->setVisible (true);
        // Changes the state first, so that loading the slot has something to alter. The listeners
        // are added afterwards and do not count these changes.
        scramble (processor, 1);
        const auto before = take (processor);
        notifications inside (parameter (processor, kind.insideParameter));
        notifications outside (parameter (processor, pTheSauce));

        // Button 11 is slot 12. The module's own parameter must be reported exactly once, and the
        // one outside the module not at all.
        grid->buttonClicked (&grid->presetButtons[11]);

        EXPECT_EQ ((processor.*kind.index).load(), 12);
        EXPECT_EQ (inside.count, 1);
        EXPECT_EQ (outside.count, 0);
        EXPECT_EQ (processor.presetIndex.load(), before.indices[0]);
        EXPECT_TRUE (grid->isVisible());

        grid->buttonClicked (&grid->closeButton);
        EXPECT_FALSE (grid->isVisible());
    }
}

TEST_F (ModulePresetGrid, aRandomSlotLoadsADrawnSlotButNeverARandomOne)
{
    // A draw r from 0 to 73 stands for slot r + 1, except that a random slot gives way to the one
    // before it. So 23 and 24 both give 24, and 48 and 49 both give 49.
    const struct { int r, slot; } draws[] = { { 0, 1 }, { 23, 24 }, { 24, 24 }, { 48, 49 }, { 49, 49 }, { 73, 74 } };
    for (const auto& d : draws)
        EXPECT_EQ (modulePresetGrid::slotForDraw (d.r), d.slot) << d.r;

    presetdistMain grid (processor);
    std::set<int> loaded;
    for (int i = 0; i < 300; ++i)
    {
        // Slot 0 is not on the grid, so finding 0 afterwards means that the click loaded nothing.
        processor.distPresetIndex = 0;
        // i % 3 cycles through buttons 24, 49 and 74, which are the random slots 25, 50 and 75.
        grid.buttonClicked (&grid.presetButtons[(size_t) (i % 3 + 1) * 25 - 1]);
        loaded.insert (processor.distPresetIndex);
    }
    EXPECT_EQ (loaded.count (0), 0u) << "every click loads";
    EXPECT_EQ (loaded.count (25) + loaded.count (50) + loaded.count (75), 0u);
    EXPECT_GE (*loaded.begin(), 1);
    EXPECT_LE (*loaded.rbegin(), 74);
    // 72 slots can be reached, so 300 independent draws pass 40 different ones by a wide margin.
    EXPECT_GT (loaded.size(), 40u) << "each click draws anew";
}

// Texts follow the name list only when the grid is shown again.
TEST_F (ModulePresetGrid, textsComeFromTheNameListAndAreEmptyPastItsEnd)
{
    presetverbMain grid (processor);
    processor.presetNames.set (60, "RENAMED");
    // The new name is in the list already, but the button keeps its old text until the texts are
    // updated.
    EXPECT_EQ (grid.presetButtons[59].getButtonText(), "USER");

    // Removes entries 50 to 75, so slot 49 is the last one with a name. Reading a StringArray past
    // its end gives an empty string.
    processor.presetNames.removeRange (50, 26);
    grid.updatePresetButtonTexts();
    EXPECT_EQ (grid.presetButtons[48].getButtonText(), "WILD");
    for (int slot = 50; slot <= 75; ++slot)
        EXPECT_EQ (grid.presetButtons[(size_t) slot - 1].getButtonText(), "") << slot;
}
