#pragma once

#include <array>

// One automatable parameter: its host ID (also its attribute name in presets),
// the name the host shows, its range and its default, in real units.
struct vorlParameter
{
    const char* id;
    const char* name;
    float minimum;
    float maximum;
    float defaultValue;
};

inline constexpr int numVorlParameters = 55;

// The parameters in the order the host lists them.
extern const std::array<vorlParameter, numVorlParameters> vorlParameters;

// Positions in vorlParameters.
enum vorlParameterIndex
{
    pTheSauce, pEqOverall, pDistOverall, pChorusOverall, pVerbOverall,
    pDelayTime, pDelayFeedback, pDelayOverall, pSize, pHighShelf, pSpeed,
    pEqHpf, pEqLfc, pEqLq, pEqLg, pEq1Fc, pEq1Q, pEq1G, pEq2Fc, pEq2Q, pEq2G,
    pEq3Fc, pEq3Q, pEq3G, pEqHfc, pEqHq, pEqHg, pEqLpf,
    pDPreGain, pDPosPre, pDNegPre, pDPosPost, pDNegPost, pDPreFilterGain,
    pDPostCutoff, pDTubeQ, pDChar,
    pCDelay, pCDepth, pCStereo, pCLfo1, pCLfo2, pCLfo3, pCW1, pCW2, pCW3,
    pCType, pCFc,
    pVPre, pVSize, pVDecay, pVDensity, pVDamp, pVEarlyMix, pVBandpass
};
