/*
 * Checks the built plug-in as a host sees it, for VST3 and for LV2: its description, its parameter
 * list with the host's bypass, and audio that passes bit for bit at the default settings. The
 * tests branch on the format name where the two hosts order, name or support things differently.
 * The audio test sets the bus layout, prepares, then runs noise in place through one buffer and
 * compares it with the input.
 */
#include <gtest/gtest.h>

#include "TestSignals.h"
#include "pluginFormats.h"
#include "pluginLoader.h"
#include "vorlParameters.h"

#include <cmath>
#include <map>

namespace
{
class PluginHost : public testing::TestWithParam<Format>
{
protected:
    std::unique_ptr<juce::AudioPluginInstance> load (double sampleRate = 48000.0, int blockSize = 512)
    {
        pluginLoader::addFormats (manager);
        juce::String error;
        auto instance = pluginLoader::load (manager, juce::File (GetParam().bundle), sampleRate, blockSize, error);
        EXPECT_NE (instance, nullptr) << error;
        return instance;
    }

    juce::AudioPluginFormatManager manager;
};

juce::AudioProcessor::BusesLayout layout (const juce::AudioChannelSet& in, const juce::AudioChannelSet& out)
{
    juce::AudioProcessor::BusesLayout l;
    l.inputBuses.add (in);
    l.outputBuses.add (out);
    return l;
}

// Runs stereo noise through the plug-in in blocks; returns the output.
juce::AudioBuffer<float> processNoise (juce::AudioProcessor& plugin, int inputChannels, int outputChannels,
                                       const std::vector<float>& left, const std::vector<float>& right)
{
    const int blockSize = 512;
    const int length = (int) left.size();
    // One buffer serves as input and output, as processBlock works in place, so it needs the
    // larger of the two channel counts.
    juce::AudioBuffer<float> buffer (juce::jmax (inputChannels, outputChannels), length);
    for (int i = 0; i < length; ++i)
    {
        buffer.setSample (0, i, left[(size_t) i]);
        // With a mono input the second channel starts as NaN. NaN equals nothing, so an output
        // channel that the plug-in leaves unwritten, or computes from this input, shows up as
        // mismatches.
        if (buffer.getNumChannels() > 1)
            buffer.setSample (1, i, inputChannels > 1 ? right[(size_t) i] : std::numeric_limits<float>::quiet_NaN());
    }

    juce::MidiBuffer midi;
    for (int start = 0; start < length; start += blockSize)
    {
        // The view points into buffer's own samples, so results land there directly. The last
        // block may be short: 12000 samples make 23 blocks of 512 and one of 224.
        juce::AudioBuffer<float> view (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), start,
                                       juce::jmin (blockSize, length - start));
        plugin.processBlock (view, midi);
    }
    return buffer;
}
}

TEST_P (PluginHost, describesItself)
{
    juce::AudioPluginFormatManager m;
    pluginLoader::addFormats (m);
    const auto descriptions = pluginLoader::describe (m, juce::File (GetParam().bundle));
    ASSERT_EQ (descriptions.size(), 1);

    const auto& d = *descriptions.getFirst();
    EXPECT_EQ (d.name, "Vorl");
    EXPECT_EQ (d.manufacturerName, "Zarnu Inc");
    // JUCE's LV2 host reads no version from the bundle.
    if (juce::String (GetParam().name) == "VST3")
        EXPECT_EQ (d.version, "2.0.0");
    EXPECT_EQ (d.pluginFormatName, GetParam().name);
    EXPECT_FALSE (d.isInstrument);
    EXPECT_EQ (d.numInputChannels, 2);
    EXPECT_EQ (d.numOutputChannels, 2);
    if (juce::String (GetParam().name) == "LV2")
        EXPECT_EQ (d.fileOrIdentifier, "https://zarnu.example/plugins/vorl");
}

TEST_P (PluginHost, listsTheParametersAndTheHostBypass)
{
    auto plugin = load();
    ASSERT_NE (plugin, nullptr);

    const auto& params = plugin->getParameters();
    ASSERT_EQ (params.size(), numVorlParameters + 1);

    // VST3 adds its bypass last (ID 'byps' as a number); LV2 shows its
    // "enabled" port first and lists the other ports by symbol.
    const bool isVst3 = juce::String (GetParam().name) == "VST3";
    auto* bypass = dynamic_cast<juce::HostedAudioProcessorParameter*> (params[isVst3 ? numVorlParameters : 0]);
    ASSERT_NE (bypass, nullptr);
    EXPECT_EQ (bypass->getName (100), "Bypass");
    // Read with the first letter as the highest byte, "byps" is 0x62797073, so the expected VST3
    // ID is the text "1652125811".
    EXPECT_EQ (bypass->getParameterID(), isVst3 ? juce::String ((int) juce::ByteOrder::bigEndianInt ("byps")) : "sym:enabled");

    std::map<juce::String, juce::AudioProcessorParameter*> byName;
    // These bounds leave the bypass out of the map: it sits at the end for VST3 and at index 0 for
    // LV2.
    for (int i = isVst3 ? 0 : 1; i < (isVst3 ? numVorlParameters : numVorlParameters + 1); ++i)
        byName[params[i]->getName (100)] = params[i];

    for (int i = 0; i < numVorlParameters; ++i)
    {
        const auto& expected = vorlParameters[(size_t) i];
        // VST3 is looked up by index, so the order is checked along with the names; LV2 is looked
        // up by name, where an unlisted name gives null.
        auto* param = isVst3 ? params[i] : byName[expected.name];
        ASSERT_NE (param, nullptr) << expected.name;
        EXPECT_EQ (param->getName (100), expected.name);
        // Hosts see defaults scaled to 0..1: a default of 0 in a range from -12 to 12 would be
        // 0.5.
        EXPECT_NEAR (param->getDefaultValue(),
                     (expected.defaultValue - expected.minimum) / (expected.maximum - expected.minimum), 1e-6)
            << expected.id;
    }

    EXPECT_FALSE (plugin->acceptsMidi());
    EXPECT_FALSE (plugin->producesMidi());
    EXPECT_EQ (plugin->getLatencySamples(), 0);
    EXPECT_EQ (plugin->getTailLengthSeconds(), 0.0);
}

TEST_P (PluginHost, passesAudioUnchangedAtTheDefaults)
{
    const auto mono = juce::AudioChannelSet::mono(), stereo = juce::AudioChannelSet::stereo();
    struct Case { juce::AudioChannelSet in, out; };
    std::vector<Case> cases { { stereo, stereo } };
    if (juce::String (GetParam().name) == "VST3")
        cases.insert (cases.end(), { { mono, mono }, { mono, stereo } });

    const auto left = testSignals::whiteNoise (48000 / 4, 0.5, 1);
    const auto right = testSignals::whiteNoise (48000 / 4, 0.5, 2);

    for (const auto& c : cases)
    {
        auto plugin = load();
        ASSERT_NE (plugin, nullptr);
        ASSERT_TRUE (plugin->setBusesLayout (layout (c.in, c.out)));
        plugin->prepareToPlay (48000.0, 512);

        const auto out = processNoise (*plugin, c.in.size(), c.out.size(), left, right);
        plugin->releaseResources();

        for (int ch = 0; ch < c.out.size(); ++ch)
        {
            // A mono input is expected on each output channel; otherwise the channels keep their
            // sides, and the two noise seeds differ so that a swap would show.
            const auto& expected = c.in.size() == 1 ? left : (ch == 0 ? left : right);
            int mismatches = 0;
            // Counting gives one failure per channel rather than one per sample. The comparison is
            // exact.
            for (int i = 0; i < out.getNumSamples(); ++i)
                mismatches += out.getSample (ch, i) != expected[(size_t) i];
            EXPECT_EQ (mismatches, 0) << c.in.getDescription() << " to " << c.out.getDescription() << ", channel " << ch;
        }
    }
}

INSTANTIATE_TEST_SUITE_P (Formats, PluginHost, testing::ValuesIn (formats),
                          [] (const auto& info) { return std::string (info.param.name); });
