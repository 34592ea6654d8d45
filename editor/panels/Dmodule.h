#pragma once

#include "buttonLooks.h"
#include "effectPanel.h"

// The saturation panel: seven saturator sliders and the two buttons that
// step the curve types of the positive and negative half-waves.
class Dmodule : public effectPanel
{
public:
    explicit Dmodule (VorlAudioProcessor&);
    ~Dmodule() override;

    void paint (juce::Graphics&) override;
    void buttonClicked (juce::Button*) override;

    static constexpr size_t numSliders = 7;

    std::array<juce::Slider, numSliders> sliders;
    juce::Image background;
    juce::StringArray curveTypeNames;
    std::unique_ptr<juce::TextButton> posCurveButton, negCurveButton;
    std::array<std::unique_ptr<Attachment>, numSliders> attachments;
    myLookAndFeelSliderHeat heatLookAndFeel;
    myLookAndFeelGhost ghostLookAndFeel;
    VorlAudioProcessor& processor;

private:
    std::unique_ptr<juce::TextButton> makeCurveButton (const std::atomic<int>& curveType, int y);
    void stepCurve (juce::TextButton&, std::atomic<int>& curveType);
};
