#pragma once

#include "VorlAudioProcessor.h"
#include "effectPanel.h"
#include "panelSliderLooks.h"

// The plate reverb's panel: one slider per reverb parameter.
class Vmodule : public effectPanel
{
public:
    explicit Vmodule (VorlAudioProcessor&);
    ~Vmodule() override;

    void paint (juce::Graphics&) override;

    static constexpr size_t numSliders = 7;

    std::array<juce::Slider, numSliders> sliders;
    std::array<std::unique_ptr<Attachment>, numSliders> attachments;
    juce::Image background;
    myLookAndFeelSlider sliderLookAndFeel;
    VorlAudioProcessor& processor;
};
