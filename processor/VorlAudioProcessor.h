#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "divisionText.h"
#include "vorlParameters.h"

#include <array>
#include <atomic>

class VorlAudioProcessor : public juce::AudioProcessor
{
public:
    VorlAudioProcessor();
    ~VorlAudioProcessor() override;

    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override;
    using juce::AudioProcessor::processBlock;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int) override;
    const juce::String getProgramName (int) override;
    void changeProgramName (int, const juce::String&) override;
    void getStateInformation (juce::MemoryBlock&) override;
    void setStateInformation (const void*, int) override;

    juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();
    void updateParameterCache();

    std::atomic<bool> visualiserOn { true };

    juce::StringArray delayDivisions;
    juce::StringArray lfoDivisions;

    std::atomic<bool> delayBpmSync { false };
    std::atomic<bool> speedBpmSync { false };
    std::atomic<bool> lfo1BpmSync { false };
    std::atomic<bool> lfo2BpmSync { false };
    std::atomic<bool> lfo3BpmSync { false };

    bool refreshGui = true;

    divisionText delayDivisionName { delayDivisions };
    divisionText speedDivisionName { lfoDivisions };
    divisionText lfo1DivisionName { lfoDivisions };
    divisionText lfo2DivisionName { lfoDivisions };
    divisionText lfo3DivisionName { lfoDivisions };

    std::atomic<float> hostBpm { 120.0f };

    juce::String currentPresetName { "USER" };

    std::atomic<bool> presetChanged { false };
    std::atomic<int> presetIndex { 0 };
    std::atomic<int> eqPresetIndex { 0 };
    std::atomic<int> distPresetIndex { 0 };
    std::atomic<int> chorusPresetIndex { 0 };
    std::atomic<int> verbPresetIndex { 0 };

    // Parameter cache: the real values at the start of the current block.
    std::atomic<float> theSauce { 0.0f }, eqOverall { 0.0f }, distOverall { 0.0f },
        chorusOverall { 0.0f }, verbOverall { 0.0f }, delayTime { 0.0f },
        delayFeedback { 0.0f }, delayOverall { 0.0f }, size { 0.0f }, highShelf { 0.0f },
        speed { 0.0f }, eqHpf { 0.0f }, eqLfc { 0.0f }, eqLq { 0.0f }, eqLg { 0.0f },
        eq1Fc { 0.0f }, eq1Q { 0.0f }, eq1G { 0.0f }, eq2Fc { 0.0f }, eq2Q { 0.0f },
        eq2G { 0.0f }, eq3Fc { 0.0f }, eq3Q { 0.0f }, eq3G { 0.0f }, eqHfc { 0.0f },
        eqHq { 0.0f }, eqHg { 0.0f }, eqLpf { 0.0f };
    std::atomic<int> posCurveType { 0 }, negCurveType { 0 };
    std::atomic<float> dPreGain { 0.0f }, dPosPre { 0.0f }, dNegPre { 0.0f },
        dPosPost { 0.0f }, dNegPost { 0.0f }, dPreFilterGain { 0.0f },
        dPostCutoff { 0.0f }, dTubeQ { 0.0f }, dChar { 0.0f }, cDelay { 0.0f },
        cDepth { 0.0f }, cStereo { 0.0f }, cLfo1 { 0.0f }, cLfo2 { 0.0f }, cLfo3 { 0.0f };
    std::atomic<int> cWave1 { 0 }, cWave2 { 0 }, cWave3 { 0 }, cType { 0 };
    std::atomic<float> cFc { 0.0f }, vPre { 0.0f }, vSize { 0.0f }, vDecay { 0.0f },
        vDensity { 0.0f }, vDamp { 0.0f }, vEarlyMix { 0.0f }, vBandpass { 0.0f };

    std::atomic<int> bankTab { 1 };
    std::atomic<bool> pageLoaded { false };
    std::atomic<int> vintageIndex { 0 };

    juce::AudioProcessorValueTreeState parameters;

    std::atomic<bool> resumePending { false };

private:
    // JUCE's atomics behind the parameters, resolved once so the audio
    // thread never looks a parameter up by its ID.
    std::array<std::atomic<float>*, numVorlParameters> rawValues {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VorlAudioProcessor)
};
