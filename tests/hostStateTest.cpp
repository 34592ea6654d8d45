/*
 * Tests what VorlAudioProcessor saves for a host and how it restores it, directly in the test
 * process. Most tests pair two processors: source is filled with known values and saved, target is
 * scrambled and restored, and take and differences compare snapshots of their fields. Helpers turn
 * a block into XML and back or overwrite its header words, so that tests can alter a state at
 * either level. Some tests check the exact layout and a repeatable save; others feed damaged
 * blocks, values and text, which must be refused or brought into range without a hang.
 */
#include <gtest/gtest.h>

#include "HostPreparation.h"
#include "TempHome.h"
#include "TestSignals.h"
#include "processorState.h"

#include <csignal>
#include <cstring>
#include <functional>
#include <unistd.h>

using namespace processorState;

namespace
{
// These are the root attributes of a state in the order they are written; the layout test compares
// both the names and their order with this list.
const juce::StringArray stateExtras { "presetcount", "eqpreset", "distpreset", "choruspreset", "verbpreset",
                                      "DP", "DN", "PBPM", "DBPM", "PBPMDisplay", "DBPMDisplay",
                                      "lfo1bpm", "lfo2bpm", "lfo3bpm", "vintage" };

juce::MemoryBlock stateOf (VorlAudioProcessor& p)
{
    juce::MemoryBlock block;
    p.getStateInformation (block);
    return block;
}

// A block as text, so that a failed comparison shows where it differs.
std::string textOf (const juce::MemoryBlock& block)
{
    // The explicit size keeps the zero byte at the block's end, so a comparison covers the whole
    // block.
    return std::string (static_cast<const char*> (block.getData()), block.getSize());
}

void restore (VorlAudioProcessor& p, const juce::MemoryBlock& block)
{
    p.setStateInformation (block.getData(), (int) block.getSize());
}

std::uint32_t wordAt (const juce::MemoryBlock& block, size_t offset)
{
    // The container's words are little-endian on any machine. The caller makes sure that the block
    // holds at least offset + 4 bytes.
    return juce::ByteOrder::littleEndianInt (static_cast<const char*> (block.getData()) + offset);
}

void setWordAt (juce::MemoryBlock& block, size_t offset, std::uint32_t value)
{
    // Swapping on a big-endian machine stores the same bytes that wordAt reads, and memcpy works
    // at any alignment.
    const std::uint32_t little = juce::ByteOrder::swapIfBigEndian (value);
    std::memcpy (static_cast<char*> (block.getData()) + offset, &little, 4);
}

std::unique_ptr<juce::XmlElement> xmlOf (const juce::MemoryBlock& block)
{
    return juce::AudioProcessor::getXmlFromBinary (block.getData(), (int) block.getSize());
}

juce::MemoryBlock blockOf (const juce::XmlElement& xml)
{
    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (xml, block);
    return block;
}

// A block in the container's layout around any text.
juce::MemoryBlock blockAround (const std::string& text, std::uint32_t lengthWord)
{
    // Eight header bytes, the text, and a final zero that the zero-filled block already holds: 12
    // bytes of text make a block of 21. lengthWord is written as given and may disagree with the
    // text on purpose.
    juce::MemoryBlock block (8 + text.size() + 1, true);
    // Stored little-endian, this word is the text "VC2!" that the layout test looks for.
    setWordAt (block, 0, 0x21324356);
    setWordAt (block, 4, lengthWord);
    std::memcpy (static_cast<char*> (block.getData()) + 8, text.data(), text.size());
    return block;
}

// Two processors in one home: `source` saves, `target` restores.
class HostState : public testing::Test
{
protected:
    // A state whose every field differs from what scramble gives `target`.
    void prepareSource (int seed)
    {
        scramble (source, seed);
        // Five different numbers, so that an index restored into the wrong field shows up.
        source.presetIndex = 11;
        source.eqPresetIndex = 22;
        source.distPresetIndex = 33;
        source.chorusPresetIndex = 44;
        source.verbPresetIndex = 55;
        // These lines follow scramble because they replace some of its values; delay sync, LFO 1
        // and LFO 3 keep what scramble set, which the layout test expects to be on.
        source.speedBpmSync = false;
        source.lfo2BpmSync = false;
        source.delayDivisionName.restore ("1/8 TRIPLET");
        source.speedDivisionName.restore ("2 Whole");
        source.vintageIndex = 0;
    }

    void prepareTarget()
    {
        scramble (target, 9);
        target.lfo1BpmSync = false;
        target.lfo3BpmSync = false;
    }

    // The fields of `target` after restoring what `source` saved.
    static snapshot restoredFrom (const snapshot& saved, const snapshot& targetBefore)
    {
        auto expected = saved;
        // Texts 0 and 1, the two division names, come from the state; texts 2 to 4 and the preset
        // name are not part of it and stay as they were in the target.
        for (size_t i = 2; i < 5; ++i)
            expected.texts[i] = targetBefore.texts[i];
        expected.currentPresetName = targetBefore.currentPresetName;
        // An open window rewrites its toggles and its preset names.
        expected.refreshGui = expected.presetChanged = expected.resumePending = true;
        return expected;
    }

    // Declared before the processors, so it exists when they are constructed and is destroyed
    // after them.
    TempHome home;
    VorlAudioProcessor source, target;
};
}

TEST_F (HostState, aSavedStateRestoresEveryField)
{
    // syncs holds the delay, the Speed LFO, then LFO 1 to 3, in the order they are assigned below.
    struct Case { const char* name; std::array<bool, 5> syncs; const char* delayText; const char* speedText; int vintage; };
    const Case cases[] = {
        { "synced delay, free Speed LFO", { true, false, false, false, false }, "1/4 DOTTED", "", 0 },
        { "free delay, synced Speed LFO", { false, true, true, false, true }, "", "4 Whole", 3 },
        { "everything synced", { true, true, true, true, true }, "1/32 TRIPLET", "1/2", 7 },
        { "nothing synced", { false, false, false, false, false }, "0", "0", 1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // prepareSource runs first because it sets syncs, division names and a vintage index that
        // the case then replaces.
        prepareSource (c.vintage);
        source.delayBpmSync = c.syncs[0];
        source.speedBpmSync = c.syncs[1];
        source.lfo1BpmSync = c.syncs[2];
        source.lfo2BpmSync = c.syncs[3];
        source.lfo3BpmSync = c.syncs[4];
        source.delayDivisionName.restore (c.delayText);
        source.speedDivisionName.restore (c.speedText);
        source.vintageIndex = c.vintage;
        const auto saved = take (source);

        prepareTarget();
        // These two syncs start opposite to the saved ones, so a restore that skipped them would
        // be seen.
        target.delayBpmSync = ! c.syncs[0];
        target.speedBpmSync = ! c.syncs[1];
        // Taken after the last change to target and before the restore, since restoredFrom fills
        // in the unsaved fields from it.
        const auto before = take (target);

        restore (target, stateOf (source));

        EXPECT_EQ (differences (restoredFrom (saved, before), take (target)), "");
    }
}

TEST_F (HostState, theBlockIsJucesXmlContainerWithTheExtrasInOrder)
{
    struct Case { const char* name; const char* delayText; };
    // The literal is split before "BER" because B and E are hex digits and would otherwise be read
    // as part of the \x9c escape.
    const Case cases[] = { { "list texts", "1/16" }, { "empty text", "" }, { "text beyond ASCII", "1/4 \xc3\x9c" "BER \xe2\x99\xa9" } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        prepareSource (5);
        source.delayDivisionName.restore (juce::String::fromUTF8 (c.delayText));
        const auto block = stateOf (source);

        ASSERT_GT (block.getSize(), 9u);
        EXPECT_EQ (std::memcmp (block.getData(), "VC2!", 4), 0);
        const auto length = wordAt (block, 4);
        // 8 header bytes and 1 final zero surround the text, and the length word counts neither.
        EXPECT_EQ (block.getSize(), length + 9u);
        EXPECT_EQ (block[block.getSize() - 1], 0);

        const std::string text (static_cast<const char*> (block.getData()) + 8, length);
        EXPECT_EQ (text.find ('\0'), std::string::npos);
        EXPECT_EQ (text.find_first_of ("\r\n"), std::string::npos);
        EXPECT_EQ (text.rfind ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);

        const auto xml = juce::parseXML (juce::String::fromUTF8 (text.data(), (int) text.size()));
        ASSERT_NE (xml, nullptr);
        EXPECT_EQ (xml->getTagName(), "PARAMETER");

        ASSERT_EQ (xml->getNumChildElements(), numVorlParameters);
        for (int i = 0; i < numVorlParameters; ++i)
        {
            const juce::String id (vorlParameters[(size_t) i].id);
            const auto* param = xml->getChildByAttribute ("id", id);
            ASSERT_NE (param, nullptr) << id;
            const auto& expected = parameter (source, i);
            EXPECT_EQ (param->getTagName(), "PARAM");
            // The state holds a parameter in its own units, while getValue gives 0..1, so the
            // expected value is converted first.
            EXPECT_FLOAT_EQ ((float) param->getDoubleAttribute ("value"), expected.convertFrom0to1 (expected.getValue())) << id;
        }

        juce::StringArray names;
        for (int i = 0; i < xml->getNumAttributes(); ++i)
            names.add (xml->getAttributeName (i));
        EXPECT_EQ (names, stateExtras);

        // The values line up with stateExtras: PBPM and PBPMDisplay carry the delay's sync and
        // text, DBPM and DBPMDisplay those of the Speed LFO. Sync flags are written as 1 and 0.
        const juce::String values[] = { "11", "22", "33", "44", "55", juce::String (source.posCurveType.load()),
                                        juce::String (source.negCurveType.load()), "1", "0",
                                        juce::String::fromUTF8 (c.delayText), "2 Whole", "1", "0", "1", "0" };
        for (int i = 0; i < stateExtras.size(); ++i)
            EXPECT_EQ (xml->getStringAttribute (stateExtras[i]), values[i]) << stateExtras[i];
    }
}

TEST_F (HostState, aStateSavedRightAfterARestoreIsTheSame)
{
    struct Case { const char* name; std::function<void (VorlAudioProcessor&)> prepare; };
    const Case cases[] = {
        { "fresh processor", [] (VorlAudioProcessor&) {} },
        { "scrambled", [] (VorlAudioProcessor& p) { scramble (p, 3); } },
        { "factory preset 26", [] (VorlAudioProcessor& p) { p.loadPreset (26); } },
        { "random slot", [] (VorlAudioProcessor& p) { p.loadPreset (25); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        VorlAudioProcessor fresh;
        c.prepare (fresh);
        const auto first = stateOf (fresh);
        // Saving must not change the processor, so a second save gives the same bytes.
        EXPECT_EQ (textOf (stateOf (fresh)), textOf (first));

        // The target starts from other values, so matching bytes mean that the restore replaced
        // whatever the state covers.
        prepareTarget();
        restore (target, first);
        EXPECT_EQ (textOf (stateOf (target)), textOf (first));
    }
}

// Blocks that are not a state of the plug-in leave everything as it was.
TEST_F (HostState, aDamagedBlockChangesNothing)
{
    prepareSource (2);
    const auto good = stateOf (source);
    const auto length = wordAt (good, 4);

    // Each change works on its own copy of the good block, so the damage does not add up from case
    // to case.
    auto with = [&good] (std::function<void (juce::MemoryBlock&)> change)
    {
        auto block = good;
        change (block);
        return block;
    };

    struct Case { const char* name; juce::MemoryBlock block; int size; };
    // The size is kept apart from the block so that a case can pass 0 or -1. A length with its top
    // bit set would be negative as a signed number, and half the length cuts the XML off in the
    // middle. In the last case \xef begins a character of three bytes whose other two are absent.
    const Case cases[] = {
        { "empty", {}, 0 },
        { "8 bytes", with ([] (auto& b) { b.setSize (8); }), 8 },
        { "negative size", good, -1 },
        { "wrong magic", with ([] (auto& b) { b[0] = 'X'; }), (int) good.getSize() },
        { "another JUCE magic", with ([] (auto& b) { setWordAt (b, 0, 0x21324355); }), (int) good.getSize() },
        { "length 0", with ([] (auto& b) { setWordAt (b, 4, 0); }), (int) good.getSize() },
        { "length with the top bit", with ([length] (auto& b) { setWordAt (b, 4, length | 0x80000000u); }), (int) good.getSize() },
        { "length all ones", with ([] (auto& b) { setWordAt (b, 4, 0xffffffffu); }), (int) good.getSize() },
        { "cut in half", with ([length] (auto& b) { setWordAt (b, 4, length / 2); }), (int) good.getSize() },
        { "text that is not XML", blockAround ("presets? no.", 12), 21 },
        { "9 bytes", blockAround ("", 1), 9 },
        { "text cut inside a character", blockAround ("<PARAMETER>\xef", 12), 21 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        prepareTarget();
        const auto before = take (target);
        // Sizes of zero or less come with a null pointer, so the size has to be checked before the
        // data is read.
        target.setStateInformation (c.size > 0 ? c.block.getData() : nullptr, c.size);
        EXPECT_EQ (differences (before, take (target)), "");
    }
}

TEST_F (HostState, aLengthWordBeyondTheDataReadsTheBytesPresent)
{
    prepareSource (4);
    const auto saved = take (source);
    const auto good = stateOf (source);
    const auto length = wordAt (good, 4);

    // length + 1 takes in just the final zero, the second value runs far past the block, and
    // 0x7fffffff is the largest length that is not negative as a signed 32-bit number. With the
    // top bit set the block is refused instead, as the test above shows.
    for (std::uint32_t lengthWord : { length + 1u, length + 100000u, 0x7fffffffu })
    {
        SCOPED_TRACE (lengthWord);
        auto block = good;
        setWordAt (block, 4, lengthWord);
        prepareTarget();
        const auto before = take (target);
        restore (target, block);
        EXPECT_EQ (differences (restoredFrom (saved, before), take (target)), "");
    }
}

// Extras that a state lacks read as 0, false or empty; a root of another
// tag keeps the parameters but its extras are still read.
TEST_F (HostState, missingExtrasAndForeignRoots)
{
    struct Case { const char* name; const char* tag; bool keepExtras, keepVintage, parametersRestored; };
    // The tag is matched without regard to case, so "parameter" restores the parameters while
    // "SOMETHING" leaves the target's in place.
    const Case cases[] = { { "no vintage", "PARAMETER", true, false, true },
                           { "no extras", "PARAMETER", false, false, true },
                           { "tag in lower case", "parameter", true, true, true },
                           { "another tag", "SOMETHING", true, true, false },
                           { "another tag, no extras", "SOMETHING", false, false, false } };

    prepareSource (6);
    // A vintage other than 0 is needed here: prepareSource leaves 0, the same value that a missing
    // attribute gives.
    source.vintageIndex = 5;
    const auto saved = take (source);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto xml = xmlOf (stateOf (source));
        ASSERT_NE (xml, nullptr);
        xml->setTagName (c.tag);
        // The extras are the root's own attributes; the parameters are child elements and stay.
        if (! c.keepExtras)
            xml->removeAllAttributes();
        if (! c.keepVintage)
            xml->removeAttribute ("vintage");

        prepareTarget();
        const auto before = take (target);
        restore (target, blockOf (*xml));

        auto expected = restoredFrom (saved, before);
        if (! c.parametersRestored)
            expected.values = before.values;
        if (! c.keepExtras)
        {
            // Absent extras reset these fields instead of leaving the target's earlier values.
            expected.indices = {};
            expected.posCurve = expected.negCurve = 0;
            expected.syncs = {};
            expected.texts[0] = expected.texts[1] = {};
        }
        if (! c.keepVintage)
            expected.vintage = 0;
        EXPECT_EQ (differences (expected, take (target)), "");
    }
}

// Damaged values inside an otherwise valid state: the curve types and the
// vintage style stay within their tables, the parameters within 0..1, the
// audio stays finite, and the state can be saved again.
TEST_F (HostState, damagedValuesNeverLeaveTheirRanges)
{
    struct Case { const char* attribute; const char* text; };
    // The cases go just past the table (8 and 9), below zero, far outside the range of int, and to
    // text that is no number.
    const Case rootCases[] = { { "vintage", "9" }, { "vintage", "-3" }, { "vintage", "99999999" },
                               { "vintage", "-2147483648" }, { "vintage", "abc" }, { "vintage", "8" },
                               { "DP", "12" }, { "DN", "-5" }, { "DP", "1e300" }, { "DN", "nan" },
                               { "DP", "-inf" }, { "presetcount", "-1" }, { "eqpreset", "1e12" },
                               { "distpreset", "-1e12" }, { "choruspreset", "nan" }, { "verbpreset", "abc" },
                               { "PBPM", "maybe" }, { "PBPMDisplay", "not a division" },
                               { "DP", "1e99999999999" }, { "presetcount", "-1e99999999999" } };
    const Case paramCases[] = { { "EQ1GID", "abc" }, { "TheSauceID", "5000" }, { "delayTimeID", "-5000" },
                                { "CW1ID", "nan" }, { "CTYPEID", "inf" }, { "HighShelfID", "1e400" }, { "DCHARID", "1e49" }, { "SizeID", "" },
                                { "EQLQID", "-63.82" }, { "CW3ID", "77.79" }, { "VBANDPASSID", "65.58009" },
                                { "DPREGAINID", nullptr }, { "EQ1GID", "1e99999999999" },
                                { "EQHFCID", "-7e-99999999999" } };

    prepareSource (8);
    const auto good = xmlOf (stateOf (source));
    ASSERT_NE (good, nullptr);

    // The target is prepared once and stays so through the restores, as when a host loads a state
    // into a plug-in that is ready to play.
    prepareAsHost (target, 48000.0, 256);
    const auto noise = testSignals::whiteNoise (256, 0.5, 5);

    auto restoreAndCheck = [&] (const juce::XmlElement& xml)
    {
        // Twice: the second restore meets parameters that already hold
        // the values it sets, so JUCE writes none of them back to the tree.
        restore (target, blockOf (xml));
        restore (target, blockOf (xml));

        EXPECT_TRUE (target.vintageIndex.load() >= 0 && target.vintageIndex.load() <= 7) << target.vintageIndex.load();
        EXPECT_TRUE (target.posCurveType.load() >= 0 && target.posCurveType.load() <= 7) << target.posCurveType.load();
        EXPECT_TRUE (target.negCurveType.load() >= 0 && target.negCurveType.load() <= 7) << target.negCurveType.load();
        for (int i = 0; i < numVorlParameters; ++i)
        {
            const float value = parameter (target, i).getValue();
            EXPECT_TRUE (value >= 0.0f && value <= 1.0f) << vorlParameters[(size_t) i].id << " " << value;
        }

        juce::AudioBuffer<float> buffer (2, 256);
        juce::MidiBuffer midi;
        for (int block = 0; block < 4; ++block)
        {
            // processBlock overwrites the buffer, so each of the four blocks is given the noise
            // again.
            for (int ch = 0; ch < 2; ++ch)
                buffer.copyFrom (ch, 0, noise.data(), 256);
            target.processBlock (buffer, midi);
            const std::vector<float> left (buffer.getReadPointer (0), buffer.getReadPointer (0) + 256);
            const std::vector<float> right (buffer.getReadPointer (1), buffer.getReadPointer (1) + 256);
            EXPECT_TRUE (testSignals::allFinite (left) && testSignals::allFinite (right));
        }

        const auto saved = stateOf (target);
        const auto again = xmlOf (saved);
        ASSERT_NE (again, nullptr);
        // Each parameter must be present in the new save, including one that the damaged state
        // lacked.
        for (const auto& p : vorlParameters)
            EXPECT_NE (again->getChildByAttribute ("id", p.id), nullptr) << p.id;

        // What the plug-in saves now, it restores to the same state, also
        // when it started from its defaults.
        restore (target, saved);
        EXPECT_EQ (textOf (stateOf (target)), textOf (saved));
        // target already carries values from earlier cases; a fresh processor shows what the same
        // damage does to the defaults.
        VorlAudioProcessor fresh;
        restore (fresh, blockOf (xml));
        const auto freshSaved = stateOf (fresh);
        restore (fresh, freshSaved);
        EXPECT_EQ (textOf (stateOf (fresh)), textOf (freshSaved));
    };

    for (const auto& c : rootCases)
    {
        SCOPED_TRACE (std::string (c.attribute) + "=\"" + c.text + "\"");
        auto xml = *good;
        xml.setAttribute (c.attribute, c.text);
        restoreAndCheck (xml);
    }
    for (const auto& c : paramCases)
    {
        SCOPED_TRACE (std::string ("PARAM ") + c.attribute + (c.text != nullptr ? std::string (" value=\"") + c.text + "\"" : " without value"));
        auto xml = *good;
        for (auto* param : xml.getChildIterator())
            if (param->getStringAttribute ("id") == c.attribute)
            {
                if (c.text != nullptr)
                    param->setAttribute ("value", c.text);
                else
                    param->removeAttribute ("value");
            }
        restoreAndCheck (xml);
    }

    {
        SCOPED_TRACE ("some parameters missing, as from an older version");
        auto xml = *good;
        for (auto* id : { "EQLQID", "EQ2GID", "DPREGAINID" })
            xml.removeChildElement (xml.getChildByAttribute ("id", id), true);
        restoreAndCheck (xml);
    }

    {
        SCOPED_TRACE ("a PARAM with two ids");
        // The second id is edited in as text, since setAttribute would replace the first. The
        // EQLQID element is cut out and its id added to the EQ2GID element. The document and the
        // pieces use the same single-line format, or replace would not find them.
        auto text = good->toString (juce::XmlElement::TextFormat().singleLine());
        const auto eq2 = good->getChildByAttribute ("id", "EQ2GID")->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader());
        text = text.replace (good->getChildByAttribute ("id", "EQLQID")->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()), {})
                   .replace (eq2, eq2.replace ("id=\"EQ2GID\"", "id=\"EQ2GID\" id=\"EQLQID\""));
        const auto xml = juce::parseXML (text);
        ASSERT_NE (xml, nullptr);
        restoreAndCheck (*xml);
    }

    SCOPED_TRACE ("foreign children and a parameter twice");
    auto xml = *good;
    // The additions are a PARAM with an unknown id, one with no id, a second EQ1GID without a
    // value, and a PARAM one level too deep.
    xml.createNewChildElement ("PARAM")->setAttribute ("id", "noSuchID");
    xml.createNewChildElement ("PARAM")->setAttribute ("value", "0.5");
    xml.createNewChildElement ("PARAM")->setAttribute ("id", "EQ1GID");
    xml.createNewChildElement ("JUNK")->createNewChildElement ("PARAM");
    restoreAndCheck (xml);
}

// JUCE's XML parser loops for ever on a processing instruction followed by
// text inside an element, and reads past the text on a UTF-8 character cut
// short; such a state must still be turned away or read. Each restore runs
// in a child process, so a hang fails instead of stalling.
TEST_F (HostState, damagedTextNeverHangsARestore)
{
    // The threadsafe style starts the test binary anew for the child instead of only forking,
    // which matters because other threads do not survive a fork.
    GTEST_FLAG_SET (death_test_style, "threadsafe");
    // \xef and \xc3 start characters of three and two bytes that never complete, one in element
    // text and one inside an open attribute value.
    const std::string texts[] = { "<PARAMETER><?x?>\r\n\rP\x8a", "<PARAMETER vintage=\"2\"><?pi?>text</PARAMETER>",
                                  "<PARAMETER vintage=\"3\">\r\rP\xf6",
                                  "<PARAMETER>\xef", "<PARAMETER DBPMDisplay=\"\xc3" };

    for (const auto& text : texts)
    {
        SCOPED_TRACE (juce::String::toHexString (text.data(), (int) text.size()).toStdString());
        const auto block = blockAround (text, (std::uint32_t) text.size());
        // If the restore hangs, the alarm's signal ends the child after 5 seconds, which is not an
        // exit with code 0. Code 0 also needs a vintage index within 0 to 7. The restore changes
        // the child's target, not the one in this process.
        EXPECT_EXIT ({
            ::alarm (5);
            restore (target, block);
            // _exit, since JUCE's threads must not meet the static destructors.
            ::_exit (target.vintageIndex.load() >= 0 && target.vintageIndex.load() <= 7 ? 0 : 1);
        }, testing::ExitedWithCode (0), "");
    }
}
