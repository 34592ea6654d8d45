/*
 * Loads the built plug-in twice through JUCE's hosting classes, changes the first instance, and
 * checks that its saved state brings the second to the same values and to the same bytes when
 * saved again. The first test runs for both formats and must process a block after changing
 * parameters and again after restoring. The second runs for VST3 alone: it opens the host's
 * wrapping, edits the attributes of the plug-in's own XML, wraps it again and follows those
 * attributes through a save and a restore.
 */
#include <gtest/gtest.h>

#include "hostState.h"
#include "pluginFormats.h"
#include "pluginLoader.h"
#include "vorlParameters.h"

#include <map>

namespace
{
// Saves the state of one hosted instance and restores it into a fresh one,
// as a host does when it saves and reopens a project.
class HostStateRoundTrip : public testing::TestWithParam<Format>
{
protected:
    void SetUp() override { pluginLoader::addFormats (manager); }

    std::unique_ptr<juce::AudioPluginInstance> load()
    {
        juce::String error;
        auto instance = pluginLoader::load (manager, juce::File (GetParam().bundle), 48000.0, 512, error);
        // A failed load is reported with EXPECT, because ASSERT needs a function that returns
        // void; callers test the result for null before they use it.
        EXPECT_NE (instance, nullptr) << error;
        return instance;
    }

    // The plug-in's own parameters in layout order (LV2 lists its ports
    // by symbol, so they are found by name).
    static std::vector<juce::AudioProcessorParameter*> vorlParametersOf (juce::AudioPluginInstance& plugin)
    {
        std::map<juce::String, juce::AudioProcessorParameter*> byName;
        for (auto* param : plugin.getParameters())
            byName[param->getName (100)] = param;

        std::vector<juce::AudioProcessorParameter*> found;
        // operator[] adds a null entry for a name the host does not list, so the result keeps the
        // length and order of vorlParameters and callers check each pointer.
        for (const auto& p : vorlParameters)
            found.push_back (byName[p.name]);
        return found;
    }

    // JUCE's LV2 host hands parameter changes to the plug-in, and learns
    // restored values from it, only while it processes.
    static void playOneBlock (juce::AudioPluginInstance& plugin)
    {
        plugin.prepareToPlay (48000.0, 512);
        juce::AudioBuffer<float> silence (2, 512);
        silence.clear();
        juce::MidiBuffer midi;
        plugin.processBlock (silence, midi);
        plugin.releaseResources();
    }

    static juce::MemoryBlock stateOf (juce::AudioPluginInstance& plugin)
    {
        juce::MemoryBlock block;
        plugin.getStateInformation (block);
        return block;
    }

    void expectSameParameters (juce::AudioPluginInstance& a, juce::AudioPluginInstance& b)
    {
        const auto left = vorlParametersOf (a), right = vorlParametersOf (b);
        for (size_t i = 0; i < left.size(); ++i)
        {
            ASSERT_NE (left[i], nullptr) << vorlParameters[i].name;
            ASSERT_NE (right[i], nullptr) << vorlParameters[i].name;
            EXPECT_NEAR (right[i]->getValue(), left[i]->getValue(), 1e-6) << vorlParameters[i].id;
        }
    }

    juce::AudioPluginFormatManager manager;
};
}

TEST_P (HostStateRoundTrip, aFreshInstanceTakesTheSavedParametersAndSavesTheSameState)
{
    auto first = load();
    ASSERT_NE (first, nullptr);

    const auto params = vorlParametersOf (*first);
    // Two of three parameters keep their defaults, so the restore is checked for changed and
    // unchanged values alike.
    for (size_t i = 0; i < params.size(); i += 3)
    {
        ASSERT_NE (params[i], nullptr) << vorlParameters[i].name;
        // The formula spreads values over 0 to 1 in steps of 0.1: index 0 gives 0.0, index 3 gives
        // 21 % 11 = 10 and so 1.0, index 6 gives 0.9.
        params[i]->setValueNotifyingHost ((float) ((i * 7) % 11) / 10.0f);
    }
    playOneBlock (*first);

    const auto saved = stateOf (*first);
    ASSERT_GT (saved.getSize(), 0u);

    auto second = load();
    ASSERT_NE (second, nullptr);
    // A fresh instance must differ from the saved state first, or the comparisons below would pass
    // without any restore.
    ASSERT_NE (stateOf (*second), saved) << "the changes reached the plug-in";
    second->setStateInformation (saved.getData(), (int) saved.getSize());
    playOneBlock (*second);

    expectSameParameters (*first, *second);
    EXPECT_EQ (stateOf (*second), saved);
}

// The plug-in's extra settings (indices, curve types, tempo sync, division
// texts, vintage style) travel with the host's state. The plug-in's own
// blob inside the host's state is known for VST3.
class Vst3StateRoundTrip : public HostStateRoundTrip
{
};

TEST_P (Vst3StateRoundTrip, theExtraSettingsTravelWithTheState)
{
    auto first = load();
    ASSERT_NE (first, nullptr);

    const auto firstInner = hostState::unwrapFromVst3Host (stateOf (*first));
    auto inner = juce::AudioProcessor::getXmlFromBinary (firstInner.getData(), (int) firstInner.getSize());
    ASSERT_NE (inner, nullptr);
    ASSERT_EQ (inner->getTagName(), "PARAMETER");

    // Values are kept as text because they are compared as text after the round trip; a "0" that
    // got lost would read as empty and fail.
    const std::pair<const char*, const char*> extras[] = {
        { "presetcount", "26" }, { "eqpreset", "3" }, { "distpreset", "4" }, { "choruspreset", "5" },
        { "verbpreset", "6" }, { "DP", "2" }, { "DN", "3" }, { "PBPM", "1" }, { "DBPM", "0" },
        { "PBPMDisplay", "1/8 TRIPLET" }, { "DBPMDisplay", "" }, { "lfo1bpm", "0" }, { "lfo2bpm", "1" },
        { "lfo3bpm", "0" }, { "vintage", "4" } };
    for (const auto& [key, value] : extras)
        inner->setAttribute (key, value);

    juce::MemoryBlock innerBlock;
    juce::AudioProcessor::copyXmlToBinary (*inner, innerBlock);
    const auto wrapped = hostState::wrapForVst3Host (innerBlock);
    // The first instance takes the edited state itself, so what it saves next has gone through the
    // plug-in's own reading and writing.
    first->setStateInformation (wrapped.getData(), (int) wrapped.getSize());

    const auto saved = stateOf (*first);
    const auto savedInner = hostState::unwrapFromVst3Host (saved);
    const auto xml = juce::AudioProcessor::getXmlFromBinary (savedInner.getData(), (int) savedInner.getSize());
    ASSERT_NE (xml, nullptr);
    for (const auto& [key, value] : extras)
        EXPECT_EQ (xml->getStringAttribute (key), value) << key;

    auto second = load();
    ASSERT_NE (second, nullptr);
    second->setStateInformation (saved.getData(), (int) saved.getSize());
    EXPECT_EQ (stateOf (*second), saved);
}

INSTANTIATE_TEST_SUITE_P (Formats, HostStateRoundTrip, testing::ValuesIn (formats),
                          [] (const auto& info) { return std::string (info.param.name); });
// formats[0] must stay the VST3 entry, since the test unwraps a VST3 host's state.
INSTANTIATE_TEST_SUITE_P (Formats, Vst3StateRoundTrip, testing::Values (formats[0]),
                          [] (const auto& info) { return std::string (info.param.name); });
