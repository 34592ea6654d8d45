#pragma once

#include "VorlAudioProcessor.h"
#include "effectPanel.h"
#include "panelSliderLooks.h"

// The EQ panel: the seven filters' seventeen sliders.
class Emodule : public effectPanel
{
public:
    explicit Emodule (VorlAudioProcessor&);
    ~Emodule() override;

    void paint (juce::Graphics&) override;

    static constexpr size_t numSliders = 17;

    std::array<juce::Slider, numSliders> sliders;
    std::array<std::unique_ptr<Attachment>, numSliders> attachments;
    juce::Image background;
    myLookAndFeelSlider sliderLookAndFeel;
    VorlAudioProcessor& processor;
};
