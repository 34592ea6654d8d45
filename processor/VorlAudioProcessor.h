#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

#include "biquadFilter.h"
#include "divisionText.h"
#include "plateReverb.h"
#include "saturator.h"
#include "simpleDelay.h"
#include "vorlParameters.h"
#include "wavetableLfo.h"

#include <array>
#include <atomic>
#include <optional>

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

    void resetDspState();
    void resetEqFilters();

    // Period in ms of a note division at the host tempo, or its rate in Hz;
    // 0 for an index outside both lists.
    float getDivisionTime (int index, bool asRate) const;
    // The division that a knob value picks from a list of listSize entries.
    static int divisionForKnob (float value, float knobMaximum, int listSize);

    void loadVintageImpulseA (int style);
    void loadVintageImpulseB (int style);

    // Stores the current settings under `name` in a slot of the user bank
    // and writes the bank file. False when nothing was stored: the bank
    // lacks the slot or the file could not be written; then the bank, its
    // file and the preset indices are as they were.
    bool savePreset (int slot, juce::String name);
    // Returns a slot to its factory content under its factory name: a
    // factory load, then a save. False when either bank lacks the slot
    // (nothing changes) or the file could not be written (the sound is the
    // factory one, the bank as it was).
    bool restoreFactoryPreset (int slot);
    void refreshPresetNames();

    void loadPreset (int slot);
    void loadFactoryPreset (int slot);
    void loadEqModulePreset (int slot);
    void loadSaturationModulePreset (int slot);
    void loadChorusModulePreset (int slot);
    void loadReverbModulePreset (int slot);
    void randomizeFromBank1();
    void randomizeFromBank2();
    void randomizeFromBank3();

    juce::XmlElement userPresets { "PRESETS" };
    juce::File userPresetFile;
    juce::File factoryPresetFile;
    juce::XmlElement factoryPresets { "PRESETS" };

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

    bool presetNamesChanged = false;

    std::atomic<float> hostBpm { 120.0f };

    juce::String currentPresetName { "USER" };
    juce::StringArray presetNames;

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

    std::array<std::atomic<float>, 8> vintageGainDb {};

    std::atomic<bool> resumePending { false };

    biquadFilter eqHighPass[2], eqLowShelf[2], eqPeak1[2], eqPeak2[2], eqPeak3[2],
        eqHighShelf[2], eqLowPass[2];
    saturator saturators[2];
    simpleDelay chorusDelayL, chorusDelayR;
    wavetableLfo chorusLfo1, chorusLfo2, chorusLfo3;
    biquadFilter chorusFilter[2];
    plateReverb reverb;
    biquadFilter shelfBoost[2], shelfCut[2];
    wavetableLfo speedLfo;
    simpleDelay delayL, delayR;
    juce::dsp::Convolution convolutionA, convolutionB;
    juce::dsp::ProcessSpec processSpec {};
    juce::AudioBuffer<float> vintageBuffer;

private:
    // Creates missing bank files from the embedded bank, then reads both.
    void createAndReadPresetFiles();

    // Sets every parameter (subset null) or those of a module's subset from a
    // preset element, notifying the host.
    void applyValues (const juce::XmlElement& preset, const char* const* subset, int subsetSize);
    // A module's part of a load: its index, the change flag and its values.
    void applyModule (const juce::XmlElement& preset, int slot, std::atomic<int>& moduleIndex,
                      const char* const* subset, int subsetSize);
    void readCurveTypes (const juce::XmlElement& preset);
    void setAllPresetIndices (int slot);
    // A full load's frame: suspend, find the slot, read its extra settings,
    // apply it (or the random mix for a random slot), reset and resume.
    template <typename Extras>
    void loadFullPreset (const juce::XmlElement& bank, int slot, Extras&& readExtras);
    template <typename Steps>
    void loadModulePreset (int slot, Steps&& steps);
    // The random mix without its own suspension, as a full load runs it.
    void randomMix (int randomSlot, int firstSource);
    void randomizeFromBank (int randomSlot, int firstSource);

    // Chain values derived once per block.
    struct blockSettings
    {
        float e, d, c, vm, hm, S, depth, cosA, sinA;
        float rate1, rate2, rate3, delayMs, speedRate;
        double G;
        bool vintage, filterChorus;
        int wave1, wave2, wave3, blockLength;
    };

    // The inputs of a filter pair's last design: a block whose inputs equal
    // them keeps the pair's coefficients.
    struct filterDesign
    {
        enum class shapeType { highPass, lowPass, lowShelf, highShelf, peak };

        shapeType shape;
        double sampleRate, frequency, q;
        float gain;

        bool operator== (const filterDesign& other) const
        {
            return shape == other.shape && sampleRate == other.sampleRate && frequency == other.frequency
                   && q == other.q && gain == other.gain;
        }
    };

    enum designIndex { dEqHighPass, dEqLowShelf, dEqPeak1, dEqPeak2, dEqPeak3, dEqHighShelf, dEqLowPass,
                       dChorus, dShelfBoost, dShelfCut, numDesigns };

    // Designs the pair unless its last design had the same inputs.
    void designPair (biquadFilter (&pair)[2], designIndex index, const filterDesign& design);

    blockSettings setUpBlock (int blockLength);
    float syncedValue (std::atomic<bool>& sync, const std::atomic<float>& knob, float knobMaximum,
                       const juce::StringArray& list, divisionText& text, bool asRate);
    void processSection (juce::AudioBuffer<float>& buffer, int start, int length,
                         bool monoInput, const blockSettings& settings);

    // JUCE's atomics behind the parameters, resolved once so the audio
    // thread never looks a parameter up by its ID.
    std::array<std::atomic<float>*, numVorlParameters> rawValues {};

    // The two channels of the chain between its modules, a run of samples at a
    // time, the chorus's (filtered) input and the oscillators' values for the
    // chorus and the moving shelf.
    static constexpr int chainRun = 256;
    struct alignas (16) frame
    {
        double left, right;
    };
    std::array<frame, chainRun> chainFrames {};
    std::array<frame, chainRun> chorusInput {};
    std::array<float, chainRun> chorusModulation {}, shelfModulation {};

    // Empty until a pair's first design and again after prepareToPlay.
    std::array<std::optional<filterDesign>, numDesigns> lastDesigns {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VorlAudioProcessor)
};
