#include <gtest/gtest.h>

#include "TempHome.h"
#include "processorState.h"

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

using namespace processorState;

namespace
{
const juce::StringArray defaultNames = [] {
    juce::StringArray names { "DEFAULT" };
    names.addArray ({ "APEX", "BIG TIME", "CALIBUR", "CLAY", "DIAMOND", "VORL", "DROP", "EXILE", "FROST",
                      "FROZEN", "ICE", "INFINITE", "LO-FI", "MAGIC", "OPEN UP", "OPPOSE", "SAVE ME", "SPICE",
                      "STARLIGHT", "SUPRA", "TORN", "TUNDRA", "TURN AROUND", "808" });
    names.add ("RANDOM...");
    names.addArray ({ "LUCID", "WARM", "BROKEN", "DISTANT", "LEAD", "DANCE THE NIGHT", "CONFUSED", "TOO BRIGHT",
                      "THE GOOD STUFF", "THE OTHER ROOM", "GENERATOR", "VINTAGE WARMTH", "SILICONE", "WARNING",
                      "LO-FI 2", "SPECIFIC", "BUTTERFLY", "MEMORIES", "TAKEN", "CLEAR", "OLD", "DOTS", "NOT RIGHT",
                      "WILD" });
    names.add ("RANDOM...");
    for (int slot = 51; slot <= 74; ++slot)
        names.add ("USER");
    names.add ("RANDOM...");
    return names;
}();

// Lists are compared as text so that a failure shows them.
std::string joined (const juce::StringArray& list) { return list.joinIntoString ("|").toStdString(); }

std::string childTags (const juce::XmlElement& bank)
{
    juce::StringArray tags;
    for (auto* child : bank.getChildIterator())
        tags.add (child->getTagName());
    return joined (tags);
}

std::string attributeNames (const juce::XmlElement& element)
{
    juce::StringArray names;
    for (int i = 0; i < element.getNumAttributes(); ++i)
        names.add (element.getAttributeName (i));
    return joined (names);
}

std::string slotTags()
{
    juce::StringArray tags;
    for (int slot = 0; slot < numSlots; ++slot)
        tags.add (slotTag (slot));
    return joined (tags);
}

juce::StringArray savedAttributeOrder()
{
    juce::StringArray names;
    for (const auto& p : vorlParameters)
        names.add (p.id);
    names.addArray (presetExtras);
    return names;
}

// Creates the bank files once, lets the test edit them, then starts the
// processor that the test looks at.
class PresetFiles : public testing::Test
{
protected:
    void writeDefaultFiles() { VorlAudioProcessor first; }

    void writeUserBank (const std::string& bytes)
    {
        vorlFolder().createDirectory();
        // JUCE deletes a file that is replaced with no data.
        ASSERT_TRUE (bytes.empty() ? userBankFile().deleteFile() && userBankFile().create().wasOk()
                                   : userBankFile().replaceWithData (bytes.data(), bytes.size()));
    }

    std::unique_ptr<juce::XmlElement> factoryBank()
    {
        writeDefaultFiles();
        return juce::parseXML (factoryBankFile());
    }

    TempHome home;
};

// Caps the size of any file this process writes, as a full disk would: a
// write that crosses the cap comes up short, one that starts past it fails.
class FileSizeCap
{
public:
    explicit FileSizeCap (rlim_t bytes)
    {
        ::getrlimit (RLIMIT_FSIZE, &previous);
        previousHandler = std::signal (SIGXFSZ, SIG_IGN);
        rlimit capped = previous;
        capped.rlim_cur = bytes;
        ::setrlimit (RLIMIT_FSIZE, &capped);
    }

    ~FileSizeCap()
    {
        ::setrlimit (RLIMIT_FSIZE, &previous);
        std::signal (SIGXFSZ, previousHandler);
    }

private:
    rlimit previous {};
    void (*previousHandler) (int) = nullptr;
};
}

TEST_F (PresetFiles, firstStartWritesBothFilesFromTheDefaultBank)
{
    ASSERT_FALSE (vorlFolder().exists());
    VorlAudioProcessor p;

    ASSERT_TRUE (vorlFolder().isDirectory());
    EXPECT_EQ (vorlFolder().getParentDirectory().getFullPathName(), juce::String (home.configFolder()));

    for (const auto& file : { userBankFile(), factoryBankFile() })
    {
        SCOPED_TRACE (file.getFileName().toStdString());
        ASSERT_TRUE (file.existsAsFile());
        EXPECT_TRUE (file.loadFileAsString().startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        const auto bank = juce::parseXML (file);
        ASSERT_NE (bank, nullptr);
        EXPECT_EQ (bank->getTagName(), "PRESETS");
        EXPECT_EQ (childTags (*bank), slotTags());
    }
    EXPECT_EQ (bytesOf (userBankFile()), bytesOf (factoryBankFile()));

    EXPECT_EQ (childTags (p.userPresets), slotTags());
    EXPECT_EQ (childTags (p.factoryPresets), slotTags());
    EXPECT_EQ (joined (p.presetNames), joined (defaultNames));
}

// Restarting after one of the files went missing: the missing one comes
// back from the default bank, the other is left exactly as it was.
TEST_F (PresetFiles, aMissingFileIsRecreatedAndTheOtherLeftAlone)
{
    struct Case { const char* name; bool deleteUser, deleteFactory; };
    const Case cases[] = { { "factory copy deleted", false, true },
                           { "user bank deleted", true, false },
                           { "nothing deleted", false, false } };

    writeDefaultFiles();
    const auto defaultBytes = bytesOf (factoryBankFile());

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        {
            VorlAudioProcessor p;
            p.savePreset (52, "MINE");
        }
        // A factory copy that differs from the default bank shows whether
        // a restart touches it.
        if (! c.deleteFactory)
            ASSERT_TRUE (factoryBankFile().appendText ("\n"));

        const auto userBefore = bytesOf (userBankFile());
        const auto factoryBefore = bytesOf (factoryBankFile());
        if (c.deleteUser) userBankFile().deleteFile();
        if (c.deleteFactory) factoryBankFile().deleteFile();

        VorlAudioProcessor restarted;

        EXPECT_EQ (bytesOf (userBankFile()), c.deleteUser ? defaultBytes : userBefore);
        EXPECT_EQ (bytesOf (factoryBankFile()), c.deleteFactory ? defaultBytes : factoryBefore);
        EXPECT_EQ (restarted.presetNames[52], c.deleteUser ? "USER" : "MINE");
        EXPECT_EQ (restarted.factoryPresets.getNumChildElements(), numSlots);

        ASSERT_TRUE (factoryBankFile().replaceWithData (defaultBytes.getData(), defaultBytes.getSize()));
    }
}

// A save replaces the slot's element in place and writes the whole bank,
// even over a slot whose old element had fewer attributes.
TEST_F (PresetFiles, savingReplacesTheSlotInPlaceWithAllItsAttributes)
{
    struct Case { int slot; int attributesBefore; };
    const Case cases[] = { { 51, 66 }, { 50, 58 }, { 75, 66 }, { 1, 66 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.slot);
        TempHome caseHome;
        VorlAudioProcessor p;
        const auto before = juce::parseXML (userBankFile());
        ASSERT_NE (before, nullptr);
        ASSERT_NE (before->getChildByName (slotTag (c.slot)), nullptr);
        EXPECT_EQ (before->getChildByName (slotTag (c.slot))->getNumAttributes(), c.attributesBefore);

        scramble (p, c.slot);
        p.delayDivisionName.restore ("1/8 TRIPLET");
        p.speedDivisionName.restore ("2 Whole");
        p.speedBpmSync = false;
        p.lfo2BpmSync = false;
        setNormalised (p, pTheSauce, 0.0f);
        setNormalised (p, pEqOverall, 1.0f);
        setNormalised (p, pDistOverall, 0.5f);
        const auto state = take (p);

        EXPECT_TRUE (p.savePreset (c.slot, "MY SOUND"));

        EXPECT_EQ (p.presetIndex.load(), c.slot);
        EXPECT_EQ (p.eqPresetIndex.load(), c.slot);
        EXPECT_EQ (p.distPresetIndex.load(), c.slot);
        EXPECT_EQ (p.chorusPresetIndex.load(), c.slot);
        EXPECT_EQ (p.verbPresetIndex.load(), c.slot);
        EXPECT_TRUE (p.presetChanged);
        EXPECT_FALSE (p.isSuspended());
        EXPECT_EQ (p.presetNames[c.slot], defaultNames[c.slot]) << "names change only on refresh";

        const auto after = juce::parseXML (userBankFile());
        ASSERT_NE (after, nullptr);
        ASSERT_EQ (childTags (*after), slotTags());
        for (int slot = 0; slot < numSlots; ++slot)
            if (slot != c.slot)
                EXPECT_TRUE (after->getChildElement (slot)->isEquivalentTo (before->getChildElement (slot), false)) << slot;

        const auto& saved = *after->getChildElement (c.slot);
        EXPECT_EQ (attributeNames (saved), joined (savedAttributeOrder()));
        // Each value as text that reads back as the very same float.
        for (int i = 0; i < numVorlParameters; ++i)
        {
            const auto text = saved.getStringAttribute (vorlParameters[(size_t) i].id);
            EXPECT_EQ ((float) text.getDoubleValue(), state.values[(size_t) i])
                << vorlParameters[(size_t) i].id << "=\"" << text << "\" for " << juce::String::formatted ("%.9g", state.values[(size_t) i]);
        }
        EXPECT_EQ (saved.getStringAttribute ("TheSauceID"), "0.0");
        EXPECT_EQ (saved.getStringAttribute ("eqOverallID"), "1.0");
        EXPECT_EQ (saved.getStringAttribute ("distOverallID"), "0.5");

        const juce::String extras[] = { juce::String (state.posCurve), juce::String (state.negCurve), "MY SOUND",
                                        "1", "0", "1/8 TRIPLET", "2 Whole", "1", "0", "1", juce::String (state.vintage) };
        for (int i = 0; i < presetExtras.size(); ++i)
            EXPECT_EQ (saved.getStringAttribute (presetExtras[i]), extras[i]) << presetExtras[i];

        EXPECT_TRUE (p.userPresets.isEquivalentTo (after.get(), false)) << "memory and file agree";

        p.refreshPresetNames();
        EXPECT_EQ (p.presetNames[c.slot], "MY SOUND");
        EXPECT_EQ (p.presetNames.size(), numSlots);
    }
}

TEST_F (PresetFiles, anEmptyNameIsShownAsDots)
{
    VorlAudioProcessor p;
    p.savePreset (53, {});

    const auto bank = juce::parseXML (userBankFile());
    ASSERT_NE (bank, nullptr);
    ASSERT_TRUE (bank->getChildByName ("preset53")->hasAttribute ("PRESETNAME"));
    EXPECT_EQ (bank->getChildByName ("preset53")->getStringAttribute ("PRESETNAME"), "");

    p.refreshPresetNames();
    EXPECT_EQ (p.presetNames[53], "...");

    VorlAudioProcessor restarted;
    EXPECT_EQ (restarted.presetNames[53], "...");
}

TEST_F (PresetFiles, slotTagsInAnotherLetterCaseAreStillFound)
{
    auto bank = factoryBank();
    ASSERT_NE (bank, nullptr);
    for (auto* child : bank->getChildIterator())
        child->setTagName (child->getTagName().replace ("preset", "Preset"));
    bank->getChildByName ("Preset7")->setAttribute ("PRESETNAME", "SEVEN");
    bank->getChildByName ("Preset7")->setAttribute (vorlParameters[pEqOverall].id, 0.75);
    ASSERT_TRUE (bank->writeTo (userBankFile()));

    VorlAudioProcessor p;
    auto names = defaultNames;
    names.set (7, "SEVEN");
    EXPECT_EQ (joined (p.presetNames), joined (names));

    p.loadPreset (7);
    EXPECT_EQ (p.presetIndex.load(), 7);
    EXPECT_FLOAT_EQ (parameter (p, pEqOverall).getValue(), 0.75f);

    p.savePreset (7, "RESAVED");
    const auto after = juce::parseXML (userBankFile());
    ASSERT_NE (after, nullptr);
    ASSERT_EQ (after->getNumChildElements(), numSlots);
    EXPECT_TRUE (after->getChildElement (7)->getTagName().equalsIgnoreCase ("preset7"));
    EXPECT_EQ (after->getChildElement (7)->getStringAttribute ("PRESETNAME"), "RESAVED");
    EXPECT_EQ (after->getChildElement (8)->getTagName(), "Preset8");

    p.refreshPresetNames();
    EXPECT_EQ (p.presetNames[7], "RESAVED");
}

// A user bank that cannot be read counts as an empty bank: no names, no
// loads, and a save never replaces the file the user has.
TEST_F (PresetFiles, anUnreadableUserBankIsNeverReplaced)
{
    struct Case { const char* name; std::string bytes; };
    const auto defaultText = [this] { writeDefaultFiles(); return userBankFile().loadFileAsString().toStdString(); }();
    const Case cases[] = { { "not XML", "these are not the presets you are looking for" },
                           { "empty file", "" },
                           { "cut off half-way", defaultText.substr (0, defaultText.size() / 2) },
                           { "unclosed root", "<?xml version=\"1.0\"?>\n<PRESETS><preset1 PRESETNAME=\"A\"/>" },
                           { "binary", std::string ("\x01\x7f<<\xc3\x28>\0\xff", 9) },
                           { "cut inside a character", "<?xml version=\"1.0\"?>\n<PRESETS><preset1 PRESETNAME=\"\xef" } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        writeUserBank (c.bytes);
        const auto bytes = bytesOf (userBankFile());

        VorlAudioProcessor p;
        juce::StringArray dots;
        for (int slot = 0; slot < numSlots; ++slot)
            dots.add ("...");
        EXPECT_EQ (joined (p.presetNames), joined (dots));
        EXPECT_EQ (p.userPresets.getNumChildElements(), 0);
        EXPECT_EQ (p.factoryPresets.getNumChildElements(), numSlots);

        const auto before = take (p);
        p.loadPreset (1);
        p.loadChorusModulePreset (1);
        EXPECT_FALSE (p.savePreset (51, "LOST?"));
        EXPECT_FALSE (p.restoreFactoryPreset (51));
        EXPECT_EQ (differences (before, take (p)), "");

        p.refreshPresetNames();
        EXPECT_EQ (p.presetNames[51], "...");

        EXPECT_EQ (bytesOf (userBankFile()), bytes);
    }
}

// A bank that lacks some slots and carries foreign elements: the missing
// slots are "...", saving into one writes nothing, saving into another
// slot keeps the foreign elements.
TEST_F (PresetFiles, aBankWithMissingAndExtraElements)
{
    auto bank = factoryBank();
    ASSERT_NE (bank, nullptr);
    bank->removeChildElement (bank->getChildByName ("preset7"), true);
    bank->removeChildElement (bank->getChildByName ("preset75"), true);
    bank->createNewChildElement ("preset99")->setAttribute ("PRESETNAME", "NINETY-NINE");
    bank->createNewChildElement ("notes")->addTextElement ("kept by hand");
    bank->getChildByName ("preset8")->removeAttribute ("PRESETNAME");
    ASSERT_TRUE (bank->writeTo (userBankFile()));
    const auto bytes = bytesOf (userBankFile());
    const int elements = bank->getNumChildElements();

    VorlAudioProcessor p;
    ASSERT_EQ (p.presetNames.size(), numSlots);
    EXPECT_EQ (p.presetNames[7], "...");
    EXPECT_EQ (p.presetNames[8], "...");
    EXPECT_EQ (p.presetNames[75], "...");
    EXPECT_EQ (p.presetNames[9], "FROST");

    p.presetChanged = false;
    EXPECT_FALSE (p.savePreset (7, "NOWHERE"));
    EXPECT_EQ (p.presetIndex.load(), 0);
    EXPECT_FALSE (p.presetChanged);
    EXPECT_EQ (bytesOf (userBankFile()), bytes);

    EXPECT_TRUE (p.savePreset (9, "HERE"));
    const auto after = juce::parseXML (userBankFile());
    ASSERT_NE (after, nullptr);
    EXPECT_EQ (after->getNumChildElements(), elements);
    EXPECT_NE (after->getChildByName ("preset99"), nullptr);
    EXPECT_NE (after->getChildByName ("notes"), nullptr);
    EXPECT_EQ (after->getChildByName ("preset7"), nullptr);
    EXPECT_EQ (after->getChildByName ("preset9")->getStringAttribute ("PRESETNAME"), "HERE");
}

// JUCE's XML parser loops for ever on a processing instruction followed by
// text inside an element, and reads past the text on a UTF-8 character cut
// short: a bank file damaged that way must not hang the start. Each start
// runs in a child process, so a hang fails instead of stalling.
TEST_F (PresetFiles, aDamagedBankNeverHangsTheStart)
{
    GTEST_FLAG_SET (death_test_style, "threadsafe");
    const std::string banks[] = { "\r\n<PTS><?x?>\r\n\rP\x8a",
                                  "<?xml version=\"1.0\"?>\r\n<PRESETS><?pi?>text<preset1 PRESETNAME=\"A\"/></PRESETS>",
                                  "<?xml version=\"1.0\"?>\n<PRESETS>\r\r<preset1 PRESETNAME=\"A\"/>\xf6",
                                  "<?xml version=\"1.0\"?>\n<PRESETS><preset1 PRESETNAME=\"\xef" };

    for (const auto& bank : banks)
    {
        SCOPED_TRACE (juce::String::toHexString (bank.data(), (int) bank.size()).toStdString());
        writeUserBank (bank);
        // _exit, since JUCE's threads must not meet the static destructors.
        EXPECT_EXIT ({
            ::alarm (5);
            const bool started = [] { VorlAudioProcessor p; return p.presetNames.size() == numSlots; }();
            ::_exit (started ? 0 : 1);
        }, testing::ExitedWithCode (0), "");
    }
}

// A save whose write fails or comes up short stores nothing: the file on
// disk, the bank in memory, the names and the indices stay as they were,
// and no half-written file is left beside the bank.
TEST_F (PresetFiles, aFailedWriteStoresNothing)
{
    VorlAudioProcessor p;
    ASSERT_TRUE (p.savePreset (51, "AAAA"));
    const auto bytes = bytesOf (userBankFile());
    const juce::XmlElement inMemory (p.userPresets);

    struct Case { const char* name; rlim_t cap; };
    // The same name length gives a new bank of exactly the old size.
    const Case cases[] = { { "one byte short at the end", (rlim_t) bytes.getSize() - 1 },
                           { "short after 4 KiB", 4096 },
                           { "nothing written", 0 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        p.presetIndex = 3;
        p.presetChanged = false;
        const auto before = take (p);
        {
            FileSizeCap cap (c.cap);
            EXPECT_FALSE (p.savePreset (51, "BBBB"));
        }
        EXPECT_EQ (differences (before, take (p)), "");
        EXPECT_EQ (bytesOf (userBankFile()), bytes);
        EXPECT_TRUE (p.userPresets.isEquivalentTo (&inMemory, false));
        EXPECT_EQ (vorlFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 2);
        p.refreshPresetNames();
        EXPECT_EQ (p.presetNames[51], "AAAA");
    }

    EXPECT_TRUE (p.savePreset (51, "BBBB"));
    EXPECT_EQ (VorlAudioProcessor().presetNames[51], "BBBB");
}

// A host that dies in the middle of a save leaves a whole bank: the old
// one or the new one. Each child process saves over and over until it is
// killed at a moment of its own.
TEST_F (PresetFiles, aSaveKilledHalfWayLeavesAWholeBank)
{
    GTEST_FLAG_SET (death_test_style, "threadsafe");
    // A death test's child starts with a home of its own; it inherits the
    // parent's folder from the environment and saves there.
    ::setenv ("VORL_PARENT_HOME", home.path().c_str(), 0);
    const std::string parentHome = ::getenv ("VORL_PARENT_HOME");
    writeDefaultFiles();

    for (int killAfterMs : { 1, 3, 7, 12, 20 })
    {
        SCOPED_TRACE (killAfterMs);
        EXPECT_EXIT ({
            ::setenv ("HOME", parentHome.c_str(), 1);
            VorlAudioProcessor p;
            std::thread ([killAfterMs] {
                std::this_thread::sleep_for (std::chrono::milliseconds (killAfterMs));
                ::kill (::getpid(), SIGKILL);
            }).detach();
            for (int i = 0;; ++i)
                p.savePreset (51, i % 2 == 0 ? "SHORT" : "A MUCH LONGER NAME");
        }, testing::KilledBySignal (SIGKILL), "");

        const auto bank = juce::parseXML (userBankFile());
        ASSERT_NE (bank, nullptr);
        EXPECT_EQ (childTags (*bank), slotTags());
        const auto name = bank->getChildByName ("preset51")->getStringAttribute ("PRESETNAME");
        EXPECT_TRUE (name == "USER" || name == "SHORT" || name == "A MUCH LONGER NAME") << name;
    }
    ::unsetenv ("VORL_PARENT_HOME");
}

// Restoring returns a slot to its factory values under its factory name;
// when either bank lacks the slot, nothing changes at all.
TEST_F (PresetFiles, restoringASlotNeedsItInBothBanks)
{
    const auto factory = factoryBank();
    ASSERT_NE (factory, nullptr);
    const auto& factory60 = *factory->getChildByName ("preset60");
    const auto defaultBytes = bytesOf (factoryBankFile());

    {
        VorlAudioProcessor p;
        scramble (p, 3);
        ASSERT_TRUE (p.savePreset (60, "MINE"));
        const auto before = take (p);

        EXPECT_TRUE (p.restoreFactoryPreset (60));

        const auto bank = juce::parseXML (userBankFile());
        ASSERT_NE (bank, nullptr);
        const auto& saved = *bank->getChildByName ("preset60");
        EXPECT_EQ (saved.getStringAttribute ("PRESETNAME"), "USER");
        for (int i = 0; i < numVorlParameters; ++i)
        {
            const auto id = vorlParameters[(size_t) i].id;
            EXPECT_EQ ((float) saved.getDoubleAttribute (id),
                       snapped (parameter (p, i), (float) factory60.getDoubleAttribute (id))) << id;
        }
        // The tempo settings and vintage style of the sound that was current.
        EXPECT_EQ (saved.getStringAttribute ("PBPMDisplay"), "1/16 DOTTED");
        EXPECT_EQ (saved.getIntAttribute ("vintage"), before.vintage);
        EXPECT_EQ (take (p).indices, (std::array<int, 5> { 60, 60, 60, 60, 60 }));
    }

    struct Case { const char* name; std::function<void()> damage; };
    const Case cases[] = {
        { "factory copy lacks the slot", [&] {
              auto bank = juce::parseXML (factoryBankFile());
              bank->removeChildElement (bank->getChildByName ("preset60"), true);
              ASSERT_TRUE (bank->writeTo (factoryBankFile()));
          } },
        { "factory copy unparsable", [] { ASSERT_TRUE (factoryBankFile().replaceWithText ("<PRESETS><preset60")); } },
        { "user bank lacks the slot", [] {
              auto bank = juce::parseXML (userBankFile());
              bank->removeChildElement (bank->getChildByName ("preset60"), true);
              ASSERT_TRUE (bank->writeTo (userBankFile()));
          } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ASSERT_TRUE (factoryBankFile().replaceWithData (defaultBytes.getData(), defaultBytes.getSize()));
        {
            VorlAudioProcessor p;
            scramble (p, 3);
            ASSERT_TRUE (p.savePreset (60, "MINE"));
        }
        c.damage();
        const auto userBytes = bytesOf (userBankFile());

        VorlAudioProcessor p;
        scramble (p, 4);
        const auto before = take (p);
        EXPECT_FALSE (p.restoreFactoryPreset (60));
        EXPECT_EQ (differences (before, take (p)), "");
        EXPECT_EQ (bytesOf (userBankFile()), userBytes);
    }
}
