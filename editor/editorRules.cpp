/*
 * Pure functions that format numbers and wrap preset slots, keeping nothing between calls.
 */
#include "editorRules.h"

juce::String editorRules::oneDecimalForm (double value) { return juce::String ((float) value, 1); }

// 49.96 becomes "50.0" and then "50", but 49.94 becomes "49.9" and then "49".
juce::String editorRules::wholeForm (double value) { return oneDecimalForm (value).dropLastCharacters (2); }

int editorRules::wholePresetStep (int slot, int direction)
{
    const int next = slot + direction;

    if (direction < 0)
        return next < 0 ? 75 : next > 75 ? 0 : next;

    return next > 75 ? 0 : next < 1 ? 75 : next;
}

int editorRules::moduleStep (int slot, int direction)
{
    const int next = slot + direction;
    // Random slots are skipped in the direction of travel: 24 goes on to 26, and 26 goes back to
    // 24.
    const bool random = next == 25 || next == 50 || next == 75;

    if (direction < 0)
        return next <= 0 ? 74 : next > 75 ? 1 : random ? next - 1 : next;

    if (next <= 0 || next > 75)
        return 1;

    return random ? (next + 1 > 75 ? 1 : next + 1) : next;
}
