#include "bankPages.h"

#include "presetScreen.h"

namespace
{
// Cell 1 to 25 of the page's five rows of five; the last row is 2 pixels lower.
juce::Rectangle<int> cellBounds (int cell)
{
    const int row = (cell - 1) / 5;
    const int column = (cell - 1) % 5;
    return { 23 + 126 * column, 132 + 104 * row, 126, row < 4 ? 104 : 102 };
}
}

// JUCE's drag image takes the keyboard focus when it appears; a button that
// held the focus would lose its pressed state then, and a release back over
// it would load nothing.
DraggableButton::DraggableButton() { setMouseClickGrabsKeyboardFocus (false); }

void DraggableButton::mouseDrag (const juce::MouseEvent&)
{
    auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this);
    if (container == nullptr || container->isDragAndDropActive() || isMouseOver (false))
        return;

    auto image = createComponentSnapshot (getLocalBounds(), false, 0.5f).convertedToFormat (juce::Image::ARGB);
    image.multiplyAllAlphas (1.0f);
    container->startDragging ("Button", this, juce::ScaledImage (image));
}

bankPage::bankPage (VorlAudioProcessor& p, int firstSlot, randomiser pageRandomiser)
    : processor (p), base (firstSlot), randomise (pageRandomiser)
{
    for (int cell = 1; cell <= (int) slotButtons.size(); ++cell)
    {
        auto& button = slotButtons[(size_t) cell - 1];
        presetScreen::setUpSlotButton (*this, button, *this, processor.presetNames[base + cell], cellBounds (cell),
                                       slotButtonLook);
        button.slotIndex = base + cell;
    }

    presetScreen::setUpSlotButton (*this, randomButton, *this, processor.presetNames[base + 25], cellBounds (25),
                                   slotButtonLook);

    setSize (presetScreen::size, presetScreen::size);
}

bankPage::~bankPage()
{
    for (auto* child : getChildren())
        child->setLookAndFeel (nullptr);
}

void bankPage::updatePresetButtonTexts()
{
    for (auto& button : slotButtons)
        button.setButtonText (processor.presetNames[button.slotIndex]);

    randomButton.setButtonText (processor.presetNames[base + 25]);
}

void bankPage::paint (juce::Graphics&) {}

void bankPage::resized() {}

// JUCE clicks on every release after a press; only a release over the
// button (its state then is "over", not "normal") loads.
void bankPage::buttonClicked (juce::Button* button)
{
    if (button->getState() != juce::Button::buttonNormal)
    {
        if (auto* slotButton = dynamic_cast<DraggableButton*> (button))
        {
            processor.loadPreset (slotButton->slotIndex);
            processor.pageLoaded = true;
        }
        else if (button == &randomButton)
        {
            (processor.*randomise)();
            processor.pageLoaded = true;
        }
    }

    repaint();
}
