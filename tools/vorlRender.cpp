// Renders a sound through the built plug-in with one preset of the factory
// bank, the way a host would: the plug-in is loaded through JUCE's hosting
// classes at the sound's own sample rate, the preset reaches it as a host
// state, and the result is written to a WAV file at that rate.

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include "LoudnessMeter.h"
#include "hostState.h"
#include "pluginLoader.h"

#include <cmath>
#include <iostream>
#include <map>
#include <optional>

namespace
{
// Applies to the demo sound only; a file is rendered at its own rate.
constexpr double demoSampleRate = 48000.0;
constexpr int blockSize = 512;
// Silence added after the sound, so that reverb and other decays can ring out.
constexpr double tailSeconds = 2.0;
// Sounds longer than this show progress; the four-second demo does not.
constexpr double progressAfterSeconds = 5.0;

const char* const usage =
    "Usage: vorl_render [options]\n"
    "Renders a WAV file, or a short demo sound, through one factory preset of Vorl,\n"
    "with the plug-in loaded as a host loads it, at the input's own sample rate.\n"
    "\n"
    "  --input <file.wav>    the sound to render (default: a 4 s demo sound at 48 kHz)\n"
    "  --preset <slot|name>  a factory preset, by slot number or name\n"
    "                        (default: \"VINTAGE WARMTH\")\n"
    "  --out <file.wav>      the file to write (default: vorl-render.wav)\n"
    "  --bits <32|24|16>     32-bit float (default), or 24- or 16-bit integer,\n"
    "                        which clips what passes 0 dBFS\n"
    "  --plugin <bundle>     the VST3 bundle to load (default: the one built with this tool)\n"
    "  --help                print this and exit\n";

struct options
{
    // VORL_VST3_BUNDLE has to be defined by the build. An empty input selects the demo sound.
    juce::String plugin { VORL_VST3_BUNDLE }, preset { "VINTAGE WARMTH" }, input, out { "vorl-render.wav" };
    int bits = 32;
};

// The options, or nothing (after saying why) when the arguments are wrong.
std::optional<options> parse (const juce::StringArray& args)
{
    options o;
    // The map points into `o`, so a value is written straight to its field, and a repeated option
    // replaces the earlier one.
    const std::map<juce::String, juce::String*> valued { { "--plugin", &o.plugin }, { "--preset", &o.preset },
                                                         { "--input", &o.input }, { "--out", &o.out } };

    for (int i = 0; i < args.size(); ++i)
    {
        const auto& name = args[i];
        const auto option = valued.find (name);

        if (option == valued.end() && name != "--bits")
        {
            std::cerr << "vorl_render: unknown option \"" << name << "\"\n\n" << usage;
            return std::nullopt;
        }
        if (i + 1 >= args.size())
        {
            std::cerr << "vorl_render: " << name << " needs a value\n\n" << usage;
            return std::nullopt;
        }

        // Takes the next argument whatever it looks like, so "--out --bits" would name the output
        // file "--bits". The increment makes the loop skip it.
        const auto& value = args[++i];
        if (option != valued.end())
            *option->second = value;
        else if (value == "32" || value == "24" || value == "16")
            o.bits = value.getIntValue();
        else
        {
            std::cerr << "vorl_render: --bits takes 32, 24 or 16, not \"" << value << "\"\n\n" << usage;
            return std::nullopt;
        }
    }

    return o;
}

// Four seconds of a small beat with a plucked chord over it.
juce::AudioBuffer<float> makeDemoSound()
{
    const int length = (int) (4.0 * demoSampleRate);
    juce::AudioBuffer<float> sound (2, length);
    sound.clear();
    // A fixed seed makes the noise, and so the demo, the same on every run.
    juce::Random random (7);

    // 110 beats per minute, about 0.545 s per beat.
    const double beat = 60.0 / 110.0;
    const double chord[] = { 220.0, 277.18, 329.63, 440.0 };

    for (int i = 0; i < length; ++i)
    {
        const double t = i / demoSampleRate;
        const double inBeat = std::fmod (t, beat);
        // Half a beat ahead, so it passes zero between the beats and the noise bursts fall there.
        const double inHalf = std::fmod (t + beat / 2.0, beat);
        const double inBar = std::fmod (t, beat * 4.0);

        // The bracket is the phase in cycles, the integral of a frequency of 50 + 60 * exp (-30 t)
        // Hz. Each beat therefore starts at 110 Hz and drops to 50 Hz without a jump in phase.
        const double kick = std::sin (2.0 * juce::MathConstants<double>::pi * (50.0 * inBeat + 60.0 * (1.0 - std::exp (-inBeat * 30.0)) / 30.0))
                            * std::exp (-inBeat * 9.0);
        const double hat = (random.nextDouble() * 2.0 - 1.0) * std::exp (-inHalf * 60.0) * 0.25;

        double pluck = 0.0;
        // Multiplying each tone by one an octave higher adds some of its third harmonic, which
        // makes the chord brighter than plain sines.
        for (double f : chord)
            pluck += std::sin (2.0 * juce::MathConstants<double>::pi * f * t)
                     * (1.0 + 0.3 * std::sin (2.0 * juce::MathConstants<double>::pi * 2.0 * f * t));
        pluck *= 0.08 * std::exp (-inBar * 1.5);

        // The two channels weigh noise and chord differently, so the demo is not plain mono.
        sound.setSample (0, i, (float) (0.5 * kick + hat * 0.8 + pluck));
        sound.setSample (1, i, (float) (0.5 * kick + hat * 1.2 + pluck * 0.9));
    }

    return sound;
}

// Reads the first two channels of a sound file (a mono file fills both) and
// its sample rate.
bool readSound (const juce::File& file, juce::AudioBuffer<float>& sound, double& sampleRate)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));

    // The buffer counts samples in int, so a longer file is refused here before the casts below
    // could cut its length short.
    if (reader == nullptr || reader->sampleRate <= 0.0 || reader->lengthInSamples > std::numeric_limits<int>::max())
        return false;

    sampleRate = reader->sampleRate;
    sound.setSize (2, (int) reader->lengthInSamples);
    reader->read (&sound, 0, (int) reader->lengthInSamples, 0, true, true);
    if (reader->numChannels == 1)
        sound.copyFrom (1, 0, sound, 0, 0, sound.getNumSamples());
    return true;
}

// Walks slots 0 to 75 and returns the first that matches by number or by name, ignoring case in
// names. Numbers are compared as text, so "7" finds slot 7 but "07" does not. The element belongs
// to `bank`, which must outlive it, and `slot` is left alone when nothing matches.
const juce::XmlElement* findPreset (const juce::XmlElement& bank, const juce::String& wanted, int& slot)
{
    for (int i = 0; i < 76; ++i)
        if (auto* element = bank.getChildByName ("preset" + juce::String (i)))
            if (wanted == juce::String (i) || element->getStringAttribute ("PRESETNAME").equalsIgnoreCase (wanted))
            {
                slot = i;
                return element;
            }

    return nullptr;
}

// Silence has a level of log10 (0), minus infinity, which gets its own text here.
juce::String decibels (double level, const char* unit)
{
    return std::isfinite (level) ? juce::String (level, 1) + " " + unit : juce::String ("-inf ") + unit;
}

// The largest absolute sample of either channel, relative to full scale: 0.5 gives about -6 dB.
double peakDb (const juce::AudioBuffer<float>& sound)
{
    float peak = 0.0f;
    for (int c = 0; c < sound.getNumChannels(); ++c)
        peak = juce::jmax (peak, sound.getMagnitude (c, 0, sound.getNumSamples()));
    return 20.0 * std::log10 ((double) peak);
}

double loudness (const juce::AudioBuffer<float>& sound, double sampleRate)
{
    return loudnessMeter::integrated (sound.getArrayOfReadPointers(), sound.getNumChannels(), sound.getNumSamples(), sampleRate);
}

// Counts per channel, so one instant that is too loud in both counts twice. A sample at exactly
// 1.0 does not count.
int countClipped (const juce::AudioBuffer<float>& sound)
{
    int clipped = 0;
    for (int c = 0; c < sound.getNumChannels(); ++c)
        for (int i = 0; i < sound.getNumSamples(); ++i)
            clipped += std::abs (sound.getSample (c, i)) > 1.0f ? 1 : 0;
    return clipped;
}

// Returns the exit code of the program: 0 when the file was written, 1 after a message on the
// error stream.
int render (const options& o)
{
    const auto here = juce::File::getCurrentWorkingDirectory();
    // getChildFile also accepts an absolute path and then ignores the working directory.
    const juce::File bundle = here.getChildFile (o.plugin);
    const juce::File output = here.getChildFile (o.out);

    juce::AudioBuffer<float> sound;
    double sampleRate = demoSampleRate;
    if (o.input.isEmpty())
        sound = makeDemoSound();
    else if (! readSound (here.getChildFile (o.input), sound, sampleRate))
    {
        std::cerr << "vorl_render: cannot read " << o.input << "\n";
        return 1;
    }

    juce::AudioPluginFormatManager formats;
    pluginLoader::addFormats (formats);
    juce::String error;
    auto plugin = pluginLoader::load (formats, bundle, sampleRate, blockSize, error);

    if (plugin == nullptr)
    {
        std::cerr << "vorl_render: " << error << "\n";
        return 1;
    }

    // The plug-in writes its bank files when it is first constructed; the
    // factory copy holds the embedded default bank.
    const auto bankFile = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                              .getChildFile ("Vorl/defaultpresetstwo.xml");
    // Kept until the end of the function, because `preset` points into it and its name is printed
    // last.
    const auto bank = juce::parseXML (bankFile);
    int slot = 0;
    const auto* preset = bank != nullptr ? findPreset (*bank, o.preset, slot) : nullptr;

    if (preset == nullptr)
    {
        std::cerr << "vorl_render: no preset \"" << o.preset << "\" in " << bankFile.getFullPathName() << "\n";
        return 1;
    }
    // Checked after the lookup, so asking for such a slot by name is refused as well.
    if (slot == 25 || slot == 50 || slot == 75)
    {
        std::cerr << "vorl_render: slot " << slot << " is a random slot: the plug-in mixes the effects of presets "
                  << "drawn at random when it is loaded there, so it has no sound of its own to render\n";
        return 1;
    }

    // The instance is a hosted VST3, so the plug-in's own state has to be wrapped before it is
    // passed on.
    const auto state = hostState::wrapForVst3Host (hostState::presetState (*preset, slot));
    plugin->setStateInformation (state.getData(), (int) state.getSize());
    plugin->setPlayConfigDetails (2, 2, sampleRate, blockSize);
    plugin->prepareToPlay (sampleRate, blockSize);

    // Let the vintage impulse responses finish loading before the sound starts.
    juce::AudioBuffer<float> block (2, blockSize);
    juce::MidiBuffer midi;
    // The 40 pauses of 5 ms give background work at least 200 ms. The block is cleared on each
    // pass because processBlock leaves its output in it.
    for (int i = 0; i < 40; ++i)
    {
        block.clear();
        plugin->processBlock (block, midi);
        juce::Thread::sleep (5);
    }

    const int tail = (int) (tailSeconds * sampleRate);
    // Holds input and output in turn: the sound is copied in, the rest stays silent for the tail,
    // and each block is processed in place. The demo gives 192000 + 96000 = 288000 samples.
    juce::AudioBuffer<float> result (2, sound.getNumSamples() + tail);
    result.clear();
    result.copyFrom (0, 0, sound, 0, 0, sound.getNumSamples());
    result.copyFrom (1, 0, sound, 1, 0, sound.getNumSamples());

    const bool showProgress = sound.getNumSamples() > progressAfterSeconds * sampleRate;
    int shownPercent = -1;
    for (int start = 0; start < result.getNumSamples(); start += blockSize)
    {
        // The last block may be shorter: 288000 samples are 562 full blocks and one of 256.
        const int n = juce::jmin (blockSize, result.getNumSamples() - start);
        // Refers to the samples of `result` from `start` on without copying them, so the output
        // needs no copy back.
        juce::AudioBuffer<float> view (result.getArrayOfWritePointers(), 2, start, n);
        plugin->processBlock (view, midi);

        const int percent = (int) (100.0 * (start + n) / result.getNumSamples());
        // Prints once for each new ten per cent. -1 / 10 is 0 in integer division, so nothing
        // appears below 10 %.
        if (showProgress && percent / 10 != shownPercent / 10)
        {
            std::cerr << "\rrendering " << percent << " %" << (percent == 100 ? "\n" : "") << std::flush;
            shownPercent = percent;
        }
    }

    plugin->releaseResources();

    // JUCE opens an existing file for appending, so an older render has to go first.
    output.deleteFile();
    juce::WavAudioFormat wav;
    // The writer takes over the released stream and closes the file when it is destroyed at the
    // end of the function.
    std::unique_ptr<juce::AudioFormatWriter> writer (
        wav.createWriterFor (output.createOutputStream().release(), sampleRate, 2, o.bits, {}, 0));

    if (writer == nullptr || ! writer->writeFromAudioSampleBuffer (result, 0, result.getNumSamples()))
    {
        std::cerr << "vorl_render: cannot write " << output.getFullPathName() << "\n";
        return 1;
    }

    // Only the integer formats clip, so 32-bit output is not counted.
    const int clipped = o.bits < 32 ? countClipped (result) : 0;
    if (clipped > 0)
        std::cerr << "vorl_render: warning: " << clipped << " samples passed 0 dBFS and were clipped at "
                  << o.bits << " bits (32-bit float keeps them)\n";

    std::cout << "Rendered preset " << slot << " \"" << preset->getStringAttribute ("PRESETNAME")
              << "\" through " << bundle.getFullPathName() << " at " << sampleRate << " Hz\n"
              << output.getFullPathName() << "\n"
              << "input:  peak " << decibels (peakDb (sound), "dBFS") << ", loudness "
              << decibels (loudness (sound, sampleRate), "LUFS") << "\n"
              << "output: peak " << decibels (peakDb (result), "dBFS") << ", loudness "
              << decibels (loudness (result, sampleRate), "LUFS") << "\n";
    return 0;
}
}

int main (int argc, char** argv)
{
    juce::StringArray args;
    for (int i = 1; i < argc; ++i)
        args.add (argv[i]);

    // Looked for before parsing, so --help works even beside wrong arguments.
    if (args.contains ("--help"))
    {
        std::cout << usage;
        return 0;
    }

    const auto o = parse (args);
    if (! o)
        return 2;

    // Sets up JUCE's message handling for as long as it lives. It encloses the whole of render(),
    // so the plug-in is destroyed before JUCE shuts down.
    juce::ScopedJuceInitialiser_GUI juce;
    return render (*o);
}
