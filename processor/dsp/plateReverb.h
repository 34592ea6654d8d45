#pragma once

#include "allpassFilter.h"
#include "svfFilter.h"
#include "tapLine.h"

#include <algorithm>
#include <array>
#include <vector>

// Stereo plate reverb: band-limited input, pre-delay and four input
// diffusers feed two cross-coupled tank halves (allpass, delay, damping,
// allpass, delay); two multi-tap lines add early reflections.
class plateReverb
{
public:
    struct output
    {
        double left;
        double right;
    };

    enum tankIndex { left1, left2, right1, right2 };

    plateReverb();

    // Clears all buffers and filter states and recomputes every length for
    // sampleRate; the smoothed values keep their state.
    void reset();

    // index 0 damping, 1 density, 2 bandwidth, 3 decay, 4 pre-delay, 5 size
    // (clears the tank), 6 output level, 7 wet, 8 early mix; value 0..1.
    void setParameter(int index, float value);

    // numSamples is the block size; smoothed values move 1 / numSamples of
    // the way to their targets each sample.
    output processSample(double inL, double inR, int numSamples);

    const allpassFilter& getInputAllpass(int index) const { return inputAllpasses[index]; }
    const allpassFilter& getTankAllpass(tankIndex index) const { return tankAllpasses[index]; }
    const tapLine& getTankDelay(tankIndex index) const { return tankDelays[index]; }
    const tapLine& getEarlyLine(int index) const { return earlyLines[index]; }
    double getDecayGain() const { return decayGain; }
    double getDecayDiffusion() const { return decayDiffusion; }

    double sampleRate = 44100.0;
    int filterInterval = 44;
    // The size the owner last passed to setParameter(5, ...); not used here.
    // Starts outside 0..1 so that the first size, 0 included, is applied.
    float appliedSize = -1.0f;

private:
    void restartTank();

    // Truncates a length in samples after limiting it to the buffer size.
    static int toSamples(double samples)
    {
        return static_cast<int>(std::clamp(samples, 0.0, static_cast<double>(tapLine::bufferSize)));
    }

    std::array<allpassFilter, 4> inputAllpasses;
    std::array<allpassFilter, 4> tankAllpasses;
    std::vector<double> preDelayBuffer;
    int preDelayIndex = 0;
    std::array<svfFilter, 2> bandLimitFilters;
    std::array<svfFilter, 2> dampingFilters;
    std::array<tapLine, 4> tankDelays;
    std::array<tapLine, 2> earlyLines;

    double density = 0.0;
    double sizeFactor = 1.0;
    double outputLevel = 1.0;
    double earlyMix = 1.0;
    double wetTarget = 1.0;
    double bandwidthTarget = 0.0;
    double dampingTarget = 0.0;
    double preDelayTarget = 0.0;
    double decayTarget = static_cast<double>(0.5f * 0.7995f) + 0.005;

    double wet = 0.0;
    double bandwidthCutoff = 0.0;
    double dampingCutoff = 0.0;
    double preDelay = 0.0;
    double decayGain = 0.0;
    double decayDiffusion = 0.25;

    // The block size the smoothing step was last worked out for.
    int smoothingBlock = 0;
    double smoothingStep = 1.0;

    double feedbackL = 0.0;
    double feedbackR = 0.0;
    int filterCounter = 0;
};

// Always inlined: in the owner's loop over a run of samples the call and
// its reloads of the reverb's settings cost more than the code it adds.
inline __attribute__((always_inline)) plateReverb::output plateReverb::processSample(double inL, double inR, int numSamples)
{
    if (numSamples != smoothingBlock)
    {
        smoothingBlock = numSamples;
        smoothingStep = numSamples > 1 ? 1.0 / numSamples : 1.0;
    }
    const double e = smoothingStep;
    wet += (wetTarget - wet) * e;
    bandwidthCutoff += (bandwidthTarget - bandwidthCutoff) * e;
    dampingCutoff += (dampingTarget - dampingCutoff) * e;
    preDelay += (preDelayTarget - preDelay) * e;
    decayGain += (decayTarget - decayGain) * e;

    if (filterCounter >= filterInterval)
    {
        filterCounter = 0;
        bandLimitFilters[0].setCutoff(bandwidthCutoff);
        bandLimitFilters[1].setCutoff(bandwidthCutoff);
        dampingFilters[0].setCutoff(dampingCutoff);
        dampingFilters[1].setCutoff(dampingCutoff);
    }
    ++filterCounter;

    // The filters run side by side, two to a register. Their chains are
    // long, so their steps are spread over the rest of the sample, which
    // overlaps them: the damping filters take the tank delays' oldest
    // samples, which the delays' process calls below return.
    svfFilter::stepPair damping(dampingFilters[0], dampingFilters[1], tankDelays[left1].oldest(), tankDelays[right1].oldest());
    svfFilter::stepPair bandLimit(bandLimitFilters[0], bandLimitFilters[1], inL, inR);
    damping.step();
    bandLimit.step();

    decayDiffusion = std::clamp(decayGain + 0.15, 0.25, 0.5);
    tankAllpasses[left1].setCoefficient(density);
    tankAllpasses[left2].setCoefficient(decayDiffusion);
    tankAllpasses[right1].setCoefficient(density);
    tankAllpasses[right2].setCoefficient(decayDiffusion);
    const int preDelayLength = toSamples(preDelay);

    double x = inputAllpasses[1].process(inputAllpasses[0].process(preDelayBuffer[preDelayIndex]));
    damping.step();
    bandLimit.step();
    x = inputAllpasses[3].process(inputAllpasses[2].process(x));

    tankDelays[left1].process(tankAllpasses[left1].process(x + feedbackL));
    tankDelays[right1].process(tankAllpasses[right1].process(x + feedbackR));
    damping.step();
    bandLimit.step();

    const tapLine& earlyL = earlyLines[0];
    const tapLine& earlyR = earlyLines[1];
    const double reflectionsL = 0.6 * earlyL.tap(1) + 0.4 * earlyL.tap(2) + 0.3 * earlyL.tap(3)
                                + 0.3 * earlyL.tap(4) + 0.1 * earlyL.tap(5) + 0.1 * earlyL.tap(6);
    const double reflectionsR = 0.6 * earlyR.tap(1) + 0.4 * earlyR.tap(2) + 0.3 * earlyR.tap(3)
                                + 0.3 * earlyR.tap(4) + 0.1 * earlyR.tap(5) + 0.1 * earlyR.tap(6);
    damping.step();
    bandLimit.step();
    double o, t, dampedL, dampedR;
    damping.finish(dampedL, dampedR);
    bandLimit.finish(o, t);
    const double erL = earlyLines[0].process(0.5 * o + 0.3 * t) + reflectionsL + (0.4 * o + 0.2 * t) * 0.5;
    const double erR = earlyLines[1].process(0.3 * o + 0.5 * t) + reflectionsR + (0.2 * o + 0.4 * t) * 0.5;

    // A length of 0 or 1 both give a delay of one sample.
    preDelayBuffer[preDelayIndex] = (o + t) * 0.5;
    if (++preDelayIndex >= preDelayLength)
        preDelayIndex = 0;

    const double bL = tankDelays[left2].process(tankAllpasses[left2].process(dampedL));
    const double bR = tankDelays[right2].process(tankAllpasses[right2].process(dampedR));

    feedbackL = bR * decayGain;
    feedbackR = bL * decayGain;

    const tapLine& dL1 = tankDelays[left1];
    const tapLine& dL2 = tankDelays[left2];
    const tapLine& dR1 = tankDelays[right1];
    const tapLine& dR2 = tankDelays[right2];
    const allpassFilter& apL2 = tankAllpasses[left2];
    const allpassFilter& apR2 = tankAllpasses[right2];

    const double tankL = 0.6 * (dR1.tap(0) + dR1.tap(1) - apR2.tap(0) + dR2.tap(0) - dL1.tap(0) - apL2.tap(0) - dL2.tap(0));
    const double tankR = 0.6 * (dL1.tap(2) + dL1.tap(1) - apL2.tap(1) + dL2.tap(1) - dR1.tap(2) - apR2.tap(1) - dR2.tap(1));

    output out;
    out.left = ((tankL * earlyMix + (1.0 - earlyMix) * erL - inL) * wet + inL) * outputLevel;
    out.right = ((tankR * earlyMix + (1.0 - earlyMix) * erR - inR) * wet + inR) * outputLevel;
    return out;
}
