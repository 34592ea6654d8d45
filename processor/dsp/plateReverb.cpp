/*
 * Lays out the buffers and targets that processSample works on. A reset builds the input
 * diffusers, pre-delay and early lines, then restartTank builds the two tank halves; a size change
 * runs restartTank alone, so the early sound plays on while the tail is cut. Damping, bandwidth,
 * decay, pre-delay and wet are only targets here, whereas density, output level and early mix act
 * from the next sample.
 */
#include "plateReverb.h"

#include <algorithm>

plateReverb::plateReverb()
    : preDelayBuffer(tapLine::bufferSize, 0.0)
{
    reset();
}

void plateReverb::reset()
{
    for (auto* filter : { &bandLimitFilters[0], &bandLimitFilters[1], &dampingFilters[0], &dampingFilters[1] })
        filter->setSampleRate(sampleRate);
    bandLimitFilters[0].clear();
    bandLimitFilters[1].clear();
    // The filters keep their last cutoff for the next filterInterval samples, 44 by default,
    // before processSample hands them the smoothed one.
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

    // A tap at position p is heard length - p samples late. At 44100 Hz the left line has 3924
    // samples and tap 1 sits at 965, a delay of 2959; the closing 0 reads the oldest sample.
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
        // Inverted: 0 gives a cutoff of 18500 Hz, 1 gives 100 Hz.
        case 0: dampingTarget = (1.0 - value) * 18400.0 + 100.0; break;
        case 1: density = value; break;
        case 2: bandwidthTarget = value * 18400.0 + 100.0; break;
        // For 0..1 this spans 0.005 to 0.8045, so the gain between the tank halves stays below
        // one.
        case 3: decayTarget = static_cast<double>(value * 0.7995f) + 0.005; break;
        // Up to 200 ms, in samples of the current rate; reset does not recompute it, so set it
        // again after a rate change.
        case 4: preDelayTarget = sampleRate / 1000.0 * (value * 200.0); break;
        case 5:
            // The floor of 0.05 keeps the tank from shrinking to nothing.
            sizeFactor = value * 0.95 + 0.05;
            restartTank();
            break;
        case 6: outputLevel = value; break;
        case 7: wetTarget = value; break;
        case 8: earlyMix = value; break;
        default: break;
    }
}
