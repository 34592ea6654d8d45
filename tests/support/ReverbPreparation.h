#pragma once

#include "plateReverb.h"

// Prepares a reverb as the processor does before it plays.
inline void prepareAsProcessor(plateReverb& reverb, double sampleRate)
{
    reverb.sampleRate = sampleRate;
    reverb.filterInterval = static_cast<int>(sampleRate / 1000.0);
    reverb.reset();
    reverb.setParameter(1, 0.87f);
    reverb.setParameter(2, 1.0f);
    reverb.setParameter(4, 0.0f);
    reverb.setParameter(6, 1.0f);
    reverb.setParameter(8, 1.0f);
    reverb.setParameter(7, 1.0f);
}
