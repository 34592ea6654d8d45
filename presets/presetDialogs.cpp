/*
 * Shows two confirmation cards for a preset slot and carries out what the user confirms. OK asks
 * the processor to write the slot; on success the names are reread, presetNamesChanged goes up and
 * the card hides, on failure it repaints under another title and keeps its slot for the next try.
 * The slot has to be set before a card is confirmed, because closing puts it back to 0. The
 * controls borrow look objects that the dialog owns, so the destructors part the two before either
 * goes.
 */
#include "presetDialogs.h"

#include "presetScreen.h"

namespace
{
constexpr juce::uint32 dialogRed = 0xff9c1c20;

// A light shade over the viewer and a red card with a white rim and title.
void paintDialog (juce::Graphics& g, const juce::String& title, juce::Rectangle<int> titleBox)
{
    g.fillAll (juce::Colour (0x24000000));
    const juce::Rectangle<float> card (183.0f, 207.0f, 300.0f, 200.0f);
    g.setColour (juce::Colour (0xffae1d21));
    g.fillRoundedRectangle (card, 10.0f);
    g.setColour (juce::Colours::white);
    g.drawRoundedRectangle (card, 10.0f, 5.0f);
    presetScreen::drawText (g, title, juce::Colours::white, 50.0f, titleBox);
}

// OK and Cancel: white glass buttons with red text; Cancel keeps the
// look's own colour for its "on" text.
std::unique_ptr<juce::TextButton> makeDialogButton (juce::Component& dialog, juce::Button::Listener& listener,
                                                    const char* text, juce::Rectangle<int> bounds,
                                                    juce::LookAndFeel& look, bool setOnColour)
{
    auto button = std::make_unique<juce::TextButton> ("new button");
    dialog.addAndMakeVisible (*button);
    button->setButtonText (juce::translate (text));
    button->addListener (&listener);
    button->setColour (juce::TextButton::buttonColourId, juce::Colours::white);
    button->setColour (juce::TextButton::textColourOffId, juce::Colour (dialogRed));
    if (setOnColour)
        button->setColour (juce::TextButton::textColourOnId, juce::Colour (dialogRed));
    button->setBounds (bounds);
    button->setLookAndFeel (&look);
    return button;
}

// The looks are declared after the controls, so they would be destroyed before them. Detaching the
// children first keeps a control from pointing to a look that is gone; the destructors then delete
// the controls.
void clearLooks (juce::Component& dialog)
{
    for (auto* child : dialog.getChildren())
        child->setLookAndFeel (nullptr);
}
}

presetSave::presetSave (VorlAudioProcessor& p) : processor (p)
{
    nameEditor = std::make_unique<juce::TextEditor> ("new text editor");
    addAndMakeVisible (*nameEditor);
    nameEditor->setMultiLine (false);
    nameEditor->setReturnKeyStartsNewLine (false);
    nameEditor->setReadOnly (false);
    nameEditor->setScrollbarsShown (true);
    nameEditor->setCaretVisible (true);
    nameEditor->setPopupMenuEnabled (true);
    // This is real text and not a hint: pressing OK straight away stores the preset under it.
    // close() leaves the editor's content as it is, so a second opening starts from the last text
    // unless the owner replaces it.
    nameEditor->setText (juce::translate ("Name"));
    nameEditor->setLookAndFeel (&editorLook);
    nameEditor->setFont (presetScreen::font (14.0f));
    nameEditor->setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff121212));
    nameEditor->setColour (juce::TextEditor::highlightColourId, juce::Colour (0xffeee4e6));
    nameEditor->setColour (juce::CaretComponent::caretColourId, juce::Colour (0xff60b74d));
    nameEditor->addListener (this);
    nameEditor->setBounds (264, 300, 150, 24);

    okButton = makeDialogButton (*this, *this, "OK", { 232, 352, 71, 24 }, dialogButtonLook, true);
    cancelButton = makeDialogButton (*this, *this, "Cancel", { 376, 352, 71, 24 }, dialogButtonLook, false);

    setSize (600, 400);
}

presetSave::~presetSave()
{
    clearLooks (*this);
    nameEditor = nullptr;
    okButton = nullptr;
    cancelButton = nullptr;
}

void presetSave::paint (juce::Graphics& g)
{
    paintDialog (g, saveFailed ? "Not saved" : "Save", { 0, 230, 675, 52 });
}

void presetSave::resized() {}

void presetSave::buttonClicked (juce::Button* button)
{
    if (button == okButton.get())
        save();
    else if (button == cancelButton.get())
        close();
}

void presetSave::textEditorReturnKeyPressed (juce::TextEditor&) { save(); }

// The name is taken as typed, empty or not.
void presetSave::save()
{
    // A failed save returns before close(), so slot and the typed name survive for another try.
    if (! processor.savePreset (slot, nameEditor->getText()))
    {
        saveFailed = true;
        repaint();
        return;
    }

    // The names are reread before the flag goes up, so code that reacts to the flag finds the new
    // list. close() comes last because it clears slot.
    processor.refreshPresetNames();
    processor.presetNamesChanged = true;
    close();
}

// Success and Cancel both end here. Clearing saveFailed brings the plain title back for the next
// use.
void presetSave::close()
{
    slot = 0;
    saveFailed = false;
    setVisible (false);
}

presetRestore::presetRestore (VorlAudioProcessor& p) : processor (p)
{
    okButton = makeDialogButton (*this, *this, "OK", { 232, 332, 71, 24 }, dialogButtonLook, true);
    cancelButton = makeDialogButton (*this, *this, "Cancel", { 376, 332, 71, 24 }, dialogButtonLook, false);
}

presetRestore::~presetRestore()
{
    clearLooks (*this);
    okButton = nullptr;
    cancelButton = nullptr;
}

void presetRestore::paint (juce::Graphics& g)
{
    paintDialog (g, restoreFailed ? "Not restored" : "Restore", { 0, 252, 675, 52 });
}

void presetRestore::resized() {}

void presetRestore::buttonClicked (juce::Button* button)
{
    if (button == okButton.get())
    {
        // The slot is still set when a failed restore returns from here, so OK repeats the same
        // request.
        if (! processor.restoreFactoryPreset (slot))
        {
            restoreFailed = true;
            repaint();
            return;
        }

        processor.refreshPresetNames();
        processor.presetNamesChanged = true;
        close();
    }
    else if (button == cancelButton.get())
    {
        close();
    }
}

void presetRestore::close()
{
    slot = 0;
    restoreFailed = false;
    setVisible (false);
}
