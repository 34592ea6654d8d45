/*
 * Tests a small store that keeps a graphics flag and a tab number from 1 to 3 in an XML file.
 * Tests put raw text or bytes on disk, let a store load or save, and check the fields or the exact
 * file text. Loading tolerates missing and damaged files, and the setters read the file again
 * before they write, so changes made by another store survive.
 */
#include <gtest/gtest.h>

#include "settingsFile.h"

namespace
{
const char* const relativePath = "Vorl/Settings.xml";

juce::File settingsOnDisk()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile (relativePath);
}

class SettingsFile : public testing::Test
{
protected:
    // Removes the whole folder under the user's application data directory, so each test starts
    // with neither folder nor file.
    void SetUp() override { settingsOnDisk().getParentDirectory().deleteRecursively(); }

    // The folder has to be created first, since SetUp deleted it. JUCE's replaceWithData deletes
    // the file when the size is 0, so empty text leaves no file.
    static void writeRaw (const void* data, size_t size)
    {
        settingsOnDisk().getParentDirectory().createDirectory();
        settingsOnDisk().replaceWithData (data, size);
    }

    static void writeText (const std::string& text) { writeRaw (text.data(), text.size()); }

    // Uses a new store each time, because an existing one keeps its earlier values when a load
    // finds nothing.
    static std::pair<bool, int> loaded()
    {
        settingsFile settings (relativePath);
        settings.load();
        return { settings.visualiserSetting, settings.bankTabSetting };
    }
};
}

TEST_F (SettingsFile, theConstructorReadsNothingAndAMissingFileReadsAsGraphicsOffOnTabOne)
{
    settingsFile settings (relativePath);
    EXPECT_EQ (settings.settingsLocation, settingsOnDisk());
    // The flag is on after construction and goes off in load even without a file, which shows that
    // the constructor did not read.
    EXPECT_TRUE (settings.visualiserSetting);
    EXPECT_EQ (settings.bankTabSetting, 1);

    settings.load();
    EXPECT_FALSE (settings.visualiserSetting);
    EXPECT_EQ (settings.bankTabSetting, 1);
    EXPECT_FALSE (settingsOnDisk().exists());
}

TEST_F (SettingsFile, readsTheAttributesAsJuceReadsFlagsAndLeadingIntegers)
{
    const struct
    {
        const char* xml;
        // The first character after any spaces decides: 1, t or y in either case means on,
        // anything else or nothing means off. The root tag's name does not matter.
        bool visualiser;
        // Leading digits count and the rest is ignored, so "3 tabs" gives 3. Results outside 1 to
        // 3 become 1, including 4294967298, which is 2^32 + 2 and would pass as 2 if it wrapped to
        // 32 bits.
        int tab;
    } cases[] = {
        { R"(<Global XXXX="1" XXXXX="2"/>)", true, 2 },
        { R"(<Global XXXX="0" XXXXX="3"/>)", false, 3 },
        { R"(<Global XXXX="yes" XXXXX="3 tabs"/>)", true, 3 },
        { R"(<Global XXXX="  True" XXXXX=" 2"/>)", true, 2 },
        { R"(<Global XXXX="Y" XXXXX="0002"/>)", true, 2 },
        { R"(<Global XXXX="no" XXXXX="1"/>)", false, 1 },
        { R"(<Other XXXX="1" XXXXX="2"/>)", true, 2 },
        // Missing, and out of range: tab 1, whatever the number's size.
        { R"(<Global/>)", false, 1 },
        { R"(<Global XXXX="1"/>)", true, 1 },
        { R"(<Global XXXX="1" XXXXX="0"/>)", true, 1 },
        { R"(<Global XXXX="1" XXXXX="4"/>)", true, 1 },
        { R"(<Global XXXX="1" XXXXX="-2"/>)", true, 1 },
        { R"(<Global XXXX="1" XXXXX="30"/>)", true, 1 },
        { R"(<Global XXXX="1" XXXXX="4294967298"/>)", true, 1 },
        { R"(<Global XXXX="1" XXXXX="-2147483648"/>)", true, 1 },
        { R"(<Global XXXX="1" XXXXX="+2"/>)", true, 1 },
        { R"(<Global XXXX="1" XXXXX="two"/>)", true, 1 },
        { R"(<Global XXXX="" XXXXX=""/>)", false, 1 },
    };

    for (const auto& c : cases)
    {
        writeText (c.xml);
        EXPECT_EQ (loaded(), std::make_pair (c.visualiser, c.tab)) << c.xml;
    }
}

TEST_F (SettingsFile, aDamagedFileReadsAsAMissingOne)
{
    // Several of these texts contain a readable 1 and 2, so the expected (false, 1) also proves
    // that nothing is salvaged from a damaged file. The last one passes its length because it
    // begins with a NUL: 1 + 28 characters + the literal's closing NUL = 30.
    const std::string damaged[] = {
        "",
        "<Global XXXX=\"1\" XXXXX=\"2\"><",
        "not xml at all",
        "<?xml version=\"1.0\"?><Global XXXX=\"1\" XXXXX=\"2\"><?pi x?>text</Global>",
        "<Global XXXX=\"1\" XXXXX=\"\xe2\x82\"/>",
        "<Global XXXX=\"1\" XXXXX=\"2\"/>\xff\xfe",
        std::string ("\0<Global XXXX=\"1\" XXXXX=\"2\"/>", 30),
    };

    for (const auto& text : damaged)
    {
        writeText (text);
        EXPECT_EQ (loaded(), std::make_pair (false, 1)) << text;
    }

    // The fixed seed repeats the same 200 inputs on every run.
    juce::Random random (9);
    for (int i = 0; i < 200; ++i)
    {
        char bytes[64];
        for (auto& b : bytes)
            b = (char) random.nextInt (256);
        // The size is 0 to 63, so it stays within the buffer.
        writeRaw (bytes, (size_t) random.nextInt (64));
        // The result is ignored; the load just has to come back from arbitrary bytes.
        loaded();
    }
}

TEST_F (SettingsFile, aLoadThatFindsNothingKeepsWhatTheStoreLastHeld)
{
    writeText (R"(<Global XXXX="1" XXXXX="3"/>)");
    settingsFile settings (relativePath);
    settings.load();

    // The same store loads twice, with the file removed in between. A new store would report
    // (false, 1) here.
    settingsOnDisk().deleteFile();
    settings.load();
    EXPECT_TRUE (settings.visualiserSetting);
    EXPECT_EQ (settings.bankTabSetting, 3);
}

TEST_F (SettingsFile, settersReadTheFileFirstAndWriteBothAttributesInOrder)
{
    writeText (R"(<Global XXXX="0" XXXXX="3"/>)");
    settingsFile settings (relativePath);
    settings.load();

    // Another window changed the file since this store read it.
    writeText (R"(<Global XXXX="1" XXXXX="1" extra="dropped"/>)");
    // The store still holds flag 0 and tab 3 from its load. The saved flag is 1, so it comes from
    // the file and not from memory, and the unknown attribute is lost.
    settings.setBankTab (2);
    EXPECT_EQ (settingsOnDisk().loadFileAsString(),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<Global XXXX=\"1\" XXXXX=\"2\"/>\r\n");

    writeText (R"(<Other XXXX="0" XXXXX="3"/>)");
    // The tab 3 and the root tag Other are taken over from the file.
    settings.setVisualiserOn (true);
    EXPECT_EQ (settingsOnDisk().loadFileAsString(),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<Other XXXX=\"1\" XXXXX=\"3\"/>\r\n");
}

TEST_F (SettingsFile, theFirstSetterCreatesTheFolderAndTheFile)
{
    settingsFile settings (relativePath);
    settings.setVisualiserOn (false);
    EXPECT_EQ (settingsOnDisk().loadFileAsString(),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<Global XXXX=\"0\" XXXXX=\"1\"/>\r\n");

    settingsOnDisk().getParentDirectory().deleteRecursively();
    settings.setBankTab (3);
    EXPECT_EQ (loaded(), std::make_pair (false, 3));
}

TEST_F (SettingsFile, aDamagedFileIsReplacedAtTheNextSave)
{
    writeText ("<Global XXXX=\"1\" XXX");
    settingsFile settings (relativePath);
    // The setter's own read fails and falls back to flag off, so the saved flag is 0 although the
    // broken text says 1.
    settings.setBankTab (2);
    EXPECT_EQ (loaded(), std::make_pair (false, 2));
}
