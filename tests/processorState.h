/*
 * Locates the bank files, reaches parameters by their index in vorlParameters, and captures and
 * compares the state of a processor. A test can scramble a processor, take a snapshot, run a load,
 * take another and hand both to differences. The arrays are matched by position: take fills them
 * in the order in which differences names them, so a new field belongs in the struct and in both
 * functions.
 */
#pragma once

// Helpers shared by the preset and host-state tests: where the bank files
// lie, and a snapshot of everything a load or a restore may change.

#include "VorlAudioProcessor.h"

#include <array>
#include <vector>

namespace processorState
{
inline constexpr int numSlots = 76;

// The extra attributes of a preset element, in the order they are written.
inline const juce::StringArray presetExtras { "DP", "DN", "PRESETNAME", "PBPM", "DBPM", "PBPMDisplay",
                                              "DBPMDisplay", "lfo1bpm", "lfo2bpm", "lfo3bpm", "vintage" };

// Only builds a path and creates nothing. The folder belongs to the user running the tests, so
// writes through it reach that user's files.
inline juce::File vorlFolder()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("Vorl");
}
inline juce::File userBankFile() { return vorlFolder().getChildFile ("vorlpresetstwo.xml"); }
inline juce::File factoryBankFile() { return vorlFolder().getChildFile ("defaultpresetstwo.xml"); }

inline juce::MemoryBlock bytesOf (const juce::File& file)
{
    juce::MemoryBlock bytes;
    // The success flag is dropped: a missing file yields an empty block, so two missing files
    // compare equal.
    file.loadFileAsData (bytes);
    return bytes;
}

inline juce::String slotTag (int slot) { return "preset" + juce::String (slot); }

// The index must lie in 0 to numVorlParameters - 1 and its id must be registered, because
// getParameter returns null for an unknown id and the result is dereferenced directly.
inline juce::RangedAudioParameter& parameter (VorlAudioProcessor& p, int index)
{
    return *p.parameters.getParameter (vorlParameters[(size_t) index].id);
}

// The normalised value a parameter holds after being set to `stored`
// (the parameter snaps it to its 0.01 grid).
inline float snapped (const juce::RangedAudioParameter& param, float stored)
{
    // The trip through real units does the rounding. On a linear 0 to 100 range with 0.01 steps,
    // 0.123456 becomes 12.3456, snaps to 12.35 and comes back as 0.1235.
    return param.convertTo0to1 (param.convertFrom0to1 (stored));
}

inline void setNormalised (VorlAudioProcessor& p, int index, float value)
{
    parameter (p, index).setValueNotifyingHost (value);
}

// indices runs preset, eq, dist, chorus, verb; syncs and texts share the order delay, speed, lfo1,
// lfo2, lfo3.
struct snapshot
{
    std::vector<float> values;
    std::array<int, 5> indices {};
    int posCurve = 0, negCurve = 0, vintage = 0;
    std::array<bool, 5> syncs {};
    std::array<juce::String, 5> texts;
    juce::String currentPresetName;
    bool presetChanged = false, refreshGui = false, resumePending = false, suspended = false;
};

inline snapshot take (VorlAudioProcessor& p)
{
    // Fields are read one after another, so the result shows a single moment only while no other
    // thread changes the processor.
    snapshot s;
    for (int i = 0; i < numVorlParameters; ++i)
        s.values.push_back (parameter (p, i).getValue());
    s.indices = { p.presetIndex.load(), p.eqPresetIndex.load(), p.distPresetIndex.load(),
                  p.chorusPresetIndex.load(), p.verbPresetIndex.load() };
    s.posCurve = p.posCurveType;
    s.negCurve = p.negCurveType;
    s.vintage = p.vintageIndex;
    s.syncs = { p.delayBpmSync.load(), p.speedBpmSync.load(), p.lfo1BpmSync.load(),
                p.lfo2BpmSync.load(), p.lfo3BpmSync.load() };
    s.texts = { p.delayDivisionName.get(), p.speedDivisionName.get(), p.lfo1DivisionName.get(),
                p.lfo2DivisionName.get(), p.lfo3DivisionName.get() };
    s.currentPresetName = p.currentPresetName;
    s.presetChanged = p.presetChanged;
    s.refreshGui = p.refreshGui;
    s.resumePending = p.resumePending;
    s.suspended = p.isSuspended();
    return s;
}

// The fields in which two snapshots differ, empty when they agree.
inline std::string differences (const snapshot& a, const snapshot& b)
{
    juce::StringArray found;
    // Floats are compared exactly, so an expected value has to go through snapped first. Nine
    // significant digits tell two different finite floats apart, so a reported change does not
    // print as two equal numbers.
    for (size_t i = 0; i < a.values.size() && i < b.values.size(); ++i)
        if (a.values[i] != b.values[i])
            found.add (juce::String (vorlParameters[i].id) + juce::String::formatted (" %.9g -> %.9g", a.values[i], b.values[i]));
    const char* indexNames[] = { "presetIndex", "eqPresetIndex", "distPresetIndex", "chorusPresetIndex", "verbPresetIndex" };
    for (size_t i = 0; i < 5; ++i)
        if (a.indices[i] != b.indices[i])
            found.add (juce::String (indexNames[i]) + " " + juce::String (a.indices[i]) + " -> " + juce::String (b.indices[i]));
    const char* syncNames[] = { "delayBpmSync", "speedBpmSync", "lfo1BpmSync", "lfo2BpmSync", "lfo3BpmSync" };
    const char* textNames[] = { "delayDivisionName", "speedDivisionName", "lfo1DivisionName", "lfo2DivisionName", "lfo3DivisionName" };
    for (size_t i = 0; i < 5; ++i)
    {
        if (a.syncs[i] != b.syncs[i])
            found.add (syncNames[i]);
        if (a.texts[i] != b.texts[i])
            found.add (juce::String (textNames[i]) + " \"" + a.texts[i] + "\" -> \"" + b.texts[i] + "\"");
    }
    if (a.posCurve != b.posCurve) found.add ("posCurveType " + juce::String (a.posCurve) + " -> " + juce::String (b.posCurve));
    if (a.negCurve != b.negCurve) found.add ("negCurveType " + juce::String (a.negCurve) + " -> " + juce::String (b.negCurve));
    if (a.vintage != b.vintage) found.add ("vintageIndex " + juce::String (a.vintage) + " -> " + juce::String (b.vintage));
    if (a.currentPresetName != b.currentPresetName) found.add ("currentPresetName");
    if (a.presetChanged != b.presetChanged) found.add ("presetChanged");
    if (a.refreshGui != b.refreshGui) found.add ("refreshGui");
    if (a.resumePending != b.resumePending) found.add ("resumePending");
    if (a.suspended != b.suspended) found.add ("suspended");
    return found.joinIntoString ("; ").toStdString();
}

// Puts the processor into a state that no bank slot is likely to hold:
// every parameter, curve type, flag, text, index and the vintage style.
inline void scramble (VorlAudioProcessor& p, int seed)
{
    juce::Random random (seed);
    // Values fall between 0.05 and 0.95 before snapping, away from both ends of the range.
    for (int i = 0; i < numVorlParameters; ++i)
        setNormalised (p, i, 0.05f + 0.9f * random.nextFloat());
    // The seed must not be negative, since % keeps its sign and would leave the ranges. Seed 4
    // gives posCurveType 2, negCurveType 2, vintageIndex 5 and preset indices of 64, which stay
    // below numSlots for each seed.
    p.posCurveType = 1 + seed % 3;
    p.negCurveType = 3 - seed % 3;
    p.delayBpmSync = true;
    p.speedBpmSync = true;
    p.lfo1BpmSync = true;
    p.lfo2BpmSync = true;
    p.lfo3BpmSync = true;
    p.delayDivisionName.restore ("1/16 DOTTED");
    p.speedDivisionName.restore ("4 Whole");
    p.vintageIndex = 1 + seed % 7;
    p.currentPresetName = "SCRAMBLED";
    for (auto* index : { &p.presetIndex, &p.eqPresetIndex, &p.distPresetIndex, &p.chorusPresetIndex, &p.verbPresetIndex })
        *index = 60 + seed % 10;
    // Cleared after the changes above, so a flag those steps raised does not remain, and one
    // raised by a later load shows up in differences.
    p.presetChanged = false;
    p.refreshGui = false;
    p.resumePending = false;
}
}
