#pragma once

#include "HostPreparation.h"
#include "VorlAudioProcessor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// Passes when both signals hold the same samples; otherwise names the first
// sample that differs.
inline ::testing::AssertionResult sameSamples (const std::vector<float>& actual, const std::vector<float>& expected)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " samples, expected " << expected.size();

    for (size_t i = 0; i < actual.size(); ++i)
        if (actual[i] != expected[i])
            return ::testing::AssertionFailure() << "sample " << i << " is " << actual[i] << ", expected " << expected[i];

    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult sameSamples (const std::vector<std::vector<float>>& actual,
                                               const std::vector<std::vector<float>>& expected)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " channels, expected " << expected.size();

    for (size_t channel = 0; channel < actual.size(); ++channel)
        if (auto result = sameSamples (actual[channel], expected[channel]); ! result)
            return result << " in channel " << channel;

    return ::testing::AssertionSuccess();
}

// A processor prepared the way a host prepares it, with helpers to set
// parameters in real units and to run signals through it in blocks.
class ProcessorHarness
{
public:
    ProcessorHarness (double sampleRate, int blockSize,
                      const juce::AudioChannelSet& input = juce::AudioChannelSet::stereo(),
                      const juce::AudioChannelSet& output = juce::AudioChannelSet::stereo())
        : rate (sampleRate), block (blockSize)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (input);
        layout.outputBuses.add (output);
        processor.setBusesLayout (layout);
    }

    // Sets a parameter through its host interface; the value is in the
    // parameter's own units and snaps to its 0.01 steps.
    void set (const char* id, float value)
    {
        auto* parameter = processor.parameters.getParameter (id);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }

    float value (const char* id) const { return processor.parameters.getRawParameterValue (id)->load(); }

    void prepare()
    {
        prepareAsHost (processor, rate, block);
    }

    // Runs the channels through in blocks of the prepared size, in place.
    void process (std::vector<std::vector<float>>& channels)
    {
        const int length = (int) channels.front().size();
        juce::MidiBuffer midi;

        for (int start = 0; start < length; start += block)
        {
            const int count = juce::jmin (block, length - start);
            std::vector<float*> pointers;
            for (auto& channel : channels)
                pointers.push_back (channel.data() + start);

            juce::AudioBuffer<float> buffer (pointers.data(), (int) pointers.size(), count);
            processor.processBlock (buffer, midi);
        }
    }

    // Silence through every channel of the buffers the layout takes.
    void processSilence (int length)
    {
        const int channels = juce::jmax (processor.getTotalNumInputChannels(), processor.getTotalNumOutputChannels());
        std::vector<std::vector<float>> buffers ((size_t) channels, std::vector<float> ((size_t) length));
        process (buffers);
    }

    std::vector<float> processMono (std::vector<float> signal)
    {
        std::vector<std::vector<float>> channels { std::move (signal) };
        process (channels);
        return channels[0];
    }

    std::vector<std::vector<float>> processStereo (std::vector<float> left, std::vector<float> right)
    {
        std::vector<std::vector<float>> channels { std::move (left), std::move (right) };
        process (channels);
        return channels;
    }

    int samples (double seconds) const { return (int) std::lround (seconds * rate); }

    const double rate;
    const int block;
    VorlAudioProcessor processor;
};
