/*
 * Plays the part of a plug-in host around one processor: it sets the bus layout and play head,
 * prepares, and runs blocks under the callback lock. Tests change the tempo through the play head
 * and everything else through the setters. prepare must come before installVintageStyle, which
 * prepares again with the remembered rate and block size.
 */
#include "hostedProcessor.h"

#include "HostPreparation.h"
#include "TestSignals.h"
#include "everyModuleOn.h"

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
    // Only stereo has a stereo input and only mono a mono output, so monoToStereo ends up with one
    // channel in and two out.
    buses.inputBuses.add (busLayout == layout::stereo ? stereo : mono);
    buses.outputBuses.add (busLayout == layout::mono ? mono : stereo);
    vorl->setBusesLayout (buses);
    vorl->setPlayHead (&playHead);
}

void hostedProcessor::prepare (double sampleRate, int blockSize)
{
    preparedRate = sampleRate;
    preparedBlock = blockSize;
    prepareAsHost (*vorl, sampleRate, blockSize);
}

bool hostedProcessor::process (juce::AudioBuffer<float>& buffer)
{
    // Held across the suspension check and the block, so suspendProcessing, which takes the same
    // lock, cannot switch in between.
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

void hostedProcessor::setEveryModuleFull() { setEveryModuleOn (*vorl); }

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
    // Set before processing is allowed again, so the first block that runs already finds it.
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
        // Each channel gets its own seed, so the channels differ: seed 11 gives 11 and 12 for
        // stereo.
        const auto noise = testSignals::whiteNoise (buffer.getNumSamples(), 1.0, seed + (std::uint32_t) channel);
        buffer.copyFrom (channel, 0, noise.data(), buffer.getNumSamples());
    }
}
