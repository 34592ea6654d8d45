#pragma once

#include "Cmodule.h"
#include "Dmodule.h"
#include "Emodule.h"
#include "VorlAudioProcessor.h"
#include "Vmodule.h"
#include "bankViewer.h"
#include "buttonLooks.h"
#include "knobLooks.h"
#include "modulePresetGrid.h"
#include "settingsFile.h"
#include "vintageFire.h"

#include <juce_opengl/juce_opengl.h>

#include <array>
#include <atomic>
#include <memory>
#include <tuple>

// The plug-in window: image knobs and buttons over an animated picture that
// an OpenGL context draws behind them. The window paints nothing itself.
// An overlay (effect panel, preset grid, bank viewer) joins it with its
// member, its step in the constructor and its row in buttonClicked.
class VorlAudioProcessorEditor : public juce::AudioProcessorEditor,
                                 public juce::Timer,
                                 public juce::Button::Listener,
                                 public juce::Slider::Listener,
                                 public juce::ComboBox::Listener,
                                 public juce::OpenGLRenderer
{
public:
    explicit VorlAudioProcessorEditor (VorlAudioProcessor&);
    ~VorlAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    void timerCallback() override;

    void buttonClicked (juce::Button*) override;

    void sliderValueChanged (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;

    void comboBoxChanged (juce::ComboBox*) override;

    void newOpenGLContextCreated() override;
    void renderOpenGL() override;
    void openGLContextClosing() override;

private:
    // A knob's place in the window, in the order of its read-out number.
    struct knobRow
    {
        juce::Slider& knob;
        const char* parameterId;
        juce::Rectangle<int> bounds;
        juce::LookAndFeel& look;
        int readout;
    };
    std::array<knobRow, 11> knobRows();

    // modulePresetNameButtons and panelButtons, in this order.
    enum moduleName { eqName, distName, chorusName, verbName };

    // The label writes of the timer.
    void writeReadout();
    juce::String presetNameLine() const;
    void writePresetNameLine();
    void writeLabels();
    void imageToggles();

    // The actions.
    void stepWholePreset (int direction);
    void stepModulePreset (std::atomic<int>& index, juce::TextButton& nameButton, int direction,
                           void (VorlAudioProcessor::*load) (int));
    void switchTempoSync (std::atomic<bool>& sync, const juce::Slider& knob, divisionText& text,
                          const juce::StringArray& list);

    // Asks for a rendering when what the picture shows has changed.
    void renderIfThePictureChanged();

    juce::OpenGLContext openGLContext;

    std::atomic<int> readoutIndex { 0 };
    std::atomic<bool> showReadout { false };
    std::atomic<bool> refreshLabels { false };

    juce::Image backgroundRed;
    juce::Image backgroundOff;
    std::array<juce::Image, 20> animationImages;

    // What a layer draws: the part of its picture that is not transparent,
    // cut once, and where that part lies in the picture.
    struct visiblePart
    {
        juce::Image image;
        juce::Point<int> origin;
    };
    static juce::Rectangle<int> visibleArea (const juce::Image&);
    std::array<visiblePart, 20> animationParts;

    vintageFire vintagePanel;

    int liquidCounter = 0;
    std::atomic<int> liquidFrame { 0 };
    int bottleCounter = 0;
    std::atomic<int> bottleFrame { 0 };
    int streamCounter = 0;
    std::atomic<int> streamFrame { 0 };

    juce::Slider sauceKnob, eqOverallKnob, distOverallKnob, chorusOverallKnob, verbOverallKnob, delayTimeKnob,
        delayFeedbackKnob, delayOverallKnob, sizeKnob, highShelfKnob, speedKnob;

    Emodule eqPanel;
    Dmodule saturationPanel;
    Cmodule chorusPanel;
    Vmodule reverbPanel;

    preseteqMain eqGrid;
    presetdistMain distGrid;
    presetchorusMain chorusGrid;
    presetverbMain verbGrid;

    juce::ImageButton presetPrevButton, presetNextButton, eqPrevButton, distPrevButton, chorusPrevButton,
        verbPrevButton, eqNextButton, distNextButton, chorusNextButton, verbNextButton;

    juce::TextButton presetManagerButton;

    settingsFile uiSettings { "Vorl/Settings.xml" };

    bankViewer bankPanel;

    std::array<juce::TextButton, 4> modulePresetNameButtons;

    std::array<std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment>, 11> knobAttachments;
    std::array<std::unique_ptr<juce::ImageButton>, 4> panelButtons;
    std::unique_ptr<juce::ImageButton> speedSyncButton, delaySyncButton, vintageButton;

    VorlAudioProcessor& processor;

    // "Rev Ozidu" as the parameter state holds it, for the render thread.
    const std::atomic<float>& sauceValue;

    // What the last requested rendering showed (message thread).
    struct pictureState
    {
        bool visualiser;
        int liquid, bottle, stream, level;

        auto tied() const { return std::tie (visualiser, liquid, bottle, stream, level); }
    };
    pictureState lastPicture {};

    myLookAndFeelV1 v1Look;
    myLookAndFeelSmall smallLook;
    myLookAndFeelMedium mediumLook;
    myLookAndFeelButton buttonLook;
    myLookAndFeelSmallB smallBLook;
    myLookAndFeelTime timeLook;
    myLookAndFeelFeedback feedbackLook;
    myLookAndFeelSize sizeLook;
    myLookAndFeelHS hsLook;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VorlAudioProcessorEditor)
};
