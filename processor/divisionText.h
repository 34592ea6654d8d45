#pragma once

#include <juce_core/juce_core.h>
#include <atomic>

// A note-division text shared by the audio thread, which picks entries of a
// fixed list, and the message thread, which shows, stores and restores it.
// The audio thread only stores an index; any other text lives in a slot
// that only the message thread touches, so no text is ever torn and the
// audio thread never allocates.
class divisionText
{
public:
    explicit divisionText (const juce::StringArray& divisionList) : list (divisionList) {}

    // Audio thread: the text becomes entry `index` of the list.
    void select (int index) noexcept;

    // Message thread.
    void restore (const juce::String& text);
    juce::String get() const;

private:
    const juce::StringArray& list;
    std::atomic<int> selected { -1 };
    juce::String restored;
};
