#pragma once

#include <utility>

// Every module at 100 % and every path of the chain in use: EQ, saturator,
// filtered chorus, delay with feedback, reverb, moving shelf and the full
// "Rev Ozidu" amount, in the parameters' own units, with the tube curve on
// the positive and the soft curve on the negative half-wave. Shared by the
// real-time tests and the benchmarks.
inline constexpr std::pair<const char*, float> everyModuleSettings[] = {
    { "TheSauceID", 100.0f }, { "eqOverallID", 100.0f }, { "distOverallID", 100.0f },
    { "chorusOverallID", 100.0f }, { "verbOverallID", 100.0f }, { "delayOverallID", 100.0f },
    { "SpeedID", 100.0f }, { "delayTimeID", 350.0f }, { "delayFeedbackID", 60.0f },
    { "SizeID", 3.0f }, { "HighShelfID", 6000.0f },
    { "EQHPFID", 60.0f }, { "EQLGID", 6.0f }, { "EQLFCID", 200.0f }, { "EQ1GID", -6.0f },
    { "EQ2GID", 4.0f }, { "EQ3GID", 3.0f }, { "EQHGID", -3.0f }, { "EQHFCID", 8000.0f },
    { "EQLPFID", 16000.0f },
    { "DPREGAINID", 6.0f }, { "DPPREID", 12.0f }, { "DNPREID", 6.0f }, { "DPPOSTID", -6.0f },
    { "DNPOSTID", -3.0f }, { "DPREFGAINID", 3.0f }, { "DPOSTCUTOFFID", 12000.0f },
    { "DTUBEQID", 2.0f }, { "DCHARID", 4.0f },
    { "CDelayID", 12.0f }, { "CDepthID", 100.0f }, { "CSTEREOID", 1.0f }, { "CLFO1ID", 0.7f },
    { "CLFO2ID", 3.0f }, { "CLFO3ID", 9.0f }, { "CW1ID", 0.0f }, { "CW2ID", 1.0f },
    { "CW3ID", 2.0f }, { "CTYPEID", 1.0f }, { "CFCID", 300.0f },
    { "VPREID", 30.0f }, { "VSIZEID", 70.0f }, { "VDECAYID", 80.0f }, { "VDENSITYID", 60.0f },
    { "VDAMPID", 40.0f }, { "VEARLYMIXID", 50.0f }, { "VBANDPASSID", 60.0f },
};

inline constexpr int everyModulePositiveCurve = 3;
inline constexpr int everyModuleNegativeCurve = 2;
