#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <string>
#include <vector>

// The programmes a loudness match is measured on: pink noise and excerpts of
// three freely licensed songs of different styles from Debian's game music
// packages (tools/install-deps.sh installs them; sox decodes them).
namespace loudnessProgrammes
{
    struct programme
    {
        std::string name;
        std::vector<std::vector<float>> channels; // stereo
    };

    // Pink noise in the audio band at -18 dBFS RMS, independent in the two
    // channels.
    programme pinkNoise (double sampleRate, double seconds);

    // An excerpt of each song at the sample rate; a song that cannot be
    // decoded comes back without channels.
    std::vector<programme> songs (double sampleRate, double seconds);

    // What the processor makes of the programme, run through it in blocks.
    // The processor must be prepared for stereo and for blocks of `blockSize`.
    std::vector<std::vector<float>> process (juce::AudioProcessor& processor, const programme& input, int blockSize);

    // The change in integrated loudness, in LU, from the input to the output,
    // both measured after the first `settleSeconds` (while reverb and delay
    // tails build up).
    double loudnessChange (const std::vector<std::vector<float>>& input, const std::vector<std::vector<float>>& output,
                           double sampleRate, double settleSeconds);
}
