/*
 * Runs the whole processor through a harness to check what its vintage styles do to a signal: how
 * far they move the loudness, how much they alter the samples, and when they must leave the input
 * alone. The measuring tests share one path: prepare a harness, select a style and wait for it,
 * process a programme, then compare output and input past the settle time. The style has to be in
 * place before the programme starts, or the measurement would cover a mix of impulses. The last
 * test reaches a style through stored state instead.
 */
#include "LoudnessMeter.h"
#include "LoudnessProgrammes.h"
#include "ProcessorHarness.h"
#include "TempHome.h"
#include "TestSignals.h"
#include "VintageImpulses.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{
// Selects a style as the vintage panel does.
::testing::AssertionResult selectStyle (ProcessorHarness& h, int style)
{
    // Suspension spans the index change and both load calls, so a caller that honours it runs no
    // block between them, with the new index but only one of the two loads requested.
    h.processor.suspendProcessing (true);
    h.processor.vintageIndex = style;
    h.processor.loadVintageImpulseA (style);
    h.processor.loadVintageImpulseB (style);
    h.processor.suspendProcessing (false);
    return awaitStyle (h, style);
}

std::vector<float> difference (const std::vector<float>& a, const std::vector<float>& b)
{
    // The result takes its length from `a`, and `b` is indexed without a check, so `b` must be at
    // least as long.
    std::vector<float> d (a.size());
    for (size_t i = 0; i < a.size(); ++i)
        d[i] = a[i] - b[i];
    return d;
}

// The longest pair rings for just under a second; measure after it has filled.
constexpr double settleSeconds = 1.0;

// The loudness a style alone makes of a programme, and how much it changes
// the signal: the difference between output and input, against the input.
struct colouring
{
    // Both are in decibels. If the altered part holds a quarter of the input's energy, changeDb is
    // 10 * log10 (0.25), about -6.
    double loudnessChange, changeDb;
};

colouring colour (int style, double sampleRate, const loudnessProgrammes::programme& input)
{
    // A new harness for every call keeps the tail of one style or song out of the next
    // measurement.
    ProcessorHarness h (sampleRate, 512);
    h.prepare();
    EXPECT_TRUE (selectStyle (h, style));
    const auto out = loudnessProgrammes::process (h.processor, input, h.block);
    EXPECT_TRUE (testSignals::allFinite (out[0]) && testSignals::allFinite (out[1]));

    const int settle = h.samples (settleSeconds);
    // Energy is summed over both channels before the division, so one silent channel does no harm,
    // but an input silent in both after the settle time would divide by zero. Samples are compared
    // at equal positions, so a delay or an inverted sign counts as change too.
    double difference = 0.0, original = 0.0;
    for (size_t c = 0; c < 2; ++c)
        for (size_t i = (size_t) settle; i < out[c].size(); ++i)
        {
            difference += std::pow (out[c][i] - input.channels[c][i], 2.0);
            original += std::pow (input.channels[c][i], 2.0);
        }
    // The factor is 10 because the sums are already squares. An output identical to the input
    // gives log10 (0), minus infinity, which fails the lower bound on colouring.
    return { loudnessProgrammes::loudnessChange (input.channels, out, sampleRate, settleSeconds),
             10.0 * std::log10 (difference / original) };
}

struct styleCase
{
    int style;
    double sampleRate;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// styleCase. Without it a failing case would be printed as raw bytes.
void PrintTo (const styleCase& c, std::ostream* os)
{
    *os << "style " << c.style << " at " << c.sampleRate << " Hz";
}

class VintageStyle : public ::testing::TestWithParam<styleCase> {};
}

// Each style alone keeps the integrated loudness within 1.5 dB, and still
// colours: what it changes is no more than 6 dB below the signal.
TEST_P (VintageStyle, keepsTheLoudnessOfPinkNoiseWhileItColoursIt)
{
    const auto [style, sampleRate] = GetParam();
    // Four seconds in all: one to settle and three to measure.
    const auto c = colour (style, sampleRate, loudnessProgrammes::pinkNoise (sampleRate, settleSeconds + 3.0));
    // The property goes into the test report, so the value can be read there even when the bound
    // holds.
    RecordProperty ("loudnessChange", juce::String (c.loudnessChange, 2).toStdString());

    EXPECT_LE (std::abs (c.loudnessChange), 1.5);
    RecordProperty ("changeDb", juce::String (c.changeDb, 2).toStdString());
    EXPECT_GT (c.changeDb, -6.0);
}

// Three rates times seven styles make 21 cases.
INSTANTIATE_TEST_SUITE_P (AllStylesAndRates, VintageStyle,
                          ::testing::ValuesIn ([]
                          {
                              std::vector<styleCase> cases;
                              for (double rate : { 44100.0, 48000.0, 96000.0 })
                                  for (int style = 1; style <= 7; ++style)
                                      cases.push_back ({ style, rate });
                              return cases;
                          }()),
                          [] (const auto& info)
                          {
                              // GoogleTest accepts only letters, digits and underscores here, and
                              // names must be unique. The cast to int drops the decimal point:
                              // style 3 at 44100.0 becomes "style3at44100".
                              return "style" + std::to_string (info.param.style) + "at"
                                     + std::to_string ((int) info.param.sampleRate);
                          });

class VintageStyleOnMusic : public ::testing::TestWithParam<int> {};

TEST_P (VintageStyleOnMusic, keepsTheLoudnessOfEverySong)
{
    const int style = GetParam();
    for (const auto& song : loudnessProgrammes::songs (48000.0, 20.0))
    {
        // An empty channel list stands for a song that could not be decoded. The assertion ends
        // the test for this style there, while the expectation on loudness below lets the
        // remaining songs run.
        ASSERT_FALSE (song.channels.empty()) << "cannot decode " << song.name << " (tools/install-deps.sh installs it)";
        const auto c = colour (style, 48000.0, song);
        // The song's name is part of the key because a repeated key would keep only its last
        // value.
        RecordProperty ("loudnessChange " + song.name, juce::String (c.loudnessChange, 2).toStdString());
        EXPECT_LE (std::abs (c.loudnessChange), 1.5) << song.name;
    }
}

// Range leaves out its end, so this covers styles 1 to 7.
INSTANTIATE_TEST_SUITE_P (Styles, VintageStyleOnMusic, ::testing::Range (1, 8),
                          [] (const auto& info) { return "style" + std::to_string (info.param); });

TEST (VintageColouring, coloursAMonoTrackAtTheSameLoudness)
{
    ProcessorHarness h (48000.0, 512, juce::AudioChannelSet::mono(), juce::AudioChannelSet::mono());
    h.prepare();
    ASSERT_TRUE (selectStyle (h, 4));

    const auto pink = loudnessProgrammes::pinkNoise (h.rate, settleSeconds + 3.0);
    const auto out = h.processMono (pink.channels[0]);
    const int settle = h.samples (settleSeconds);
    // The meter is called directly here and takes no settle time, so input and output are cut at
    // the same sample first.
    const std::vector<float> measuredIn (pink.channels[0].begin() + settle, pink.channels[0].end());
    const std::vector<float> measuredOut (out.begin() + settle, out.end());

    ASSERT_TRUE (testSignals::allFinite (out));
    EXPECT_LE (std::abs (loudnessMeter::integrated ({ measuredOut }, h.rate) - loudnessMeter::integrated ({ measuredIn }, h.rate)), 1.5);
}

TEST (VintageColouring, neverReachesTheOutputAtRevOziduZero)
{
    for (int style : { 1, 3, 4, 7 })
    {
        ProcessorHarness h (48000.0, 512);
        // The four values below are nonzero, so TheSauceID at zero has to win over them. All are
        // set before prepare(), so none moves while blocks run.
        h.set ("TheSauceID", 0.0f);
        h.set ("eqOverallID", 100.0f);
        h.set ("EQ1GID", 12.0f);
        h.set ("distOverallID", 100.0f);
        h.set ("verbOverallID", 100.0f);
        h.prepare();
        ASSERT_TRUE (selectStyle (h, style));

        // Each channel gets its own noise, so swapped or mixed channels would fail the comparison.
        const auto left = testSignals::pinkNoise (h.samples (0.2), 0.1, 21);
        const auto right = testSignals::pinkNoise (h.samples (0.2), 0.1, 22);
        const auto out = h.processStereo (left, right);

        EXPECT_TRUE (sameSamples (out[0], left)) << "style " << style;
        EXPECT_TRUE (sameSamples (out[1], right)) << "style " << style;
    }
}

TEST (VintageColouring, anIndexOutsideTheStylesLeavesTheInputUncoloured)
{
    // Covers the neighbours of the range 1 to 7 at 8 and below zero, and both ends of int, where
    // index arithmetic such as subtracting one could overflow.
    for (int index : { -1, 8, 100, INT_MIN, INT_MAX })
    {
        ProcessorHarness h (48000.0, 256);
        h.prepare();
        // Only the index is set and no impulse is requested, so the processing itself has to cope
        // with the value.
        h.processor.vintageIndex = index;

        const auto left = testSignals::pinkNoise (h.samples (0.1), 0.1, 31);
        const auto right = testSignals::pinkNoise (h.samples (0.1), 0.1, 32);
        const auto out = h.processStereo (left, right);

        EXPECT_TRUE (sameSamples (out[0], left)) << "index " << index;
        EXPECT_TRUE (sameSamples (out[1], right)) << "index " << index;
    }
}

TEST (VintageColouring, aBlockLongerThanPreparedMatchesPreparedSizeBlocks)
{
    // 1000 is 3 * 256 + 232, so the input is no whole number of prepared-size blocks.
    const auto input = testSignals::pinkNoise (1000, 0.1, 41);

    ProcessorHarness prepared (48000.0, 256);
    prepared.prepare();
    ASSERT_TRUE (selectStyle (prepared, 2));
    const auto expected = prepared.processStereo (input, input);

    // A harness that hands the processor blocks four times its prepared size.
    ProcessorHarness longBlocks (48000.0, 256);
    longBlocks.prepare();
    ASSERT_TRUE (selectStyle (longBlocks, 2));
    auto left = input, right = input;
    float* channels[] = { left.data(), right.data() };
    // The buffer refers to the two vectors without copying them. processBlock works in place, so
    // its output lands in `left` and `right`, while `input` stays as it was.
    juce::AudioBuffer<float> buffer (channels, 2, (int) input.size());
    juce::MidiBuffer midi;
    longBlocks.processor.processBlock (buffer, midi);

    for (size_t i = 0; i < input.size(); ++i)
    {
        ASSERT_NEAR (left[i], expected[0][i], 1e-6f) << "sample " << i;
        ASSERT_NEAR (right[i], expected[1][i], 1e-6f) << "sample " << i;
    }
}

// A full load and a host state restore switch the engines to the stored
// style: what the output then holds is the style the panel would give.
TEST (VintageColouring, aLoadAndARestoreSwitchTheImpulsesHeardAtTheOutput)
{
    // Declared before the processors, so it outlives them and covers all they do, savePreset
    // included.
    TempHome home;
    struct switchCase { int from, to; bool restore; };
    const auto input = loudnessProgrammes::pinkNoise (48000.0, 0.5).channels[0];

    // The result is relative to `b`, so the reference goes second: -80 dB means a difference of
    // one ten-thousandth of its level.
    const auto relativeDb = [] (const std::vector<float>& a, const std::vector<float>& b)
    {
        return testSignals::toDb (testSignals::rms (difference (a, b)) / testSignals::rms (b));
    };

    for (const auto [from, to, restore] : { switchCase { 1, 4, false }, switchCase { 3, 6, false }, switchCase { 7, 2, false },
                                            switchCase { 2, 7, true }, switchCase { 5, 3, true } })
    {
        const auto where = ::testing::Message() << (restore ? "restore" : "load") << " from style " << from << " to " << to;
        const auto styleOutput = [&input] (int style)
        {
            ProcessorHarness h (48000.0, 512);
            h.prepare();
            EXPECT_TRUE (selectStyle (h, style));
            return h.processStereo (input, input)[0];
        };

        ProcessorHarness h (48000.0, 512);
        h.prepare();
        ASSERT_TRUE (selectStyle (h, from));

        if (restore)
        {
            // This processor is never prepared or run; it only supplies a state that holds the
            // target index.
            VorlAudioProcessor source;
            source.vintageIndex = to;
            juce::MemoryBlock state;
            source.getStateInformation (state);
            h.processor.setStateInformation (state.getData(), (int) state.getSize());
        }
        else
        {
            // The target index is saved to slot 60 and then put back, so only loadPreset can bring
            // it in again.
            h.processor.vintageIndex = to;
            h.processor.savePreset (60, "STYLE");
            h.processor.vintageIndex = from;
            h.processor.loadPreset (60);
        }

        awaitStyle (h, to);
        const auto out = h.processStereo (input, input)[0];

        // The first bound says the output matches the target style. The second says it is at least
        // a tenth of the level away from the old one, without which two similar styles could pass
        // with no switch at all.
        EXPECT_LT (relativeDb (out, styleOutput (to)), -80.0) << where;
        EXPECT_GT (relativeDb (out, styleOutput (from)), -20.0) << where;
    }
}
