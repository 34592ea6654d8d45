#include <benchmark/benchmark.h>

#include "TempHome.h"
#include "everyModuleSettings.h"
#include "hostState.h"
#include "../noiseBlock.h"
#include "pluginLoader.h"

#include <cstdlib>
#include <ctime>
#include <map>
#include <set>
#include <string>

// Vorl beside the free single-purpose LV2 plug-ins a user would chain in its
// place, all loaded through JUCE's hosting classes and measured in one run:
// 48 kHz stereo, blocks of 512, one thread. "realTime" is seconds of audio
// per second of CPU time; "timesPeerChain" is that figure over the peers'
// chain's from the same run, so the ratios hold on any machine. "target" is
// the chain-relative figure Vorl must reach, from a run where the chain ran
// at 45x: 120x at the defaults, 80x with every module on, 40x with every
// module and the costliest vintage style. Without the peers installed their
// benchmarks are skipped and Vorl's carry no ratio.
//
//     xvfb-run -a taskset -c 2 build/vorl_peer_benchmarks --benchmark_min_time=2
//     ($VORL_PEER_WARMUP seconds of warm-up each, default 3)

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr double chainRealTimeOfTargets = 45.0;

double threadSeconds()
{
    timespec t {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &t);
    return (double) t.tv_sec + (double) t.tv_nsec * 1e-9;
}

double warmUpSeconds()
{
    const char* text = std::getenv ("VORL_PEER_WARMUP");
    return text != nullptr ? std::atof (text) : 3.0;
}

struct host
{
    host()
    {
        pluginLoader::addFormats (formats);
    }

    std::unique_ptr<juce::AudioPluginInstance> prepared (std::unique_ptr<juce::AudioPluginInstance> plugin)
    {
        if (plugin != nullptr)
        {
            plugin->enableAllBuses();
            plugin->prepareToPlay (sampleRate, blockSize);
        }
        return plugin;
    }

    std::unique_ptr<juce::AudioPluginInstance> loadLv2 (const juce::String& uri)
    {
        for (auto* format : formats.getFormats())
        {
            if (format->getName() != "LV2")
                continue;

            juce::OwnedArray<juce::PluginDescription> found;
            format->findAllTypesForFile (found, uri);
            if (found.isEmpty())
                return nullptr;

            juce::String error;
            return prepared (formats.createPluginInstance (*found.getFirst(), sampleRate, blockSize, error));
        }
        return nullptr;
    }

    std::unique_ptr<juce::AudioPluginInstance> loadVorl (bool everyModule, int vintageStyle)
    {
        juce::String error;
        auto plugin = pluginLoader::load (formats, juce::File (VORL_VST3_BUNDLE), sampleRate, blockSize, error);
        if (plugin == nullptr)
            return nullptr;

        // The state the host would restore: every module on as the real-time
        // tests set it, and the vintage style.
        juce::XmlElement state ("PARAMETER");
        if (everyModule)
        {
            for (const auto& [id, value] : everyModuleSettings)
            {
                auto* param = state.createNewChildElement ("PARAM");
                param->setAttribute ("id", id);
                param->setAttribute ("value", value);
            }
            state.setAttribute ("DP", everyModulePositiveCurve);
            state.setAttribute ("DN", everyModuleNegativeCurve);
        }
        state.setAttribute ("vintage", vintageStyle);

        juce::MemoryBlock inner;
        juce::AudioProcessor::copyXmlToBinary (state, inner);
        const auto wrapped = hostState::wrapForVst3Host (inner);
        plugin->setStateInformation (wrapped.getData(), (int) wrapped.getSize());
        return prepared (std::move (plugin));
    }

    // The processor writes its preset bank into a home folder of its own.
    TempHome home;
    juce::ScopedJuceInitialiser_GUI juce;
    juce::AudioPluginFormatManager formats;
    // The plug-ins of each benchmark, loaded once; released before the formats.
    std::map<std::string, std::vector<std::unique_ptr<juce::AudioPluginInstance>>> loaded;
    std::set<std::string> warmedUp;
};

host* running = nullptr;

host& theHost() { return *running; }

// Real-time factors of this run, by benchmark name.
std::map<std::string, double>& figures()
{
    static std::map<std::string, double> measured;
    return measured;
}

using chain = std::vector<std::unique_ptr<juce::AudioPluginInstance>>;

void measure (benchmark::State& state, chain& plugins, const std::string& name, double targetRealTime)
{
    for (auto& plugin : plugins)
        if (plugin == nullptr)
        {
            state.SkipWithError ("not installed");
            return;
        }

    const auto input = noiseBlock (blockSize, 7);
    juce::AudioBuffer<float> buffer (2, blockSize);

    juce::MidiBuffer midi;
    const auto oneBlock = [&]
    {
        buffer.makeCopyOf (input, true);
        for (auto& plugin : plugins)
        {
            midi.clear();
            plugin->processBlock (buffer, midi);
        }
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    };

    // Once per set of plug-ins, not on each of the runs that size the measurement.
    if (theHost().warmedUp.insert (name).second)
        for (const auto end = juce::Time::getMillisecondCounterHiRes() + warmUpSeconds() * 1000.0;
             juce::Time::getMillisecondCounterHiRes() < end;)
            oneBlock();

    std::int64_t blocks = 0;
    const double start = threadSeconds();
    for (auto _ : state)
    {
        oneBlock();
        ++blocks;
    }
    const double realTime = (double) blocks * blockSize / sampleRate / (threadSeconds() - start);

    figures()[name] = realTime;
    state.counters["realTime"] = realTime;

    if (const auto peers = figures().find ("peerChain"); peers != figures().end())
    {
        state.counters["timesPeerChain"] = realTime / peers->second;
        if (targetRealTime > 0.0)
            state.counters["target"] = targetRealTime / chainRealTimeOfTargets;
    }
}

const char* const peerUris[] = {
    "http://gareus.org/oss/lv2/fil4#stereo",
    "http://calf.sourceforge.net/plugins/Saturator",
    "http://calf.sourceforge.net/plugins/MultiChorus",
    "http://calf.sourceforge.net/plugins/VintageDelay",
    "urn:dragonfly:plate",
};
const char* const peerNames[] = { "x42Eq", "calfSaturator", "calfMultiChorus", "calfVintageDelay", "dragonflyPlate" };

void peer (benchmark::State& state)
{
    const auto index = (size_t) state.range (0);
    auto& plugins = theHost().loaded[peerNames[index]];
    if (plugins.empty())
        plugins.push_back (theHost().loadLv2 (peerUris[index]));
    measure (state, plugins, peerNames[index], 0.0);
}

void peerChain (benchmark::State& state)
{
    auto& plugins = theHost().loaded["peerChain"];
    if (plugins.empty())
        for (const auto* uri : peerUris)
            plugins.push_back (theHost().loadLv2 (uri));
    measure (state, plugins, "peerChain", 0.0);
}

void vorl (benchmark::State& state)
{
    const int configuration = (int) state.range (0);
    const auto name = "vorl" + std::to_string (configuration);
    auto& plugins = theHost().loaded[name];
    if (plugins.empty())
        plugins.push_back (theHost().loadVorl (configuration > 0, juce::jmax (0, configuration - 1)));

    const double target = configuration == 0 ? 120.0 : (configuration == 1 ? 80.0 : 40.0);
    measure (state, plugins, name, target);
}
}

BENCHMARK (peer)->ArgName ("plugin")->DenseRange (0, 4);
BENCHMARK (peerChain);
// 0 the defaults, 1 every module on, 2 to 8 every module with vintage style 1 to 7.
BENCHMARK (vorl)->ArgName ("configuration")->DenseRange (0, 8);

// The plug-ins are released while the libraries they came from are loaded.
int main (int argc, char** argv)
{
    benchmark::Initialize (&argc, argv);
    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    host h;
    running = &h;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    h.loaded.clear();
    return 0;
}
