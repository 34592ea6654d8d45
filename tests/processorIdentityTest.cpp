/*
 * Pins down what a newly built processor shows the outside: its identity and buses, its parameter
 * list and its starting member values. Two tests follow a parameter from its normalised value into
 * the cached members, which take it over when updateParameterCache runs. The last test counts the
 * process's threads around a processor's lifetime. Each test builds its own processor, so none
 * depends on what another has set.
 */
#include <gtest/gtest.h>

#include "VorlAudioProcessor.h"

#include <filesystem>
#include <iterator>

namespace
{
// Linux lists each thread of the process as one entry in this directory, so counting the entries
// counts the threads. Where the directory does not exist, the iterator throws.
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

    // Asserted, because getBus gives null for an index that does not exist and the lines below
    // dereference it.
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
    struct row { const char* id; const char* name; float minimum, maximum, defaultValue; };
    // The order of the rows is part of the check, because row i is compared with the host's
    // parameter i. Ids and names can disagree: SizeID is shown as Speed, and SpeedID as High Shelf
    // Mix. The banks store values by id, so go by the id, not the name.
    const row expected[] = {
        { "TheSauceID", "Rev Ozidu", 0, 100, 100 },
        { "eqOverallID", "EQ Overall", 0, 100, 0 },
        { "distOverallID", "Saturation Overall", 0, 100, 0 },
        { "chorusOverallID", "Chorus Overall", 0, 100, 0 },
        { "verbOverallID", "Reverb Overall", 0, 100, 0 },
        { "delayTimeID", "Delay Time", 0, 1000, 0 },
        { "delayFeedbackID", "Delay Feedback", -100, 100, 0 },
        { "delayOverallID", "Delay Overall", 0, 100, 0 },
        { "SizeID", "Speed", 0, 20, 0 },
        { "HighShelfID", "High Shelf", 20, 20000, 20000 },
        { "SpeedID", "High Shelf Mix", 0, 100, 0 },
        { "EQHPFID", "EQ HPF", 20, 20000, 20 },
        { "EQLFCID", "EQ LFC", 20, 20000, 20 },
        { "EQLQID", "EQ LQ", 0.1f, 5, 0.1f },
        { "EQLGID", "EQ LG", -24, 24, 0 },
        { "EQ1FCID", "EQ 1FC", 20, 20000, 1000 },
        { "EQ1QID", "EQ 1Q", 0.1f, 5, 1 },
        { "EQ1GID", "EQ 1G", -24, 24, 0 },
        { "EQ2FCID", "EQ 2FC", 20, 20000, 2000 },
        { "EQ2QID", "EQ 2Q", 0.1f, 5, 1 },
        { "EQ2GID", "EQ 2G", -24, 24, 0 },
        { "EQ3FCID", "EQ 3FC", 20, 20000, 4000 },
        { "EQ3QID", "EQ 3Q", 0.1f, 5, 1 },
        { "EQ3GID", "EQ 3G", -24, 24, 0 },
        { "EQHFCID", "EQ HFC", 20, 20000, 20000 },
        { "EQHQID", "EQ HQ", 0.1f, 5, 0.1f },
        { "EQHGID", "EQ HG", -24, 24, 0 },
        { "EQLPFID", "EQ LPF", 20, 20000, 20000 },
        { "DPREGAINID", "SAT PRE GAIN", -40, 40, 0 },
        { "DPPREID", "POS PRE", -20, 60, 0 },
        { "DNPREID", "NEG PRE", -20, 60, 0 },
        { "DPPOSTID", "POS POST", -20, 60, 0 },
        { "DNPOSTID", "NEG POST", -20, 60, 0 },
        { "DPREFGAINID", "PRE FILTER GAIN", -20, 60, 0 },
        { "DPOSTCUTOFFID", "POST CUTOFF", 20, 20000, 20000 },
        { "DTUBEQID", "TUBE Q", 0.1f, 10, 0.1f },
        { "DCHARID", "TUBE CHAR", 0.1f, 10, 0.1f },
        { "CDelayID", "Chorus Delay", 0, 30, 0 },
        { "CDepthID", "Chorus Depth", 0, 100, 100 },
        { "CSTEREOID", "Chorus Stereo", 0, 180, 0 },
        { "CLFO1ID", "LFO 1", 0, 20, 0 },
        { "CLFO2ID", "LFO 2", 0, 20, 0 },
        { "CLFO3ID", "LFO 3", 0, 20, 0 },
        { "CW1ID", "WAVESHAPE 1", 0, 2, 0 },
        { "CW2ID", "WAVESHAPE 2", 0, 2, 0 },
        { "CW3ID", "WAVESHAPE 3", 0, 2, 0 },
        { "CTYPEID", "FILTER TYPE", 0, 2, 0 },
        { "CFCID", "CHORUS FC", 20, 20000, 20000 },
        { "VPREID", "PRE DELAY", 0, 100, 0 },
        { "VSIZEID", "VERB SIZE", 0, 100, 50 },
        { "VDECAYID", "VERB DECAY", 0, 100, 50 },
        { "VDENSITYID", "VERB DENSITY", 0, 100, 50 },
        { "VDAMPID", "VERB DAMP", 0, 100, 50 },
        { "VEARLYMIXID", "VERB EARLY MIX", 0, 100, 50 },
        { "VBANDPASSID", "VERB BANDPASS", 0, 100, 50 },
    };

    VorlAudioProcessor p;
    const auto& params = p.getParameters();
    // Stops the test on a different count, as the loop below uses one index for both lists and
    // would run past the shorter one.
    ASSERT_EQ ((size_t) params.size(), std::size (expected));

    for (size_t i = 0; i < std::size (expected); ++i)
    {
        const auto& e = expected[i];
        auto* param = dynamic_cast<juce::AudioParameterFloat*> (params[(int) i]);
        ASSERT_NE (param, nullptr) << e.id;

        EXPECT_EQ (param->getParameterID(), e.id);
        EXPECT_EQ (param->getName (100), e.name) << e.id;
        EXPECT_EQ (param->range.start, e.minimum) << e.id;
        EXPECT_EQ (param->range.end, e.maximum) << e.id;
        // Steps of 0.01 with a skew of 1, which makes the mapping to 0..1 linear; the arithmetic
        // at the end of this test relies on that.
        EXPECT_EQ (param->range.interval, 0.01f) << e.id;
        EXPECT_EQ (param->range.skew, 1.0f) << e.id;
        EXPECT_EQ (param->get(), e.defaultValue) << e.id;
        EXPECT_TRUE (param->isAutomatable()) << e.id;
    }

    // The host sees normalised defaults: 1000 Hz in 20 to 20000 Hz.
    EXPECT_FLOAT_EQ (p.parameters.getParameter ("EQ1FCID")->getDefaultValue(), (1000.0f - 20.0f) / 19980.0f);
    // The type of a ValueTree becomes the tag name when the tree is written as XML, so a change
    // here would show in state written that way.
    EXPECT_EQ (p.parameters.state.getType().toString(), "PARAMETER");
}

TEST (ProcessorIdentity, cacheTruncatesTheWholeNumberParameters)
{
    // A parameter's real value and the whole number that its cached member must hold. The
    // conversion cuts off rather than rounds, so 1.99 gives 1, and in the range 0 to 2 just the
    // very top gives 2.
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
    // The cache starts at 0 and not at the defaults, 100 and 1000 here, until the first refresh.
    // Code that reads it has to come after one.
    EXPECT_EQ (p.theSauce.load(), 0.0f);
    EXPECT_EQ (p.eq1Fc.load(), 0.0f);

    // 0.75 is normalised: on the range -24 to 24 it means -24 + 0.75 x 48 = 12, the value expected
    // below.
    p.parameters.getParameter ("EQ3GID")->setValueNotifyingHost (0.75f);
    // Not a parameter, so the refresh has to leave it as it is.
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
    // The loops go over addresses, because an atomic cannot be copied into a list.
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
    // Counted first, so that threads of the test program itself cancel out.
    const int before = threadCount();
    {
        // The inner block ends the processor's life before the second count. A host that scans
        // plug-ins may do the same, building one and dropping it without preparing it, so a thread
        // started by the constructor has to be finished when the destructor returns.
        VorlAudioProcessor p;
    }
    EXPECT_EQ (threadCount(), before);
}
