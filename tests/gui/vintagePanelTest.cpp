/*
 * Clicks through the vintage panel against a real processor and checks the style index, the loaded
 * style and the painted picture. Arrow clicks travel through the message loop, change vintageIndex
 * and leave the processor ready to resume; the harness then processes audio until the style is in
 * place.
 */
#include "VintageImpulses.h"
#include "panelTestSupport.h"
#include "vintageFire.h"

#include <gtest/gtest.h>

using namespace panelTest;

namespace
{
class VintagePanel : public ::testing::Test
{
protected:
    // Runs after both members exist, so the panel is built before the processor is prepared.
    VintagePanel() { h.prepare(); }

    // After a click the processor runs again and the next block plays.
    void expectPlaying()
    {
        EXPECT_FALSE (h.processor.isSuspended());
        EXPECT_TRUE (h.processor.resumePending.load());
        EXPECT_TRUE (h.processor.refreshGui);
        // Cleared so that the next call proves the next click set it again.
        h.processor.refreshGui = false;
    }

    // Declared before the panel, which is built on its processor and must be destroyed first.
    ProcessorHarness h { 48000.0, 256 };
    vintageFire panel { h.processor };
};
} // namespace

TEST_F (VintagePanel, ArrowsWrapAndLoadTheStyle)
{
    click (*panel.leftArrow);
    // Stepping left from 0 wraps to 7, the last style.
    EXPECT_EQ (h.processor.vintageIndex.load(), 7);
    expectPlaying();
    EXPECT_TRUE (awaitStyle (h, 7));

    click (*panel.rightArrow);
    EXPECT_EQ (h.processor.vintageIndex.load(), 0);
    expectPlaying();
    h.processSilence (h.block);
    EXPECT_TRUE (holdsStyle (h.processor, 7, h.rate)) << "style 0 loads nothing";

    // Stepping goes on from a style a preset set.
    h.processor.vintageIndex = 3;
    click (*panel.rightArrow);
    EXPECT_EQ (h.processor.vintageIndex.load(), 4);
    expectPlaying();
    EXPECT_TRUE (awaitStyle (h, 4));
    // Two clicks without waiting for a load in between still count as two steps: 4, 3, 2.
    click (*panel.leftArrow);
    click (*panel.leftArrow);
    EXPECT_EQ (h.processor.vintageIndex.load(), 2);
}

TEST_F (VintagePanel, CloseButtonLeavesTheStyle)
{
    h.processor.vintageIndex = 5;
    panel.setVisible (true);
    click (*panel.closeButton);
    EXPECT_FALSE (panel.isVisible());
    EXPECT_EQ (h.processor.vintageIndex.load(), 5);
    EXPECT_FALSE (h.processor.isSuspended());
}

TEST_F (VintagePanel, ShowsTheCurrentStylesPicture)
{
    panel.setBounds (0, 0, 365, 200);
    const auto shot = [this] (int style)
    {
        h.processor.vintageIndex = style;
        return panel.createComponentSnapshot (panel.getLocalBounds());
    };
    const auto styleOff = shot (0), styleSix = shot (6), sixAgain = shot (6);

    // Changing the style may repaint only this square; one differing pixel outside it fails the
    // test.
    const juce::Rectangle<int> picture (136, 75, 92, 92);
    int differing = 0, differingElsewhere = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 365; ++x)
            if (styleOff.getPixelAt (x, y) != styleSix.getPixelAt (x, y))
                ++(picture.contains (x, y) ? differing : differingElsewhere);

    EXPECT_GT (differing, 0);
    EXPECT_EQ (differingElsewhere, 0);
    EXPECT_EQ (styleSix.getPixelAt (180, 120), sixAgain.getPixelAt (180, 120));
}
