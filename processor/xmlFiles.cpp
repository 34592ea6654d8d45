/*
 * Screens XML text before JUCE's parser sees it, and replaces files through a temporary one. read
 * loads the bytes and hands them to parseOutside; write turns the element into text, puts it in
 * the temporary file and swaps that in only once its size matches.
 */
#include "xmlFiles.h"

#include <string_view>

std::unique_ptr<juce::XmlElement> xmlFiles::parseOutside (const char* text, size_t size)
{
    size = (size_t) (std::find (text, text + size, '\0') - text);
    // The mark has to go first, or the search for a leading declaration would stop at it.
    if (size >= 3 && juce::CharPointer_UTF8::isByteOrderMark (text))
    {
        text += 3;
        size -= 3;
    }

    if (size > (size_t) std::numeric_limits<int>::max() || ! juce::CharPointer_UTF8::isValidString (text, (int) size))
        return {};

    const std::string_view view (text, size);
    const auto start = view.find_first_not_of (" \t\r\n");
    if (start == std::string_view::npos)
        return {};

    // A leading "<?" is passed over by searching from two characters further on; one anywhere
    // else, even in a comment, rejects the text.
    const bool declared = view.compare (start, 2, "<?") == 0;
    if (view.find ("<?", declared ? start + 2 : 0) != std::string_view::npos)
        return {};

    return juce::parseXML (juce::String::fromUTF8 (text, (int) size));
}

std::unique_ptr<juce::XmlElement> xmlFiles::read (const juce::File& file)
{
    juce::MemoryBlock bytes;
    if (! file.loadFileAsData (bytes))
        return {};

    return parseOutside (static_cast<const char*> (bytes.getData()), bytes.getSize());
}

// JUCE's own file writer trusts a write that came up short, hence the
// size check.
bool xmlFiles::write (const juce::XmlElement& xml, const juce::File& file)
{
    juce::XmlElement::TextFormat format;
    format.customEncoding = "UTF-8";
    const auto text = xml.toString (format);
    const auto size = text.getNumBytesAsUTF8();

    if (file.getParentDirectory().createDirectory().failed())
        return false;

    juce::TemporaryFile newFile (file);
    {
        // The block closes the stream before the new file's size is read and the file takes the
        // old one's place.
        juce::FileOutputStream out (newFile.getFile());
        if (! out.openedOk())
            return false;

        out.write (text.toRawUTF8(), size);
        out.flush();
        if (out.getStatus().failed())
            return false;
    }

    return newFile.getFile().getSize() == (juce::int64) size && newFile.overwriteTargetFileWithTemporary();
}
