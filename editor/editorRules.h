#pragma once

#include <juce_core/juce_core.h>

// The window's number forms and preset step rules.
namespace editorRules
{
    // A value as a whole number: "50" for 49.96, "12" for 12.34.
    juce::String wholeForm (double value);
    // A value with one decimal: "2.5", "12.0".
    juce::String oneDecimalForm (double value);

    // The slot after a whole-preset arrow: all 76 slots, 0 and 75 wrapping.
    int wholePresetStep (int slot, int direction);
    // The slot after a module arrow: slots 1 to 74 without the random slots 25 and 50.
    int moduleStep (int slot, int direction);
}
