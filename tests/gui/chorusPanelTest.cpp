/*
 * These tests build the chorus panel on a real processor and check how the sync buttons, the
 * division read-outs and the processor's flags keep in step. A click writes the LFO's flag and
 * shows or hides its read-out at once, while the text is fetched from the processor by
 * updateBpmViewers, by updateToggleImages or when a rate slider moves. Changes made directly on
 * the processor therefore stay unseen until one of these runs. The last test counts repaints to
 * show that an unchanged text costs none.
 */
#include "Cmodule.h"
#include "ProcessorHarness.h"
#include "panelTestSupport.h"

#include <gtest/gtest.h>

using namespace panelTest;

namespace
{
// How opaque the most opaque pixel of a toggle's note is drawn.
int noteAlpha (juce::ImageButton& toggle)
{
    // A click may leave the button in another state, and an ImageButton can draw each state
    // differently, so the state is fixed before measuring.
    toggle.setState (juce::Button::buttonNormal);
    const auto image = toggle.createComponentSnapshot (toggle.getLocalBounds());
    int most = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            most = std::max (most, (int) image.getPixelAt (x, y).getAlpha());
    return most;
}

// Entry 0 stands for lfo1, entry 1 for lfo2 and entry 2 for lfo3.
std::array<bool, 3> shownReadouts (Cmodule& panel)
{
    return { panel.lfoDivisionViewers[0].isVisible(), panel.lfoDivisionViewers[1].isVisible(),
             panel.lfoDivisionViewers[2].isVisible() };
}

// Counts the areas repainted inside a component, as the window's OpenGL
// context learns of them.
struct repaintCounter : juce::CachedComponentImage
{
    void paint (juce::Graphics&) override {}
    // The count is above zero after the increment, so this returns true, which lets the repaint
    // carry on as usual.
    bool invalidateAll() override { return ++repaints > 0; }
    bool invalidate (const juce::Rectangle<int>&) override { return ++repaints > 0; }
    void releaseResources() override {}

    int repaints = 0;
};

class ChorusPanel : public ::testing::Test
{
protected:
    // Must stay above the reference below, which is bound to a member of this object.
    ProcessorHarness h { 48000.0, 256 };
    VorlAudioProcessor& processor = h.processor;
};
} // namespace

TEST_F (ChorusPanel, OnlyALockedLfoShowsItsReadout)
{
    // Flag and division are set before the panel exists, so this checks what the constructor
    // reads.
    processor.lfo2BpmSync = true;
    processor.lfo2DivisionName.select (4);
    Cmodule panel (processor);

    EXPECT_EQ (shownReadouts (panel), (std::array<bool, 3> { false, true, false }));
    EXPECT_EQ (panel.lfoDivisionViewers[1].text, "1/16");
    EXPECT_GT (noteAlpha (panel.lfoSyncButtons[1]), 200) << "white note under a locked LFO";
    EXPECT_LT (noteAlpha (panel.lfoSyncButtons[0]), 100) << "dim note under a free one";
    EXPECT_LT (noteAlpha (panel.lfoSyncButtons[2]), 100);

    // The read-outs lie over the rate sliders' text boxes.
    for (size_t n = 0; n < 3; ++n)
    {
        const auto& rate = panel.sliders[Cmodule::firstRateSlider + n];
        // The box's bounds are relative to its slider. Adding the slider's position turns them
        // into panel coordinates, the same as those of the read-outs.
        const auto box = valueBox (const_cast<juce::Slider&> (rate))->getBounds() + rate.getPosition();
        EXPECT_TRUE (panel.lfoDivisionViewers[n].getBounds().intersects (box)) << n;
    }
}

TEST_F (ChorusPanel, SyncTogglesLockAndFreeTheirLfo)
{
    Cmodule panel (processor);
    EXPECT_EQ (shownReadouts (panel), (std::array<bool, 3> { false, false, false }));
    const auto before = panel.lfoDivisionViewers[0].text;

    click (panel.lfoSyncButtons[0]);
    EXPECT_TRUE (processor.lfo1BpmSync.load());
    EXPECT_FALSE (processor.lfo2BpmSync.load());
    EXPECT_EQ (shownReadouts (panel), (std::array<bool, 3> { true, false, false }));
    EXPECT_EQ (panel.lfoDivisionViewers[0].text, before) << "the click keeps the text until the next tick";
    EXPECT_GT (noteAlpha (panel.lfoSyncButtons[0]), 200);

    // The audio thread picks the division from the rate: 10 Hz of 20 is entry 8.
    setParameter (processor, "CLFO1ID", 10.0f);
    // The division is chosen while audio is processed, so one block has to run before the panel
    // can fetch the new name.
    h.prepare();
    h.processSilence (h.block);
    panel.updateBpmViewers();
    EXPECT_EQ (panel.lfoDivisionViewers[0].text, "1/8 DOTTED");

    click (panel.lfoSyncButtons[0]);
    EXPECT_FALSE (processor.lfo1BpmSync.load());
    EXPECT_EQ (shownReadouts (panel), (std::array<bool, 3> { false, false, false }));
    EXPECT_LT (noteAlpha (panel.lfoSyncButtons[0]), 100);

    // A free LFO's read-out stays hidden while its text follows.
    processor.lfo1DivisionName.select (2);
    panel.updateBpmViewers();
    EXPECT_FALSE (panel.lfoDivisionViewers[0].isVisible());
    EXPECT_EQ (panel.lfoDivisionViewers[0].text, "1/32 DOTTED");
}

TEST_F (ChorusPanel, ShowingThePanelTakesTheFlagsAgain)
{
    Cmodule panel (processor);
    processor.lfo3BpmSync = true;
    processor.lfo3DivisionName.select (16);
    EXPECT_FALSE (panel.lfoDivisionViewers[2].isVisible()) << "a flag set elsewhere shows only when the panel is shown";

    // Reads the flags again and refreshes visibility, text and note image together.
    panel.updateToggleImages();
    EXPECT_EQ (shownReadouts (panel), (std::array<bool, 3> { false, false, true }));
    EXPECT_EQ (panel.lfoDivisionViewers[2].text, "2 Whole");
    EXPECT_GT (noteAlpha (panel.lfoSyncButtons[2]), 200);
}

TEST_F (ChorusPanel, MovingARateShowsTheNameTheProcessorHolds)
{
    processor.lfo3BpmSync = true;
    Cmodule panel (processor);
    processor.lfo3DivisionName.select (7);

    // No audio block runs here, so entry 7 stays selected whatever the rate, and the read-out must
    // show that name rather than work one out from 3.0.
    panel.sliders[Cmodule::firstRateSlider + 2].setValue (3.0, juce::sendNotificationSync);
    EXPECT_EQ (panel.lfoDivisionViewers[2].text, "1/8");
    EXPECT_EQ (panel.lfoDivisionViewers[1].text, processor.lfo2DivisionName.get());
}

TEST_F (ChorusPanel, ReadoutsRepaintOnlyWhenTheirTextChanges)
{
    processor.lfo1BpmSync = true;
    processor.lfo1DivisionName.select (3);
    Cmodule panel (processor);
    juce::Component window;
    auto* counter = new repaintCounter;
    // The window takes ownership of the counter and deletes it, so the raw pointer is valid only
    // as long as the window lives.
    window.setCachedComponentImage (counter);
    window.setBounds (panel.getBounds());
    window.addAndMakeVisible (panel);
    // An invisible component drops repaints, so without this the counter would stay at 0 and the
    // first check would prove nothing.
    window.setVisible (true);

    // Setting up the window can itself cause repaints, so counting starts afresh here.
    counter->repaints = 0;
    for (int tick = 0; tick < 10; ++tick)
        panel.updateBpmViewers();
    EXPECT_EQ (counter->repaints, 0) << "ticks that change nothing repaint nothing";

    processor.lfo1DivisionName.select (9);
    panel.updateBpmViewers();
    EXPECT_EQ (counter->repaints, 1) << "only the changed read-out";
    EXPECT_EQ (panel.lfoDivisionViewers[0].text, "1/4 TRIPLET");
}
