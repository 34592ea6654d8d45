#pragma once

#include <juce_core/juce_core.h>

// Reads a number stored as text in a bank file or a host state as
// juce::String::getDoubleValue reads it (leading white space, a sign, "nan",
// "inf", at most 18 significant digits, an exponent, anything after the
// number ignored, 0 when there is none), but without the signed overflow that
// JUCE's reader runs into on an exponent with many digits: such a number
// reads as 0 or infinity.
double readStoredNumber (const juce::String& text);
