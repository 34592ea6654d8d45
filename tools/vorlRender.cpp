// Renders a sound through the built plug-in with one preset of the factory
// bank, the way a host would: the plug-in is loaded through JUCE's hosting
// classes, the preset reaches it as a host state, and the result is written
// to a WAV file.
//
//   vorl_render [--plugin <Vorl.vst3>] [--preset <slot or name>]
//               [--input <file.wav>] [--out <file.wav>]

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include "hostState.h"
#include "pluginLoader.h"
#include "vorlParameters.h"

#include <cmath>
#include <iostream>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

juce::String argument (const juce::StringArray& args, const juce::String& name, const juce::String& fallback)
{
    const int index = args.indexOf (name);
    return index >= 0 && index + 1 < args.size() ? args[index + 1] : fallback;
}

// Four seconds of a small beat with a plucked chord over it.
juce::AudioBuffer<float> makeDemoSound()
{
    const int length = (int) (4.0 * sampleRate);
    juce::AudioBuffer<float> sound (2, length);
    sound.clear();
    juce::Random random (7);

    const double beat = 60.0 / 110.0;
    const double chord[] = { 220.0, 277.18, 329.63, 440.0 };

    for (int i = 0; i < length; ++i)
    {
        const double t = i / sampleRate;
        const double inBeat = std::fmod (t, beat);
        const double inHalf = std::fmod (t + beat / 2.0, beat);
        const double inBar = std::fmod (t, beat * 4.0);

        const double kick = std::sin (2.0 * juce::MathConstants<double>::pi * (50.0 * inBeat + 60.0 * (1.0 - std::exp (-inBeat * 30.0)) / 30.0))
                            * std::exp (-inBeat * 9.0);
        const double hat = (random.nextDouble() * 2.0 - 1.0) * std::exp (-inHalf * 60.0) * 0.25;

        double pluck = 0.0;
        for (double f : chord)
            pluck += std::sin (2.0 * juce::MathConstants<double>::pi * f * t)
                     * (1.0 + 0.3 * std::sin (2.0 * juce::MathConstants<double>::pi * 2.0 * f * t));
        pluck *= 0.08 * std::exp (-inBar * 1.5);

        sound.setSample (0, i, (float) (0.5 * kick + hat * 0.8 + pluck));
        sound.setSample (1, i, (float) (0.5 * kick + hat * 1.2 + pluck * 0.9));
    }

    return sound;
}

bool readSound (const juce::File& file, juce::AudioBuffer<float>& sound)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));

    if (reader == nullptr)
        return false;

    sound.setSize (2, (int) reader->lengthInSamples);
    reader->read (&sound, 0, (int) reader->lengthInSamples, 0, true, true);
    return true;
}

// A host state holding one preset element of a bank file.
juce::MemoryBlock stateFromPreset (const juce::XmlElement& preset, int slot)
{
    juce::XmlElement state ("PARAMETER");

    for (const auto& p : vorlParameters)
    {
        const float normalised = (float) preset.getDoubleAttribute (p.id, (p.defaultValue - p.minimum) / (p.maximum - p.minimum));
        auto* param = state.createNewChildElement ("PARAM");
        param->setAttribute ("id", p.id);
        param->setAttribute ("value", p.minimum + normalised * (p.maximum - p.minimum));
    }

    for (auto* key : { "presetcount", "eqpreset", "distpreset", "choruspreset", "verbpreset" })
        state.setAttribute (key, slot);

    for (auto* key : { "DP", "DN", "PBPM", "DBPM", "PBPMDisplay", "DBPMDisplay", "lfo1bpm", "lfo2bpm", "lfo3bpm", "vintage" })
        if (preset.hasAttribute (key))
            state.setAttribute (key, preset.getStringAttribute (key));

    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (state, block);
    return block;
}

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

int render (const juce::StringArray& args)
{
    const juce::File bundle (argument (args, "--plugin", VORL_VST3_BUNDLE));
    const auto presetName = argument (args, "--preset", "VINTAGE WARMTH");
    const juce::File output = juce::File::getCurrentWorkingDirectory().getChildFile (argument (args, "--out", "vorl-render.wav"));

    juce::AudioBuffer<float> sound;
    const auto input = argument (args, "--input", {});
    if (input.isEmpty())
        sound = makeDemoSound();
    else if (! readSound (juce::File::getCurrentWorkingDirectory().getChildFile (input), sound))
    {
        std::cerr << "cannot read " << input << "\n";
        return 1;
    }

    juce::AudioPluginFormatManager formats;
    pluginLoader::addFormats (formats);
    juce::String error;
    auto plugin = pluginLoader::load (formats, bundle, sampleRate, blockSize, error);

    if (plugin == nullptr)
    {
        std::cerr << error << "\n";
        return 1;
    }

    // The plug-in writes its bank files when it is first constructed; the
    // factory copy holds the embedded default bank.
    const auto bankFile = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                              .getChildFile ("Vorl/defaultpresetstwo.xml");
    const auto bank = juce::parseXML (bankFile);
    int slot = 0;
    const auto* preset = bank != nullptr ? findPreset (*bank, presetName, slot) : nullptr;

    if (preset == nullptr)
    {
        std::cerr << "no preset \"" << presetName << "\" in " << bankFile.getFullPathName() << "\n";
        return 1;
    }

    const auto state = hostState::wrapForVst3Host (stateFromPreset (*preset, slot));
    plugin->setStateInformation (state.getData(), (int) state.getSize());
    plugin->setPlayConfigDetails (2, 2, sampleRate, blockSize);
    plugin->prepareToPlay (sampleRate, blockSize);

    // Let the vintage impulse responses finish loading before the sound starts.
    juce::AudioBuffer<float> block (2, blockSize);
    juce::MidiBuffer midi;
    for (int i = 0; i < 40; ++i)
    {
        block.clear();
        plugin->processBlock (block, midi);
        juce::Thread::sleep (5);
    }

    const int tail = (int) (2.0 * sampleRate);
    juce::AudioBuffer<float> result (2, sound.getNumSamples() + tail);
    result.clear();
    result.copyFrom (0, 0, sound, 0, 0, sound.getNumSamples());
    result.copyFrom (1, 0, sound, sound.getNumChannels() > 1 ? 1 : 0, 0, sound.getNumSamples());

    for (int start = 0; start < result.getNumSamples(); start += blockSize)
    {
        const int n = juce::jmin (blockSize, result.getNumSamples() - start);
        juce::AudioBuffer<float> view (result.getArrayOfWritePointers(), 2, start, n);
        plugin->processBlock (view, midi);
    }

    plugin->releaseResources();

    output.deleteFile();
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatWriter> writer (
        wav.createWriterFor (output.createOutputStream().release(), sampleRate, 2, 24, {}, 0));

    if (writer == nullptr || ! writer->writeFromAudioSampleBuffer (result, 0, result.getNumSamples()))
    {
        std::cerr << "cannot write " << output.getFullPathName() << "\n";
        return 1;
    }

    std::cout << "Rendered preset " << slot << " \"" << preset->getStringAttribute ("PRESETNAME")
              << "\" through " << bundle.getFullPathName() << "\n"
              << output.getFullPathName() << "\n";
    return 0;
}
}

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    juce::StringArray args;
    for (int i = 1; i < argc; ++i)
        args.add (argv[i]);

    return render (args);
}
