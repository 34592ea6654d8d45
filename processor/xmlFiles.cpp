#include "xmlFiles.h"

#include <string_view>

std::unique_ptr<juce::XmlElement> xmlFiles::parseOutside (const char* text, size_t size)
{
    size = (size_t) (std::find (text, text + size, '\0') - text);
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

void xmlFiles::write (const juce::XmlElement& xml, const juce::File& file)
{
    if (! file.existsAsFile())
        file.create();

    juce::XmlElement::TextFormat format;
    format.customEncoding = "UTF-8";
    xml.writeTo (file, format);
}
