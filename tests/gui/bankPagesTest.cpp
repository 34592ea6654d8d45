/*
 * Builds the three preset pages on a real processor and calls their buttonClicked directly, with
 * the button state set by hand in place of a mouse. What a click did is read back from the
 * processor's preset indices and its pageLoaded flag.
 */
#include <gtest/gtest.h>

#include "../processorState.h"
#include "TempHome.h"
#include "bankPages.h"

using namespace processorState;

namespace
{
class BankPages : public testing::Test
{
protected:
    // Must stay first: members are built in order, so it exists before the processor starts and is
    // destroyed after it.
    TempHome home;
    VorlAudioProcessor processor;
};
}

TEST_F (BankPages, eachPageHoldsItsTwentyFourSlotsAndItsRandomButton)
{
    presetMain one (processor);
    presetTwo two (processor);
    presetThree three (processor);

    const struct { bankPage& page; int base; } pages[] = { { one, 0 }, { two, 25 }, { three, 50 } };
    for (const auto& p : pages)
    {
        SCOPED_TRACE (p.base);
        EXPECT_EQ (p.page.getBounds(), juce::Rectangle<int> (0, 0, 675, 675));
        for (int cell = 1; cell <= 24; ++cell)
        {
            // Cells count from 1, the array from 0: cell 7 of page two is slotButtons[6] and slot
            // 25 + 7 = 32.
            const auto& button = p.page.slotButtons[(size_t) cell - 1];
            EXPECT_EQ (button.slotIndex, p.base + cell);
            EXPECT_EQ (button.getButtonText(), processor.presetNames[p.base + cell]);
        }
        EXPECT_EQ (p.page.randomButton.getButtonText(), "RANDOM...");
    }

    // Five columns 126 apart and rows 104 apart: cell 7 is column 1, row 1, so x = 23 + 126 and y
    // = 132 + 104. The random button takes the place of a 25th cell.
    const struct { int cell; juce::Rectangle<int> bounds; } cells[] = {
        { 1, { 23, 132, 126, 104 } }, { 5, { 527, 132, 126, 104 } }, { 7, { 149, 236, 126, 104 } },
        { 20, { 527, 444, 126, 104 } }, { 21, { 23, 548, 126, 102 } },
    };
    for (const auto& c : cells)
        EXPECT_EQ (two.slotButtons[(size_t) c.cell - 1].getBounds(), c.bounds) << c.cell;
    EXPECT_EQ (two.randomButton.getBounds(), juce::Rectangle<int> (527, 548, 126, 102));
}

// JUCE clicks on every release after a press; the button's state then
// tells whether the pointer was over it.
TEST_F (BankPages, onlyAReleaseOverTheButtonLoads)
{
    presetTwo page (processor);
    auto& seventh = page.slotButtons[6];

    // The refused click comes first, while the index is still 0 and pageLoaded unset.
    seventh.setState (juce::Button::buttonNormal);
    page.buttonClicked (&seventh);
    EXPECT_EQ (processor.presetIndex.load(), 0);
    EXPECT_FALSE (processor.pageLoaded);

    seventh.setState (juce::Button::buttonOver);
    page.buttonClicked (&seventh);
    EXPECT_EQ (processor.presetIndex.load(), 32);
    EXPECT_EQ (processor.verbPresetIndex.load(), 32);
    EXPECT_TRUE (processor.pageLoaded);
}

TEST_F (BankPages, theRandomButtonMixesItsOwnPage)
{
    presetThree page (processor);
    page.randomButton.setState (juce::Button::buttonOver);
    page.buttonClicked (&page.randomButton);

    // The index alone would also fit a plain load, so the module indices must lie in 51 to 73, not
    // at 75.
    EXPECT_EQ (processor.presetIndex.load(), 75) << "a mix, not a load of slot 75";
    for (const auto* index : { &processor.eqPresetIndex, &processor.distPresetIndex, &processor.chorusPresetIndex,
                               &processor.verbPresetIndex })
    {
        EXPECT_GE (index->load(), 51);
        EXPECT_LE (index->load(), 73);
    }
    EXPECT_TRUE (processor.pageLoaded);
}
