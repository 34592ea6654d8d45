#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Prepares a processor as a host does: the rate and block size first, so
// that the filters are designed for the rate that prepareToPlay is given.
inline void prepareAsHost (juce::AudioProcessor& processor, double sampleRate, int blockSize)
{
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
}
