#include <benchmark/benchmark.h>

#include "TempHome.h"
#include "pluginLoader.h"
#include "pluginWindow.h"
#include "xServer.h"

#include <GL/glx.h>
#include <dlfcn.h>
#include <sys/resource.h>

#include <atomic>
#include <optional>

// The built VST3's window on a private Xvfb server, drawn by Mesa's
// software renderer: the editor's construction, and the renderings a
// second and the CPU (in cores: process CPU time over wall time, the
// plug-in's render thread and a silent audio thread included) while the
// window idles and while "Rev Ozidu" is automated 50 times a second.

namespace
{
std::atomic<long> swaps { 0 };

double cpuSeconds()
{
    rusage usage {};
    ::getrusage (RUSAGE_SELF, &usage);
    const auto seconds = [] (const timeval& t) { return (double) t.tv_sec + (double) t.tv_usec / 1e6; };
    return seconds (usage.ru_utime) + seconds (usage.ru_stime);
}
}

// Every rendering ends in a buffer swap: the plug-in's calls land here.
extern "C" void glXSwapBuffers (Display* display, GLXDrawable drawable)
{
    using swapFunction = void (*) (Display*, GLXDrawable);
    static const auto real = [] {
        void* gl = ::dlopen ("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
        return (swapFunction) ::dlsym (gl != nullptr ? gl : RTLD_NEXT, "glXSwapBuffers");
    }();
    ++swaps;
    real (display, drawable);
}

static void editorConstruction (benchmark::State& state)
{
    juce::AudioPluginFormatManager formats;
    pluginLoader::addFormats (formats);
    juce::String error;
    auto instance = pluginLoader::load (formats, juce::File (VORL_VST3_BUNDLE), 48000.0, 512, error);
    if (instance == nullptr)
    {
        state.SkipWithError (error.toRawUTF8());
        return;
    }

    for (auto _ : state)
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (instance->createEditor());
        benchmark::DoNotOptimize (editor.get());
    }
}
BENCHMARK (editorConstruction)->Unit (benchmark::kMillisecond);

// Arguments: graphics on, "Rev Ozidu" automated.
static void rendering (benchmark::State& state)
{
    const bool graphics = state.range (0) != 0, turning = state.range (1) != 0;
    writeUiSettings (graphics, 1);
    pluginWindow window;
    pluginWindow::pump (500);

    long renders = 0;
    double cpu = 0.0, wall = 0.0;
    for (auto _ : state)
    {
        const auto startSwaps = swaps.load();
        const auto startCpu = cpuSeconds();
        const auto startWall = juce::Time::getMillisecondCounterHiRes();

        for (int step = 0; step < 100; ++step)
        {
            if (turning)
                window.setParameter ("TheSauceID", (float) (step % 50) * 2.0f);
            pluginWindow::pump (20);
        }

        renders += swaps - startSwaps;
        cpu += cpuSeconds() - startCpu;
        wall += (juce::Time::getMillisecondCounterHiRes() - startWall) / 1000.0;
    }

    state.counters["renders/s"] = (double) renders / wall;
    state.counters["cores"] = cpu / wall;
}
BENCHMARK (rendering)->ArgNames ({ "graphics", "turning" })->Args ({ 1, 0 })->Args ({ 1, 1 })->Args ({ 0, 0 })->Args ({ 0, 1 })
    ->Iterations (2)->Unit (benchmark::kMillisecond);

int main (int argc, char** argv)
{
    xServer screen (1024, 768);
    TempHome home;
    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
