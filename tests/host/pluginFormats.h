#pragma once

#include <ostream>

// The built plug-in bundles that the host tests load.
struct Format
{
    const char* name;
    const char* bundle;
};

inline void PrintTo (const Format& f, std::ostream* os) { *os << f.name; }

inline const Format formats[] = { { "VST3", VORL_VST3_BUNDLE }, { "LV2", VORL_LV2_BUNDLE } };
