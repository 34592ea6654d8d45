/*
 * Checks the preset bank embedded in the binary, from its bytes up to its sound. The early tests
 * hold the text and its slots against the names, attribute order and value ranges set out here,
 * some with a processor for its parameters and division lists. Two further tests look at the
 * presets as a set: how far apart they are and which choices they use between them. The last one,
 * run once for each factory slot, plays 20-second programmes through the loaded preset and
 * measures the loudness. Position in the bank, tag and name all have to follow the same slot
 * numbers.
 */
#include <gtest/gtest.h>

#include "BinaryData.h"
#include "LoudnessMeter.h"
#include "LoudnessProgrammes.h"
#include "TestSignals.h"
#include "VorlAudioProcessor.h"

#include <cmath>
#include <set>

namespace
{
constexpr int numSlots = 76;
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

// The position in this list is the slot: 0 is DEFAULT, 1 to 24 and 26 to 49 are factory presets,
// 51 to 74 are USER, and 25, 50 and 75 are RANDOM. A name added or removed in the middle shifts
// all later slots.
const juce::StringArray slotNames = [] {
    juce::StringArray names { "DEFAULT" };
    names.addArray ({ "APEX", "BIG TIME", "CALIBUR", "CLAY", "DIAMOND", "VORL", "DROP", "EXILE", "FROST",
                      "FROZEN", "ICE", "INFINITE", "LO-FI", "MAGIC", "OPEN UP", "OPPOSE", "SAVE ME", "SPICE",
                      "STARLIGHT", "SUPRA", "TORN", "TUNDRA", "TURN AROUND", "808", "RANDOM..." });
    names.addArray ({ "LUCID", "WARM", "BROKEN", "DISTANT", "LEAD", "DANCE THE NIGHT", "CONFUSED", "TOO BRIGHT",
                      "THE GOOD STUFF", "THE OTHER ROOM", "GENERATOR", "VINTAGE WARMTH", "SILICONE", "WARNING",
                      "LO-FI 2", "SPECIFIC", "BUTTERFLY", "MEMORIES", "TAKEN", "CLEAR", "OLD", "DOTS", "NOT RIGHT",
                      "WILD", "RANDOM..." });
    for (int slot = 51; slot <= 74; ++slot)
        names.add ("USER");
    names.add ("RANDOM...");
    return names;
}();

const juce::StringArray syncKeys { "PBPM", "DBPM", "lfo1bpm", "lfo2bpm", "lfo3bpm" };

// Of the 76 slots 48 count; DEFAULT, the user slots and the three RANDOM entries do not.
bool isFactorySlot (int slot) { return (slot >= 1 && slot <= 24) || (slot >= 26 && slot <= 49); }

std::vector<int> factorySlots()
{
    std::vector<int> slots;
    for (int slot = 0; slot < numSlots; ++slot)
        if (isFactorySlot (slot))
            slots.push_back (slot);
    return slots;
}

juce::String embeddedText() { return juce::String::fromUTF8 (BinaryData::presets_xml, BinaryData::presets_xmlSize); }

std::unique_ptr<juce::XmlElement> embeddedBank() { return juce::parseXML (embeddedText()); }

// The 55 parameter IDs come first in the host's order, then three extras and, except in slot 50,
// eight more, so a preset has 66 attributes and slot 50 has 58.
juce::StringArray attributeOrder (int slot)
{
    juce::StringArray names;
    for (const auto& p : vorlParameters)
        names.add (p.id);
    names.addArray ({ "DP", "DN", "PRESETNAME" });
    if (slot != 50)
        names.addArray ({ "PBPM", "DBPM", "PBPMDisplay", "DBPMDisplay", "lfo1bpm", "lfo2bpm", "lfo3bpm", "vintage" });
    return names;
}

juce::StringArray attributeNames (const juce::XmlElement& e)
{
    juce::StringArray names;
    for (int i = 0; i < e.getNumAttributes(); ++i)
        names.add (e.getAttributeName (i));
    return names;
}

// count is exclusive, so 8 accepts 0 to 7. The test for digits is needed as well, since
// getIntValue alone reads a text such as 3x as 3.
bool isWholeNumberIn (const juce::String& text, int count)
{
    return text.isNotEmpty() && text.containsOnly ("0123456789") && text.getIntValue() < count;
}

// The real value a preset gives a parameter, as the parameter would hold it.
float realValue (const juce::RangedAudioParameter& param, const juce::XmlElement& preset)
{
    return param.convertFrom0to1 ((float) preset.getDoubleAttribute (param.paramID));
}
}

TEST (FactoryBank, isUtf8TextWithCrlfLineEndsOnly)
{
    const auto* bytes = static_cast<const char*> (BinaryData::presets_xml);
    const auto size = (size_t) BinaryData::presets_xmlSize;

    EXPECT_TRUE (juce::CharPointer_UTF8::isValidString (bytes, (int) size));
    EXPECT_TRUE (embeddedText().startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));

    // A line feed is bare when it opens the data or follows anything but a carriage return; a
    // carriage return is bare when it ends the data or precedes anything but a line feed.
    int bareLf = 0, bareCr = 0, lines = 0;
    for (size_t i = 0; i < size; ++i)
    {
        if (bytes[i] == '\n')
        {
            ++lines;
            bareLf += (i == 0 || bytes[i - 1] != '\r') ? 1 : 0;
        }
        if (bytes[i] == '\r')
            bareCr += (i + 1 == size || bytes[i + 1] != '\n') ? 1 : 0;
    }
    EXPECT_EQ (bareLf, 0);
    EXPECT_EQ (bareCr, 0);
    EXPECT_GT (lines, numSlots);
    EXPECT_TRUE (embeddedText().endsWith ("</PRESETS>\r\n"));
}

TEST (FactoryBank, holdsTheSlotsInOrderWithTheirNamesAndAttributeLayout)
{
    const auto bank = embeddedBank();
    ASSERT_NE (bank, nullptr);
    EXPECT_EQ (bank->getTagName(), "PRESETS");
    ASSERT_EQ (bank->getNumChildElements(), numSlots);

    for (int slot = 0; slot < numSlots; ++slot)
    {
        const auto& preset = *bank->getChildElement (slot);
        EXPECT_EQ (preset.getTagName(), "preset" + juce::String (slot));
        EXPECT_EQ (preset.getFirstChildElement(), nullptr) << slot;
        // Joining the names checks number, spelling and order in one comparison, and a failure
        // prints both full lists.
        EXPECT_EQ (attributeNames (preset).joinIntoString (" "), attributeOrder (slot).joinIntoString (" ")) << slot;
        EXPECT_EQ (preset.getStringAttribute ("PRESETNAME"), slotNames[slot]) << slot;
    }
}

TEST (FactoryBank, valuesAreNormalisedOnTheParameterGridWithValidExtras)
{
    VorlAudioProcessor p;
    const auto bank = embeddedBank();
    ASSERT_NE (bank, nullptr);
    auto& delayKnob = *p.parameters.getParameter ("delayTimeID");
    // The knob behind the lfoDivisions text has the ID SizeID; its maximum of 20 is passed to
    // divisionForKnob below, as 1000 is for the delay time.
    auto& speedKnob = *p.parameters.getParameter ("SizeID");

    for (auto* preset : bank->getChildIterator())
    {
        const auto tag = preset->getTagName();

        for (const auto& info : vorlParameters)
        {
            const auto text = preset->getStringAttribute (info.id);
            const double value = text.getDoubleValue();
            EXPECT_TRUE (text.containsOnly ("0123456789.") && value >= 0.0 && value <= 1.0)
                << tag << " " << info.id << " = " << text;

            // On the parameter's 0.01 grid: a load sets exactly this value.
            const auto& param = *p.parameters.getParameter (info.id);
            EXPECT_FLOAT_EQ (param.convertTo0to1 (param.convertFrom0to1 ((float) value)), (float) value)
                << tag << " " << info.id;
        }

        EXPECT_TRUE (isWholeNumberIn (preset->getStringAttribute ("DP"), 8)) << tag;
        EXPECT_TRUE (isWholeNumberIn (preset->getStringAttribute ("DN"), 8)) << tag;
        // Slot 50 stores none of the attributes checked from here on.
        if (tag == "preset50")
            continue;

        EXPECT_TRUE (isWholeNumberIn (preset->getStringAttribute ("vintage"), 8)) << tag;
        for (const auto& key : syncKeys)
            EXPECT_TRUE (isWholeNumberIn (preset->getStringAttribute (key), 2)) << tag << " " << key;

        // A synced control's stored text is the division its knob picks.
        const auto expectedText = [&] (const char* flag, const juce::RangedAudioParameter& knob, float knobMaximum,
                                       const juce::StringArray& list)
        {
            if (! preset->getBoolAttribute (flag))
                return juce::String ("0");
            return list[VorlAudioProcessor::divisionForKnob (realValue (knob, *preset), knobMaximum, list.size())];
        };
        EXPECT_EQ (preset->getStringAttribute ("PBPMDisplay"),
                   expectedText ("PBPM", delayKnob, 1000.0f, p.delayDivisions)) << tag;
        EXPECT_EQ (preset->getStringAttribute ("DBPMDisplay"),
                   expectedText ("DBPM", speedKnob, 20.0f, p.lfoDivisions)) << tag;
    }
}

TEST (FactoryBank, defaultAndUserSlotsHoldTheParameterDefaults)
{
    VorlAudioProcessor p;
    const auto bank = embeddedBank();
    ASSERT_NE (bank, nullptr);

    std::vector<int> slots { 0 };
    for (int slot = 51; slot <= 74; ++slot)
        slots.push_back (slot);

    for (int slot : slots)
    {
        const auto& preset = *bank->getChildElement (slot);

        for (auto* param : p.getParameters())
        {
            // paramID belongs to the derived class, so this relies on every parameter of the
            // processor being a RangedAudioParameter.
            const auto id = dynamic_cast<juce::RangedAudioParameter*> (param)->paramID;
            // Both sides are in the 0..1 form: getDefaultValue returns the normalised default, and
            // the bank stores normalised values.
            EXPECT_FLOAT_EQ ((float) preset.getDoubleAttribute (id), param->getDefaultValue()) << slot << " " << id;
        }
        for (const char* key : { "DP", "DN", "PBPM", "DBPM", "lfo1bpm", "lfo2bpm", "lfo3bpm", "vintage" })
            EXPECT_EQ (preset.getStringAttribute (key), "0") << slot << " " << key;
        EXPECT_EQ (preset.getStringAttribute ("PBPMDisplay"), "0") << slot;
        EXPECT_EQ (preset.getStringAttribute ("DBPMDisplay"), "0") << slot;
    }
}

// Takes the default and the 48 factory presets in pairs, 1176 in all, as vectors of 63 numbers. A
// pair has to be at least 1.5 apart in total and differ in at least 8 settings. Both limits are
// needed: two flipped sync flags alone give a distance of 2.0 but only two differences.
TEST (FactoryBank, everyFactoryPresetIsItsOwnSound)
{
    const auto bank = embeddedBank();
    ASSERT_NE (bank, nullptr);

    // The normalised parameter values, the curve types and the vintage style
    // scaled to 0..1, and the sync flags.
    const auto settings = [&bank] (int slot)
    {
        const auto& preset = *bank->getChildElement (slot);
        std::vector<double> v;
        for (const auto& info : vorlParameters)
            v.push_back (preset.getDoubleAttribute (info.id));
        // Dividing by 7 brings the choices 0 to 7 onto the scale of the other values, so going
        // from first to last counts as much as a knob's whole travel.
        for (const char* key : { "DP", "DN", "vintage" })
            v.push_back (preset.getIntAttribute (key) / 7.0);
        for (const auto& key : syncKeys)
            v.push_back (preset.getBoolAttribute (key) ? 1.0 : 0.0);
        return v;
    };

    auto compared = factorySlots();
    compared.insert (compared.begin(), 0);

    for (size_t i = 0; i < compared.size(); ++i)
        for (size_t j = i + 1; j < compared.size(); ++j)
        {
            const auto a = settings (compared[i]), b = settings (compared[j]);
            double distance = 0.0;
            int differing = 0;
            for (size_t k = 0; k < a.size(); ++k)
            {
                distance += std::abs (a[k] - b[k]);
                differing += a[k] != b[k] ? 1 : 0;
            }
            EXPECT_GE (distance, 1.5) << slotNames[compared[i]] << " / " << slotNames[compared[j]];
            EXPECT_GE (differing, 8) << slotNames[compared[i]] << " / " << slotNames[compared[j]];
        }
}

// Gathers the choices in sets, where repeats vanish, so the sizes at the end are the numbers of
// different choices in use. DP and DN share one set: a curve used by either of them counts.
TEST (FactoryBank, thePresetsTogetherUseTheWholeChain)
{
    const auto bank = embeddedBank();
    ASSERT_NE (bank, nullptr);

    std::set<int> curves, vintages, waves, chorusFilters;
    std::set<juce::String> syncs;

    for (int slot : factorySlots())
    {
        const auto& preset = *bank->getChildElement (slot);
        curves.insert (preset.getIntAttribute ("DP"));
        curves.insert (preset.getIntAttribute ("DN"));
        vintages.insert (preset.getIntAttribute ("vintage"));
        // The three choices are stored as 0, 0.5 and 1; doubling and rounding gives 0, 1 and 2.
        for (const char* wave : { "CW1ID", "CW2ID", "CW3ID" })
            waves.insert ((int) std::round (preset.getDoubleAttribute (wave) * 2.0));
        chorusFilters.insert ((int) std::round (preset.getDoubleAttribute ("CTYPEID") * 2.0));
        for (const auto& key : syncKeys)
            if (preset.getBoolAttribute (key))
                syncs.insert (key);
    }

    EXPECT_EQ (curves.size(), 8u);
    EXPECT_EQ (vintages.size(), 8u);
    EXPECT_EQ (waves.size(), 3u);
    EXPECT_EQ (chorusFilters.size(), 3u);
    EXPECT_EQ (syncs.size(), (size_t) syncKeys.size());
}

class FactoryPresetLoudness : public testing::TestWithParam<int>
{
};

// Each factory preset, loaded as the bank pages load it, keeps the integrated
// loudness of pink noise and of every song within 2 dB once its reverb and
// delay tails have built up, and its tails do not run away.
TEST_P (FactoryPresetLoudness, staysWithinTwoDecibelsOfTheInputsLoudness)
{
    const int slot = GetParam();
    constexpr double seconds = 20.0, settleSeconds = 3.0;
    auto programmes = loudnessProgrammes::songs (sampleRate, seconds);
    // Pink noise goes first, then the songs; each gets a processor of its own, so no tail of one
    // programme reaches the next.
    programmes.insert (programmes.begin(), loudnessProgrammes::pinkNoise (sampleRate, seconds));

    for (const auto& programme : programmes)
    {
        ASSERT_FALSE (programme.channels.empty()) << "cannot decode " << programme.name << " (tools/install-deps.sh installs it)";

        VorlAudioProcessor p;
        // prepareToPlay does not itself set what getSampleRate and getBlockSize return, so this
        // call comes before it.
        p.setRateAndBufferSizeDetails (sampleRate, blockSize);
        p.prepareToPlay (sampleRate, blockSize);
        // Other tests in this process may have saved into the bank file.
        p.userPresets = *embeddedBank();
        p.loadPreset (slot);
        // If the load did not take, the loudness figures below would be those of another preset.
        ASSERT_EQ (p.presetIndex.load(), slot);

        const auto out = loudnessProgrammes::process (p, programme, blockSize);
        ASSERT_TRUE (testSignals::allFinite (out[0]) && testSignals::allFinite (out[1])) << programme.name;

        const double change = loudnessProgrammes::loudnessChange (programme.channels, out, sampleRate, settleSeconds);
        // The figure goes into the test report with two decimals, whether the check below passes
        // or not.
        RecordProperty ("loudnessChange " + programme.name, juce::String (change, 2).toStdString());
        EXPECT_LE (std::abs (change), 2.0) << slotNames[slot] << " on " << programme.name;

        // From the four seconds after the tails built up to the last four, the
        // output grows no more than 3 dB beyond what the input does.
        const auto window = [] (const std::vector<std::vector<float>>& channels, double from)
        {
            // "from" is in seconds, and four seconds of data have to follow it. The calls use 3
            // and 16, so the later window ends exactly with the 20 seconds of the programme.
            const auto start = (size_t) (from * sampleRate);
            const float* pointers[] = { channels[0].data() + start, channels[1].data() + start };
            return loudnessMeter::integrated (pointers, 2, (int) (4.0 * sampleRate), sampleRate);
        };
        const auto growth = [&window] (const std::vector<std::vector<float>>& channels)
        {
            return window (channels, seconds - 4.0) - window (channels, settleSeconds);
        };
        // A song that itself gets 1 dB louder between the two windows lets the output grow by 4
        // dB.
        EXPECT_LE (growth (out), growth (programme.channels) + 3.0)
            << slotNames[slot] << " on " << programme.name;
    }
}

INSTANTIATE_TEST_SUITE_P (FactorySlots, FactoryPresetLoudness, testing::ValuesIn (factorySlots()),
                          [] (const testing::TestParamInfo<int>& info)
                          {
                              // GoogleTest takes only letters, digits and underscores in these
                              // names. Other characters are dropped, then spaces and hyphens
                              // become underscores: slot 40, LO-FI 2, gives slot40_LO_FI_2. The
                              // slot number keeps the names unique.
                              auto name = slotNames[info.param].retainCharacters ("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -");
                              return ("slot" + juce::String (info.param) + "_" + name.replaceCharacters (" -", "__"))
                                  .toStdString();
                          });
