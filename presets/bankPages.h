#pragma once

#include "VorlAudioProcessor.h"
#include "buttonLooks.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

// A bank page's slot button. Pulled off itself while pressed, it starts a
// drag of its slot in the bank viewer. It keeps its pressed state during
// the drag, so a release over it (also after coming back) loads the slot
// and a release anywhere else does not.
class DraggableButton : public juce::TextButton
{
public:
    DraggableButton();

    void mouseDrag (const juce::MouseEvent&) override;

    int slotIndex = 0;
};

// One page of the bank viewer: 24 slot buttons for the slots base + 1 to
// base + 24 and a random button for slot base + 25. A page paints nothing;
// the bank viewer behind it draws the background.
class bankPage : public juce::Component, public juce::Button::Listener
{
public:
    using randomiser = void (VorlAudioProcessor::*)();

    bankPage (VorlAudioProcessor&, int base, randomiser);
    ~bankPage() override;

    void updatePresetButtonTexts();

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;

    std::array<DraggableButton, 24> slotButtons;
    juce::TextButton randomButton;

private:
    VorlAudioProcessor& processor;
    myLookAndFeelB slotButtonLook;
    const int base;
    const randomiser randomise;
};

class presetMain : public bankPage
{
public:
    explicit presetMain (VorlAudioProcessor& p) : bankPage (p, 0, &VorlAudioProcessor::randomizeFromBank1) {}
};

class presetTwo : public bankPage
{
public:
    explicit presetTwo (VorlAudioProcessor& p) : bankPage (p, 25, &VorlAudioProcessor::randomizeFromBank2) {}
};

class presetThree : public bankPage
{
public:
    explicit presetThree (VorlAudioProcessor& p) : bankPage (p, 50, &VorlAudioProcessor::randomizeFromBank3) {}
};
