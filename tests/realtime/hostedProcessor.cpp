#include "hostedProcessor.h"

#include "TestSignals.h"

juce::Optional<juce::AudioPlayHead::PositionInfo> tempoPlayHead::getPosition() const
{
    PositionInfo position;
    position.setBpm (bpm.load());
    position.setIsPlaying (true);
    return position;
}

hostedProcessor::hostedProcessor (layout busLayout)
{
    const auto mono = juce::AudioChannelSet::mono(), stereo = juce::AudioChannelSet::stereo();
    juce::AudioProcessor::BusesLayout buses;
    buses.inputBuses.add (busLayout == layout::stereo ? stereo : mono);
    buses.outputBuses.add (busLayout == layout::mono ? mono : stereo);
    vorl->setBusesLayout (buses);
    vorl->setPlayHead (&playHead);
}

void hostedProcessor::prepare (double sampleRate, int blockSize)
{
    preparedRate = sampleRate;
    preparedBlock = blockSize;
    vorl->setRateAndBufferSizeDetails (sampleRate, blockSize);
    vorl->prepareToPlay (sampleRate, blockSize);
}

bool hostedProcessor::process (juce::AudioBuffer<float>& buffer)
{
    const juce::ScopedLock lock (vorl->getCallbackLock());

    if (vorl->isSuspended())
    {
        buffer.clear();
        return false;
    }

    vorl->processBlock (buffer, midi);
    return true;
}

int hostedProcessor::bufferChannels() const
{
    return juce::jmax (vorl->getTotalNumInputChannels(), vorl->getTotalNumOutputChannels());
}

void hostedProcessor::setParameter (const char* id, float value)
{
    auto* parameter = vorl->parameters.getParameter (id);
    jassert (parameter != nullptr);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

void hostedProcessor::setEveryModuleFull()
{
    const std::pair<const char*, float> settings[] = {
        { "TheSauceID", 100.0f }, { "eqOverallID", 100.0f }, { "distOverallID", 100.0f },
        { "chorusOverallID", 100.0f }, { "verbOverallID", 100.0f }, { "delayOverallID", 100.0f },
        { "SpeedID", 100.0f }, { "delayTimeID", 350.0f }, { "delayFeedbackID", 60.0f },
        { "SizeID", 3.0f }, { "HighShelfID", 6000.0f },
        { "EQHPFID", 60.0f }, { "EQLGID", 6.0f }, { "EQLFCID", 200.0f }, { "EQ1GID", -6.0f },
        { "EQ2GID", 4.0f }, { "EQ3GID", 3.0f }, { "EQHGID", -3.0f }, { "EQHFCID", 8000.0f },
        { "EQLPFID", 16000.0f },
        { "DPREGAINID", 6.0f }, { "DPPREID", 12.0f }, { "DNPREID", 6.0f }, { "DPPOSTID", -6.0f },
        { "DNPOSTID", -3.0f }, { "DPREFGAINID", 3.0f }, { "DPOSTCUTOFFID", 12000.0f },
        { "DTUBEQID", 2.0f }, { "DCHARID", 4.0f },
        { "CDelayID", 12.0f }, { "CDepthID", 100.0f }, { "CSTEREOID", 1.0f }, { "CLFO1ID", 0.7f },
        { "CLFO2ID", 3.0f }, { "CLFO3ID", 9.0f }, { "CW1ID", 0.0f }, { "CW2ID", 1.0f },
        { "CW3ID", 2.0f }, { "CTYPEID", 1.0f }, { "CFCID", 300.0f },
        { "VPREID", 30.0f }, { "VSIZEID", 70.0f }, { "VDECAYID", 80.0f }, { "VDENSITYID", 60.0f },
        { "VDAMPID", 40.0f }, { "VEARLYMIXID", 50.0f }, { "VBANDPASSID", 60.0f },
    };

    for (const auto& [id, value] : settings)
        setParameter (id, value);

    vorl->posCurveType = 3;
    vorl->negCurveType = 2;
}

void hostedProcessor::setSync (bool on)
{
    for (auto* flag : { &vorl->delayBpmSync, &vorl->speedBpmSync, &vorl->lfo1BpmSync,
                        &vorl->lfo2BpmSync, &vorl->lfo3BpmSync })
        *flag = on;
}

void hostedProcessor::selectVintageStyle (int style)
{
    vorl->suspendProcessing (true);
    vorl->vintageIndex = style;
    vorl->loadVintageImpulseA (style);
    vorl->loadVintageImpulseB (style);
    vorl->resumePending = true;
    vorl->suspendProcessing (false);
}

void hostedProcessor::installVintageStyle (int style)
{
    selectVintageStyle (style);
    prepare (preparedRate, preparedBlock);
}

void fillWithNoise (juce::AudioBuffer<float>& buffer, std::uint32_t seed)
{
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
    {
        const auto noise = testSignals::whiteNoise (buffer.getNumSamples(), 1.0, seed + (std::uint32_t) channel);
        buffer.copyFrom (channel, 0, noise.data(), buffer.getNumSamples());
    }
}
