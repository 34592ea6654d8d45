#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The embedded typeface, made once from the font resource and shared. While
// any embeddedTypeface lives, fonts asked for by the family "Aller Display"
// are given it.
class embeddedTypeface
{
public:
    static constexpr const char* familyName = "Aller Display";

    embeddedTypeface();
    ~embeddedTypeface();

    juce::Typeface::Ptr get() const;

    // The typeface at JUCE's default height for a font made from one (14 px).
    juce::Font font() const;

private:
    struct shared;
    juce::SharedResourcePointer<shared> instance;
};
