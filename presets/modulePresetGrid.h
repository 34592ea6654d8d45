#pragma once

#include "VorlAudioProcessor.h"
#include "buttonLooks.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

// A grid button that stands for one preset slot.
class IndexButton : public juce::TextButton
{
public:
    int index = 0;
};

// A 675 x 675 overlay with a button for each of the slots 1 to 75: a click
// applies that slot's part for one module (a random slot's button applies
// a randomly drawn slot) and leaves the grid open; the close button or a
// double-click hides it. The four grids differ only in their module load.
class modulePresetGrid : public juce::Component, public juce::Button::Listener
{
public:
    using moduleLoad = void (VorlAudioProcessor::*) (int);

    modulePresetGrid (VorlAudioProcessor&, moduleLoad);
    ~modulePresetGrid() override;

    // Texts from the processor's preset names, empty past the list's end.
    void updatePresetButtonTexts();

    void mouseDoubleClick (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;

    // The slot that a random slot's draw r (0 to 73) loads: never 25, 50 or 75.
    static int slotForDraw (int r);
    static int pickRandomSlot();

    std::array<IndexButton, 75> presetButtons;
    juce::Image background;
    juce::ImageButton closeButton { {} };

private:
    VorlAudioProcessor& processor;
    myLookAndFeelSmallB2 buttonLookAndFeel;
    const moduleLoad load;
};

class preseteqMain : public modulePresetGrid
{
public:
    explicit preseteqMain (VorlAudioProcessor& p) : modulePresetGrid (p, &VorlAudioProcessor::loadEqModulePreset) {}
};

class presetdistMain : public modulePresetGrid
{
public:
    explicit presetdistMain (VorlAudioProcessor& p)
        : modulePresetGrid (p, &VorlAudioProcessor::loadSaturationModulePreset) {}
};

class presetchorusMain : public modulePresetGrid
{
public:
    explicit presetchorusMain (VorlAudioProcessor& p)
        : modulePresetGrid (p, &VorlAudioProcessor::loadChorusModulePreset) {}
};

class presetverbMain : public modulePresetGrid
{
public:
    explicit presetverbMain (VorlAudioProcessor& p)
        : modulePresetGrid (p, &VorlAudioProcessor::loadReverbModulePreset) {}
};
