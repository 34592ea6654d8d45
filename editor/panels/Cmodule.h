#pragma once

#include "bpmViewer.h"
#include "effectPanel.h"

// The chorus panel: eleven sliders, and for each LFO a toggle that locks it
// to the host tempo and a read-out of the division it then follows.
class Cmodule : public sliderPanel<11>
{
public:
    explicit Cmodule (VorlAudioProcessor&);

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

    static constexpr size_t numLfos = 3;
    // Position of LFO 1's rate slider; LFO 2's and 3's follow it.
    static constexpr size_t firstRateSlider = 3;

    std::array<juce::ImageButton, numLfos> lfoSyncButtons;
    std::array<bpmViewer, numLfos> lfoDivisionViewers;

private:
    std::atomic<bool>& syncFlag (size_t lfo);
    void showDivision (size_t lfo);
    void setSyncImage (size_t lfo, bool locked);
};
