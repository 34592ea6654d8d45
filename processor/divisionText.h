#pragma once

#include <juce_core/juce_core.h>
#include <atomic>

// A note-division text shared by the audio thread, which picks entries of a
// fixed list, and the message thread, which shows, stores and restores it.
// The audio thread only stores an index; any other text lives in a slot
// that the audio thread never touches, so no text is ever torn and the
// audio thread never allocates. The slot has its own lock, since a host
// may restore its state from a thread other than the message thread.
class divisionText
{
public:
    explicit divisionText (const juce::StringArray& divisionList) : list (divisionList) {}

    // Audio thread: the text becomes entry `index` of the list.
    void select (int index) noexcept;

    // Message thread (or a host's restoring thread).
    void restore (const juce::String& text);
    juce::String get() const;

private:
    const juce::StringArray& list;
    std::atomic<int> selected { -1 };
    juce::String restored;
    mutable juce::SpinLock restoredLock;
};
