/*
 * Feeds plateReverb impulses, silence, constants and noise one sample at a time, and checks line
 * lengths, arrival times, levels and decay. Most tests prepare a reverb, set it with apply and
 * then run impulseResponse or silenceResponse, which carry on from whatever the reverb still
 * holds. The order matters: setting the size clears the tank, so sound meant to ring must be fed
 * in afterwards. Several tests run two reverbs side by side and change only one, so that silence
 * or equality in the output has something to be measured against.
 */
#include "ReverbPreparation.h"
#include "plateReverb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace
{
    using tank = plateReverb::tankIndex;

    // Peaks must stay below the first limit where nothing may sound and exceed the second where
    // sound must arrive. A value between the two satisfies neither check.
    constexpr double silence = 1e-9;
    constexpr double audible = 1e-6;
    // Impulses start here, after the band-limit filters have taken their first cutoff.
    constexpr int lead = 200;

    // Middle settings with no pre-delay; a test changes only the fields it depends on.
    struct verbSettings
    {
        float density = 0.5f;
        float bandwidth = 0.5f;
        float preDelay = 0.0f;
        float earlyMix = 0.5f;
        float decay = 0.5f;
        float damp = 0.5f;
        float size = 0.5f;
    };

    // As the processor sets the reverb at the start of a block.
    void apply(plateReverb& reverb, const verbSettings& s)
    {
        reverb.setParameter(1, s.density);
        reverb.setParameter(2, s.bandwidth);
        reverb.setParameter(4, s.preDelay);
        reverb.setParameter(8, s.earlyMix);
        reverb.setParameter(3, s.decay);
        reverb.setParameter(0, s.damp);
        // Setting the size clears the tank even when the value is the same, so an unguarded call
        // in every block would cut the tail off each time. The caller keeps appliedSize up to
        // date.
        if (s.size != reverb.appliedSize)
        {
            reverb.appliedSize = s.size;
            reverb.setParameter(5, s.size);
        }
    }

    struct stereo
    {
        std::vector<double> left;
        std::vector<double> right;
    };

    // Runs zeros with one stereo impulse at index `lead`; a block size of 1
    // lets every smoothed value reach its target at once.
    stereo impulseResponse(plateReverb& reverb, int numSamples, int blockSize = 1)
    {
        // The impulse comes at index lead of each call, so numSamples must be greater than lead or
        // nothing but zeros goes in.
        stereo out;
        for (int n = 0; n < numSamples; ++n)
        {
            const double x = n == lead ? 1.0 : 0.0;
            const auto y = reverb.processSample(x, x, blockSize);
            out.left.push_back(y.left);
            out.right.push_back(y.right);
        }
        return out;
    }

    // No input is added, so whatever comes out was already stored in the reverb when the call
    // began.
    stereo silenceResponse(plateReverb& reverb, int numSamples)
    {
        stereo out;
        for (int n = 0; n < numSamples; ++n)
        {
            const auto y = reverb.processSample(0.0, 0.0, 1);
            out.left.push_back(y.left);
            out.right.push_back(y.right);
        }
        return out;
    }

    // Covers from up to but not including to, which must lie within the vector. An empty range
    // gives 0, which would pass any check for silence.
    double peak(const std::vector<double>& x, int from, int to)
    {
        double m = 0.0;
        for (int n = from; n < to; ++n)
            m = std::max(m, std::abs(x[n]));
        return m;
    }

    double energy(const std::vector<double>& x, int from, int to)
    {
        double sum = 0.0;
        for (int n = from; n < to; ++n)
            sum += x[n] * x[n];
        return sum;
    }

    // Samples from the impulse to the first tank output (tank delay L1's
    // third tap, heard on the right), not counting the pre-delay.
    int firstTankTime(const plateReverb& reverb)
    {
        // Depends on the current size, so call it after the size is set. At 48 kHz and size 1 the
        // line is 7200 long with this tap at 5808, which gives 7200 - 5808 - 1 = 1391 samples.
        const tapLine& line = reverb.getTankDelay(tank::left1);
        return line.getLength() - line.getTapPosition(2) - 1;
    }

    // Length followed by the tap positions.
    using lineLayout = std::vector<int>;

    lineLayout describe(const tapLine& line, int numTaps)
    {
        lineLayout layout { line.getLength() };
        for (int t = 0; t < numTaps; ++t)
            layout.push_back(line.getTapPosition(t));
        return layout;
    }

    // The expected tables rely on this order: the allpasses left1, left2, right1, right2, then the
    // delays in the same order. Allpasses left1 and right1 are listed by length alone.
    std::vector<lineLayout> tankLines(const plateReverb& r)
    {
        return { describe(r.getTankAllpass(tank::left1).getLine(), 0),
                 describe(r.getTankAllpass(tank::left2).getLine(), 2),
                 describe(r.getTankAllpass(tank::right1).getLine(), 0),
                 describe(r.getTankAllpass(tank::right2).getLine(), 2),
                 describe(r.getTankDelay(tank::left1), 3),
                 describe(r.getTankDelay(tank::left2), 2),
                 describe(r.getTankDelay(tank::right1), 3),
                 describe(r.getTankDelay(tank::right2), 2) };
    }

    // The four input allpasses by length, then the left and right early lines with seven taps
    // each.
    std::vector<lineLayout> fixedLines(const plateReverb& r)
    {
        std::vector<lineLayout> lines;
        for (int i = 0; i < 4; ++i)
            lines.push_back(describe(r.getInputAllpass(i).getLine(), 0));
        lines.push_back(describe(r.getEarlyLine(0), 7));
        lines.push_back(describe(r.getEarlyLine(1), 7));
        return lines;
    }
}

TEST(plateReverbLengths, inputAndEarlyLinesFollowTheSampleRate)
{
    struct testCase
    {
        double sampleRate;
        std::vector<lineLayout> lines;
    };
    // Times are turned into whole samples separately at each rate, so 96 kHz is not always exactly
    // twice 48 kHz: the second allpass goes from 172 to 345.
    const std::vector<testCase> cases {
        { 44100.0, { { 211 }, { 158 }, { 560 }, { 410 },
                     { 3924, 877, 965, 1561, 1715, 1825, 3051, 0 },
                     { 3042, 436, 485, 802, 833, 939, 1900, 0 } } },
        { 48000.0, { { 230 }, { 172 }, { 609 }, { 446 },
                     { 4272, 955, 1051, 1699, 1867, 1987, 3321, 0 },
                     { 3312, 475, 528, 873, 907, 1022, 2068, 0 } } },
        { 96000.0, { { 460 }, { 345 }, { 1219 }, { 892 },
                     { 8544, 1910, 2102, 3398, 3734, 3974, 6643, 0 },
                     { 6624, 950, 1056, 1747, 1814, 2044, 4137, 0 } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.sampleRate);
        plateReverb reverb;
        prepareAsProcessor(reverb, c.sampleRate);
        EXPECT_EQ(fixedLines(reverb), c.lines);

        // Size 0 shrinks the tank the most, so a line wrongly tied to the size would show here.
        reverb.setParameter(5, 0.0f);
        EXPECT_EQ(fixedLines(reverb), c.lines) << "the size leaves these lines alone";
    }
}

TEST(plateReverbLengths, tankFollowsSampleRateAndSize)
{
    struct testCase
    {
        double sampleRate;
        float size;
        std::vector<lineLayout> lines;
    };
    // Size 0 still leaves a twentieth of the full length: delay left1 at 48 kHz goes from 7200
    // samples to 360, not to nothing. Tap positions shrink with their lines.
    const std::vector<testCase> cases {
        { 44100.0, 0.0f, { { 44 }, { 132, 13, 90 }, { 66 }, { 196, 68, 24 },
                           { 330, 147, 24, 266 }, { 264, 79, 196 }, { 308, 19, 218, 0 }, { 242, 147, 9 } } },
        { 44100.0, 1.0f, { { 882 }, { 2646, 264, 1808 }, { 1323 }, { 3924, 1367, 485 },
                           { 6615, 2954, 485, 5336 }, { 5292, 1587, 3924 }, { 6174, 392, 4365, 0 }, { 4851, 2954, 180 } } },
        { 48000.0, 0.0f, { { 48 }, { 144, 14, 98 }, { 72 }, { 213, 74, 26 },
                           { 360, 160, 26, 290 }, { 288, 86, 213 }, { 336, 21, 237, 0 }, { 264, 160, 9 } } },
        { 48000.0, 1.0f, { { 960 }, { 2880, 288, 1968 }, { 1440 }, { 4272, 1488, 528 },
                           { 7200, 3216, 528, 5808 }, { 5760, 1727, 4272 }, { 6720, 427, 4752, 0 }, { 5280, 3216, 196 } } },
        { 96000.0, 0.0f, { { 96 }, { 288, 28, 196 }, { 144 }, { 427, 148, 52 },
                           { 720, 321, 52, 580 }, { 576, 172, 427 }, { 672, 42, 475, 0 }, { 528, 321, 19 } } },
        { 96000.0, 1.0f, { { 1920 }, { 5760, 576, 3936 }, { 2880 }, { 8544, 2976, 1056 },
                           { 14400, 6432, 1056, 11616 }, { 11520, 3455, 8544 }, { 13440, 854, 9504, 0 }, { 10560, 6432, 393 } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.sampleRate << " Hz, size " << c.size);
        plateReverb reverb;
        prepareAsProcessor(reverb, c.sampleRate);
        reverb.setParameter(5, c.size);
        EXPECT_EQ(tankLines(reverb), c.lines);

        // A reset keeps the size factor.
        reverb.reset();
        EXPECT_EQ(tankLines(reverb), c.lines);
    }
}

TEST(plateReverbLengths, linesAndTapsStayInsideTheBuffersAtVeryHighRates)
{
    // Rates far beyond real use make the wanted lengths larger than the fixed buffers: delay left1
    // lasts 0.15 s at full size, which is 115200 samples at 768 kHz.
    for (double sampleRate : { 768000.0, 2000000.0, 10000000.0 })
    {
        SCOPED_TRACE(sampleRate);
        plateReverb reverb;
        prepareAsProcessor(reverb, sampleRate);
        reverb.setParameter(5, 1.0f);

        auto lines = tankLines(reverb);
        const auto fixed = fixedLines(reverb);
        lines.insert(lines.end(), fixed.begin(), fixed.end());
        for (const auto& line : lines)
        {
            // Entry 0 is the length and the rest are tap positions. A tap equal to the length
            // would already lie outside the line.
            EXPECT_LE(line[0], tapLine::bufferSize);
            for (std::size_t t = 1; t < line.size(); ++t)
                EXPECT_LT(line[t], line[0]);
        }
        // Shows that the limit was really reached, without which the checks above would prove
        // little.
        EXPECT_EQ(reverb.getTankDelay(tank::left1).getLength(), tapLine::bufferSize);
    }
}

TEST(plateReverbPreDelay, shiftsTheTankAndZeroStillDelaysOneSample)
{
    struct testCase
    {
        float preDelay;
        int delaySamples;
    };
    // At 48 kHz the pre-delay is 0 to 200 ms, 0 to 9600 samples.
    const testCase cases[] = { { 0.0f, 1 }, { 0.5f, 4800 }, { 1.0f, 9600 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.preDelay);
        plateReverb reverb;
        prepareAsProcessor(reverb, 48000.0);
        verbSettings s;
        s.preDelay = c.preDelay;
        // Mutes the early reflections, so the first sound to come out is the tank's.
        s.earlyMix = 1.0f;
        s.size = 1.0f;
        apply(reverb, s);

        // For a pre-delay of 0.5 this is 200 + 4800 + 1391 = 6391.
        const int arrival = lead + c.delaySamples + firstTankTime(reverb);
        const auto out = impulseResponse(reverb, arrival + 100);
        // The left side must stay silent one sample longer than the right, because the first tap
        // to sound feeds the right output only.
        EXPECT_LT(peak(out.left, 0, arrival + 1), silence);
        EXPECT_LT(peak(out.right, 0, arrival), silence);
        EXPECT_GT(std::abs(out.right[arrival]), audible);
    }
}

TEST(plateReverbEarlyMix, oneGivesOnlyTheTankAndZeroOnlyTheEarlyReflections)
{
    const int length = 48000;

    plateReverb tankOnly;
    prepareAsProcessor(tankOnly, 48000.0);
    verbSettings s;
    s.earlyMix = 1.0f;
    apply(tankOnly, s);
    // The 1 is the single sample that remains at zero pre-delay.
    const int tankArrival = lead + 1 + firstTankTime(tankOnly);
    const auto tankOut = impulseResponse(tankOnly, length);
    EXPECT_LT(peak(tankOut.left, 0, tankArrival), silence);
    EXPECT_LT(peak(tankOut.right, 0, tankArrival), silence);
    EXPECT_GT(std::abs(tankOut.right[tankArrival]), audible);
    EXPECT_GT(peak(tankOut.left, length / 2, length), 1e-4) << "the tank still rings after half a second";

    plateReverb earlyOnly;
    prepareAsProcessor(earlyOnly, 48000.0);
    s.earlyMix = 0.0f;
    apply(earlyOnly, s);
    const auto earlyOut = impulseResponse(earlyOnly, length);

    for (int channel = 0; channel < 2; ++channel)
    {
        SCOPED_TRACE(channel == 0 ? "left" : "right");
        const tapLine& line = earlyOnly.getEarlyLine(channel);
        const auto& out = channel == 0 ? earlyOut.left : earlyOut.right;

        // Direct part, taps 2 to 7 and the line's own output.
        std::vector<int> times { 0, line.getLength() };
        // Index 0 is left out, so a reflection from it would fail the silence check below. At 48
        // kHz the left line is 4272 long with index 1 at 1051, so that reflection comes after 3221
        // samples. The last tap sits at position 0 and coincides with the line's own output.
        for (int t = 1; t < tapLine::maxTaps; ++t)
            times.push_back(line.getLength() - line.getTapPosition(t));

        // The band-limit filter's impulse dies away within a few samples.
        const int smear = 30;
        for (int n = 0; n < length; ++n)
        {
            const bool nearReflection = std::any_of(times.begin(), times.end(), [n](int time)
                                                    { return n >= lead + time && n < lead + time + smear; });
            if (! nearReflection)
            {
                // ASSERT ends the test at the first stray sample; EXPECT could report thousands of
                // them.
                ASSERT_LT(std::abs(out[n]), silence) << "at sample " << n;
            }
        }
        for (int time : times)
            EXPECT_GT(std::abs(out[lead + time]), audible) << "reflection at " << time;
    }
}

TEST(plateReverbSmoothing, wetMovesSixtyThreePercentInOneBlock)
{
    plateReverb reverb;
    prepareAsProcessor(reverb, 48000.0);
    verbSettings s;
    s.earlyMix = 1.0f;
    s.size = 1.0f;
    apply(reverb, s);
    // Ten samples at a block size of 1 bring the smoothed wet level down to 0, where the measured
    // block has to start. The reset must leave it there.
    reverb.setParameter(7, 0.0f);
    silenceResponse(reverb, 10);
    reverb.reset();

    // The tank stays silent for the whole block, so the output is the dry
    // part (1 - wet) of a constant input.
    reverb.setParameter(7, 1.0f);
    // Must stay below the 1392 samples the tank needs for its first output at this size, or the
    // tank would add to the dry part.
    const int blockSize = 512;
    double last = 0.0;
    for (int n = 0; n < blockSize; ++n)
        last = reverb.processSample(1.0, 1.0, blockSize).left;

    // Each sample covers 1/512 of the distance still left, so (511/512)^512 = 0.3675 of it remains
    // after the block and the wet level has moved by about 0.6325.
    EXPECT_NEAR(last, std::pow(1.0 - 1.0 / blockSize, blockSize), 1e-12);
    EXPECT_NEAR(1.0 - last, 0.63, 0.005);
}

TEST(plateReverbSmoothing, blockSizeOfZeroOrLessJumpsToTheTargets)
{
    // A step of one over the block size would be infinite at 0 and would lead away from the target
    // for negative values.
    for (int blockSize : { 0, -1, -512 })
    {
        SCOPED_TRACE(blockSize);
        plateReverb reverb;
        prepareAsProcessor(reverb, 48000.0);
        reverb.setParameter(3, 1.0f);
        const auto out = reverb.processSample(0.5, -0.5, blockSize);
        EXPECT_TRUE(std::isfinite(out.left) && std::isfinite(out.right));
        // This is the full target for decay 1, reached after a single sample.
        EXPECT_NEAR(reverb.getDecayGain(), 0.8045, 1e-6);
    }
}

TEST(plateReverbDecay, setsDecayGainAndDiffusion)
{
    struct testCase
    {
        float decay;
        double gain;
        double diffusion;
    };
    // The gain is 0.005 + 0.7995 * decay. The diffusion is the gain plus 0.15, held between 0.25
    // and 0.5: decay 0.2 gives 0.1649 + 0.15 = 0.3149, decay 0.1 would give 0.235 and is raised to
    // 0.25, and decay 0.5 would give 0.555 and is cut to 0.5.
    const testCase cases[] = {
        { 0.0f, 0.005, 0.25 },
        { 0.1f, 0.08495, 0.25 },
        { 0.2f, 0.1649, 0.3149 },
        { 0.5f, 0.40475, 0.5 },
        { 1.0f, 0.8045, 0.5 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.decay);
        plateReverb reverb;
        prepareAsProcessor(reverb, 48000.0);
        verbSettings s;
        s.decay = c.decay;
        s.density = 0.3f;
        apply(reverb, s);
        // The decay is smoothed while samples are processed, so one sample at block size 1 is
        // needed to bring it to its target before reading it.
        reverb.processSample(0.0, 0.0, 1);

        EXPECT_NEAR(reverb.getDecayGain(), c.gain, 1e-6);
        EXPECT_NEAR(reverb.getDecayDiffusion(), c.diffusion, 1e-6);
        // The second allpass on each side follows the decay and the first follows the density. The
        // density of 0.3 differs from every diffusion in the table, so a mix-up would show.
        EXPECT_EQ(reverb.getTankAllpass(tank::left2).getCoefficient(), reverb.getDecayDiffusion());
        EXPECT_EQ(reverb.getTankAllpass(tank::right2).getCoefficient(), reverb.getDecayDiffusion());
        EXPECT_EQ(reverb.getTankAllpass(tank::left1).getCoefficient(), 0.3f);
        EXPECT_EQ(reverb.getTankAllpass(tank::right1).getCoefficient(), 0.3f);
    }
}

TEST(plateReverbSize, firstBlockAppliesEverySizeIncludingZero)
{
    // Zero is the risky value: if a new reverb started with appliedSize at 0, apply would see no
    // change and leave the tank at its prepared length.
    for (float size : { 0.0f, 0.5f, 1.0f })
    {
        SCOPED_TRACE(size);
        plateReverb reverb;
        prepareAsProcessor(reverb, 48000.0);
        verbSettings s;
        s.size = size;
        apply(reverb, s);
        const double factor = size * 0.95 + 0.05;
        EXPECT_EQ(reverb.getTankDelay(tank::left1).getLength(), static_cast<int>(48000.0 * 0.15 * factor));
    }
}

TEST(plateReverbSize, changeSilencesTheRingingTank)
{
    const int twoSeconds = 96000;
    for (float newSize : { 0.3f, 0.0f })
    {
        SCOPED_TRACE(newSize);
        plateReverb changed;
        plateReverb unchanged;
        verbSettings s;
        s.decay = 1.0f;
        s.earlyMix = 1.0f;
        s.size = 1.0f;
        // Both reverbs get the same settings and the same two seconds of sound, so a later
        // difference can come only from the size change.
        for (auto* reverb : { &changed, &unchanged })
        {
            prepareAsProcessor(*reverb, 48000.0);
            apply(*reverb, s);
            impulseResponse(*reverb, twoSeconds);
        }

        // By now the input diffusers have died away but the tank still rings.
        s.size = newSize;
        apply(changed, s);
        const auto after = silenceResponse(changed, twoSeconds);
        const auto reference = silenceResponse(unchanged, twoSeconds);

        // The unchanged reverb must still ring, or the silence of the other would prove nothing.
        EXPECT_GT(peak(reference.left, 0, 4800), 1e-4);
        EXPECT_LT(peak(after.left, 0, twoSeconds), silence);
        EXPECT_LT(peak(after.right, 0, twoSeconds), silence);
    }
}

TEST(plateReverbSize, clearedTankIsSilentUntilItsFirstTap)
{
    struct testCase
    {
        float from;
        float to;
    };
    // Setting the same size again clears the tank as well.
    const testCase cases[] = { { 1.0f, 0.0f }, { 0.0f, 1.0f }, { 0.5f, 0.5f } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        plateReverb reverb;
        prepareAsProcessor(reverb, 48000.0);
        verbSettings s;
        s.decay = 1.0f;
        s.earlyMix = 1.0f;
        s.size = c.from;
        apply(reverb, s);
        // Stops after 0.3 s, while the input diffusers still hold some of the impulse; that
        // remainder makes the new tank sound.
        impulseResponse(reverb, 14400);

        // Called directly because apply would skip the case where the size stays at 0.5.
        reverb.setParameter(5, c.to);
        // Read after the change, since the new size decides when the first tap sounds.
        const int firstTap = firstTankTime(reverb);
        const auto after = silenceResponse(reverb, firstTap + 100);
        EXPECT_LT(peak(after.left, 0, firstTap), silence);
        EXPECT_LT(peak(after.right, 0, firstTap), silence);
        EXPECT_GT(peak(after.right, firstTap, firstTap + 100), audible)
            << "the input diffusers still feed the new tank";
    }
}

TEST(plateReverbSize, changeKeepsEarlyLinesAndPreDelay)
{
    // One reverb changes size while the impulse sits in the early lines and
    // the pre-delay; the other had the new size all along.
    verbSettings s;
    s.preDelay = 0.5f;
    s.earlyMix = 0.5f;
    s.size = 1.0f;
    plateReverb changed;
    prepareAsProcessor(changed, 48000.0);
    apply(changed, s);
    s.size = 0.0f;
    plateReverb reference;
    prepareAsProcessor(reference, 48000.0);
    apply(reference, s);

    // The impulse went in at 200 and leaves the 4800-sample pre-delay around 5000. At 300 the tank
    // is still empty, so clearing it loses nothing and the two reverbs must agree from here on.
    const int changeAt = lead + 100;
    impulseResponse(changed, changeAt);
    impulseResponse(reference, changeAt);
    apply(changed, s);

    const int length = 24000;
    const auto after = silenceResponse(changed, length);
    const auto referenceAfter = silenceResponse(reference, length);
    for (int n = 0; n < length; ++n)
    {
        ASSERT_NEAR(after.left[n], referenceAfter.left[n], 1e-12) << "at sample " << n;
        ASSERT_NEAR(after.right[n], referenceAfter.right[n], 1e-12) << "at sample " << n;
    }
    // Counted from the change, the impulse reaches the tank after 4700 samples. The last early
    // reflection comes about 4172 samples after the change, so the two ranges separate early sound
    // from tank sound.
    EXPECT_GT(peak(after.left, 0, 4800 - 100), 1e-3) << "early reflections";
    EXPECT_GT(peak(after.right, 4800 - 100, length), 1e-3) << "the tank after the pre-delay";
}

TEST(plateReverbReset, silencesEverythingAtOnce)
{
    struct testCase
    {
        float preDelay;
        int resetAt;
    };
    // While the impulse waits in the pre-delay, and while the tank rings.
    const testCase cases[] = { { 0.5f, lead + 3000 }, { 0.0f, lead + 48000 } };

    // Resetting 3000 samples after the impulse catches it inside the 4800-sample pre-delay, so a
    // reset that cleared only the tank would let it through later.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.preDelay);
        plateReverb reverb;
        plateReverb reference;
        verbSettings s;
        s.decay = 1.0f;
        s.preDelay = c.preDelay;
        for (auto* r : { &reverb, &reference })
        {
            prepareAsProcessor(*r, 48000.0);
            apply(*r, s);
            impulseResponse(*r, c.resetAt);
        }

        reverb.reset();
        const auto after = silenceResponse(reverb, 96000);
        const auto unreset = silenceResponse(reference, 96000);
        // The reverb that was not reset shows that there was still sound to be silenced.
        EXPECT_GT(peak(unreset.right, 0, 96000), 1e-3);
        EXPECT_LT(peak(after.left, 0, 96000), silence);
        EXPECT_LT(peak(after.right, 0, 96000), silence);
    }
}

TEST(plateReverbTail, decaysAtFullDecayAndDensityAndIsStereo)
{
    const int second = 48000;
    const int seconds = 10;
    plateReverb reverb;
    prepareAsProcessor(reverb, 48000.0);
    verbSettings s;
    // Full decay and density with no damping give the slowest fading tail, the case in which a
    // loop gain that is too high would show as growth.
    s.decay = 1.0f;
    s.density = 1.0f;
    s.damp = 0.0f;
    s.bandwidth = 1.0f;
    s.size = 1.0f;
    s.earlyMix = 1.0f;
    apply(reverb, s);
    const auto out = impulseResponse(reverb, seconds * second);

    std::vector<double> perSecond;
    for (int k = 0; k < seconds; ++k)
        perSecond.push_back(energy(out.left, k * second, (k + 1) * second)
                            + energy(out.right, k * second, (k + 1) * second));
    // Starts at the second second, so the first pair is not compared; the bound keeps k + 1 inside
    // the vector.
    for (int k = 1; k + 1 < seconds; ++k)
        EXPECT_LT(perSecond[k + 1], perSecond[k]) << "second " << k + 1;
    // Energy must fall by at least 40 dB between the first second and the tenth.
    EXPECT_LT(perSecond.back(), 1e-4 * perSecond.front());

    std::vector<double> difference;
    for (int n = 0; n < second; ++n)
        difference.push_back(out.left[n] - out.right[n]);
    // Equal channels would give a difference of zero, while unrelated channels of equal energy
    // would give twice the energy of one. Half of the left channel's energy therefore rules out
    // near-mono output.
    EXPECT_GT(energy(difference, 0, second), 0.5 * energy(out.left, 0, second))
        << "a mono impulse comes back different on the two sides";
}

TEST(plateReverbRobustness, staysFiniteWithFullScaleNoiseForAnySettings)
{
    const double sampleRates[] = { 22050.0, 32000.0, 44100.0, 48000.0, 96000.0, 192000.0, 768000.0, 2000000.0 };
    // The fixed seed makes a failure repeatable. All rates and modes draw from this one generator,
    // so leaving out a rate or mode changes the values the later ones get.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const int blockSize = 512;

    for (double sampleRate : sampleRates)
    {
        for (int mode = 0; mode < 3; ++mode)
        {
            SCOPED_TRACE(testing::Message() << sampleRate << " Hz, "
                                            << (mode == 0 ? "all 0" : mode == 1 ? "all 1" : "random per block"));
            plateReverb reverb;
            prepareAsProcessor(reverb, sampleRate);
            // Up to one second, and at least several passes through the tank.
            const int numBlocks = static_cast<int>(std::min(sampleRate, 192000.0) / blockSize);
            // At 48 kHz the loop runs 93 blocks, and from 192 kHz upwards it stays at 375, which
            // keeps the highest rates from dominating the run time.
            double largest = 0.0;
            bool finite = true;
            for (int b = 0; b < numBlocks; ++b)
            {
                verbSettings s;
                // A new setting must be added to this list as well, or it stays at its default in
                // all three modes.
                float* values[] = { &s.density, &s.bandwidth, &s.preDelay, &s.earlyMix, &s.decay, &s.damp, &s.size };
                for (float* v : values)
                    *v = mode == 0 ? 0.0f : mode == 1 ? 1.0f : unit(rng);
                // In random mode the size changes from block to block, so the tank is cleared and
                // resized with noise running through it. In the other two modes only the first
                // block sets it.
                apply(reverb, s);
                for (int n = 0; n < blockSize; ++n)
                {
                    const auto out = reverb.processSample(noise(rng), noise(rng), blockSize);
                    // Tracked separately because a NaN compares false with everything and would
                    // not replace largest, so the peak alone could look normal.
                    finite = finite && std::isfinite(out.left) && std::isfinite(out.right);
                    largest = std::max({ largest, std::abs(out.left), std::abs(out.right) });
                }
            }
            EXPECT_TRUE(finite);
            // The input stays within -1 to 1, so this allows some build-up in the tank but catches
            // a loop that grows without becoming infinite in the time given.
            EXPECT_LT(largest, 20.0);
        }
    }
}
