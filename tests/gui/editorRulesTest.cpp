/*
 * These table tests cover the number texts and the two ways of stepping through preset slots.
 * Whole presets cycle through all slots from 0 to 75, while module presets leave out 0, 25, 50 and
 * 75.
 */
#include <gtest/gtest.h>

#include "editorRules.h"

TEST (EditorRules, numberFormsRoundToTheirPlaces)
{
    // 49.96 carries over to "50" and "50.0". The tie 2.5 becomes "2", not "3".
    const struct
    {
        double value;
        const char *whole, *oneDecimal;
    } cases[] = {
        { 49.96, "50", "50.0" }, { 12.34, "12", "12.3" }, { 250.0, "250", "250.0" }, { 2.5, "2", "2.5" },
        { 0.0, "0", "0.0" }, { 100.0, "100", "100.0" }, { -50.0, "-50", "-50.0" }, { 12.0, "12", "12.0" },
        { 999.96, "1000", "1000.0" },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (editorRules::wholeForm (c.value), c.whole) << c.value;
        EXPECT_EQ (editorRules::oneDecimalForm (c.value), c.oneDecimal) << c.value;
    }
}

TEST (EditorRules, wholePresetStepsWrapBetween0And75)
{
    const int cases[][3] = { { 0, -1, 75 }, { 75, 1, 0 }, { 1, -1, 0 }, { 0, 1, 1 }, { 24, 1, 25 }, { 50, -1, 49 }, { 74, 1, 75 } };
    for (const auto& [slot, direction, next] : cases)
        EXPECT_EQ (editorRules::wholePresetStep (slot, direction), next) << slot << " " << direction;
}

TEST (EditorRules, moduleStepsSkipTheDefaultAndRandomSlots)
{
    // Stepping up from 24 passes over 25 and lands on 26. Indices beyond the range are not just
    // clamped: 80 stepping down gives 1, while 75 gives 74.
    const int cases[][3] = {
        { 1, -1, 74 }, { 74, 1, 1 }, { 26, -1, 24 }, { 24, 1, 26 }, { 51, -1, 49 }, { 49, 1, 51 },
        { 0, 1, 1 }, { 0, -1, 74 }, { 73, 1, 74 }, { 2, -1, 1 },
        // Out-of-range indices from outside data come back into the cycle.
        { 75, 1, 1 }, { 75, -1, 74 }, { 80, -1, 1 }, { -5, 1, 1 },
    };
    for (const auto& [slot, direction, next] : cases)
        EXPECT_EQ (editorRules::moduleStep (slot, direction), next) << slot << " " << direction;
}
