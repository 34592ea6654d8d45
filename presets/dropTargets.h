#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A card in the bank viewer's top band on which a dragged slot button can
// be dropped: white with red text, dark red with white text while a slot
// is over it. A drop records the slot and hides the card.
class dropTarget : public juce::Component, public juce::DragAndDropTarget
{
public:
    dropTarget (const char* label, juce::Rectangle<int> textBox);

    bool isInterestedInDragSource (const SourceDetails&) override;
    void itemDragEnter (const SourceDetails&) override;
    void itemDragMove (const SourceDetails&) override;
    void itemDragExit (const SourceDetails&) override;
    void itemDropped (const SourceDetails&) override;

    void paint (juce::Graphics&) override;
    void resized() override;

    // The slot of the last button dropped here; 0 for none.
    int droppedSlot = 0;
    bool isHovered = false;

private:
    const char* const label;
    const juce::Rectangle<int> textBox;
};

class saveDrop : public dropTarget
{
public:
    saveDrop() : dropTarget ("SAVE", { 7, 13, 196, 52 }) {}
};

class deleteDrop : public dropTarget
{
public:
    deleteDrop() : dropTarget ("RESTORE", { 6, 13, 196, 52 }) {}
};

// The white band behind the drop targets.
class white : public juce::Component
{
public:
    void paint (juce::Graphics&) override;
    void resized() override;
};
