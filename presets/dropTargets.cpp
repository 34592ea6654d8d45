/*
 * Gives the drop cards their hover colours and records what was dropped on them. A card opens no
 * dialog itself: bankViewer reads droppedSlot when the drag ends.
 */
#include "dropTargets.h"

#include "bankPages.h"
#include "presetScreen.h"

dropTarget::dropTarget (const char* labelText, juce::Rectangle<int> labelBox) : label (labelText), textBox (labelBox) {}

// Any drag source lights up the card; the source's type is checked only in itemDropped().
bool dropTarget::isInterestedInDragSource (const SourceDetails&) { return true; }

void dropTarget::itemDragEnter (const SourceDetails&)
{
    isHovered = true;
    repaint();
}

void dropTarget::itemDragMove (const SourceDetails&) {}

void dropTarget::itemDragExit (const SourceDetails&)
{
    isHovered = false;
    repaint();
}

// Only a slot button's drop records a slot.
void dropTarget::itemDropped (const SourceDetails& details)
{
    // JUCE sends no exit call after a drop, so this stays set until
    // bankViewer::updateDropTargets() clears it.
    isHovered = true;
    if (auto* button = dynamic_cast<DraggableButton*> (details.sourceComponent.get()))
        droppedSlot = button->slotIndex;
    setVisible (false);
}

void dropTarget::paint (juce::Graphics& g)
{
    const juce::Rectangle<float> card (0.0f, 0.0f, 208.0f, 75.0f);
    g.setColour (juce::Colour (isHovered ? 0xff9c1c20u : 0xffffffffu));
    g.fillRoundedRectangle (card, 10.0f);
    g.setColour (juce::Colour (0xffd92d27));
    // The line is centred on the card's edge, so the component clips its outer half.
    g.drawRoundedRectangle (card, 10.0f, 5.0f);
    presetScreen::drawText (g, label, juce::Colour (isHovered ? 0xffffffffu : 0xffd92d27u), 24.0f, textBox);
}

void dropTarget::resized() {}

void white::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::white);
    g.fillRect (0, 0, presetScreen::size, 128);
}

void white::resized() {}
