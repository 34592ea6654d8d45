// Starts the processor on an arbitrary user bank and factory copy, then
// loads, mixes and saves presets from them.

#include "HostPreparation.h"
#include "TempHome.h"
#include "fuzzChecks.h"

#include <cstdint>

namespace
{
juce::File bankFile (const char* name)
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("Vorl").getChildFile (name);
}

void writeBank (const juce::File& file, const std::uint8_t* data, std::size_t size)
{
    // JUCE deletes a file that is replaced with no data.
    if (size == 0)
    {
        file.deleteFile();
        file.create();
    }
    else
    {
        file.replaceWithData (data, size);
    }
}
}

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    static TempHome home;
    // Kept to the end of the process: JUCE's own statics are gone by the
    // time a static initialiser would shut it down.
    new juce::ScopedJuceInitialiser_GUI();
    VorlAudioProcessor firstStart;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    using fuzzChecks::require;
    const auto userBank = bankFile ("vorlpresetstwo.xml");
    writeBank (userBank, data, size);
    writeBank (bankFile ("defaultpresetstwo.xml"), data, size);

    VorlAudioProcessor p;
    require (p.presetNames.size() == 76, "76 names at start");
    p.refreshPresetNames();
    require (p.presetNames.size() == 76, "76 names after a refresh");
    for (const auto& name : p.presetNames)
        require (name.isNotEmpty(), "no empty name");

    prepareAsHost (p, 48000.0, 64);
    for (int slot : { 7, 50, -1, 76 })
    {
        p.loadPreset (slot);
        fuzzChecks::requireSaneState (p);
    }
    p.loadFactoryPreset (7);
    p.loadEqModulePreset (7);
    p.loadSaturationModulePreset (7);
    p.loadChorusModulePreset (7);
    p.loadReverbModulePreset (7);
    p.randomizeFromBank3();
    fuzzChecks::requireSaneState (p);
    fuzzChecks::requireFiniteAudio (p);

    // A save into a slot the bank lacks must not touch the user's file.
    const bool hasSlot = p.userPresets.getChildByName ("preset51") != nullptr;
    juce::MemoryBlock before;
    userBank.loadFileAsData (before);
    p.savePreset (51, "FUZZ");
    juce::MemoryBlock after;
    userBank.loadFileAsData (after);
    if (! hasSlot)
        require (fuzzChecks::sameBytes (after, before), "a failed save leaves the file as it was");
    else
        require (juce::parseXML (userBank) != nullptr, "a saved bank parses");

    p.refreshPresetNames();
    require (p.presetNames.size() == 76, "76 names after a save");
    require (! hasSlot || p.presetNames[51] == "FUZZ", "the saved name is listed");
    return 0;
}
