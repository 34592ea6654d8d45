#pragma once

#include "effectPanel.h"

// The plate reverb's panel: one slider per reverb parameter.
class Vmodule : public sliderPanel<7>
{
public:
    explicit Vmodule (VorlAudioProcessor&);

    void paint (juce::Graphics&) override;
};
