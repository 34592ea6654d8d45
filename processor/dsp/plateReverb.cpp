#include "plateReverb.h"

#include <algorithm>

namespace
{
    constexpr int maxSamples = tapLine::bufferSize;

    // Truncates a length in samples after limiting it to the buffer size.
    int toSamples(double samples)
    {
        return static_cast<int>(std::clamp(samples, 0.0, static_cast<double>(maxSamples)));
    }
}

plateReverb::plateReverb()
    : preDelayBuffer(maxSamples, 0.0)
{
    reset();
}

void plateReverb::reset()
{
    for (auto* filter : { &bandLimitFilters[0], &bandLimitFilters[1], &dampingFilters[0], &dampingFilters[1] })
        filter->setSampleRate(sampleRate);
    bandLimitFilters[0].clear();
    bandLimitFilters[1].clear();
    filterCounter = 0;

    const double sr = sampleRate;
    inputAllpasses[0].restart(toSamples(sr * 0.0048));
    inputAllpasses[1].restart(toSamples(sr * 0.0036));
    inputAllpasses[2].restart(toSamples(sr * 0.0127));
    inputAllpasses[3].restart(toSamples(sr * 0.0093));
    inputAllpasses[0].setCoefficient(0.75);
    inputAllpasses[1].setCoefficient(0.75);
    inputAllpasses[2].setCoefficient(0.625);
    inputAllpasses[3].setCoefficient(0.625);

    std::fill(preDelayBuffer.begin(), preDelayBuffer.end(), 0.0);
    preDelayIndex = 0;

    earlyLines[0].restart(toSamples(sr * 0.089),
                          { toSamples(sr * 0.0199), toSamples(sr * 0.0219), toSamples(sr * 0.0354),
                            toSamples(sr * 0.0389), toSamples(sr * 0.0414), toSamples(sr * 0.0692), 0 });
    earlyLines[1].restart(toSamples(sr * 0.069),
                          { toSamples(sr * 0.0099), toSamples(sr * 0.011), toSamples(sr * 0.0182),
                            toSamples(sr * 0.0189), toSamples(sr * 0.0213), toSamples(sr * 0.0431), 0 });

    restartTank();
}

void plateReverb::restartTank()
{
    const double sr = sampleRate;
    const double size = sizeFactor;

    tankAllpasses[left1].restart(toSamples(sr * 0.02 * size));
    tankAllpasses[left2].restart(toSamples(sr * 0.06 * size),
                                 { toSamples(sr * size * 0.006), toSamples(sr * size * 0.041) });
    tankAllpasses[right1].restart(toSamples(sr * 0.03 * size));
    tankAllpasses[right2].restart(toSamples(sr * 0.089 * size),
                                  { toSamples(sr * size * 0.031), toSamples(sr * size * 0.011) });
    tankAllpasses[left1].setCoefficient(density);
    tankAllpasses[left2].setCoefficient(decayDiffusion);
    tankAllpasses[right1].setCoefficient(density);
    tankAllpasses[right2].setCoefficient(decayDiffusion);

    tankDelays[left1].restart(toSamples(sr * 0.15 * size),
                              { toSamples(sr * size * 0.067), toSamples(sr * size * 0.011),
                                toSamples(sr * size * 0.121) });
    tankDelays[left2].restart(toSamples(sr * 0.12 * size),
                              { toSamples(sr * size * 0.036), toSamples(sr * size * 0.089) });
    tankDelays[right1].restart(toSamples(sr * 0.14 * size),
                               { toSamples(sr * size * 0.0089), toSamples(sr * size * 0.099), 0 });
    tankDelays[right2].restart(toSamples(sr * 0.11 * size),
                               { toSamples(sr * size * 0.067), toSamples(sr * size * 0.0041) });

    // The damping filter states and the cross-coupling values are tank memory
    // too; left alone they would feed the old tail back into the cleared tank.
    dampingFilters[0].clear();
    dampingFilters[1].clear();
    feedbackL = 0.0;
    feedbackR = 0.0;
}

void plateReverb::setParameter(int index, float value)
{
    switch (index)
    {
        case 0: dampingTarget = (1.0 - value) * 18400.0 + 100.0; break;
        case 1: density = value; break;
        case 2: bandwidthTarget = value * 18400.0 + 100.0; break;
        case 3: decayTarget = static_cast<double>(value * 0.7995f) + 0.005; break;
        case 4: preDelayTarget = sampleRate / 1000.0 * (value * 200.0); break;
        case 5:
            sizeFactor = value * 0.95 + 0.05;
            restartTank();
            break;
        case 6: outputLevel = value; break;
        case 7: wetTarget = value; break;
        case 8: earlyMix = value; break;
        default: break;
    }
}

plateReverb::output plateReverb::processSample(double inL, double inR, int numSamples)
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

    decayDiffusion = std::clamp(decayGain + 0.15, 0.25, 0.5);
    tankAllpasses[left1].setCoefficient(density);
    tankAllpasses[left2].setCoefficient(decayDiffusion);
    tankAllpasses[right1].setCoefficient(density);
    tankAllpasses[right2].setCoefficient(decayDiffusion);
    const int preDelayLength = toSamples(preDelay);

    double x = preDelayBuffer[preDelayIndex];
    for (auto& allpass : inputAllpasses)
        x = allpass.process(x);

    const double a = tankDelays[left1].process(tankAllpasses[left1].process(x + feedbackL));
    const double c = tankDelays[right1].process(tankAllpasses[right1].process(x + feedbackR));

    // The four filters run side by side, two to a register.
    double o, t, dampedL, dampedR;
    svfFilter::processPair(bandLimitFilters[0], bandLimitFilters[1], inL, inR, o, t);
    svfFilter::processPair(dampingFilters[0], dampingFilters[1], a, c, dampedL, dampedR);

    const tapLine& earlyL = earlyLines[0];
    const tapLine& earlyR = earlyLines[1];
    const double reflectionsL = 0.6 * earlyL.tap(1) + 0.4 * earlyL.tap(2) + 0.3 * earlyL.tap(3)
                                + 0.3 * earlyL.tap(4) + 0.1 * earlyL.tap(5) + 0.1 * earlyL.tap(6);
    const double reflectionsR = 0.6 * earlyR.tap(1) + 0.4 * earlyR.tap(2) + 0.3 * earlyR.tap(3)
                                + 0.3 * earlyR.tap(4) + 0.1 * earlyR.tap(5) + 0.1 * earlyR.tap(6);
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
