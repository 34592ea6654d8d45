/*
 * Builds the grid of slot buttons and passes a clicked slot to the processor method given to the
 * constructor. Buttons are told apart by the index stored in them, which also finds their name
 * when the texts are refreshed.
 */
#include "modulePresetGrid.h"

#include "BinaryData.h"
#include "presetScreen.h"

namespace
{
bool isRandomSlot (int slot) { return slot == 25 || slot == 50 || slot == 75; }

// Rows of five, 34 pixels high, their tops 34.5 pixels apart from y 131.
juce::Rectangle<int> slotBounds (int slot)
{
    const int row = (slot - 1) / 5;
    const int column = (slot - 1) % 5;
    // Cutting off the fraction makes the tops 131, 165, 200 and so on, 34 or 35 pixels apart, so
    // rows 34 high do not overlap.
    const int top = (int) (float) (row * 34.5 + 131.0);
    return { 24 + 126 * column, top, 126, 34 };
}
}

modulePresetGrid::modulePresetGrid (VorlAudioProcessor& p, moduleLoad moduleLoadFunction)
    : processor (p), load (moduleLoadFunction)
{
    setSize (presetScreen::size, presetScreen::size);

    for (int slot = 1; slot <= (int) presetButtons.size(); ++slot)
    {
        auto& button = presetButtons[(size_t) slot - 1];
        presetScreen::setUpSlotButton (*this, button, *this, processor.presetNames[slot], slotBounds (slot),
                                       buttonLookAndFeel);
        // A double-click on a button goes to the button, not to its parent, so the grid has to
        // listen to it to be hidden by one.
        button.addMouseListener (this, false);
        button.index = slot;
    }

    presetScreen::setUpCloseButton (*this, closeButton, *this, juce::Colour (0x63300000));
    background = juce::ImageCache::getFromMemory (BinaryData::backgroundred_png, BinaryData::backgroundred_pngSize);
}

modulePresetGrid::~modulePresetGrid()
{
    // buttonLookAndFeel is declared after the buttons and so is destroyed before them; they must
    // drop it first.
    for (auto* child : getChildren())
        child->setLookAndFeel (nullptr);
}

void modulePresetGrid::updatePresetButtonTexts()
{
    for (auto& button : presetButtons)
        button.setButtonText (processor.presetNames[button.index]);
}

void modulePresetGrid::mouseDoubleClick (const juce::MouseEvent&) { setVisible (false); }

void modulePresetGrid::paint (juce::Graphics& g) { presetScreen::drawBackground (g, background); }

void modulePresetGrid::resized() {}

void modulePresetGrid::buttonClicked (juce::Button* button)
{
    if (auto* slotButton = dynamic_cast<IndexButton*> (button))
        (processor.*load) (isRandomSlot (slotButton->index) ? pickRandomSlot() : slotButton->index);
    else if (button == &closeButton)
        setVisible (false);
}

// Draw 23 gives slot 24; draw 24 would give 25, a random slot, so it gives 24 as well; draw 25
// gives 26.
int modulePresetGrid::slotForDraw (int r) { return isRandomSlot (r + 1) ? r : r + 1; }

// nextInt (74) returns 0 to 73, so the highest slot drawn is 74.
int modulePresetGrid::pickRandomSlot() { return slotForDraw (juce::Random::getSystemRandom().nextInt (74)); }
