#pragma once

#include "VorlAudioProcessor.h"
#include "buttonLooks.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// Overlays of the bank viewer that finish a drop on SAVE or RESTORE. Each
// covers the whole viewer while it shows. When the slot could not be
// stored, the title says so and the dialog stays open until Cancel; OK
// tries again.

// Asks for a name and stores the current sound in the slot under it.
class presetSave : public juce::Component, public juce::Button::Listener, public juce::TextEditor::Listener
{
public:
    explicit presetSave (VorlAudioProcessor&);
    ~presetSave() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;
    void textEditorReturnKeyPressed (juce::TextEditor&) override;

    // The slot to save into; 0 while the dialog is idle.
    int slot = 0;
    VorlAudioProcessor& processor;
    std::unique_ptr<juce::TextEditor> nameEditor;
    std::unique_ptr<juce::TextButton> okButton;
    std::unique_ptr<juce::TextButton> cancelButton;
    bool saveFailed = false;

private:
    void save();
    void close();

    MyFeel editorLook;
    myLookAndFeelBB dialogButtonLook;
};

// Asks whether to return the slot to its factory content.
class presetRestore : public juce::Component, public juce::Button::Listener
{
public:
    explicit presetRestore (VorlAudioProcessor&);
    ~presetRestore() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;

    // The slot to restore; 0 while the dialog is idle.
    int slot = 0;
    VorlAudioProcessor& processor;
    std::unique_ptr<juce::TextButton> okButton;
    std::unique_ptr<juce::TextButton> cancelButton;
    bool restoreFailed = false;

private:
    void close();

    myLookAndFeelBB dialogButtonLook;
};
