#pragma once

#include "VorlAudioProcessor.h"

#include <atomic>
#include <memory>

// A play head whose tempo another thread may change at any time.
class tempoPlayHead : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override;

    std::atomic<double> bpm { 120.0 };
};

// A processor driven the way a plug-in wrapper drives it: a bus layout, a
// sample rate and block size, a play head, and blocks processed under the
// callback lock that are replaced by silence while processing is suspended.
class hostedProcessor
{
public:
    enum class layout { stereo, mono, monoToStereo };

    explicit hostedProcessor (layout busLayout = layout::stereo);

    void prepare (double sampleRate, int blockSize);
    // Processes one block as the wrapper would, on the calling thread;
    // false when processing was suspended and the block silenced instead.
    bool process (juce::AudioBuffer<float>& buffer);
    // Channels of the buffers the wrapper hands to this layout.
    int bufferChannels() const;

    // Sets a parameter by its real (unnormalised) value, notifying the host.
    void setParameter (const char* id, float value);
    // Every module at 100 % and every path of the chain in use.
    void setEveryModuleFull();
    void setSync (bool on);
    // Switches the vintage style as the vintage panel does.
    void selectVintageStyle (int style);
    // Selects a style and prepares again, so both engines hold its impulses
    // before the next block.
    void installVintageStyle (int style);

    VorlAudioProcessor& processor() { return *vorl; }

    tempoPlayHead playHead;

private:
    std::unique_ptr<VorlAudioProcessor> vorl = std::make_unique<VorlAudioProcessor>();
    juce::MidiBuffer midi;
    double preparedRate = 48000.0;
    int preparedBlock = 512;
};

// Full-scale white noise in every channel, a different seed per channel.
void fillWithNoise (juce::AudioBuffer<float>& buffer, std::uint32_t seed);
