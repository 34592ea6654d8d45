/*
 * Draws the text and backgrounds of the plug-in's buttons. Colours and button state are read at
 * paint time and nothing is kept between calls, so one look can serve many buttons. Sizes are set
 * on copies of the font, since embeddedFont is const.
 */
#include "buttonLooks.h"

namespace
{
constexpr float dialogPointHeight = 12.0f;
}

void embeddedTextLook::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    auto font = embeddedFont;
    font.setHeight (height);
    g.setFont (font);
    g.setColour (button.findColour (button.getToggleState() ? juce::TextButton::textColourOnId
                                                            : juce::TextButton::textColourOffId)
                     .withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f));

    // For a 200 x 30 button at text height 18, the indents are 4 px above and below and min (11,
    // 9) = 9 px at each side, which leaves 182 px for the text.
    const int yIndent = juce::jmin (4, button.proportionOfHeight (0.3f));
    const int cornerSize = juce::jmin (button.getHeight(), button.getWidth()) / 2;
    const int fontHeight = juce::roundToInt (height * 0.6f);
    const int indent = juce::jmin (fontHeight, 2 + cornerSize / 2);
    const int textWidth = button.getWidth() - 2 * indent;

    // A button no wider than its two indents gets no text.
    if (textWidth > 0)
        g.drawFittedText (button.getButtonText(), indent, yIndent, textWidth, button.getHeight() - yIndent * 2,
                          juce::Justification::centred, 2);
}

void flatButtonLook::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& background,
                                           bool, bool)
{
    // Insetting by half a pixel keeps the whole one-pixel outline inside the button.
    const auto bounds = button.getLocalBounds().toFloat().reduced (0.5f, 0.5f);

    g.setColour (background.withMultipliedSaturation (button.hasKeyboardFocus (true) ? 1.3f : 0.9f)
                     .withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f));
    g.fillRoundedRectangle (bounds, 0.0f);

    // Any state but buttonNormal counts as active, hovered and held alike.
    const bool active = whiteWhileActive && button.getState() != juce::Button::buttonNormal;
    g.setColour (juce::Colour (active ? 0xffffffffu : 0x61ff0000u));
    g.drawRoundedRectangle (bounds, 0.0f, 1.0f);
}

juce::Font myLookAndFeelBB::getTextButtonFont (juce::TextButton&, int)
{
    return embeddedFont.withPointHeight (dialogPointHeight);
}

void myLookAndFeelGhost::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool, bool)
{
    // Pressing removes the tint, even though the mouse is still over the button.
    if (button.isMouseOver (false) && button.getState() != juce::Button::buttonDown)
    {
        g.setColour (juce::Colour (0x17121212u));
        g.fillAll();
    }
}

juce::Font myLookAndFeelGhost::getTextButtonFont (juce::TextButton&, int)
{
    return embeddedFont.withPointHeight (dialogPointHeight);
}

juce::Font MyFeel::getTextButtonFont (juce::TextButton&, int) { return embeddedFont; }

juce::Font MyFeel::getLabelFont (juce::Label&) { return embeddedFont; }
