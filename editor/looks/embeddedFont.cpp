#include "embeddedFont.h"

#include "BinaryData.h"

// On Linux a typeface made from memory cannot be found by its family name,
// and a font asked for by name is resolved by the default look-and-feel.
// While the shared typeface lives, the default look-and-feel is one that
// answers the family "Aller Display" with it.
struct embeddedTypeface::shared
{
    struct resolvingLook : juce::LookAndFeel_V4
    {
        explicit resolvingLook (juce::Typeface::Ptr f) : face (std::move (f)) {}

        juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override
        {
            if (font.getTypefaceName() == familyName)
                return face;

            return juce::LookAndFeel_V4::getTypefaceForFont (font);
        }

        juce::Typeface::Ptr face;
    };

    shared()
        : face (juce::Typeface::createSystemTypefaceFor (BinaryData::AllerDisplay_ttf,
                                                         (size_t) BinaryData::AllerDisplay_ttfSize)),
          look (face)
    {
        juce::LookAndFeel::setDefaultLookAndFeel (&look);
        juce::Typeface::clearTypefaceCache();
    }

    ~shared()
    {
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
        juce::Typeface::clearTypefaceCache();
    }

    juce::Typeface::Ptr face;
    resolvingLook look;
};

embeddedTypeface::embeddedTypeface() = default;
embeddedTypeface::~embeddedTypeface() = default;

juce::Typeface::Ptr embeddedTypeface::get() const { return instance->face; }

juce::Font embeddedTypeface::font() const { return juce::Font (instance->face); }
