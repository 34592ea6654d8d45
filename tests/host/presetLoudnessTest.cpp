/*
 * Loads the built VST3 once for each factory slot, hands it the preset as a host state, and
 * compares the loudness of pink noise and a song before and after. The preset comes from the bank
 * file that the plug-in leaves in the user's application data, so the load has to come before the
 * file is read.
 */
#include <gtest/gtest.h>

#include "LoudnessProgrammes.h"
#include "hostState.h"
#include "pluginLoader.h"

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

// Slots 25 and 50 fall outside both ranges, which leaves 48 slots to test.
bool isFactorySlot (int slot) { return (slot >= 1 && slot <= 24) || (slot >= 26 && slot <= 49); }

class PresetThroughVst3 : public testing::TestWithParam<int> {};
}

// A factory preset that reaches the built VST3 as a host state, the way the
// render tool hands it over, keeps the loudness of pink noise and of a song
// within 2 dB.
TEST_P (PresetThroughVst3, keepsTheLoudnessOfPinkNoiseAndASong)
{
    const int slot = GetParam();
    juce::AudioPluginFormatManager formats;
    pluginLoader::addFormats (formats);
    juce::String error;
    auto plugin = pluginLoader::load (formats, juce::File (VORL_VST3_BUNDLE), sampleRate, blockSize, error);
    ASSERT_NE (plugin, nullptr) << error;

    // The plug-in writes its factory copy of the bank when it is constructed.
    const auto bank = juce::parseXML (juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                                          .getChildFile ("Vorl/defaultpresetstwo.xml"));
    ASSERT_NE (bank, nullptr);
    const auto* preset = bank->getChildByName ("preset" + juce::String (slot));
    ASSERT_NE (preset, nullptr);
    const auto state = hostState::wrapForVst3Host (hostState::presetState (*preset, slot));

    const auto songs = loudnessProgrammes::songs (sampleRate, 20.0);
    ASSERT_FALSE (songs.front().channels.empty()) << "cannot decode " << songs.front().name;

    for (const auto& programme : { loudnessProgrammes::pinkNoise (sampleRate, 20.0), songs.front() })
    {
        // The state goes in before prepareToPlay, and both are repeated for the song, so each
        // programme runs on a newly restored and newly prepared plug-in.
        plugin->setStateInformation (state.getData(), (int) state.getSize());
        plugin->setPlayConfigDetails (2, 2, sampleRate, blockSize);
        plugin->prepareToPlay (sampleRate, blockSize);

        const auto out = loudnessProgrammes::process (*plugin, programme, blockSize);
        const double change = loudnessProgrammes::loudnessChange (programme.channels, out, sampleRate, 3.0);
        RecordProperty ("loudnessChange " + programme.name, juce::String (change, 2).toStdString());
        // The absolute value bounds both directions: a change of -2.5 dB fails just as +2.5 dB
        // does.
        EXPECT_LE (std::abs (change), 2.0) << preset->getStringAttribute ("PRESETNAME") << " on " << programme.name;
    }
    plugin->releaseResources();
}

// The lambda is called at once, and the slots from 1 to 49 that pass isFactorySlot each become a
// test with a name like slot26.
INSTANTIATE_TEST_SUITE_P (FactorySlots, PresetThroughVst3, testing::ValuesIn ([]
                          {
                              std::vector<int> slots;
                              for (int slot = 1; slot <= 49; ++slot)
                                  if (isFactorySlot (slot))
                                      slots.push_back (slot);
                              return slots;
                          }()),
                          [] (const testing::TestParamInfo<int>& info) { return "slot" + std::to_string (info.param); });
