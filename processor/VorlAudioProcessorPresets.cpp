/*
 * Moves the sound between the live processor, two XML preset banks and the state the host stores.
 * A load suspends processing, finds the slot's element in a bank, copies its numbers into the
 * parameters and the atomic fields beside them, clears the DSP state concerned and resumes. Random
 * mixes take each module's values from a separately drawn user preset. Bank elements hold
 * parameter values normalised to 0..1, while the host state holds real values, so the two formats
 * are not interchangeable. Settings that are not parameters, such as curve types and sync flags,
 * travel as attributes with the same names in both.
 */
#include "VorlAudioProcessor.h"

#include "BinaryData.h"
#include "storedNumber.h"
#include "xmlFiles.h"

#include <cmath>

namespace
{
// Slots run from 0 to 75. Slots 25, 50 and 75 stand for random mixes: a full load of one draws its
// modules from other slots instead of applying its own parameter values.
constexpr int numPresetSlots = 76;
constexpr int numCurveTypes = 8;
constexpr int numVintageStyles = 8;

// The subsets are matched against paramID exactly, including case. An entry that matches no
// parameter is skipped silently, and a parameter listed in no subset is changed by full loads but
// not by module loads.
const char* const eqSubset[] = { "EQHPFID", "EQLFCID", "EQLQID", "EQLGID", "EQ1FCID", "EQ1QID",
                                 "EQ1GID", "EQ2FCID", "EQ2QID", "EQ2GID", "EQ3FCID", "EQ3QID",
                                 "EQ3GID", "EQHFCID", "EQHQID", "EQHGID", "EQLPFID", "eqOverallID" };
const char* const saturationSubset[] = { "DPREGAINID", "DPPREID", "DNPREID", "DPPOSTID", "DNPOSTID",
                                         "DPREFGAINID", "DPOSTCUTOFFID", "DTUBEQID", "DCHARID",
                                         "distOverallID" };
const char* const chorusSubset[] = { "CDelayID", "CDepthID", "CSTEREOID", "CLFO1ID", "CLFO2ID", "CLFO3ID",
                                     "CW1ID", "CW2ID", "CW3ID", "CTYPEID", "CFCID", "chorusOverallID" };
const char* const reverbSubset[] = { "VPREID", "VSIZEID", "VDECAYID", "VDENSITYID",
                                     "VDAMPID", "VEARLYMIXID", "VBANDPASSID", "verbOverallID" };

// The tag is the key of a slot in both banks, without padding: slot 7 is the element "preset7".
// Changing the form would orphan the presets in existing files.
juce::String slotTag (int slot) { return "preset" + juce::String (slot); }

// Truncates a stored number toward zero; anything that would not land in
// 0..count-1 (damaged or foreign data) becomes 0.
int storedIndex (double value, int count)
{
    // Tested before the cast because converting an out-of-range double to int is undefined. NaN
    // fails both comparisons and gives 0. With count 76, 75.9 gives 75, -0.5 gives 0 and 76 gives
    // 0.
    return value > -1.0 && value < (double) count ? (int) value : 0;
}

// Accepts 0..7; any other number falls back to 0, the style for which restoring a state loads no
// impulse.
int storedVintage (int value) { return juce::isPositiveAndBelow (value, numVintageStyles) ? value : 0; }

void readBank (juce::XmlElement& bank, const juce::File& file)
{
    // A file that yields no XML leaves the bank as it was. After construction that is an empty
    // element, in which every slot lookup returns null.
    if (auto parsed = xmlFiles::read (file))
        bank = *parsed;
}

// JUCE's binary XML container, accepted as JUCE accepts it.
std::unique_ptr<juce::XmlElement> stateXml (const void* data, int size)
{
    constexpr juce::uint32 magic = 0x21324356;
    // The size test must come first: it guarantees the two 32-bit header words can be read, and at
    // least one byte of text after them.
    if (size <= 8 || juce::ByteOrder::littleEndianInt (data) != magic)
        return {};

    // The unsigned length word is read as an int, so a huge value turns negative and is rejected
    // here together with zero.
    const auto length = (int) juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4));
    if (length <= 0)
        return {};

    // The declared length is capped by the bytes that are really there: with size 100 and a
    // declared length of 500, 92 bytes are parsed.
    return xmlFiles::parseOutside (static_cast<const char*> (data) + 8, (size_t) juce::jmin (size - 8, length));
}
}

void VorlAudioProcessor::createAndReadPresetFiles()
{
    const auto folder = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
    userPresetFile = folder.getChildFile ("Vorl/vorlpresetstwo.xml");
    factoryPresetFile = folder.getChildFile ("Vorl/defaultpresetstwo.xml");

    const auto writeDefaultBankIfMissing = [] (const juce::File& file)
    {
        // An existing file is never overwritten here, so presets saved earlier survive a restart.
        // Both banks start from the same embedded content and differ once the user saves.
        if (file.existsAsFile())
            return;

        if (auto defaultBank = juce::parseXML (juce::String::fromUTF8 (BinaryData::presets_xml,
                                                                       BinaryData::presets_xmlSize)))
            xmlFiles::write (*defaultBank, file);
    };

    writeDefaultBankIfMissing (userPresetFile);
    writeDefaultBankIfMissing (factoryPresetFile);

    readBank (userPresets, userPresetFile);
    readBank (factoryPresets, factoryPresetFile);

    // Must follow the reading of the user bank, since the names come from there.
    refreshPresetNames();
}

bool VorlAudioProcessor::savePreset (int slot, juce::String name)
{
    const auto tag = slotTag (slot);
    // Saving replaces an existing element and never adds one, so a slot missing from the bank
    // cannot be saved.
    auto* old = userPresets.getChildByName (tag);
    if (old == nullptr)
        return false;

    auto* preset = new juce::XmlElement (tag);

    // getValue returns the normalised 0..1 value, which applyValues later hands back to
    // setValueNotifyingHost without conversion.
    for (auto* p : getParameters())
        if (auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*> (p))
            // The double's full text ("0.0", "0.5", "0.04904904961585999"), which
            // reads back as the same float; JUCE 7's String (double) keeps 6 digits.
            preset->setAttribute (withId->paramID, (double) p->getValue());

    preset->setAttribute ("DP", posCurveType.load());
    preset->setAttribute ("DN", negCurveType.load());
    preset->setAttribute ("PRESETNAME", name);
    // PBPM and PBPMDisplay belong to the delay, DBPM and DBPMDisplay to the speed. loadPreset and
    // both state methods use the same pairing, so a change here has to be made in all of them.
    preset->setAttribute ("PBPM", (int) delayBpmSync.load());
    preset->setAttribute ("DBPM", (int) speedBpmSync.load());
    preset->setAttribute ("PBPMDisplay", delayDivisionName.get());
    preset->setAttribute ("DBPMDisplay", speedDivisionName.get());
    preset->setAttribute ("lfo1bpm", (int) lfo1BpmSync.load());
    preset->setAttribute ("lfo2bpm", (int) lfo2BpmSync.load());
    preset->setAttribute ("lfo3bpm", (int) lfo3BpmSync.load());
    preset->setAttribute ("vintage", vintageIndex.load());

    // The copy has to be made first: replaceChildElement deletes the element it takes out, so
    // `old` dangles after the next line. The bank owns `preset` from then on.
    auto previous = std::make_unique<juce::XmlElement> (*old);
    userPresets.replaceChildElement (old, preset);

    if (! xmlFiles::write (userPresets, userPresetFile))
    {
        // Rolls the bank back. This call deletes the new element, and release() passes ownership
        // of the copy to the bank, so neither is freed twice.
        userPresets.replaceChildElement (preset, previous.release());
        return false;
    }

    setAllPresetIndices (slot);
    presetChanged = true;
    return true;
}

bool VorlAudioProcessor::restoreFactoryPreset (int slot)
{
    // Nothing is loaded unless both banks hold the slot.
    const auto tag = slotTag (slot);
    if (factoryPresets.getChildByName (tag) == nullptr || userPresets.getChildByName (tag) == nullptr)
        return false;

    // The load has to come first, because savePreset captures the live parameters and not the bank
    // element. It also sets currentPresetName, which the save then uses as the name.
    loadFactoryPreset (slot);
    return savePreset (slot, currentPresetName);
}

// Rebuilds the list so that entry i names slot i. Missing slots and empty names get a placeholder
// rather than being skipped, which would shift later entries. A save does not update the list by
// itself.
void VorlAudioProcessor::refreshPresetNames()
{
    presetNames.clear();

    for (int i = 0; i < numPresetSlots; ++i)
    {
        juce::String name;
        if (auto* preset = userPresets.getChildByName (slotTag (i)))
            name = preset->getStringAttribute ("PRESETNAME");

        presetNames.add (name.isEmpty() ? "..." : name);
    }
}

void VorlAudioProcessor::applyValues (const juce::XmlElement& preset, const char* const* subset, int subsetSize)
{
    for (auto* p : getParameters())
    {
        auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*> (p);
        if (withId == nullptr)
            continue;

        // A null subset lets every parameter through; otherwise those whose ID is not in the list
        // are left alone and the host hears nothing about them.
        if (subset != nullptr
            && std::find_if (subset, subset + subsetSize, [withId] (const char* id) { return withId->paramID == id; })
                   == subset + subsetSize)
            continue;

        // The current value is the fallback for a missing or non-finite attribute, so the
        // parameter stays put, though the host is still notified.
        float value = p->getValue();
        if (preset.hasAttribute (withId->paramID))
        {
            const auto stored = (float) readStoredNumber (preset.getStringAttribute (withId->paramID));
            // A damaged value must not reach the audio; JUCE clamps the rest to 0..1.
            if (std::isfinite (stored))
                value = stored;
        }

        p->setValueNotifyingHost (value);
    }
}

void VorlAudioProcessor::applyModule (const juce::XmlElement& preset, int slot, std::atomic<int>& moduleIndex,
                                      const char* const* subset, int subsetSize)
{
    moduleIndex = slot;
    presetChanged = true;
    applyValues (preset, subset, subsetSize);
}

void VorlAudioProcessor::readCurveTypes (const juce::XmlElement& preset)
{
    // The curve types are not parameters, so applyValues cannot restore them. Both full and
    // saturation loads have to call this as well. Anything outside 0..7 becomes 0.
    posCurveType = storedIndex (readStoredNumber (preset.getStringAttribute ("DP")), numCurveTypes);
    negCurveType = storedIndex (readStoredNumber (preset.getStringAttribute ("DN")), numCurveTypes);
}

// For full loads and saves, where all modules share one slot. Module loads and random mixes move
// the module indices separately, so these may differ from presetIndex afterwards.
void VorlAudioProcessor::setAllPresetIndices (int slot)
{
    presetIndex = slot;
    eqPresetIndex = slot;
    distPresetIndex = slot;
    chorusPresetIndex = slot;
    verbPresetIndex = slot;
}

template <typename Extras>
void VorlAudioProcessor::loadFullPreset (const juce::XmlElement& bank, int slot, Extras&& readExtras)
{
    suspendProcessing (true);

    auto* preset = bank.getChildByName (slotTag (slot));
    if (preset == nullptr)
    {
        // A missing slot changes nothing: processing resumes without a reset and without
        // resumePending.
        suspendProcessing (false);
        return;
    }

    readCurveTypes (*preset);
    // Runs before the branch below because the impulse loads there use the vintageIndex it may
    // set, and because a random mix must be able to overwrite the slot indices it writes.
    readExtras (*preset);

    if (slot == 25 || slot == 50 || slot == 75)
    {
        // randomMix leaves suspension to this method. suspendProcessing sets a flag and does not
        // count calls, so a nested pair would let audio run before resetDspState.
        randomMix (25, 1);
    }
    else
    {
        applyValues (*preset, nullptr, 0);
        presetChanged = true;
        loadVintageImpulseA (vintageIndex);
        loadVintageImpulseB (vintageIndex);
    }

    // Needed for the random branch, where the flag is otherwise raised only if a drawn slot
    // exists.
    presetChanged = true;
    resetDspState();
    refreshGui = true;
    // Raised before processing resumes, so that the first block afterwards can already see it.
    resumePending = true;
    suspendProcessing (false);
}

void VorlAudioProcessor::loadPreset (int slot)
{
    loadFullPreset (userPresets, slot, [this, slot] (const juce::XmlElement& preset)
    {
        delayBpmSync = preset.getBoolAttribute ("PBPM");
        speedBpmSync = preset.getBoolAttribute ("DBPM");
        delayDivisionName.restore (preset.getStringAttribute ("PBPMDisplay"));
        speedDivisionName.restore (preset.getStringAttribute ("DBPMDisplay"));
        lfo1BpmSync = preset.getBoolAttribute ("lfo1bpm");
        lfo2BpmSync = preset.getBoolAttribute ("lfo2bpm");
        lfo3BpmSync = preset.getBoolAttribute ("lfo3bpm");
        vintageIndex = storedVintage (preset.getIntAttribute ("vintage"));
        setAllPresetIndices (slot);
    });
}

void VorlAudioProcessor::loadFactoryPreset (int slot)
{
    loadFullPreset (factoryPresets, slot, [this, slot] (const juce::XmlElement& preset)
    {
        setAllPresetIndices (slot);
        // Full loads from the user bank do not touch this name; restoreFactoryPreset relies on it
        // being set here.
        currentPresetName = preset.getStringAttribute ("PRESETNAME");
    });
}

// The shared frame of the module loads: the steps run while processing is suspended and only if
// the user bank has the slot. presetIndex stays as it is, so just the module's own index moves.
template <typename Steps>
void VorlAudioProcessor::loadModulePreset (int slot, Steps&& steps)
{
    suspendProcessing (true);

    if (auto* preset = userPresets.getChildByName (slotTag (slot)))
    {
        steps (*preset);
        resumePending = true;
    }

    suspendProcessing (false);
}

void VorlAudioProcessor::loadEqModulePreset (int slot)
{
    loadModulePreset (slot, [this, slot] (const juce::XmlElement& preset)
    {
        // Values go in before the filters are reset, and both happen while suspended, so no block
        // runs between them.
        applyModule (preset, slot, eqPresetIndex, eqSubset, (int) std::size (eqSubset));
        resetEqFilters();
    });
}

void VorlAudioProcessor::loadSaturationModulePreset (int slot)
{
    loadModulePreset (slot, [this, slot] (const juce::XmlElement& preset)
    {
        // Read separately because DP and DN are not in saturationSubset.
        readCurveTypes (preset);
        applyModule (preset, slot, distPresetIndex, saturationSubset, (int) std::size (saturationSubset));
        for (auto& s : saturators)
            s.reset();
    });
}

void VorlAudioProcessor::loadChorusModulePreset (int slot)
{
    loadModulePreset (slot, [this, slot] (const juce::XmlElement& preset)
    {
        applyModule (preset, slot, chorusPresetIndex, chorusSubset, (int) std::size (chorusSubset));
        shelfBoost[0].reset();
        shelfBoost[1].reset();
        chorusDelayL.clear();
        chorusDelayR.clear();
    });
}

void VorlAudioProcessor::loadReverbModulePreset (int slot)
{
    loadModulePreset (slot, [this, slot] (const juce::XmlElement& preset)
    {
        applyModule (preset, slot, verbPresetIndex, reverbSubset, (int) std::size (reverbSubset));
        reverb.reset();
    });
}

void VorlAudioProcessor::randomMix (int randomSlot, int firstSource)
{
    auto& random = juce::Random::getSystemRandom();
    presetIndex = randomSlot;

    const auto drawn = [this, &random, firstSource]() -> std::pair<int, const juce::XmlElement*>
    {
        // nextInt (23) gives 0..22, so a first source of 1 draws slots 1..23 and 26 draws 26..48.
        // Each call draws anew, so modules may come from different presets or the same one. The
        // source is the user bank, even during a factory load.
        const int slot = firstSource + random.nextInt (23);
        return { slot, userPresets.getChildByName (slotTag (slot)) };
    };

    // A drawn slot that the bank lacks leaves this module's values and index as they were; the
    // other modules are still drawn.
    if (auto [slot, preset] = drawn(); preset != nullptr)
        applyModule (*preset, slot, verbPresetIndex, reverbSubset, (int) std::size (reverbSubset));

    if (auto [slot, preset] = drawn(); preset != nullptr)
        applyModule (*preset, slot, chorusPresetIndex, chorusSubset, (int) std::size (chorusSubset));

    if (auto [slot, preset] = drawn(); preset != nullptr)
    {
        readCurveTypes (*preset);
        applyModule (*preset, slot, distPresetIndex, saturationSubset, (int) std::size (saturationSubset));
    }

    if (auto [slot, preset] = drawn(); preset != nullptr)
        applyModule (*preset, slot, eqPresetIndex, eqSubset, (int) std::size (eqSubset));

    // Draws 0..6, so style 7, which a stored preset may hold, does not come up. Style 0 skips the
    // impulse loads and only sets the index.
    const int style = random.nextInt (7);
    if (style > 0)
    {
        loadVintageImpulseA (style);
        loadVintageImpulseB (style);
    }
    vintageIndex = style;
}

// Adds to randomMix the frame that loadFullPreset otherwise provides: suspension around the mix
// and the reset, with the flags raised before processing resumes.
void VorlAudioProcessor::randomizeFromBank (int randomSlot, int firstSource)
{
    suspendProcessing (true);
    randomMix (randomSlot, firstSource);
    resetDspState();
    refreshGui = true;
    resumePending = true;
    suspendProcessing (false);
}

void VorlAudioProcessor::randomizeFromBank1() { randomizeFromBank (25, 1); }
void VorlAudioProcessor::randomizeFromBank2() { randomizeFromBank (50, 26); }
void VorlAudioProcessor::randomizeFromBank3() { randomizeFromBank (75, 51); }

void VorlAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    // copyState is used rather than parameters.state because hosts may call this from another
    // thread. The extra settings go on the root element, beside the parameter children.
    auto xml = parameters.copyState().createXml();

    xml->setAttribute ("presetcount", presetIndex.load());
    xml->setAttribute ("eqpreset", eqPresetIndex.load());
    xml->setAttribute ("distpreset", distPresetIndex.load());
    xml->setAttribute ("choruspreset", chorusPresetIndex.load());
    xml->setAttribute ("verbpreset", verbPresetIndex.load());
    xml->setAttribute ("DP", posCurveType.load());
    xml->setAttribute ("DN", negCurveType.load());
    xml->setAttribute ("PBPM", (int) delayBpmSync.load());
    xml->setAttribute ("DBPM", (int) speedBpmSync.load());
    xml->setAttribute ("PBPMDisplay", delayDivisionName.get());
    xml->setAttribute ("DBPMDisplay", speedDivisionName.get());
    xml->setAttribute ("lfo1bpm", (int) lfo1BpmSync.load());
    xml->setAttribute ("lfo2bpm", (int) lfo2BpmSync.load());
    xml->setAttribute ("lfo3bpm", (int) lfo3BpmSync.load());
    xml->setAttribute ("vintage", vintageIndex.load());

    copyXmlToBinary (*xml, destData);
}

void VorlAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto xml = stateXml (data, sizeInBytes);
    if (xml == nullptr)
        return;

    // A root with another tag name skips only the parameters; the attributes below are still read.
    if (xml->getTagName().equalsIgnoreCase (parameters.state.getType().toString()))
    {
        // A clean tree of one child per parameter, each with a number: any
        // other child of a damaged or older state is dropped, and a parameter
        // without a child keeps its value, which the tree then holds so that
        // the state saves the same again.
        juce::ValueTree state (parameters.state.getType());
        juce::StringArray restored;
        for (const auto* child : xml->getChildIterator())
        {
            const auto id = child->getStringAttribute ("id");
            // Read as the float the tree keeps: a number beyond float range is
            // as damaged as one that is not a number.
            const auto value = (float) readStoredNumber (child->getStringAttribute ("value"));
            // The first valid child for an ID wins and later duplicates are dropped. A damaged
            // first child is not recorded, so a valid one after it still counts.
            if (! child->hasTagName ("PARAM") || parameters.getParameter (id) == nullptr || restored.contains (id)
                || ! child->hasAttribute ("value") || ! std::isfinite (value))
                continue;

            // The number itself, which JUCE's parameter state would
            // otherwise read from the text with its own reader.
            restored.add (id);
            juce::ValueTree param ("PARAM");
            param.setProperty ("id", id, nullptr);
            param.setProperty ("value", value, nullptr);
            state.appendChild (param, nullptr);
        }

        for (const auto& p : vorlParameters)
        {
            if (restored.contains (p.id))
                continue;

            // The result is used without a null check, so each entry of vorlParameters must also
            // be registered in the parameter layout.
            auto* parameter = parameters.getParameter (p.id);
            juce::ValueTree param ("PARAM");
            param.setProperty ("id", p.id, nullptr);
            // The tree stores real values, so the normalised one is converted. For a linear range
            // of 0 to 10, 0.25 would be stored as 2.5.
            param.setProperty ("value", (float) parameter->convertFrom0to1 (parameter->getValue()), nullptr);
            state.appendChild (param, nullptr);
        }

        parameters.replaceState (state);
    }

    // The indices only record which slots were chosen. No preset is loaded from them, so edits
    // made after a load survive in the parameter values above. Numbers outside 0..75 become 0.
    presetIndex = storedIndex (readStoredNumber (xml->getStringAttribute ("presetcount")), numPresetSlots);
    eqPresetIndex = storedIndex (readStoredNumber (xml->getStringAttribute ("eqpreset")), numPresetSlots);
    distPresetIndex = storedIndex (readStoredNumber (xml->getStringAttribute ("distpreset")), numPresetSlots);
    chorusPresetIndex = storedIndex (readStoredNumber (xml->getStringAttribute ("choruspreset")), numPresetSlots);
    verbPresetIndex = storedIndex (readStoredNumber (xml->getStringAttribute ("verbpreset")), numPresetSlots);
    readCurveTypes (*xml);
    delayBpmSync = xml->getBoolAttribute ("PBPM");
    speedBpmSync = xml->getBoolAttribute ("DBPM");
    delayDivisionName.restore (xml->getStringAttribute ("PBPMDisplay"));
    speedDivisionName.restore (xml->getStringAttribute ("DBPMDisplay"));
    lfo1BpmSync = xml->getBoolAttribute ("lfo1bpm");
    lfo2BpmSync = xml->getBoolAttribute ("lfo2bpm");
    lfo3BpmSync = xml->getBoolAttribute ("lfo3bpm");
    vintageIndex = storedVintage (xml->getIntAttribute ("vintage"));

    if (vintageIndex > 0)
    {
        loadVintageImpulseA (vintageIndex);
        loadVintageImpulseB (vintageIndex);
    }

    resumePending = true;
    refreshGui = true;
    // An open window also rewrites its preset name line and module names.
    presetChanged = true;
}
