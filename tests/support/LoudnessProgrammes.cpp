/*
 * Supplies stereo material, runs it through a processor and compares the loudness before and
 * after. Noise is generated and filtered here, while songs are converted by the external program
 * sox into a temporary WAV file that JUCE reads back. process works on a copy, so the programme
 * remains as the reference that loudnessChange needs.
 */
#include "LoudnessProgrammes.h"

#include "LoudnessMeter.h"
#include "TestSignals.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace loudnessProgrammes
{
namespace
{
struct song
{
    const char* name;
    const char* file; // package: licence of the music
    double startSeconds;
};

const song songList[] = {
    // solarwolf: LGPL-2.1, Pete Shinners. Plucked synth arpeggios over a beat, bright.
    { "h2", "/usr/share/games/solarwolf/data/music/h2.ogg", 30.0 },
    // funnyboat: Expat, Joona "JDruid" Karjalainen. A dense, driving full-band mix.
    { "Trip on the Funny Boat", "/usr/share/games/funnyboat/data/JDruid-Trip_on_the_Funny_Boat.ogg", 60.0 },
    // pathological: GPL-2+, John-Paul Gignac. A bass-heavy groove with a dark top.
    { "Pathological intro", "/usr/share/games/pathological/music/intro.ogg", 20.0 },
};

// Returns no channels when sox cannot start or fails, or when its file is unreadable or not
// stereo. The samples are copied out before wavFile goes out of scope and deletes the file.
std::vector<std::vector<float>> decode (const song& s, double sampleRate, double seconds)
{
    juce::TemporaryFile wavFile (".wav");
    juce::ChildProcess sox;
    // Each argument is a separate string, so paths need no quoting. The effects run in the order
    // given: trim comes before rate, so just the excerpt is resampled.
    const juce::StringArray command { "sox", s.file, "-t", "wav", "-e", "floating-point", "-b", "32",
                                      wavFile.getFile().getFullPathName(), "channels", "2",
                                      "trim", juce::String (s.startSeconds), juce::String (seconds),
                                      "rate", "-v", juce::String (sampleRate) };

    if (! sox.start (command, juce::ChildProcess::wantStdErr))
        return {};
    // Reads until sox closes its output, which keeps a full pipe from blocking it; the exit code
    // is asked for afterwards.
    sox.readAllProcessOutput();
    if (sox.getExitCode() != 0)
        return {};

    juce::WavAudioFormat wav;
    // The reader takes over the released stream, and the true has the stream deleted if no reader
    // can be made.
    std::unique_ptr<juce::AudioFormatReader> reader (
        wav.createReaderFor (wavFile.getFile().createInputStream().release(), true));
    if (reader == nullptr || reader->numChannels != 2)
        return {};

    const int length = (int) reader->lengthInSamples;
    juce::AudioBuffer<float> buffer (2, length);
    reader->read (&buffer, 0, length, 0, true, true);
    return { { buffer.getReadPointer (0), buffer.getReadPointer (0) + length },
             { buffer.getReadPointer (1), buffer.getReadPointer (1) + length } };
}

// Pink noise at the alignment level, limited to the audio band: the
// generator's slowest rows put much of its energy below 20 Hz.
std::vector<float> audioBandPinkNoise (int length, double sampleRate, std::uint32_t seed)
{
    // The level is an RMS of about 0.126, set before the two filters take their part of the
    // energy.
    auto noise = testSignals::pinkNoise (length, std::pow (10.0, -18.0 / 20.0), seed);
    juce::IIRFilter lowCut, highCut;
    lowCut.setCoefficients (juce::IIRCoefficients::makeHighPass (sampleRate, 20.0, 0.7071));
    highCut.setCoefficients (juce::IIRCoefficients::makeLowPass (sampleRate, 20000.0, 0.7071));
    lowCut.processSamples (noise.data(), length);
    highCut.processSamples (noise.data(), length);
    return noise;
}
}

programme pinkNoise (double sampleRate, double seconds)
{
    const int length = (int) std::lround (seconds * sampleRate);
    // The seeds differ because equal ones would make both channels the same signal.
    return { "pink noise", { audioBandPinkNoise (length, sampleRate, 11), audioBandPinkNoise (length, sampleRate, 12) } };
}

std::vector<programme> songs (double sampleRate, double seconds)
{
    // A song that fails to decode keeps its place with empty channels, so callers must check for
    // that before they call process, which reads the first channel.
    std::vector<programme> decoded;
    for (const auto& s : songList)
        decoded.push_back ({ s.name, decode (s, sampleRate, seconds) });
    return decoded;
}

std::vector<std::vector<float>> process (juce::AudioProcessor& processor, const programme& input, int blockSize)
{
    auto output = input.channels;
    const int length = (int) output.front().size();
    juce::MidiBuffer midi;

    // blockSize must be above 0 or start never advances. The last block may be short: 1000 samples
    // in blocks of 512 run as 512 and 488.
    for (int start = 0; start < length; start += blockSize)
    {
        float* pointers[] = { output[0].data() + start, output[1].data() + start };
        // The buffer refers to the memory of output, so the processor's result lands there without
        // a copy back.
        juce::AudioBuffer<float> block (pointers, 2, juce::jmin (blockSize, length - start));
        processor.processBlock (block, midi);
    }
    return output;
}

double loudnessChange (const std::vector<std::vector<float>>& input, const std::vector<std::vector<float>>& output,
                       double sampleRate, double settleSeconds)
{
    // Two seconds at 48 kHz skip 96000 samples. Both signals must be longer than this, as the
    // length left is an unsigned difference.
    const auto settle = (size_t) std::lround (settleSeconds * sampleRate);
    const auto measured = [settle, sampleRate] (const std::vector<std::vector<float>>& channels)
    {
        const float* pointers[] = { channels[0].data() + settle, channels[1].data() + settle };
        return loudnessMeter::integrated (pointers, 2, (int) (channels[0].size() - settle), sampleRate);
    };
    // Positive means louder. If both sides measure minus infinity, the difference is NaN.
    return measured (output) - measured (input);
}
}
