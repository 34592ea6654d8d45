#pragma once

#include "effectPanel.h"

// The EQ panel: the seven filters' seventeen sliders.
class Emodule : public sliderPanel<17>
{
public:
    explicit Emodule (VorlAudioProcessor&);

    void paint (juce::Graphics&) override;
};
