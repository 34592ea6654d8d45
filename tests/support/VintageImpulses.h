#pragma once

#include "ProcessorHarness.h"

#include <chrono>
#include <thread>

// The impulse files of the vintage styles, and a wait for the engines to
// run a style's pair.
struct impulseFile
{
    int frames;
    double sampleRate;
};

inline constexpr impulseFile one { 1668, 96000 }, two { 10048, 96000 }, three { 19200, 96000 },
    four { 3008, 96000 }, five { 12656, 96000 }, six { 162, 96000 }, seven { 11584, 96000 },
    dis { 58, 48000 }, cn { 35221, 48000 }, sen { 16389, 44100 }, dc { 47060, 96000 };

// Impulses A and B of styles 1 to 7.
inline constexpr impulseFile styleImpulses[7][2] = {
    { one, dis }, { two, cn }, { three, sen }, { four, dc }, { five, dis }, { six, sen }, { seven, cn },
};

// The length of an impulse once the engine has resampled it to the processing rate.
inline int loadedLength (const impulseFile& file, double sampleRate)
{
    return juce::roundToInt (juce::jmax (1.0, file.frames / (file.sampleRate / sampleRate)));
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
