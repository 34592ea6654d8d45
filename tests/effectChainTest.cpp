/*
 * Runs the whole processor through ProcessorHarness and compares what comes out with the input, a
 * formula or a second harness set up differently. The tests set parameters by ID, call prepare,
 * feed generated noise or tones and then look at single samples or at levels in decibels. Where a
 * state matters, as for the LFO restart and the reverb tank, runs that differ in one step are
 * compared. A new harness is made for each setting, so that no tail or phase carries over.
 */
#include "ProcessorHarness.h"
#include "TestSignals.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const auto mono = juce::AudioChannelSet::mono();
const auto stereo = juce::AudioChannelSet::stereo();

std::vector<float> slice (const std::vector<float>& signal, int from, int to)
{
    return { signal.begin() + from, signal.begin() + to };
}

// Gain from in to out as a ratio of RMS values, over the samples from "from" up to but not
// including "to". A later start keeps a filter's settling out of the figure.
double levelDb (const std::vector<float>& out, const std::vector<float>& in, int from, int to)
{
    return testSignals::toDb (testSignals::rms (slice (out, from, to)) / testSignals::rms (slice (in, from, to)));
}

// Level of the error relative to the input: 0 dB means the difference is as loud as the input,
// which is also what a silent output gives.
double differenceDb (const std::vector<float>& out, const std::vector<float>& in)
{
    std::vector<float> d (out.size());
    for (size_t i = 0; i < out.size(); ++i)
        d[i] = out[i] - in[i];
    return testSignals::toDb (testSignals::rms (d) / testSignals::rms (in));
}

std::vector<float> silence (int length) { return std::vector<float> ((size_t) length); }
}

// The two sides carry different noise, so swapped or mixed channels would fail too. The blocks
// range from a single sample to 1024, with the odd size 37 among them.
TEST (EffectChain, defaultParametersPassTheInputUnchanged)
{
    struct setting { double sampleRate; int blockSize; };

    for (const auto [sampleRate, blockSize] : { setting { 44100.0, 512 }, setting { 48000.0, 37 },
                                                setting { 96000.0, 1024 }, setting { 48000.0, 1 } })
    {
        ProcessorHarness h (sampleRate, blockSize);
        h.prepare();

        const auto left = testSignals::pinkNoise (h.samples (0.1), 0.2, 1);
        const auto right = testSignals::whiteNoise (h.samples (0.1), 0.5, 2);
        const auto out = h.processStereo (left, right);

        EXPECT_TRUE (sameSamples (out[0], left)) << sampleRate << " Hz, blocks of " << blockSize;
        EXPECT_TRUE (sameSamples (out[1], right)) << sampleRate << " Hz, blocks of " << blockSize;
    }
}

// The second channel gets unrelated noise, so a chain that read it would give a right output that
// differs from the input.
TEST (EffectChain, monoInputsFeedBothSidesOfTheChain)
{
    const auto input = testSignals::pinkNoise (4800, 0.2, 3);
    const auto unrelated = testSignals::whiteNoise (4800, 0.5, 4);

    ProcessorHarness monoToStereo (48000.0, 256, mono, stereo);
    monoToStereo.prepare();
    // The second channel holds whatever the host left in it.
    const auto out = monoToStereo.processStereo (input, unrelated);
    EXPECT_TRUE (sameSamples (out[0], input));
    EXPECT_TRUE (sameSamples (out[1], input));

    ProcessorHarness monoToMono (48000.0, 256, mono, mono);
    monoToMono.prepare();
    EXPECT_TRUE (sameSamples (monoToMono.processMono (input), input));
}

// Two equally set chains get the same signal, one in a stereo buffer and one in a mono buffer, and
// each mono sample has to be half the sum of the stereo pair.
TEST (EffectChain, aMonoBufferAveragesTheTwoChainOutputs)
{
    struct setting { const char* id; float value; };
    struct chainCase
    {
        const char* name;
        std::vector<setting> settings;
    };

    // In the rotation case the sides become c * x - s * x and c * x + s * x, with the angle
    // stepped to 1.57. Their mean is c * x, about 0.0008 of the input, so the mono result is
    // nearly silent and its difference from the input is about 0 dB, well above the -20 dB limit.
    const chainCase cases[] = {
        { "rotation", { { "chorusOverallID", 100.0f }, { "CSTEREOID", 1.5708f } } },
        { "opposite delay swings", { { "chorusOverallID", 100.0f }, { "CDelayID", 10.0f }, { "CLFO1ID", 3.0f } } },
        { "whole chain", { { "chorusOverallID", 60.0f }, { "CDelayID", 5.0f }, { "CLFO2ID", 1.0f },
                           { "CSTEREOID", 0.7f }, { "distOverallID", 50.0f }, { "DPREGAINID", 12.0f },
                           { "verbOverallID", 40.0f }, { "delayOverallID", 30.0f }, { "delayTimeID", 20.0f },
                           { "SpeedID", 50.0f }, { "SizeID", 2.0f }, { "HighShelfID", 2000.0f } } },
    };

    const auto input = testSignals::pinkNoise (9600, 0.2, 5);

    for (const auto& c : cases)
    {
        ProcessorHarness stereoChain (48000.0, 256), monoChain (48000.0, 256, mono, mono);
        for (auto* h : { &stereoChain, &monoChain })
        {
            for (const auto& s : c.settings)
                h->set (s.id, s.value);
            h->prepare();
        }

        const auto both = stereoChain.processStereo (input, input);
        const auto out = monoChain.processMono (input);

        for (size_t i = 0; i < input.size(); ++i)
            ASSERT_NEAR (out[i], (both[0][i] + both[1][i]) * 0.5f, 1e-6f) << c.name << ", sample " << i;

        // The two sides differ, so the mono result is not the input either.
        EXPECT_GT (differenceDb (out, input), -20.0) << c.name;
    }
}

TEST (EffectChain, chorusStereoRotatesTheChorusOutputsByRadians)
{
    struct rotation
    {
        float angle;
        float ll, lr, rl, rr; // ideal output = ll * inL + lr * inR, rr * inR + rl * inL
    };

    // The parameter's 0.01 steps turn 3.14159 into 3.14 and 1.5708 into 1.57.
    for (const auto& r : { rotation { 0.0f, 1, 0, 0, 1 }, rotation { 3.14159f, -1, 0, 0, -1 },
                           rotation { 1.5708f, 0, -1, 1, 0 } })
    {
        ProcessorHarness h (48000.0, 256);
        h.set ("chorusOverallID", 100.0f);
        h.set ("CSTEREOID", r.angle);
        h.prepare();

        const auto left = testSignals::whiteNoise (4800, 0.25, 6);
        const auto right = testSignals::whiteNoise (4800, 0.25, 7);
        const auto out = h.processStereo (left, right);

        // The angle is read back because the parameter has rounded it. The formula with that angle
        // holds to 1e-6, while the ideal one needs 1e-3: at 3.14 the sine is still 0.0016, which
        // lets 0.0004 of a 0.25 sample through from the other side.
        const float a = h.value ("CSTEREOID");
        const float c = std::cos (a), s = std::sin (a);
        for (size_t i = 0; i < left.size(); ++i)
        {
            ASSERT_NEAR (out[0][i], c * left[i] - s * right[i], 1e-6f) << "angle " << a << ", sample " << i;
            ASSERT_NEAR (out[1][i], c * right[i] + s * left[i], 1e-6f) << "angle " << a << ", sample " << i;
            ASSERT_NEAR (out[0][i], r.ll * left[i] + r.lr * right[i], 1e-3f) << "angle " << a;
            ASSERT_NEAR (out[1][i], r.rr * right[i] + r.rl * left[i], 1e-3f) << "angle " << a;
        }
        if (r.angle == 0.0f)
        {
            EXPECT_TRUE (sameSamples (out[0], left));
            EXPECT_TRUE (sameSamples (out[1], right));
        }
    }
}

// The left side carries 100 Hz and the right 10 kHz, a decade either side of the 1000 Hz corner,
// so one run shows both the stop band and the pass band.
TEST (EffectChain, filterTypeFiltersOnlyTheChorusWetInput)
{
    enum kind { none, highPass, lowPass };
    struct filterCase { float type; kind expected; };

    const double rate = 48000.0;
    // The first 4800 samples are left out; the other 9600 hold 20 whole cycles of the low tone and
    // 2000 of the high one.
    const int length = 14400, from = 4800;
    const auto low = testSignals::sine (length, 100.0, rate, 0.5);
    const auto high = testSignals::sine (length, 10000.0, rate, 0.5);

    // The parameter cache truncates the type: 0.5 is none, 1.5 and 1.99 high-pass.
    for (const auto& c : { filterCase { 0.0f, none }, filterCase { 0.5f, none }, filterCase { 1.0f, highPass },
                           filterCase { 1.5f, highPass }, filterCase { 1.99f, highPass }, filterCase { 2.0f, lowPass } })
    {
        for (float chorusAmount : { 100.0f, 50.0f })
        {
            ProcessorHarness h (rate, 256);
            h.set ("chorusOverallID", chorusAmount);
            h.set ("CTYPEID", c.type);
            h.set ("CFCID", 1000.0f);
            h.prepare();
            const auto out = h.processStereo (low, high);

            const double lowDb = levelDb (out[0], low, from, length);
            const double highDb = levelDb (out[1], high, from, length);
            const auto where = ::testing::Message() << "type " << c.type << ", chorus " << chorusAmount;

            if (c.expected == none)
            {
                EXPECT_TRUE (sameSamples (out[0], low)) << where;
                EXPECT_TRUE (sameSamples (out[1], high)) << where;
            }
            else if (chorusAmount == 100.0f)
            {
                EXPECT_LT (c.expected == highPass ? lowDb : highDb, -30.0) << where;
                EXPECT_NEAR (c.expected == highPass ? highDb : lowDb, 0.0, 0.5) << where;
            }
            else
            {
                // The chorus's dry half is unfiltered: the stop band only halves.
                EXPECT_NEAR (c.expected == highPass ? lowDb : highDb, -6.02, 0.3) << where;
            }
        }
    }
}

namespace
{
// The chorus with one LFO moving its delays; the others stand still.
void setUpChorus (ProcessorHarness& h, int lfo, float waveshape)
{
    // The number completes the IDs: 2 gives CLFO2ID and CW2ID. Each temporary string lives to the
    // end of its set call, which keeps the raw pointer valid that long.
    const juce::String n (lfo);
    h.set ("chorusOverallID", 100.0f);
    h.set ("CDelayID", 10.0f);
    h.set (("CLFO" + n + "ID").toRawUTF8(), 3.0f);
    h.set (("CW" + n + "ID").toRawUTF8(), waveshape);
    h.prepare();
}
}

// Each case holds the run with the change against a reference: one whose cycle starts with the
// noise, or one that ran on through the silence. A silent lead lets the LFO move on while putting
// no sound of its own into the delays.
TEST (EffectChain, aChangedWaveshapeRestartsItsLfoAndAnUnchangedOneNever)
{
    struct waveshapeCase { int lfo; float before, after; bool restarts; };

    const int lead = 5120; // silence before the change, 20 blocks of 256
    const auto noise = testSignals::whiteNoise (9600, 0.25, 8);

    // WAVESHAPE is truncated to a whole waveform, so 1.99 and 0.5 change nothing.
    for (const auto& c : { waveshapeCase { 1, 0.0f, 1.0f, true }, waveshapeCase { 2, 1.0f, 2.0f, true },
                           waveshapeCase { 3, 2.0f, 0.0f, true }, waveshapeCase { 1, 1.0f, 1.99f, false },
                           waveshapeCase { 2, 2.0f, 2.0f, false }, waveshapeCase { 3, 0.0f, 0.5f, false } })
    {
        const juce::String id = "CW" + juce::String (c.lfo) + "ID";
        const auto where = ::testing::Message() << "LFO " << c.lfo << ": " << c.before << " to " << c.after;

        ProcessorHarness changed (48000.0, 256);
        setUpChorus (changed, c.lfo, c.before);
        changed.processSilence (lead);
        changed.set (id.toRawUTF8(), c.after);
        const auto out = changed.processStereo (noise, noise);

        // An LFO that starts its cycle with the noise, with the new waveform.
        ProcessorHarness fresh (48000.0, 256);
        setUpChorus (fresh, c.lfo, c.after);
        const auto restarted = fresh.processStereo (noise, noise);

        if (c.restarts)
        {
            EXPECT_TRUE (sameSamples (out, restarted)) << where;
            continue;
        }

        // An LFO that ran on through the silence, in blocks of another size.
        ProcessorHarness other (48000.0, 100);
        setUpChorus (other, c.lfo, c.before);
        other.processSilence (lead);
        const auto ranOn = other.processStereo (noise, noise);

        EXPECT_TRUE (sameSamples (out, ranOn)) << where;
        // Both runs use the same waveform, so the phase is what tells them apart. Without this
        // check, a lead of whole cycles would pass for either behaviour.
        EXPECT_FALSE (sameSamples (out, restarted)) << where;
    }
}

// A 480-sample burst and 11808 silent samples fill the tank, then the size is set and the tail
// alone is measured over ten more blocks, as the sum of both sides' RMS.
TEST (EffectChain, onlyAChangedVerbSizeClearsTheReverbTank)
{
    const double rate = 48000.0;
    const int block = 512, settle = 24 * block, listen = 10 * block;

    // A burst, then silence long enough for only the tank to ring.
    std::vector<float> burst = testSignals::whiteNoise (settle, 0.5, 9);
    std::fill (burst.begin() + 480, burst.end(), 0.0f);

    const auto tailAfter = [&] (float sizeAtChange, bool secondBurst)
    {
        ProcessorHarness h (rate, block);
        h.set ("verbOverallID", 100.0f);
        h.prepare();
        h.processStereo (burst, burst);
        h.set ("VSIZEID", sizeAtChange);
        if (secondBurst)
            h.processStereo (burst, burst);
        const auto out = h.processStereo (silence (listen), silence (listen));
        return testSignals::rms (out[0]) + testSignals::rms (out[1]);
    };

    // 50 counts as unchanged only as long as VSIZEID already holds it by default; with another
    // default, this run would change the size too.
    const double unchanged = tailAfter (50.0f, false);
    const double changed = tailAfter (60.0f, false);
    const double burstAfterChange = tailAfter (60.0f, true);

    // The floor makes sure there is a tail to lose; the changed run then has to lie 40 dB below
    // it.
    EXPECT_GT (unchanged, 1e-3);
    EXPECT_LT (changed, unchanged * 1e-2);
    // Cleared once: the tank keeps the next burst's tail.
    EXPECT_GT (burstAfterChange, unchanged * 0.1);
}

// The expected gain is w * cut + (1 - w) * boost for the LFO value w, with boost at +9 dB and cut
// at -9 dB. At w = 1 that is the cut, at 0 the boost, and at -1 twice the boost less the cut: 2 *
// 2.818 - 0.355 = 5.282, or 14.46 dB.
TEST (EffectChain, theMovingShelfExtrapolatesBeyondTheBoostAtTheSpeedLfosNegativePeak)
{
    struct peakCase { int sample; double lfo; };

    // At 5 Hz the sine LFO reaches +1, 0 and -1 at these samples (48 kHz).
    const double rate = 48000.0;
    const auto tone = testSignals::sine (9600, 10000.0, rate, 0.1);
    const double boost = std::pow (10.0, 0.45), cut = std::pow (10.0, -0.45);

    ProcessorHarness h (rate, 256);
    h.set ("SpeedID", 100.0f);
    h.set ("SizeID", 5.0f);
    h.set ("HighShelfID", 200.0f);
    h.prepare();
    const auto out = h.processMono (tone);

    for (const auto [sample, w] : { peakCase { 2400, 1.0 }, peakCase { 4800, 0.0 }, peakCase { 7200, -1.0 } })
    {
        // Twenty cycles of the tone around the LFO's value.
        const double expected = testSignals::toDb (w * cut + (1.0 - w) * boost);
        // The 96 samples are 1% of the LFO's 9600-sample cycle, so w hardly moves near its peaks,
        // and around 0 it moves evenly by about 0.03 to each side.
        EXPECT_NEAR (levelDb (out, tone, sample - 48, sample + 48), expected, 0.15) << "W = " << w;
    }
    EXPECT_NEAR (testSignals::toDb (2.0 * boost - cut), 14.46, 0.01);
}

// The knob's decibels are scaled by 1.0599, so 24 gives 25.44 dB and -24 gives -25.44 dB. A plain
// 24 dB would miss by 1.44 dB, far outside the 0.1 allowed.
TEST (EffectChain, theLowShelfGainIsItsKnobTimesOnePointZeroSix)
{
    const double rate = 48000.0;
    const int length = 19200, from = 9600;
    // A quiet tone of 0.02 leaves room for the largest gain: 25.44 dB is a factor of 18.7, which
    // brings it to 0.37.
    const auto tone = testSignals::sine (length, 200.0, rate, 0.02);

    for (float gain : { 24.0f, 12.0f, -24.0f })
    {
        ProcessorHarness h (rate, 256);
        h.set ("eqOverallID", 100.0f);
        h.set ("EQLFCID", 10000.0f);
        h.set ("EQLQID", 0.71f);
        h.set ("EQLGID", gain);
        h.prepare();
        const auto out = h.processMono (tone);

        EXPECT_NEAR (levelDb (out, tone, from, length), gain * 1.0599, 0.1) << "EQ LG " << gain;
    }
}
