#pragma once

#include "VorlAudioProcessor.h"
#include "bpmViewer.h"
#include "effectPanel.h"
#include "panelSliderLooks.h"

// The chorus panel: eleven sliders, and for each LFO a toggle that locks it
// to the host tempo and a read-out of the division it then follows.
class Cmodule : public effectPanel
{
public:
    explicit Cmodule (VorlAudioProcessor&);
    ~Cmodule() override;

    void paint (juce::Graphics&) override;
    void buttonClicked (juce::Button*) override;
    void sliderValueChanged (juce::Slider*) override;

    // The read-outs' texts from the processor's division names; a read-out
    // repaints only when its text changes. Called on every editor tick
    // while the panel shows.
    void updateBpmViewers();
    // Toggles, read-out visibility and texts from the processor; called
    // each time the panel is shown.
    void updateToggleImages();

    static constexpr size_t numSliders = 11;
    static constexpr size_t numLfos = 3;
    // Position of LFO 1's rate slider; LFO 2's and 3's follow it.
    static constexpr size_t firstRateSlider = 3;

    std::array<juce::Slider, numSliders> sliders;
    std::array<juce::ImageButton, numLfos> lfoSyncButtons;
    std::array<bpmViewer, numLfos> lfoDivisionViewers;
    std::array<std::unique_ptr<Attachment>, numSliders> attachments;
    juce::Image background;
    myLookAndFeelSlider sliderLookAndFeel;
    VorlAudioProcessor& processor;

private:
    std::atomic<bool>& syncFlag (size_t lfo);
    void showDivision (size_t lfo);
    void setSyncImage (size_t lfo, bool locked);
};
