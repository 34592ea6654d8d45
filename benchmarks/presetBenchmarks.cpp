#include <benchmark/benchmark.h>

#include "VorlAudioProcessor.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace
{
// The processor writes its bank files under HOME: the benchmarks give it
// a temporary one, so they never touch the user's own presets.
class benchmarkHome
{
public:
    benchmarkHome()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorl-bench-XXXXXX").string();
        folder = ::mkdtemp (pattern.data());
        ::setenv ("HOME", folder.c_str(), 1);
        ::setenv ("XDG_CONFIG_HOME", (folder + "/.config").c_str(), 1);
    }

    ~benchmarkHome()
    {
        std::error_code ignored;
        std::filesystem::remove_all (folder, ignored);
    }

    void removeBankFiles() const
    {
        std::error_code ignored;
        std::filesystem::remove_all (folder + "/.config/Vorl", ignored);
    }

private:
    std::string folder;
};

const benchmarkHome& home()
{
    static benchmarkHome folder;
    return folder;
}
}

// Construction at the very first start: the folder and both bank files are
// written from the embedded bank, then parsed.
static void constructAtFirstStart (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;

    for (auto _ : state)
    {
        state.PauseTiming();
        home().removeBankFiles();
        state.ResumeTiming();

        auto processor = std::make_unique<VorlAudioProcessor>();
        benchmark::DoNotOptimize (processor.get());

        state.PauseTiming();
        processor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK (constructAtFirstStart)->Unit (benchmark::kMillisecond);

// Construction when both bank files exist: they are only parsed.
static void constructWithBankFiles (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    home();
    VorlAudioProcessor firstStart;

    for (auto _ : state)
    {
        auto processor = std::make_unique<VorlAudioProcessor>();
        benchmark::DoNotOptimize (processor.get());

        state.PauseTiming();
        processor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK (constructWithBankFiles)->Unit (benchmark::kMillisecond);

// A full load suspends processing first and resumes it last, so the time
// of the whole call is the time the audio stays silent.
static void loadFactorySlot (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    home();
    VorlAudioProcessor processor;
    processor.prepareToPlay (48000.0, 512);
    const int slot = (int) state.range (0);

    for (auto _ : state)
        processor.loadPreset (slot);

    state.SetLabel ("processing suspended for the whole call");
}
BENCHMARK (loadFactorySlot)->Arg (26)->Arg (25)->Unit (benchmark::kMicrosecond);

// A save builds the slot's element and rewrites the whole user bank.
static void saveUserSlot (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    home();
    VorlAudioProcessor processor;

    for (auto _ : state)
        processor.savePreset (51, "BENCHMARK");
}
BENCHMARK (saveUserSlot)->Unit (benchmark::kMicrosecond);
