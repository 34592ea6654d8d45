#pragma once

#include "VorlAudioProcessor.h"
#include "bankPages.h"
#include "buttonLooks.h"
#include "dropTargets.h"
#include "presetDialogs.h"
#include "settingsFile.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The preset manager: three bank pages of 25 slots, one shown at a time,
// tabs that choose the page, the GRAPHICS switch and a close button. It
// is the drag container of the pages' slot buttons: while one is dragged
// the SAVE and RESTORE cards show in a white band, and a drop on one of
// them opens the save or the restore dialog for that slot. The tab and
// the switch go to the processor and the settings file.
class bankViewer : public juce::Component, public juce::Button::Listener, public juce::DragAndDropContainer
{
public:
    bankViewer (VorlAudioProcessor&, settingsFile*);
    ~bankViewer() override;

    // Shows page n (1 to 3) and hides the others; any other n changes nothing.
    void showPage (int n);

    // Shows the drop band and cards while a drag runs, hides them otherwise.
    void updateDropTargets();

    void mouseDoubleClick (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;
    void dragOperationStarted (const juce::DragAndDropTarget::SourceDetails&) override;
    void dragOperationEnded (const juce::DragAndDropTarget::SourceDetails&) override;

    std::unique_ptr<juce::TextButton> tabButton1, tabButton2, tabButton3;
    presetMain page1;
    presetTwo page2;
    presetThree page3;
    juce::Image dragIcon;
    juce::TextButton graphicsButton;
    juce::Image graphicsOnImage;
    juce::Image graphicsOffImage;
    juce::ImageButton closeButton { {} };
    juce::Image background;
    saveDrop saveTarget;
    deleteDrop restoreTarget;
    presetSave saveDialog;
    presetRestore restoreDialog;
    white dropBand;

private:
    VorlAudioProcessor& processor;
    settingsFile* settings;
    myLookAndFeelClear clearLookAndFeel;
};
