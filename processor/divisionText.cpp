#include "divisionText.h"

void divisionText::select (int index) noexcept
{
    selected.store (index);
}

void divisionText::restore (const juce::String& text)
{
    restored = text;
    selected.store (-1);
}

juce::String divisionText::get() const
{
    const int index = selected.load();
    return juce::isPositiveAndBelow (index, list.size()) ? list[index] : restored;
}
