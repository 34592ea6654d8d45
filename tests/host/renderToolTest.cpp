/*
 * Runs the built command-line render tool as a child process and checks its exit code, its printed
 * text and the WAV files it writes. Each test gets its own temporary folder; render starts the
 * tool there, so tests pass plain file names such as in.wav, while writeWav and readWav reach the
 * same files through the folder's path. The checks of exact samples and clip counts take their
 * expected values from the input, relying on a default preset that leaves the sound unchanged.
 */
#include <gtest/gtest.h>

#include "LoudnessMeter.h"
#include "TestSignals.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace
{
struct run
{
    int exitCode;
    juce::String output; // stdout and stderr
};

// Runs the built render tool in a fresh folder that the test owns.
class RenderTool : public testing::Test
{
protected:
    run render (const juce::StringArray& args)
    {
        juce::StringArray command { VORL_RENDER_TOOL };
        command.addArray (args);

        juce::ChildProcess tool;
        // The child inherits the working directory at the moment it starts, so the folder is set
        // just around start and put back at once for the rest of the test process.
        const auto previous = juce::File::getCurrentWorkingDirectory();
        folder.getFile().setAsCurrentWorkingDirectory();
        const bool started = tool.start (command, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr);
        previous.setAsCurrentWorkingDirectory();
        EXPECT_TRUE (started);

        // Reading comes before waiting: it returns when the tool closes its output, whereas a tool
        // that filled the pipe with nobody reading could not finish.
        const auto text = tool.readAllProcessOutput();
        EXPECT_TRUE (tool.waitForProcessToFinish (120000));
        return { (int) tool.getExitCode(), text };
    }

    juce::File file (const juce::String& name) const { return folder.getFile().getChildFile (name); }

    void writeWav (const juce::String& name, const juce::AudioBuffer<float>& sound, double sampleRate, int bits = 32)
    {
        // createOutputStream appends to an existing file, so an earlier in.wav from the same test
        // has to go first.
        file (name).deleteFile();
        juce::WavAudioFormat wav;
        // The writer takes over the released stream and completes the WAV header when it is
        // destroyed, at the end of this function. JUCE writes 32 bits as float, which lets samples
        // above 1.0 survive.
        std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (
            file (name).createOutputStream().release(), sampleRate, (unsigned) sound.getNumChannels(), bits, {}, 0));
        ASSERT_NE (writer, nullptr);
        ASSERT_TRUE (writer->writeFromAudioSampleBuffer (sound, 0, sound.getNumSamples()));
    }

    struct wavFile
    {
        double sampleRate = 0.0;
        int bits = 0;
        bool floatingPoint = false;
        juce::AudioBuffer<float> sound;
    };

    wavFile readWav (const juce::String& name) const
    {
        juce::WavAudioFormat wav;
        std::unique_ptr<juce::AudioFormatReader> reader (wav.createReaderFor (file (name).createInputStream().release(), true));
        // Without a reader the result keeps rate 0, 0 bits and no samples.
        wavFile result;
        if (reader == nullptr)
            return result;

        result.sampleRate = reader->sampleRate;
        result.bits = (int) reader->bitsPerSample;
        result.floatingPoint = reader->usesFloatingPointData;
        result.sound.setSize ((int) reader->numChannels, (int) reader->lengthInSamples);
        reader->read (&result.sound, 0, (int) reader->lengthInSamples, 0, true, true);
        return result;
    }

    juce::TemporaryFile folder;

    void SetUp() override { ASSERT_TRUE (folder.getFile().createDirectory()); }
    // The folder still holds the files of the test, so it has to be deleted with its contents.
    void TearDown() override { folder.getFile().deleteRecursively(); }
};

juce::AudioBuffer<float> stereoNoise (int length, double peak)
{
    // Two seeds make the channels differ, so swapped or merged channels cannot pass as correct.
    const auto left = testSignals::whiteNoise (length, peak, 1);
    const auto right = testSignals::whiteNoise (length, peak, 2);
    juce::AudioBuffer<float> sound (2, length);
    sound.copyFrom (0, 0, left.data(), length);
    sound.copyFrom (1, 0, right.data(), length);
    return sound;
}

// The number in a printed line "<label> ... <name> <number> <unit>".
double printedValue (const juce::String& output, const juce::String& label, const juce::String& name)
{
    // getDoubleValue stops at the unit, so "peak -6.0 dB" gives -6. A matching line without the
    // name gives 0, and no matching line gives NaN, which fails an EXPECT_NEAR.
    for (const auto& line : juce::StringArray::fromLines (output))
        if (line.startsWith (label))
            return line.fromFirstOccurrenceOf (name + " ", false, false).getDoubleValue();
    return std::nan ("");
}
}

// The default preset passes the sound untouched, so the file that comes out
// holds the input's own samples at the input's own rate, then the tail.
TEST_F (RenderTool, writesTheInputsRateAsFloatAndPrintsPeakAndLoudness)
{
    for (double rate : { 44100.0, 96000.0 })
    {
        const auto input = stereoNoise ((int) rate, 0.5);
        writeWav ("in.wav", input, rate);

        const auto result = render ({ "--input", "in.wav", "--preset", "0", "--out", "out.wav" });
        ASSERT_EQ (result.exitCode, 0) << result.output;

        const auto out = readWav ("out.wav");
        EXPECT_EQ (out.sampleRate, rate);
        EXPECT_EQ (out.bits, 32);
        EXPECT_TRUE (out.floatingPoint);
        ASSERT_EQ (out.sound.getNumChannels(), 2);
        // Two seconds of tail follow the input: 44100 + 88200 = 132300 samples at 44.1 kHz.
        ASSERT_EQ (out.sound.getNumSamples(), input.getNumSamples() + (int) (2.0 * rate));

        for (int c = 0; c < 2; ++c)
        {
            for (int i = 0; i < input.getNumSamples(); ++i)
                ASSERT_EQ (out.sound.getSample (c, i), input.getSample (c, i)) << rate << " Hz, channel " << c << " sample " << i;
            EXPECT_EQ (out.sound.getMagnitude (c, input.getNumSamples(), (int) (2.0 * rate)), 0.0f);
        }

        // The output's peak equals the input's, because the samples match and the tail is silent;
        // a peak of 0.5 is about -6.02 dBFS. Loudness is measured over the written file, tail
        // included.
        const double peak = 20.0 * std::log10 (juce::jmax (input.getMagnitude (0, 0, input.getNumSamples()),
                                                            input.getMagnitude (1, 0, input.getNumSamples())));
        const double loudness = loudnessMeter::integrated (out.sound.getArrayOfReadPointers(), 2,
                                                           out.sound.getNumSamples(), rate);
        EXPECT_NEAR (printedValue (result.output, "output:", "peak"), peak, 0.05) << result.output;
        EXPECT_NEAR (printedValue (result.output, "output:", "loudness"), loudness, 0.05) << result.output;
    }
}

// The "1/8 DOTTED" echo of "DROP" arrives 750 ms after the click (at 120 BPM
// without a host tempo), counted in samples of the input's rate.
TEST_F (RenderTool, processesAtTheInputsRate)
{
    const double rate = 44100.0;
    juce::AudioBuffer<float> click (1, (int) rate);
    click.clear();
    click.setSample (0, 0, 0.5f);
    writeWav ("click.wav", click, rate, 24);

    const auto result = render ({ "--input", "click.wav", "--preset", "DROP", "--out", "out.wav" });
    ASSERT_EQ (result.exitCode, 0) << result.output;

    const auto out = readWav ("out.wav");
    ASSERT_EQ (out.sampleRate, rate);
    // The search window leaves out the click itself at sample 0 and runs from about 26460 to
    // 39690.
    const int from = (int) (0.6 * rate), to = (int) (0.9 * rate);
    int loudest = from;
    for (int i = from; i < to; ++i)
        if (std::abs (out.sound.getSample (0, i)) > std::abs (out.sound.getSample (0, loudest)))
            loudest = i;
    // The echo belongs at sample 33075, give or take 44. Had the tool processed at 48 kHz, 750 ms
    // would be 36000 samples, inside the window but far outside the tolerance.
    EXPECT_NEAR (loudest, 0.75 * rate, 0.001 * rate);
}

TEST_F (RenderTool, integerFilesCountTheSamplesTheyClip)
{
    const double rate = 48000.0;
    auto input = stereoNoise (4800, 0.9);
    input.applyGain (1.5f);
    writeWav ("hot.wav", input, rate);

    int expected = 0;
    // The gain lifts peaks to as much as 1.35. Samples are counted in each channel separately, and
    // one of exactly 1.0 is not over.
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < input.getNumSamples(); ++i)
            expected += std::abs (input.getSample (c, i)) > 1.0f ? 1 : 0;
    ASSERT_GT (expected, 0);

    for (int bits : { 16, 24 })
    {
        const auto result = render ({ "--input", "hot.wav", "--preset", "DEFAULT", "--bits", juce::String (bits), "--out", "out.wav" });
        ASSERT_EQ (result.exitCode, 0) << result.output;
        EXPECT_TRUE (result.output.contains ("warning: " + juce::String (expected) + " samples passed 0 dBFS")) << result.output;
        EXPECT_EQ (readWav ("out.wav").bits, bits);
    }

    // Without --bits the file is float, so nothing clips: no warning, and the peak above 1.0 comes
    // back exactly.
    const auto floating = render ({ "--input", "hot.wav", "--preset", "DEFAULT", "--out", "out.wav" });
    ASSERT_EQ (floating.exitCode, 0) << floating.output;
    EXPECT_FALSE (floating.output.contains ("warning")) << floating.output;
    EXPECT_EQ (readWav ("out.wav").sound.getMagnitude (0, 0, input.getNumSamples()), input.getMagnitude (0, 0, input.getNumSamples()));
}

TEST_F (RenderTool, showsItsProgressOnLongInputsOnly)
{
    const double rate = 48000.0;
    // One input lies well below and one well above the 5 seconds in the check, so the test does
    // not pin the tool's exact threshold.
    for (double seconds : { 1.0, 8.0 })
    {
        writeWav ("in.wav", stereoNoise ((int) (seconds * rate), 0.1), rate);
        const auto result = render ({ "--input", "in.wav", "--preset", "CLEAR", "--out", "out.wav" });
        ASSERT_EQ (result.exitCode, 0) << result.output;
        EXPECT_EQ (result.output.contains ("rendering 100 %"), seconds > 5.0) << result.output;
    }
}

TEST_F (RenderTool, wrongArgumentsPrintTheUsageAndFail)
{
    const auto help = render ({ "--help" });
    EXPECT_EQ (help.exitCode, 0);
    EXPECT_TRUE (help.output.startsWith ("Usage: vorl_render")) << help.output;

    // In turn: an unknown option, an option without its value, a missing value after a valid
    // option, a bit depth that is not accepted, a number with letters behind it, and a name
    // without an option.
    const juce::StringArray wrong[] = {
        { "--bogus" }, { "--preset" }, { "--out", "out.wav", "--input" }, { "--bits", "8" }, { "--bits", "24bit" },
        { "out.wav" },
    };
    for (const auto& args : wrong)
    {
        const auto result = render (args);
        EXPECT_NE (result.exitCode, 0) << args.joinIntoString (" ");
        EXPECT_TRUE (result.output.contains ("Usage: vorl_render")) << args.joinIntoString (" ") << "\n" << result.output;
        // The folder starts empty, so a file under either name would have been written by a
        // refused run.
        EXPECT_FALSE (file ("out.wav").exists()) << args.joinIntoString (" ");
        EXPECT_FALSE (file ("vorl-render.wav").exists()) << args.joinIntoString (" ");
    }
}

TEST_F (RenderTool, refusesTheRandomSlotsAndUnknownPresets)
{
    for (const auto* preset : { "25", "50", "75", "RANDOM..." })
    {
        const auto result = render ({ "--preset", preset, "--out", "out.wav" });
        EXPECT_NE (result.exitCode, 0) << preset;
        EXPECT_TRUE (result.output.contains ("is a random slot")) << preset << "\n" << result.output;
        EXPECT_FALSE (file ("out.wav").exists()) << preset;
    }

    const auto unknown = render ({ "--preset", "NO SUCH PRESET", "--out", "out.wav" });
    EXPECT_NE (unknown.exitCode, 0);
    EXPECT_TRUE (unknown.output.contains ("no preset \"NO SUCH PRESET\"")) << unknown.output;
    EXPECT_FALSE (file ("out.wav").exists());
}
