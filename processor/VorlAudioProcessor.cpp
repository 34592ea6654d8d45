#include "VorlAudioProcessor.h"

VorlAudioProcessor::VorlAudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      parameters (*this, nullptr, "PARAMETER", createParameterLayout())
{
    for (size_t i = 0; i < vorlParameters.size(); ++i)
        rawValues[i] = parameters.getRawParameterValue (vorlParameters[i].id);

    presetIndex = 0;
    eqPresetIndex = 0;
    distPresetIndex = 0;
    chorusPresetIndex = 0;
    verbPresetIndex = 0;
    presetChanged = false;
    posCurveType = 0;
    negCurveType = 0;
    pageLoaded = false;
    visualiserOn = true;
    delayBpmSync = false;
    speedBpmSync = false;
    lfo1BpmSync = false;
    lfo2BpmSync = false;
    lfo3BpmSync = false;
    delayDivisionName.restore ({});
    speedDivisionName.restore ({});

    delayDivisions.addArray ({ "1/32 TRIPLET", "1/32", "1/32 DOTTED", "1/16 TRIPLET", "1/16",
                               "1/16 DOTTED", "1/8 TRIPLET", "1/8", "1/8 DOTTED", "1/4 TRIPLET",
                               "1/4", "1/4 DOTTED", "1/2 TRIPLET", "1/2", "1/2 DOTTED" });
    lfoDivisions.addArray (delayDivisions);
    lfoDivisions.addArray ({ "Whole", "2 Whole", "4 Whole" });

    vintageIndex = 0;
    bankTab = 1;
    refreshGui = true;
}

VorlAudioProcessor::~VorlAudioProcessor() = default;

juce::AudioProcessorValueTreeState::ParameterLayout VorlAudioProcessor::createParameterLayout()
{
    std::vector<std::unique_ptr<juce::RangedAudioParameter>> list;

    for (const auto& p : vorlParameters)
        list.push_back (std::make_unique<juce::AudioParameterFloat> (
            p.id, p.name, juce::NormalisableRange<float> (p.minimum, p.maximum, 0.01f, 1.0f),
            p.defaultValue));

    return { list.begin(), list.end() };
}

void VorlAudioProcessor::updateParameterCache()
{
    const auto value = [this] (int index) { return rawValues[(size_t) index]->load(); };
    const auto whole = [&value] (int index) { return (int) value (index); };

    theSauce = value (pTheSauce);
    eqOverall = value (pEqOverall);
    distOverall = value (pDistOverall);
    chorusOverall = value (pChorusOverall);
    verbOverall = value (pVerbOverall);
    delayTime = value (pDelayTime);
    delayFeedback = value (pDelayFeedback);
    delayOverall = value (pDelayOverall);
    size = value (pSize);
    highShelf = value (pHighShelf);
    speed = value (pSpeed);
    eqHpf = value (pEqHpf);
    eqLfc = value (pEqLfc);
    eqLq = value (pEqLq);
    eqLg = value (pEqLg);
    eq1Fc = value (pEq1Fc);
    eq1Q = value (pEq1Q);
    eq1G = value (pEq1G);
    eq2Fc = value (pEq2Fc);
    eq2Q = value (pEq2Q);
    eq2G = value (pEq2G);
    eq3Fc = value (pEq3Fc);
    eq3Q = value (pEq3Q);
    eq3G = value (pEq3G);
    eqHfc = value (pEqHfc);
    eqHq = value (pEqHq);
    eqHg = value (pEqHg);
    eqLpf = value (pEqLpf);
    dPreGain = value (pDPreGain);
    dPosPre = value (pDPosPre);
    dNegPre = value (pDNegPre);
    dPosPost = value (pDPosPost);
    dNegPost = value (pDNegPost);
    dPreFilterGain = value (pDPreFilterGain);
    dPostCutoff = value (pDPostCutoff);
    dTubeQ = value (pDTubeQ);
    dChar = value (pDChar);
    cDelay = value (pCDelay);
    cDepth = value (pCDepth);
    cStereo = value (pCStereo);
    cLfo1 = value (pCLfo1);
    cLfo2 = value (pCLfo2);
    cLfo3 = value (pCLfo3);
    cWave1 = whole (pCW1);
    cWave2 = whole (pCW2);
    cWave3 = whole (pCW3);
    cType = whole (pCType);
    cFc = value (pCFc);
    vPre = value (pVPre);
    vSize = value (pVSize);
    vDecay = value (pVDecay);
    vDensity = value (pVDensity);
    vDamp = value (pVDamp);
    vEarlyMix = value (pVEarlyMix);
    vBandpass = value (pVBandpass);
}

const juce::String VorlAudioProcessor::getName() const { return "Vorl"; }

void VorlAudioProcessor::prepareToPlay (double, int)
{
    updateParameterCache();
}

void VorlAudioProcessor::releaseResources() {}

void VorlAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    if (resumePending)
    {
        suspendProcessing (false);
        resumePending = false;
    }

    updateParameterCache();

    // A mono input feeding a stereo output leaves the second channel unfilled.
    if (getTotalNumInputChannels() == 1 && buffer.getNumChannels() == 2)
        buffer.copyFrom (1, 0, buffer, 0, 0, buffer.getNumSamples());
}

double VorlAudioProcessor::getTailLengthSeconds() const { return 0.0; }
bool VorlAudioProcessor::acceptsMidi() const { return false; }
bool VorlAudioProcessor::producesMidi() const { return false; }
bool VorlAudioProcessor::isMidiEffect() const { return false; }

juce::AudioProcessorEditor* VorlAudioProcessor::createEditor()
{
    return new juce::GenericAudioProcessorEditor (*this);
}

bool VorlAudioProcessor::hasEditor() const { return true; }
int VorlAudioProcessor::getNumPrograms() { return 1; }
int VorlAudioProcessor::getCurrentProgram() { return 0; }
void VorlAudioProcessor::setCurrentProgram (int) {}
const juce::String VorlAudioProcessor::getProgramName (int) { return {}; }
void VorlAudioProcessor::changeProgramName (int, const juce::String&) {}

void VorlAudioProcessor::getStateInformation (juce::MemoryBlock&) {}
void VorlAudioProcessor::setStateInformation (const void*, int) {}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new VorlAudioProcessor();
}
