/*
 * An index inside the list wins over the restored text; restore fills the slot before storing -1,
 * so get finds the new text there.
 */
#include "divisionText.h"

void divisionText::select (int index) noexcept
{
    selected.store (index);
}

void divisionText::restore (const juce::String& text)
{
    const juce::SpinLock::ScopedLockType lock (restoredLock);
    restored = text;
    selected.store (-1);
}

juce::String divisionText::get() const
{
    const int index = selected.load();
    if (juce::isPositiveAndBelow (index, list.size()))
        return list[index];

    const juce::SpinLock::ScopedLockType lock (restoredLock);
    return restored;
}
