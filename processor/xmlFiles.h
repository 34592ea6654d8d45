#pragma once

#include <juce_core/juce_core.h>

#include <memory>

// XML that comes from outside (bank and settings files, a host's state) and
// the plug-in's own XML files.
namespace xmlFiles
{
    // Parses outside XML. JUCE's parser loops for ever on a processing
    // instruction followed by text inside an element, and reads past the end
    // of a UTF-8 character cut short, so text that is not UTF-8 or holds a
    // processing instruction other than a leading XML declaration (our files
    // never do) counts as unparsable: the result is null.
    std::unique_ptr<juce::XmlElement> parseOutside (const char* text, size_t size);

    // Reads and parses a file as outside XML; null when it cannot be read or parsed.
    std::unique_ptr<juce::XmlElement> read (const juce::File& file);

    // Writes UTF-8 as JUCE's writer does (lines wrapped at 60), creating the
    // folders first, into a new file that then takes the old one's place:
    // a write that fails or is cut short leaves the old file. False when
    // nothing was written.
    bool write (const juce::XmlElement& xml, const juce::File& file);
}
