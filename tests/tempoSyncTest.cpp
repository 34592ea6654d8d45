/*
 * Checks how a host tempo and a knob position become a note division, and that the division's
 * period reaches the sound and the displayed text. The first two tests call the processor's
 * conversions directly; the others run blocks through ProcessorHarness, with hostPlayHead as the
 * host where a tempo matters. The sync flags are set on the processor itself, and its hostBpm
 * carries the tempo from block to block.
 */
#include "ProcessorHarness.h"
#include "TestSignals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
// A host play head that reports a fixed position, or none.
class hostPlayHead : public juce::AudioPlayHead
{
public:
    // Empty until a test assigns a position, which is how a host without one is imitated.
    juce::Optional<PositionInfo> getPosition() const override { return position; }

    // Passes the tempo on unchecked, so tests can report zero, negative numbers or NaN. No other
    // field of the position is set.
    void reportTempo (double bpm)
    {
        PositionInfo info;
        info.setBpm (bpm);
        position = info;
    }

    juce::Optional<PositionInfo> position;
};

// Feeds one click through the fully wet, synced delay and returns where its echo lands.
int echoSample (ProcessorHarness& h, int length)
{
    // length must reach past the expected echo, or the peak found is not the echo.
    std::vector<float> click ((size_t) length);
    click[0] = 1.0f;
    const auto out = h.processMono (click);
    EXPECT_TRUE (testSignals::allFinite (out));
    // Compares magnitudes, so an inverted echo is found too and then fails the check for a
    // positive peak. Of equal peaks the first one counts.
    const auto peak = std::max_element (out.begin(), out.end(),
                                        [] (float a, float b) { return std::abs (a) < std::abs (b); });
    EXPECT_GT (*peak, 0.99f);
    return (int) (peak - out.begin());
}

// The knob is still set although sync is on, because its position selects the division. Everything
// is in place before prepare, so no block runs with other settings.
void setUpSyncedDelay (ProcessorHarness& h, float knob)
{
    h.set ("delayOverallID", 100.0f);
    h.set ("delayTimeID", knob);
    h.processor.delayBpmSync = true;
    h.prepare();
}
}

TEST (TempoSync, divisionPeriodsAt120Bpm)
{
    // In milliseconds and in the order of lfoDivisions, which is not sorted by length: index 0 is
    // longer than index 1.
    const float periods[18] = { 187.5f, 62.5f, 41.6667f, 83.3333f, 125.0f, 375.0f, 166.6667f, 250.0f, 750.0f,
                                333.3333f, 500.0f, 1500.0f, 666.6667f, 1000.0f, 3000.0f, 2000.0f, 4000.0f, 8000.0f };
    // No host has reported to this processor, so the first loop also pins its initial tempo to 120
    // BPM.
    VorlAudioProcessor p;

    for (int i = 0; i < 18; ++i)
    {
        EXPECT_NEAR (p.getDivisionTime (i, false), periods[i], periods[i] * 1e-5f) << p.lfoDivisions[i];
        // With true the result is a rate in Hz: a period of 500 ms becomes 2 Hz. Both tolerances
        // are relative to the expected value.
        EXPECT_NEAR (p.getDivisionTime (i, true), 1000.0f / periods[i], 1e-5f * 1000.0f / periods[i]) << p.lfoDivisions[i];
    }

    // A slower tempo stretches every division alike.
    p.hostBpm = 60.0f;
    for (int i = 0; i < 18; ++i)
        EXPECT_NEAR (p.getDivisionTime (i, false), 2.0f * periods[i], periods[i] * 2e-5f) << p.lfoDivisions[i];

    // An index outside the list gives 0 in both modes, so the rate must not come out as 1000
    // divided by a zero period.
    for (int index : { -1, 18, 1000, INT_MIN, INT_MAX })
    {
        EXPECT_EQ (p.getDivisionTime (index, false), 0.0f) << index;
        EXPECT_EQ (p.getDivisionTime (index, true), 0.0f) << index;
    }
}

TEST (TempoSync, knobValuesPickDivisions)
{
    // The expected indices fit m = value / maximum * (listSize - 1), rounded up and lowered by
    // one, but at least 0. For 10 of 20 with 18 entries m is 8.5 and the index 8; for 500 of 1000
    // with 15 entries m is exactly 7 and the index 6.
    struct knobCase { float value, maximum; int listSize, index; };

    // A knob exactly on a boundary (m = k) picks k - 1.
    for (const auto& c : { knobCase { 0.0f, 20.0f, 18, 0 }, knobCase { 0.01f, 20.0f, 18, 0 },
                           knobCase { 10.0f, 20.0f, 18, 8 }, knobCase { 19.99f, 20.0f, 18, 16 },
                           knobCase { 20.0f, 20.0f, 18, 16 }, knobCase { 0.0f, 1000.0f, 15, 0 },
                           knobCase { 71.42f, 1000.0f, 15, 0 }, knobCase { 71.43f, 1000.0f, 15, 1 },
                           knobCase { 499.99f, 1000.0f, 15, 6 }, knobCase { 500.0f, 1000.0f, 15, 6 },
                           knobCase { 500.01f, 1000.0f, 15, 7 }, knobCase { 1000.0f, 1000.0f, 15, 13 } })
        EXPECT_EQ (VorlAudioProcessor::divisionForKnob (c.value, c.maximum, c.listSize), c.index)
            << c.value << " of " << c.maximum;

    // Over every step of each knob the division never falls back and the
    // last entry of the list is never reached.
    for (const auto [maximum, listSize] : { std::pair { 20.0f, 18 }, std::pair { 1000.0f, 15 } })
    {
        int previous = 0;
        // Counts in whole hundredths, so no rounding error builds up: 2000 steps after zero for
        // the first knob, 100000 for the second.
        for (int step = 0; step <= (int) std::lround (maximum * 100.0f); ++step)
        {
            const int index = VorlAudioProcessor::divisionForKnob ((float) step * 0.01f, maximum, listSize);
            // ASSERT ends the test at the first bad step instead of reporting thousands of them.
            ASSERT_GE (index, previous) << step;
            ASSERT_LE (index, listSize - 2) << step;
            previous = index;
        }
        EXPECT_EQ (previous, listSize - 2);
    }
}

TEST (TempoSync, aSyncedDelayEchoesAtTheDivisionsPeriod)
{
    // The ways a tempo can be missing: no play head at all, a head without a position, and a
    // position without a tempo. The last kind reports the bpm of the case, usable or not.
    enum report { noHead, noPosition, noTempo, tempo };
    struct echoCase
    {
        const char* what;
        report kind;
        double bpm;
        float knob;
        // Unusable tempos expect the period at 120 BPM. Otherwise the period scales with 120 /
        // bpm: 187.5 ms becomes 250 at 90 BPM, and 1000 ms would become 2400 at 50 BPM but stops
        // at 2000.
        double expectedMs;
    };

    const double rate = 48000.0;

    // The delay line holds two seconds; longer periods stop at its end.
    for (const auto& c : { echoCase { "1/32 TRIPLET", tempo, 120.0, 0.0f, 187.5 },
                           echoCase { "1/2", tempo, 120.0, 1000.0f, 1000.0 },
                           echoCase { "1/8 TRIPLET", tempo, 120.0, 500.0f, 500.0 / 3.0 },
                           echoCase { "1/32 TRIPLET at 90 BPM", tempo, 90.0, 0.0f, 250.0 },
                           echoCase { "before any host", noHead, 0.0, 0.0f, 187.5 },
                           echoCase { "a head without a position", noPosition, 0.0, 0.0f, 187.5 },
                           echoCase { "a position without a tempo", noTempo, 0.0, 0.0f, 187.5 },
                           echoCase { "a tempo of 0", tempo, 0.0, 0.0f, 187.5 },
                           echoCase { "a negative tempo", tempo, -40.0, 1000.0f, 1000.0 },
                           echoCase { "a tempo that is not a number", tempo, std::nan (""), 1000.0f, 1000.0 },
                           echoCase { "a tempo too small for a float", tempo, 1e-300, 1000.0f, 1000.0 },
                           echoCase { "a tempo too large for a float", tempo, 1e300, 1000.0f, 1000.0 },
                           echoCase { "1/2 at 50 BPM", tempo, 50.0, 1000.0f, 2000.0 },
                           echoCase { "1/4 DOTTED at 40 BPM", tempo, 40.0, 800.0f, 2000.0 },
                           echoCase { "1/2 at 1 BPM", tempo, 1.0, 1000.0f, 2000.0 } })
    {
        // Declared before the harness, so it is destroyed after the processor that was given its
        // address.
        hostPlayHead head;
        if (c.kind == noTempo)
            head.position = juce::AudioPlayHead::PositionInfo();
        if (c.kind == tempo)
            head.reportTempo (c.bpm);

        ProcessorHarness h (rate, 512);
        if (c.kind != noHead)
            h.processor.setPlayHead (&head);
        setUpSyncedDelay (h, c.knob);

        // A millisecond is 48 samples here, so a third of 500 ms falls on sample 8000 exactly.
        const int expected = (int) std::lround (c.expectedMs * rate / 1000.0);
        EXPECT_EQ (echoSample (h, expected + 2000), expected) << c.what;
    }
}

TEST (TempoSync, theTempoStaysAtTheLastOneReported)
{
    hostPlayHead head;
    ProcessorHarness h (48000.0, 512);
    h.processor.setPlayHead (&head);
    setUpSyncedDelay (h, 0.0f);

    // The block at 60 BPM must run before the position is taken away, since the tempo is picked up
    // while a block is processed.
    head.reportTempo (60.0);
    h.processSilence (512);
    head.position = {};
    h.processSilence (512);
    // Stays in force while the echo is measured, so a tempo of 0 must not replace the 60 either.
    head.reportTempo (0.0);

    EXPECT_EQ (echoSample (h, 20000), 18000); // 1/32 TRIPLET, 375 ms at 60 BPM
    EXPECT_EQ (h.processor.hostBpm.load(), 60.0f);
}

TEST (TempoSync, aSyncedControlMatchesItsUnsyncedTwin)
{
    struct setting { const char* id; float value; };
    struct syncCase
    {
        const char* name;
        // A pointer to member lets one loop switch a different flag for each control.
        std::atomic<bool> VorlAudioProcessor::*sync;
        const char* knob;
        // Knob 12 of 20 gives m = 10.2 and knob 750 of 1000 gives m = 10.5, so both pick index 10.
        // The twin knob is set to that division's value directly, in Hz or in milliseconds.
        float syncedKnob, twinKnob; // at 120 BPM "1/4": 500 ms, 2 Hz
        // Turns the effect up so that the control under test can be heard in the output.
        std::vector<setting> settings;
    };

    const std::vector<setting> chorus { { "chorusOverallID", 100.0f }, { "CDelayID", 10.0f } };
    const syncCase cases[] = {
        { "LFO 1", &VorlAudioProcessor::lfo1BpmSync, "CLFO1ID", 12.0f, 2.0f, chorus },
        { "LFO 2", &VorlAudioProcessor::lfo2BpmSync, "CLFO2ID", 12.0f, 2.0f, chorus },
        { "LFO 3", &VorlAudioProcessor::lfo3BpmSync, "CLFO3ID", 12.0f, 2.0f, chorus },
        { "Delay", &VorlAudioProcessor::delayBpmSync, "delayTimeID", 750.0f, 500.0f,
          { { "delayOverallID", 50.0f }, { "delayFeedbackID", 30.0f } } },
        { "Speed", &VorlAudioProcessor::speedBpmSync, "SizeID", 12.0f, 2.0f,
          { { "SpeedID", 100.0f }, { "HighShelfID", 1000.0f } } },
    };

    const auto left = testSignals::whiteNoise (48000, 0.25, 51);
    const auto right = testSignals::whiteNoise (48000, 0.25, 52);

    for (const auto& c : cases)
    {
        hostPlayHead head;
        head.reportTempo (120.0);

        // Builds a new processor for each run, so no tail or LFO phase carries over and the
        // outputs can be compared sample by sample.
        const auto run = [&] (float knob, bool synced)
        {
            ProcessorHarness h (48000.0, 512);
            h.processor.setPlayHead (&head);
            for (const auto& s : c.settings)
                h.set (s.id, s.value);
            h.set (c.knob, knob);
            h.processor.*c.sync = synced;
            h.prepare();
            return h.processStereo (left, right);
        };

        const auto synced = run (c.syncedKnob, true);
        EXPECT_TRUE (sameSamples (synced, run (c.twinKnob, false))) << c.name;
        // Guards the check above: if the control had no effect on the sound, the twins would match
        // whatever sync did.
        EXPECT_FALSE (sameSamples (synced, run (c.syncedKnob, false))) << c.name;
    }
}

TEST (TempoSync, divisionTextsFollowSyncedBlocksAndKeepRestoredTexts)
{
    struct textCase
    {
        std::atomic<bool> VorlAudioProcessor::*sync;
        divisionText VorlAudioProcessor::*text;
        const char* knob;
        float first;
        const char* firstText;
        float second;
        const char* secondText;
    };

    // No play head is set in this test, so the texts depend on the knobs alone. Knobs 7.0 and 7.1
    // of 20 lie on either side of a boundary: m is 5.95 and 6.035, which pick indices 5 and 6.
    const textCase cases[] = {
        { &VorlAudioProcessor::delayBpmSync, &VorlAudioProcessor::delayDivisionName, "delayTimeID",
          500.0f, "1/8 TRIPLET", 1000.0f, "1/2" },
        { &VorlAudioProcessor::speedBpmSync, &VorlAudioProcessor::speedDivisionName, "SizeID",
          10.0f, "1/8 DOTTED", 20.0f, "2 Whole" },
        { &VorlAudioProcessor::lfo1BpmSync, &VorlAudioProcessor::lfo1DivisionName, "CLFO1ID",
          0.0f, "1/32 TRIPLET", 12.0f, "1/4" },
        { &VorlAudioProcessor::lfo2BpmSync, &VorlAudioProcessor::lfo2DivisionName, "CLFO2ID",
          2.0f, "1/32", 19.0f, "2 Whole" },
        { &VorlAudioProcessor::lfo3BpmSync, &VorlAudioProcessor::lfo3DivisionName, "CLFO3ID",
          7.0f, "1/16 DOTTED", 7.1f, "1/8 TRIPLET" },
    };

    for (const auto& c : cases)
    {
        ProcessorHarness h (48000.0, 64);
        h.prepare();
        auto& p = h.processor;
        auto& text = p.*c.text;
        const auto block = [&h] { h.processSilence (64); };
        const auto textIs = [&text] (const char* expected) { return text.get() == expected; };

        h.set (c.knob, c.first);
        p.*c.sync = true;
        // Neither the knob nor the flag writes the text; processing a block does.
        EXPECT_TRUE (textIs ("")) << c.knob << ": a text changes only with a block";
        block();
        EXPECT_TRUE (textIs (c.firstText)) << c.knob << ": " << text.get();

        h.set (c.knob, c.second);
        block();
        EXPECT_TRUE (textIs (c.secondText)) << c.knob << ": " << text.get();

        // Sync off: the text keeps the last division, whatever the knob does.
        p.*c.sync = false;
        // The knob goes back to its first position while sync is off, so a text that still
        // followed it would show firstText here.
        h.set (c.knob, c.first);
        block();
        EXPECT_TRUE (textIs (c.secondText)) << c.knob << ": " << text.get();

        // With sync off, the block that follows must leave the restored text alone.
        text.restore ("1/4 DOTTED");
        block();
        EXPECT_TRUE (textIs ("1/4 DOTTED")) << c.knob << ": " << text.get();

        // A restored text lasts until the next synced block.
        p.*c.sync = true;
        EXPECT_TRUE (textIs ("1/4 DOTTED")) << c.knob << ": " << text.get();
        // The knob has stood at c.first since sync went off, so this block writes firstText and
        // not the division shown before the restore.
        block();
        EXPECT_TRUE (textIs (c.firstText)) << c.knob << ": " << text.get();

        // The other controls' texts were never touched.
        for (const auto& other : cases)
            if (other.text != c.text)
                EXPECT_TRUE ((p.*other.text).get().isEmpty()) << c.knob;
    }
}
