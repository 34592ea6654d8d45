#pragma once

#include <juce_core/juce_core.h>

// The window's settings that outlive a run of the host: the graphics switch
// and the last bank tab, kept in a small XML file in the user's
// application-data folder.
class settingsFile
{
public:
    explicit settingsFile (const juce::String& relativePath);

    // Re-reads the file. A missing or damaged file, or a missing attribute,
    // reads as the graphics off; a missing or out-of-range tab reads as 1.
    void load();
    void save();

    // Each reads the file first, so the other setting keeps what the file holds.
    void setBankTab (int tab);
    void setVisualiserOn (bool on);

    juce::XmlElement settingsXml { "Global" };
    juce::File settingsLocation;
    bool visualiserSetting = true;
    int bankTabSetting = 1;
};
