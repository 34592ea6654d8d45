/*
 * Moves the two settings between the members and the attributes of one XML element, which is read
 * from and written to the file as a whole. Each setter is a full read, change and write.
 */
#include "settingsFile.h"

#include "xmlFiles.h"

namespace
{
const char* const visualiserAttribute = "XXXX";
const char* const bankTabAttribute = "XXXXX";
constexpr int numBankTabs = 3;

// The attribute's leading decimal integer when it is a tab number, else 1.
int readBankTab (const juce::String& text)
{
    auto p = text.getCharPointer().findEndOfWhitespace();
    int tab = 0;

    // Stopping once tab exceeds 3 keeps a long number from overflowing: "12" gives 1, then 12, and
    // reads as tab 1, while "2x" reads as 2.
    while (p.isDigit() && tab <= numBankTabs)
        tab = tab * 10 + (int) (p.getAndAdvance() - '0');

    return tab >= 1 && tab <= numBankTabs ? tab : 1;
}
}

settingsFile::settingsFile (const juce::String& relativePath)
    : settingsLocation (juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile (relativePath))
{
}

void settingsFile::load()
{
    if (auto parsed = xmlFiles::read (settingsLocation))
        settingsXml = *parsed;

    visualiserSetting = settingsXml.getBoolAttribute (visualiserAttribute, false);
    bankTabSetting = readBankTab (settingsXml.getStringAttribute (bankTabAttribute));
}

void settingsFile::save()
{
    settingsXml.removeAllAttributes();
    settingsXml.setAttribute (visualiserAttribute, (int) visualiserSetting);
    settingsXml.setAttribute (bankTabAttribute, bankTabSetting);
    xmlFiles::write (settingsXml, settingsLocation);
}

void settingsFile::setBankTab (int tab)
{
    // The load has to come before the assignment, because it overwrites both settings.
    load();
    bankTabSetting = tab;
    save();
}

void settingsFile::setVisualiserOn (bool on)
{
    load();
    visualiserSetting = on;
    save();
}
