#include <gtest/gtest.h>

#include "VorlAudioProcessor.h"

#include <filesystem>

namespace
{
int threadCount()
{
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator ("/proc/self/task"))
        ++count;
    return count;
}

juce::AudioProcessor::BusesLayout layout (const juce::AudioChannelSet& in, const juce::AudioChannelSet& out)
{
    juce::AudioProcessor::BusesLayout l;
    l.inputBuses.add (in);
    l.outputBuses.add (out);
    return l;
}
}

TEST (ProcessorIdentity, reportsWhatTheHostSees)
{
    VorlAudioProcessor p;

    EXPECT_EQ (p.getName(), "Vorl");
    EXPECT_FALSE (p.acceptsMidi());
    EXPECT_FALSE (p.producesMidi());
    EXPECT_FALSE (p.isMidiEffect());
    EXPECT_EQ (p.getTailLengthSeconds(), 0.0);
    EXPECT_EQ (p.getLatencySamples(), 0);
    EXPECT_EQ (p.getNumPrograms(), 1);
    EXPECT_EQ (p.getCurrentProgram(), 0);
    EXPECT_EQ (p.getProgramName (0), "");
    EXPECT_TRUE (p.hasEditor());
    EXPECT_EQ (p.getBypassParameter(), nullptr);

    ASSERT_EQ (p.getBusCount (true), 1);
    ASSERT_EQ (p.getBusCount (false), 1);
    EXPECT_EQ (p.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (p.getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (p.getBus (true, 0)->getDefaultLayout(), juce::AudioChannelSet::stereo());
    EXPECT_EQ (p.getBus (false, 0)->getDefaultLayout(), juce::AudioChannelSet::stereo());
    EXPECT_TRUE (p.getBus (true, 0)->isEnabledByDefault());

    const auto mono = juce::AudioChannelSet::mono(), stereo = juce::AudioChannelSet::stereo();
    for (const auto& l : { layout (stereo, stereo), layout (mono, mono), layout (mono, stereo) })
        EXPECT_TRUE (p.checkBusesLayoutSupported (l));
}

TEST (ProcessorIdentity, listsTheParametersInOrderWithTheirRangesAndDefaults)
{
    VorlAudioProcessor p;
    const auto& params = p.getParameters();
    ASSERT_EQ (params.size(), numVorlParameters);

    for (int i = 0; i < numVorlParameters; ++i)
    {
        const auto& expected = vorlParameters[(size_t) i];
        auto* param = dynamic_cast<juce::AudioParameterFloat*> (params[i]);
        ASSERT_NE (param, nullptr) << expected.id;

        EXPECT_EQ (param->getParameterID(), expected.id);
        EXPECT_EQ (param->getName (100), expected.name);
        EXPECT_EQ (param->range.start, expected.minimum) << expected.id;
        EXPECT_EQ (param->range.end, expected.maximum) << expected.id;
        EXPECT_EQ (param->range.interval, 0.01f) << expected.id;
        EXPECT_EQ (param->range.skew, 1.0f) << expected.id;
        EXPECT_FLOAT_EQ (static_cast<juce::AudioProcessorParameter*> (param)->getDefaultValue(),
                         (expected.defaultValue - expected.minimum) / (expected.maximum - expected.minimum))
            << expected.id;
        EXPECT_EQ (param->get(), expected.defaultValue) << expected.id;
        EXPECT_TRUE (param->isAutomatable());
    }

    EXPECT_EQ (p.parameters.state.getType().toString(), "PARAMETER");
}

TEST (ProcessorIdentity, spotChecksTheParameterTable)
{
    struct Row { int index; const char* id; const char* name; float min, max, def; };
    const Row rows[] = {
        { 0, "TheSauceID", "Rev Ozidu", 0, 100, 100 },
        { 8, "SizeID", "Speed", 0, 20, 0 },
        { 10, "SpeedID", "High Shelf Mix", 0, 100, 0 },
        { 15, "EQ1FCID", "EQ 1FC", 20, 20000, 1000 },
        { 35, "DTUBEQID", "TUBE Q", 0.1f, 10, 0.1f },
        { 46, "CTYPEID", "FILTER TYPE", 0, 2, 0 },
        { 54, "VBANDPASSID", "VERB BANDPASS", 0, 100, 50 },
    };

    VorlAudioProcessor p;
    for (const auto& row : rows)
    {
        auto* param = dynamic_cast<juce::AudioParameterFloat*> (p.getParameters()[row.index]);
        ASSERT_NE (param, nullptr);
        EXPECT_EQ (param->getParameterID(), row.id);
        EXPECT_EQ (param->getName (100), row.name);
        EXPECT_EQ (param->range.start, row.min);
        EXPECT_EQ (param->range.end, row.max);
        EXPECT_EQ (param->get(), row.def);
    }

    auto* eq1Fc = p.parameters.getParameter ("EQ1FCID");
    EXPECT_FLOAT_EQ (eq1Fc->getDefaultValue(), (1000.0f - 20.0f) / 19980.0f);
}

TEST (ProcessorIdentity, cacheTruncatesTheWholeNumberParameters)
{
    struct Case { const char* id; float value; std::atomic<int> VorlAudioProcessor::* cached; int expected; };
    const Case cases[] = {
        { "CW1ID", 1.99f, &VorlAudioProcessor::cWave1, 1 },
        { "CW1ID", 2.0f, &VorlAudioProcessor::cWave1, 2 },
        { "CW2ID", 0.99f, &VorlAudioProcessor::cWave2, 0 },
        { "CW3ID", 1.5f, &VorlAudioProcessor::cWave3, 1 },
        { "CTYPEID", 0.5f, &VorlAudioProcessor::cType, 0 },
        { "CTYPEID", 1.5f, &VorlAudioProcessor::cType, 1 },
        { "CTYPEID", 2.0f, &VorlAudioProcessor::cType, 2 },
    };

    for (const auto& c : cases)
    {
        VorlAudioProcessor p;
        auto* param = p.parameters.getParameter (c.id);
        param->setValueNotifyingHost (param->convertTo0to1 (c.value));
        p.updateParameterCache();
        EXPECT_EQ ((p.*c.cached).load(), c.expected) << c.id << " at " << c.value;
    }
}

TEST (ProcessorIdentity, cacheHoldsRealValuesAfterARefresh)
{
    VorlAudioProcessor p;
    EXPECT_EQ (p.theSauce.load(), 0.0f);
    EXPECT_EQ (p.eq1Fc.load(), 0.0f);

    p.parameters.getParameter ("EQ3GID")->setValueNotifyingHost (0.75f);
    p.posCurveType = 3;
    p.updateParameterCache();

    EXPECT_EQ (p.theSauce.load(), 100.0f);
    EXPECT_EQ (p.eq1Fc.load(), 1000.0f);
    EXPECT_EQ (p.vSize.load(), 50.0f);
    EXPECT_EQ (p.eq3G.load(), 12.0f);
    EXPECT_EQ (p.dTubeQ.load(), 0.1f);
    EXPECT_EQ (p.posCurveType.load(), 3);
}

TEST (ProcessorIdentity, startsWithTheDocumentedMemberValues)
{
    VorlAudioProcessor p;

    EXPECT_TRUE (p.visualiserOn.load());
    EXPECT_EQ (p.bankTab.load(), 1);
    EXPECT_TRUE (p.refreshGui);
    for (auto* index : { &p.presetIndex, &p.eqPresetIndex, &p.distPresetIndex, &p.chorusPresetIndex, &p.verbPresetIndex })
        EXPECT_EQ (index->load(), 0);
    EXPECT_EQ (p.vintageIndex.load(), 0);
    for (auto* flag : { &p.delayBpmSync, &p.speedBpmSync, &p.lfo1BpmSync, &p.lfo2BpmSync, &p.lfo3BpmSync })
        EXPECT_FALSE (flag->load());
    for (auto* text : { &p.delayDivisionName, &p.speedDivisionName, &p.lfo1DivisionName, &p.lfo2DivisionName, &p.lfo3DivisionName })
        EXPECT_EQ (text->get(), "");
    EXPECT_EQ (p.currentPresetName, "USER");
    EXPECT_EQ (p.hostBpm.load(), 120.0f);
    EXPECT_FALSE (p.presetChanged.load());
    EXPECT_FALSE (p.pageLoaded.load());
    EXPECT_FALSE (p.resumePending.load());
    EXPECT_EQ (p.posCurveType.load(), 0);
    EXPECT_EQ (p.negCurveType.load(), 0);
    EXPECT_EQ (p.delayDivisions.size(), 15);
    EXPECT_EQ (p.lfoDivisions.size(), 18);
}

TEST (ProcessorIdentity, aScanLeavesNoThreadRunning)
{
    const int before = threadCount();
    {
        VorlAudioProcessor p;
    }
    EXPECT_EQ (threadCount(), before);
}
