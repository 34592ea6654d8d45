#pragma once

#include "allpassFilter.h"
#include "svfFilter.h"
#include "tapLine.h"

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
