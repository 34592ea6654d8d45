#pragma once

#include "BinaryData.h"
#include "ProcessorHarness.h"

#include <chrono>
#include <thread>

// The impulse files of the vintage styles, and a wait for the engines to
// run a style's pair.
struct impulseFile
{
    const void* data;
    int size;
};

// Impulses A and B of styles 1 to 7.
inline const impulseFile styleImpulses[7][2] = {
    { { BinaryData::one_wav, BinaryData::one_wavSize }, { BinaryData::dis_wav, BinaryData::dis_wavSize } },
    { { BinaryData::two_wav, BinaryData::two_wavSize }, { BinaryData::cn_wav, BinaryData::cn_wavSize } },
    { { BinaryData::three_wav, BinaryData::three_wavSize }, { BinaryData::sen_wav, BinaryData::sen_wavSize } },
    { { BinaryData::four_wav, BinaryData::four_wavSize }, { BinaryData::dc_wav, BinaryData::dc_wavSize } },
    { { BinaryData::five_wav, BinaryData::five_wavSize }, { BinaryData::dis_wav, BinaryData::dis_wavSize } },
    { { BinaryData::six_wav, BinaryData::six_wavSize }, { BinaryData::sen_wav, BinaryData::sen_wavSize } },
    { { BinaryData::seven_wav, BinaryData::seven_wavSize }, { BinaryData::cn_wav, BinaryData::cn_wavSize } },
};

// The length of an impulse once the engine has resampled it to the processing rate.
inline int loadedLength (const impulseFile& file, double sampleRate)
{
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatReader> reader (
        wav.createReaderFor (new juce::MemoryInputStream (file.data, (size_t) file.size, false), true));
    return juce::roundToInt (juce::jmax (1.0, (double) reader->lengthInSamples / (reader->sampleRate / sampleRate)));
}

inline bool holdsStyle (const VorlAudioProcessor& p, int style, double sampleRate)
{
    const auto& pair = styleImpulses[style - 1];
    return p.convolutionA.getCurrentIRSize() == loadedLength (pair[0], sampleRate)
        && p.convolutionB.getCurrentIRSize() == loadedLength (pair[1], sampleRate);
}

// Runs silent blocks until both engines run the style's impulses and the
// engines' cross-fade from the previous impulses is over.
inline ::testing::AssertionResult awaitStyle (ProcessorHarness& h, int style)
{
    for (int attempt = 0; attempt < 500; ++attempt)
    {
        h.processSilence (h.block);
        if (holdsStyle (h.processor, style, h.rate))
        {
            // A style that shares an impulse with the last one looks loaded
            // before that engine's reload is in: give it time to arrive.
            for (int wait = 0; wait < 20; ++wait)
            {
                h.processSilence (h.block);
                std::this_thread::sleep_for (std::chrono::milliseconds (5));
            }
            h.processSilence (h.samples (0.1));
            return ::testing::AssertionSuccess();
        }
        std::this_thread::sleep_for (std::chrono::milliseconds (2));
    }

    return ::testing::AssertionFailure()
           << "style " << style << " never loaded: engine sizes " << h.processor.convolutionA.getCurrentIRSize()
           << " and " << h.processor.convolutionB.getCurrentIRSize();
}
