/*
 * Checks what loading a preset changes and what it leaves alone, for full, factory, random and
 * single-module loads, and also with missing slots, damaged bank values and leftover audio. Many
 * tests follow one path: scramble the processor, take a snapshot, load, then compare the result
 * with the bank's XML on disk and with the snapshot. The table of modules drives the checks that
 * go through the effects one at a time, while the fixture holds the shared comparisons. The
 * snapshot has to come after the scrambling and before the load, because it supplies the expected
 * value of whatever a load should keep.
 */
#include <gtest/gtest.h>

#include "HostPreparation.h"
#include "TempHome.h"
#include "TestSignals.h"
#include "processorState.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <iterator>

using namespace processorState;

namespace
{
// Both ends belong to the list: range (2, 4) gives 2, 3, 4, and a last below first gives an empty
// list.
std::vector<int> range (int first, int last)
{
    std::vector<int> indices;
    for (int i = first; i <= last; ++i)
        indices.push_back (i);
    return indices;
}

// Ties an effect to what a load of it may touch. The two pointers to members let a loop read the
// source slot and call the loader of whichever effect it has reached, without a branch for each
// one.
struct module
{
    const char* name;
    std::vector<int> parameters;
    bool takesCurves;
    // After a load this atomic holds the slot the module was taken from, so a test can look up the
    // source of a random draw instead of having to predict it.
    std::atomic<int> VorlAudioProcessor::*index;
    int position; // of the index in snapshot::indices
    void (VorlAudioProcessor::*load) (int);
};

// Each list is a run of consecutive parameter indices plus the module's overall amount, which is
// appended separately. A run covers whatever lies between its two ends, so a parameter inserted
// there joins the module's checks by itself.
const module modules[] = {
    { "EQ", [] { auto p = range (pEqHpf, pEqLpf); p.push_back (pEqOverall); return p; }(), false,
      &VorlAudioProcessor::eqPresetIndex, 1, &VorlAudioProcessor::loadEqModulePreset },
    { "saturation", [] { auto p = range (pDPreGain, pDChar); p.push_back (pDistOverall); return p; }(), true,
      &VorlAudioProcessor::distPresetIndex, 2, &VorlAudioProcessor::loadSaturationModulePreset },
    { "chorus", [] { auto p = range (pCDelay, pCFc); p.push_back (pChorusOverall); return p; }(), false,
      &VorlAudioProcessor::chorusPresetIndex, 3, &VorlAudioProcessor::loadChorusModulePreset },
    { "reverb", [] { auto p = range (pVPre, pVBandpass); p.push_back (pVerbOverall); return p; }(), false,
      &VorlAudioProcessor::verbPresetIndex, 4, &VorlAudioProcessor::loadReverbModulePreset },
};

// Parameters that a random mix must leave alone. One that is neither here nor in a module's list
// would go unchecked after a random mix, so a new parameter has to join one of the two.
const std::vector<int> nonModuleParameters { pTheSauce, pDelayTime, pDelayFeedback, pDelayOverall, pSize, pHighShelf, pSpeed };

bool contains (const std::vector<int>& list, int value)
{
    return std::find (list.begin(), list.end(), value) != list.end();
}

class PresetLoad : public testing::Test
{
protected:
    void SetUp() override { p = std::make_unique<VorlAudioProcessor>(); }

    // A slot of a bank as it lies on disk.
    std::unique_ptr<juce::XmlElement> slotOnDisk (const juce::File& bank, int slot)
    {
        // Parsed afresh at each call, so the answer shows what the file holds now and not what a
        // processor has in memory. Null means that the file does not parse or lacks the slot.
        auto xml = juce::parseXML (bank);
        if (xml == nullptr)
            return nullptr;
        auto* element = xml->getChildByName (slotTag (slot));
        // The child belongs to xml, which is destroyed on return, so the caller gets a copy of its
        // own.
        return element != nullptr ? std::make_unique<juce::XmlElement> (*element) : nullptr;
    }

    // The parameters in `indices` hold the values of `element`.
    void expectValuesFrom (const juce::XmlElement& element, const std::vector<int>& indices, const snapshot& before)
    {
        for (int i : indices)
        {
            auto& param = parameter (*p, i);
            const auto* id = vorlParameters[(size_t) i].id;
            // An attribute that the slot lacks must leave its parameter at the value from before
            // the load. A present one passes through snapped first, since the comparison below is
            // exact and allows no rounding difference.
            const float expected = element.hasAttribute (id) ? snapped (param, (float) element.getDoubleAttribute (id))
                                                             : before.values[(size_t) i];
            EXPECT_EQ (param.getValue(), expected) << element.getTagName() << " " << id;
        }
    }

    void expectUnchanged (const std::vector<int>& indices, const snapshot& before)
    {
        for (int i : indices)
            EXPECT_EQ (parameter (*p, i).getValue(), before.values[(size_t) i]) << vorlParameters[(size_t) i].id;
    }

    void expectTempoSettingsFrom (const juce::XmlElement& element)
    {
        // The attribute names do not follow the member names: PBPM and PBPMDisplay belong to the
        // delay, DBPM and DBPMDisplay to the speed. A missing sync attribute counts as false and a
        // missing text as empty, the defaults of the XML getters.
        EXPECT_EQ (p->delayBpmSync.load(), element.getBoolAttribute ("PBPM"));
        EXPECT_EQ (p->speedBpmSync.load(), element.getBoolAttribute ("DBPM"));
        EXPECT_EQ (p->lfo1BpmSync.load(), element.getBoolAttribute ("lfo1bpm"));
        EXPECT_EQ (p->lfo2BpmSync.load(), element.getBoolAttribute ("lfo2bpm"));
        EXPECT_EQ (p->lfo3BpmSync.load(), element.getBoolAttribute ("lfo3bpm"));
        EXPECT_EQ (p->delayDivisionName.get(), element.getStringAttribute ("PBPMDisplay"));
        EXPECT_EQ (p->speedDivisionName.get(), element.getStringAttribute ("DBPMDisplay"));
    }

    void expectTempoSettingsKept (const snapshot& before)
    {
        const auto after = take (*p);
        EXPECT_EQ (after.syncs, before.syncs);
        EXPECT_EQ (after.texts, before.texts);
    }

    void expectResumed()
    {
        // Called straight after a load, before another block is processed: the processor must not
        // be left suspended, and resumePending must be raised.
        EXPECT_FALSE (p->isSuspended());
        EXPECT_TRUE (p->resumePending.load());
    }

    // Saves a recognisable preset into every slot from `first` to `last`:
    // all parameters at a value of the slot's own, curve types of its own.
    void saveDistinctPresets (int first, int last)
    {
        for (int slot = first; slot <= last; ++slot)
        {
            // The first slot gets 1/32, the next 2/32, and a page of 24 ends at 24/32 = 0.75. The
            // fractions are exact in a float and differ from slot to slot, so a module taken from
            // a wrong slot shows up.
            for (int i = 0; i < numVorlParameters; ++i)
                setNormalised (*p, i, (float) (slot - first + 1) / 32.0f);
            // Both stay within 0 to 7 and never match each other: slot 26 gets 2 and 5, slot 31
            // gets 7 and 2. Mixing up the two curves would therefore fail the tests.
            p->posCurveType = slot % 8;
            p->negCurveType = (slot + 3) % 8;
            p->savePreset (slot, "SAVED " + juce::String (slot));
        }
    }

    // Declared before p, so it is still there while p is being destroyed.
    TempHome home;
    std::unique_ptr<VorlAudioProcessor> p;
};
}

TEST_F (PresetLoad, aFullLoadTakesEverythingFromTheSlot)
{
    // 24 and 26, 49 and 51 are the neighbours of the random slots 25 and 50, so a check for those
    // that is off by one would show here as a random mix.
    for (int slot : { 26, 1, 24, 49, 0, 51 })
    {
        SCOPED_TRACE (slot);
        const auto element = slotOnDisk (userBankFile(), slot);
        ASSERT_NE (element, nullptr);
        // Moves the settings away from the slot first; otherwise a load that did nothing could
        // pass.
        scramble (*p, slot);
        const auto before = take (*p);

        p->loadPreset (slot);

        expectValuesFrom (*element, range (0, numVorlParameters - 1), before);
        // The curve types are read as doubles and cast, so a fraction in the bank is cut off
        // toward zero: 3.7 would count as 3.
        EXPECT_EQ (p->posCurveType.load(), (int) element->getDoubleAttribute ("DP"));
        EXPECT_EQ (p->negCurveType.load(), (int) element->getDoubleAttribute ("DN"));
        expectTempoSettingsFrom (*element);
        EXPECT_EQ (p->vintageIndex.load(), element->getIntAttribute ("vintage"));
        EXPECT_EQ (take (*p).indices, (std::array<int, 5> { slot, slot, slot, slot, slot }));
        // A full load leaves the name that was there, while loadFactoryPreset takes the factory
        // name.
        EXPECT_EQ (p->currentPresetName, "SCRAMBLED");
        EXPECT_TRUE (p->presetChanged.load());
        EXPECT_TRUE (p->refreshGui);
        expectResumed();
    }
}

TEST_F (PresetLoad, aSavedPresetLoadsBackUnchanged)
{
    struct Case { int seed; bool delaySync, speedSync; const char* delayText; const char* speedText; int vintage; };
    const Case cases[] = { { 3, true, false, "1/8 TRIPLET", "", 4 },
                           { 4, false, true, "", "2 Whole", 7 },
                           { 5, false, false, "0", "0", 0 },
                           { 6, true, true, "1/2 DOTTED", "1/32 TRIPLET", 1 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.seed);
        scramble (*p, c.seed);
        p->delayBpmSync = c.delaySync;
        p->speedBpmSync = c.speedSync;
        p->lfo1BpmSync = c.delaySync;
        p->lfo2BpmSync = c.speedSync;
        p->lfo3BpmSync = ! c.speedSync;
        p->delayDivisionName.restore (c.delayText);
        p->speedDivisionName.restore (c.speedText);
        p->vintageIndex = c.vintage;
        auto saved = take (*p);
        p->savePreset (60, "ROUND TRIP");

        scramble (*p, c.seed + 1);
        // Each flag is inverted, and the two texts below occur in none of the cases, so a setting
        // that the load skips cannot match by luck.
        p->delayBpmSync = ! c.delaySync;
        p->speedBpmSync = ! c.speedSync;
        p->lfo1BpmSync = ! c.delaySync;
        p->lfo2BpmSync = ! c.speedSync;
        p->lfo3BpmSync = c.speedSync;
        p->delayDivisionName.restore ("1/4");
        p->speedDivisionName.restore ("Whole");
        // Three steps on, modulo 8, never lands on the saved style: 4 becomes 7, and 7 becomes 2.
        p->vintageIndex = (c.vintage + 3) % 8;

        p->loadPreset (60);
        auto loaded = take (*p);

        // What a full load does not restore.
        saved.indices = { 60, 60, 60, 60, 60 };
        // Texts 2 to 4 are copied from the result, which takes them out of the comparison.
        for (size_t i = 2; i < 5; ++i)
            saved.texts[i] = loaded.texts[i];
        // The load raises these three flags whatever they were when the snapshot was taken.
        saved.presetChanged = saved.refreshGui = saved.resumePending = true;
        EXPECT_EQ (differences (saved, loaded), "");
    }
}

// A full load of any random slot reads that slot's tempo settings, then
// mixes the effects of slots 1 to 23; the other seven parameters stay.
TEST_F (PresetLoad, aRandomSlotLoadMixesTheFirstPage)
{
    const auto bank = juce::parseXML (userBankFile());
    ASSERT_NE (bank, nullptr);

    for (int slot : { 25, 50, 75 })
        for (int run = 0; run < 12; ++run)
        {
            SCOPED_TRACE ("slot " + std::to_string (slot) + ", run " + std::to_string (run));
            scramble (*p, run);
            const auto before = take (*p);

            p->loadPreset (slot);

            // The index becomes 25 even for slots 50 and 75, because loadPreset mixes from the
            // first page for each of the three.
            EXPECT_EQ (p->presetIndex.load(), 25);
            for (const auto& m : modules)
            {
                const int source = ((*p).*(m.index)).load();
                // Asserted, because a slot outside the range might have no element in the bank,
                // and the lookups below would then dereference null.
                ASSERT_TRUE (source >= 1 && source <= 23) << m.name << " from " << source;
                expectValuesFrom (*bank->getChildByName (slotTag (source)), m.parameters, before);
                if (m.takesCurves)
                {
                    EXPECT_EQ (p->posCurveType.load(), (int) bank->getChildByName (slotTag (source))->getDoubleAttribute ("DP"));
                    EXPECT_EQ (p->negCurveType.load(), (int) bank->getChildByName (slotTag (source))->getDoubleAttribute ("DN"));
                }
            }
            expectUnchanged (nonModuleParameters, before);
            // The tempo settings come from the slot that was asked for, not from the slots the
            // modules were drawn from.
            expectTempoSettingsFrom (*bank->getChildByName (slotTag (slot)));
            EXPECT_TRUE (p->vintageIndex.load() >= 0 && p->vintageIndex.load() <= 6) << p->vintageIndex.load();
            EXPECT_TRUE (p->presetChanged.load());
            EXPECT_TRUE (p->refreshGui);
            expectResumed();
        }
}

TEST_F (PresetLoad, eachRandomMixDrawsFromItsOwnPage)
{
    struct Case { void (VorlAudioProcessor::*mix)(); int randomSlot, firstSource; };
    // Each random slot is the last of its 25: the sources start 24 slots below it, so the pages
    // begin at 1, 26 and 51.
    const Case cases[] = { { &VorlAudioProcessor::randomizeFromBank1, 25, 1 },
                           { &VorlAudioProcessor::randomizeFromBank2, 50, 26 },
                           { &VorlAudioProcessor::randomizeFromBank3, 75, 51 } };

    for (const auto& c : cases)
    {
        // All 24 presets of the page, so a draw of the last one would show.
        saveDistinctPresets (c.firstSource, c.firstSource + 23);
        const auto bank = juce::parseXML (userBankFile());
        ASSERT_NE (bank, nullptr);

        for (int run = 0; run < 15; ++run)
        {
            SCOPED_TRACE ("slot " + std::to_string (c.randomSlot) + ", run " + std::to_string (run));
            scramble (*p, run);
            const auto before = take (*p);

            ((*p).*(c.mix))();

            EXPECT_EQ (p->presetIndex.load(), c.randomSlot);
            for (const auto& m : modules)
            {
                const int source = ((*p).*(m.index)).load();
                // Of the 24 saved presets the draw may use the first 23, for the second bank slots
                // 26 to 48; slot 49 is saved too but must never turn up.
                ASSERT_TRUE (source >= c.firstSource && source <= c.firstSource + 22) << m.name << " from " << source;
                expectValuesFrom (*bank->getChildByName (slotTag (source)), m.parameters, before);
                if (m.takesCurves)
                {
                    EXPECT_EQ (p->posCurveType.load(), source % 8);
                    EXPECT_EQ (p->negCurveType.load(), (source + 3) % 8);
                }
            }
            expectUnchanged (nonModuleParameters, before);
            // Calling a mix directly leaves the tempo settings alone, while loadPreset with the
            // random slot's number reads them from that slot.
            expectTempoSettingsKept (before);
            EXPECT_TRUE (p->vintageIndex.load() >= 0 && p->vintageIndex.load() <= 6) << p->vintageIndex.load();
            EXPECT_EQ (p->currentPresetName, before.currentPresetName);
            EXPECT_TRUE (p->presetChanged.load());
            EXPECT_TRUE (p->refreshGui);
            expectResumed();
        }
    }
}

TEST_F (PresetLoad, aModuleLoadTakesOnlyItsOwnParameters)
{
    // Slot 7 with every parameter at its maximum, which scramble never sets.
    for (int i = 0; i < numVorlParameters; ++i)
        setNormalised (*p, i, 1.0f);
    p->posCurveType = 5;
    p->negCurveType = 6;
    p->savePreset (7, "ALL UP");

    for (const auto& m : modules)
    {
        SCOPED_TRACE (m.name);
        scramble (*p, 2);
        const auto before = take (*p);

        ((*p).*(m.load)) (7);

        std::vector<int> others;
        for (int i = 0; i < numVorlParameters; ++i)
        {
            if (contains (m.parameters, i))
                EXPECT_EQ (parameter (*p, i).getValue(), 1.0f) << vorlParameters[(size_t) i].id;
            else
                others.push_back (i);
        }
        expectUnchanged (others, before);

        // Starts from the snapshot and changes only what a module load may touch. The values are
        // copied from the result, because the checks above have already covered them. refreshGui
        // is left as it was, whereas a full load raises it.
        auto expected = before;
        expected.values = take (*p).values;
        expected.indices[(size_t) m.position] = 7;
        expected.presetChanged = expected.resumePending = true;
        if (m.takesCurves)
            expected.posCurve = 5, expected.negCurve = 6;
        EXPECT_EQ (differences (expected, take (*p)), "");
        expectResumed();
    }
}

// Only the chorus, fully wet, as a plain 20 ms delay: what the chorus
// delay lines hold comes out after the input has gone silent, unless a
// chorus load clears them.
TEST_F (PresetLoad, aChorusLoadStartsFromSilence)
{
    setNormalised (*p, pChorusOverall, 1.0f);
    // 20 of the range's 30 ms. At 48 kHz that is 960 samples, or two blocks of 480, so the first
    // silent block still plays the noise sent in two blocks earlier.
    setNormalised (*p, pCDelay, 20.0f / 30.0f);
    setNormalised (*p, pCDepth, 0.0f);
    p->savePreset (7, "PLAIN DELAY");

    const int blockSize = 480;
    const auto noise = testSignals::whiteNoise (blockSize, 0.5, 9);
    // Each call prepares the processor anew and feeds it eight blocks of noise, so the two
    // measurements differ only in the load.
    auto silentBlockAfterNoise = [&] (bool loadInBetween)
    {
        prepareAsHost (*p, 48000.0, blockSize);
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::MidiBuffer midi;
        for (int block = 0; block < 8; ++block)
        {
            for (int ch = 0; ch < 2; ++ch)
                buffer.copyFrom (ch, 0, noise.data(), blockSize);
            p->processBlock (buffer, midi);
        }
        if (loadInBetween)
            p->loadChorusModulePreset (7);
        buffer.clear();
        p->processBlock (buffer, midi);
        return testSignals::toDb (testSignals::rms ({ buffer.getReadPointer (0), buffer.getReadPointer (0) + blockSize }));
    };

    // The run without a load proves that there is something to clear; without it the second check
    // could pass on a silent effect.
    EXPECT_GT (silentBlockAfterNoise (false), -20.0) << "the delay lines carry the noise";
    EXPECT_LT (silentBlockAfterNoise (true), -120.0);
}

// Restoring a slot to its factory content: the factory values and name
// are taken, the tempo and vintage settings of the moment stay.
TEST_F (PresetLoad, aFactoryLoadKeepsTheTempoSettingsAndVintage)
{
    struct Case { int slot; const char* factoryName; };
    const Case cases[] = { { 12, "INFINITE" }, { 37, "VINTAGE WARMTH" }, { 0, "DEFAULT" } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.slot);
        // The user's copy of the slot is filled with maximum values and another name, so reading
        // the user bank by mistake would not give the factory's values.
        for (int i = 0; i < numVorlParameters; ++i)
            setNormalised (*p, i, 1.0f);
        p->savePreset (c.slot, "MY COPY");

        const auto element = slotOnDisk (factoryBankFile(), c.slot);
        ASSERT_NE (element, nullptr);
        scramble (*p, c.slot);
        const auto before = take (*p);

        p->loadFactoryPreset (c.slot);

        expectValuesFrom (*element, range (0, numVorlParameters - 1), before);
        EXPECT_EQ (p->posCurveType.load(), (int) element->getDoubleAttribute ("DP"));
        EXPECT_EQ (p->negCurveType.load(), (int) element->getDoubleAttribute ("DN"));
        EXPECT_EQ (p->currentPresetName, c.factoryName);
        expectTempoSettingsKept (before);
        EXPECT_EQ (p->vintageIndex.load(), before.vintage);
        EXPECT_EQ (take (*p).indices, (std::array<int, 5> { c.slot, c.slot, c.slot, c.slot, c.slot }));
        EXPECT_TRUE (p->presetChanged.load());
        EXPECT_TRUE (p->refreshGui);
        expectResumed();
    }
}

// Slots the banks lack, or that cannot exist: every load leaves every
// setting, index and flag as it was and processing running.
TEST_F (PresetLoad, aSlotTheBankLacksChangesNothing)
{
    for (const auto& file : { userBankFile(), factoryBankFile() })
    {
        auto bank = juce::parseXML (file);
        ASSERT_NE (bank, nullptr);
        bank->removeChildElement (bank->getChildByName ("preset7"), true);
        ASSERT_TRUE (bank->writeTo (file));
    }
    p = std::make_unique<VorlAudioProcessor>();

    struct Load { const char* name; void (VorlAudioProcessor::*load) (int); };
    const Load loads[] = { { "loadPreset", &VorlAudioProcessor::loadPreset },
                           { "loadFactoryPreset", &VorlAudioProcessor::loadFactoryPreset },
                           { "loadEqModulePreset", &VorlAudioProcessor::loadEqModulePreset },
                           { "loadSaturationModulePreset", &VorlAudioProcessor::loadSaturationModulePreset },
                           { "loadChorusModulePreset", &VorlAudioProcessor::loadChorusModulePreset },
                           { "loadReverbModulePreset", &VorlAudioProcessor::loadReverbModulePreset } };

    // Slot 7 has just been removed from both banks, -1 and 76 lie right outside 0 to 75, and the
    // INT limits would overflow if a load did arithmetic such as slot - 1 or slot + 1 before its
    // check.
    for (const auto& load : loads)
        for (int slot : { 7, -1, 76, 1000, INT_MIN, INT_MAX })
        {
            SCOPED_TRACE (std::string (load.name) + " " + std::to_string (slot));
            scramble (*p, 4);
            const auto before = take (*p);
            ((*p).*(load.load)) (slot);
            // No difference also means that resumePending is as the scrambling left it, so
            // expectResumed does not apply to a load that finds nothing.
            EXPECT_EQ (differences (before, take (*p)), "");
        }
}

TEST_F (PresetLoad, aRandomMixWithoutSourcesKeepsEveryModule)
{
    vorlFolder().getChildFile ("vorlpresetstwo.xml").replaceWithText ("<broken");
    p = std::make_unique<VorlAudioProcessor>();
    // Confirms the starting point: the text above does not parse, and the processor comes up with
    // an empty user bank instead of failing.
    ASSERT_EQ (p->userPresets.getNumChildElements(), 0);

    scramble (*p, 5);
    const auto before = take (*p);
    p->randomizeFromBank2();

    const auto after = take (*p);
    EXPECT_EQ (after.values, before.values);
    // presetIndex becomes 50 although no module found a source; the four module indices stay.
    EXPECT_EQ (after.indices, (std::array<int, 5> { 50, before.indices[1], before.indices[2], before.indices[3], before.indices[4] }));
    EXPECT_EQ (after.posCurve, before.posCurve);
    EXPECT_EQ (after.negCurve, before.negCurve);
    EXPECT_TRUE (after.vintage >= 0 && after.vintage <= 6);
    expectResumed();
}

// Damaged values in a bank: whatever a slot holds, the curve types and the
// vintage style stay within their tables, the parameters within 0..1, and
// the audio that follows stays finite.
TEST_F (PresetLoad, damagedValuesNeverLeaveTheirRanges)
{
    struct Case { const char* attribute; const char* text; };
    const Case cases[] = { { "vintage", "9" }, { "vintage", "-3" }, { "vintage", "99999999" }, { "vintage", "-2147483648" },
                           { "vintage", "abc" }, { "vintage", "7.9" }, { "DP", "12" }, { "DN", "-5" },
                           { "DP", "1e300" }, { "DN", "nan" }, { "DP", "-inf" }, { "EQ1GID", "abc" },
                           { "EQ1GID", "-3" }, { "TheSauceID", "7.5" }, { "CW1ID", "1e400" },
                           { "CTYPEID", "nan" }, { "delayTimeID", "-inf" }, { "PBPMDisplay", "not a division" },
                           { "EQ1GID", "1e99999999999" }, { "DN", "-1e99999999999" } };

    for (const auto& file : { userBankFile(), factoryBankFile() })
    {
        auto bank = juce::parseXML (file);
        ASSERT_NE (bank, nullptr);
        for (int slot = 1; slot <= 23; ++slot)
        {
            // Twenty cases over 23 slots: slot 1 takes entry 1, slot 20 wraps to entry 0, and
            // slots 21 to 23 repeat entries 1 to 3, so each case is used.
            const auto& c = cases[(size_t) slot % std::size (cases)];
            bank->getChildByName (slotTag (slot))->setAttribute (c.attribute, c.text);
        }
        ASSERT_TRUE (bank->writeTo (file));
    }
    p = std::make_unique<VorlAudioProcessor>();
    prepareAsHost (*p, 48000.0, 256);
    const auto noise = testSignals::whiteNoise (256, 0.5, 3);

    auto check = [&] (const std::string& what)
    {
        SCOPED_TRACE (what);
        // Up to 7 here, not 6: the style may come from a slot and not just from a random draw.
        EXPECT_TRUE (p->vintageIndex.load() >= 0 && p->vintageIndex.load() <= 7) << p->vintageIndex.load();
        EXPECT_TRUE (p->posCurveType.load() >= 0 && p->posCurveType.load() <= 7) << p->posCurveType.load();
        EXPECT_TRUE (p->negCurveType.load() >= 0 && p->negCurveType.load() <= 7) << p->negCurveType.load();
        for (int i = 0; i < numVorlParameters; ++i)
        {
            const float value = parameter (*p, i).getValue();
            // NaN fails both comparisons, so it is caught here as well.
            EXPECT_TRUE (value >= 0.0f && value <= 1.0f) << vorlParameters[(size_t) i].id << " " << value;
        }
        EXPECT_FALSE (p->isSuspended());

        juce::AudioBuffer<float> buffer (2, 256);
        juce::MidiBuffer midi;
        // The range checks cannot show a bad value inside the effects, so some audio is run after
        // each load and both channels are searched for infinities and NaN.
        for (int block = 0; block < 4; ++block)
        {
            for (int ch = 0; ch < 2; ++ch)
                buffer.copyFrom (ch, 0, noise.data(), 256);
            p->processBlock (buffer, midi);
            const std::vector<float> left (buffer.getReadPointer (0), buffer.getReadPointer (0) + 256);
            const std::vector<float> right (buffer.getReadPointer (1), buffer.getReadPointer (1) + 256);
            EXPECT_TRUE (testSignals::allFinite (left) && testSignals::allFinite (right));
        }
    };

    for (int slot = 1; slot <= 23; ++slot)
    {
        // The same expression as when the banks were written; the two must stay in step, or the
        // message names the wrong damage.
        const auto& c = cases[(size_t) slot % std::size (cases)];
        const auto what = std::string (c.attribute) + "=\"" + c.text + "\" in slot " + std::to_string (slot);
        p->loadPreset (slot);
        check ("loadPreset, " + what);
        p->loadFactoryPreset (slot);
        check ("loadFactoryPreset, " + what);
        // Saturation is the module that takes the curve types, so damaged DP and DN values also go
        // through a module load.
        p->loadSaturationModulePreset (slot);
        check ("loadSaturationModulePreset, " + what);
    }
    for (int run = 0; run < 10; ++run)
    {
        p->randomizeFromBank1();
        check ("randomizeFromBank1");
    }
}

// A full load and a random load start every effect from silence: what the
// delay lines, the reverb and the filters held before never comes out after
// the load, while without one the echoes and the reverb ring on.
TEST_F (PresetLoad, fullAndRandomLoadsClearTheTails)
{
    struct setting { const char* id; float value; };
    for (const auto& s : { setting { "delayTimeID", 300 }, setting { "delayFeedbackID", 80 }, setting { "delayOverallID", 50 },
                           setting { "verbOverallID", 100 }, setting { "VDECAYID", 90 }, setting { "chorusOverallID", 50 },
                           setting { "CDelayID", 10 }, setting { "eqOverallID", 100 }, setting { "EQ1GID", 12 },
                           setting { "distOverallID", 50 } })
    {
        auto* param = p->parameters.getParameter (s.id);
        param->setValueNotifyingHost (param->convertTo0to1 (s.value));
    }
    // Every source of the first page holds the same settings, so no load
    // changes the reverb's size, which would clear its tank anyway.
    for (int slot = 1; slot <= 30; ++slot)
        p->savePreset (slot, "TAILS");

    // The first case loads nothing and expects a tail, which proves that the settings leave
    // something for the other loads to clear.
    struct loadCase { const char* name; std::function<void()> load; bool clears; };
    const loadCase cases[] = { { "no load", [] {}, false },
                               { "loadPreset", [this] { p->loadPreset (30); }, true },
                               { "loadPreset of a random slot", [this] { p->loadPreset (25); }, true },
                               { "randomizeFromBank1", [this] { p->randomizeFromBank1(); }, true } };

    const int blockSize = 512, blocks = 48;
    const auto noise = testSignals::whiteNoise (blockSize * blocks, 0.5, 10);
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;

    for (const auto& c : cases)
    {
        // The random loads draw a style of their own, so it is set back to give the cases the same
        // start.
        p->vintageIndex = 0;
        prepareAsHost (*p, 48000.0, blockSize);
        for (int block = 0; block < blocks; ++block)
        {
            // The offset walks through one long noise signal, 48 x 512 = 24576 samples or 0.512 s.
            // That is longer than the 300 ms delay, so echoes are running when the load comes.
            for (int ch = 0; ch < 2; ++ch)
                buffer.copyFrom (ch, 0, noise.data() + block * blockSize, blockSize);
            p->processBlock (buffer, midi);
        }

        c.load();

        // The tail is measured over all 48 silent blocks, since a late echo would escape a check
        // of the first block alone.
        double square = 0.0;
        for (int block = 0; block < blocks; ++block)
        {
            buffer.clear();
            p->processBlock (buffer, midi);
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < blockSize; ++i)
                    square += (double) buffer.getSample (ch, i) * buffer.getSample (ch, i);
        }
        const double tailDb = testSignals::toDb (std::sqrt (square / (2.0 * blockSize * blocks)));

        if (c.clears)
            EXPECT_LT (tailDb, -140.0) << c.name;
        else
            EXPECT_GT (tailDb, -30.0) << c.name;
    }
}
