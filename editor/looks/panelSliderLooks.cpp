/*
 * Paints the value boxes, tracks, thumbs and popup menu of the panels' sliders through JUCE's
 * look-and-feel hooks. A slider asks for its text box and layout first; the slider bounds of that
 * layout then set the area and thumb position that drawLinearSlider works with, while the value
 * box is painted by drawLabel. The red look reuses this drawing, changes the text colour through
 * valueTextColour, and adds its own layout and menu. All text is set in sizes of the one
 * embeddedFont.
 */
#include "panelSliderLooks.h"

// Relies on typeface being declared before embeddedFont: members are initialised in that order,
// and the font is made from the typeface.
panelSliderLook::panelSliderLook() : embeddedFont (typeface.font()) {}

juce::Colour panelSliderLook::valueTextColour (juce::Label& label, float alpha) const
{
    return label.findColour (juce::Label::textColourId).withMultipliedAlpha (alpha);
}

juce::Font panelSliderLook::getLabelFont (juce::Label&)
{
    // The label's text editor takes its font from here, so this height has to equal the one in
    // drawLabel, or the text would change size when editing starts.
    return embeddedFont.withHeight (14.0f);
}

void panelSliderLook::drawLabel (juce::Graphics& g, juce::Label& label)
{
    g.fillAll (label.findColour (juce::Label::backgroundColourId));

    // While the label is being edited its text editor shows the text, so just the background and
    // outline are drawn.
    if (! label.isBeingEdited())
    {
        const float alpha = label.isEnabled() ? 1.0f : 0.5f;
        g.setFont (embeddedFont.withHeight (14.0f));
        g.setColour (valueTextColour (label, alpha));

        const auto textArea = label.getBorderSize().subtractedFrom (label.getLocalBounds());
        // One line of text for each 14 pixels of height: 18 pixels give one line, 28 give two, and
        // jmax keeps one for a lower box.
        g.drawFittedText (label.getText(), textArea, juce::Justification::horizontallyCentred,
                          juce::jmax (1, textArea.getHeight() / 14), label.getMinimumHorizontalScale());

        // Left set for the drawRect that ends the method.
        g.setColour (label.findColour (juce::Label::outlineColourId).withMultipliedAlpha (alpha));
    }
    else if (label.isEnabled())
    {
        g.setColour (label.findColour (juce::Label::outlineColourId));
    }

    g.drawRect (label.getLocalBounds());
}

void panelSliderLook::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height,
                                        float sliderPos, float minSliderPos, float maxSliderPos,
                                        juce::Slider::SliderStyle style, juce::Slider& slider)
{
    using S = juce::Slider;
    // The code below knows one thumb on a straight track; bars, two-value and three-value sliders
    // get JUCE's own drawing.
    if (style != S::LinearHorizontal && style != S::LinearVertical)
    {
        juce::LookAndFeel_V4::drawLinearSlider (g, x, y, width, height, sliderPos, minSliderPos,
                                                maxSliderPos, style, slider);
        return;
    }

    const bool horizontal = style == S::LinearHorizontal;
    const auto area = juce::Rectangle<int> (x, y, width, height).toFloat();
    // A quarter of the area's thickness, at most 6 pixels: 16 pixels give a track of 4, and 24 or
    // more give 6.
    const float trackWidth = juce::jmin (6.0f, 0.25f * (horizontal ? area.getHeight() : area.getWidth()));

    // The minimum lies at the left or, for a vertical slider, at the bottom, so the value track
    // grows from there to the thumb.
    const juce::Point<float> start = horizontal ? juce::Point<float> (area.getX(), area.getCentreY())
                                                : juce::Point<float> (area.getCentreX(), area.getBottom());
    const juce::Point<float> end = horizontal ? juce::Point<float> (area.getRight(), start.y)
                                              : juce::Point<float> (start.x, area.getY());
    // sliderPos is already a pixel coordinate along the track, not a value or a proportion.
    const juce::Point<float> thumb = horizontal ? juce::Point<float> (sliderPos, start.y)
                                                : juce::Point<float> (start.x, sliderPos);
    const juce::PathStrokeType stroke (trackWidth, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

    juce::Path backgroundTrack;
    backgroundTrack.startNewSubPath (start);
    backgroundTrack.lineTo (end);
    g.setColour (slider.findColour (S::backgroundColourId));
    g.strokePath (backgroundTrack, stroke);

    juce::Path valueTrack;
    valueTrack.startNewSubPath (start);
    valueTrack.lineTo (thumb);
    g.setColour (slider.findColour (S::trackColourId));
    g.strokePath (valueTrack, stroke);

    // Measured on the whole slider, not on the track's area: 24 pixels or more give the full 12,
    // and 20 give 10.
    const float diameter = (float) juce::jmin (12, (int) ((horizontal ? slider.getHeight() : slider.getWidth()) * 0.5f));
    const auto circle = juce::Rectangle<float> (diameter, diameter).withCentre (thumb);
    g.setColour (juce::Colour (0xffffffff));
    g.fillEllipse (circle);
    g.setColour (juce::Colour (0xff000000));
    g.drawEllipse (circle, 2.0f);
}

juce::Label* panelSliderLook::createSliderTextBox (juce::Slider&)
{
    // The slider takes ownership. A plain label takes no colours from the slider, so the slider's
    // own text box colours do not reach drawLabel.
    return new juce::Label();
}

juce::Colour myLookAndFeelSliderHeat::valueTextColour (juce::Label&, float) const
{
    // Ignores alpha, so the text of a disabled box keeps its full red and just the outline fades.
    return juce::Colour (red);
}

juce::Slider::SliderLayout myLookAndFeelSliderHeat::getSliderLayout (juce::Slider& slider)
{
    using S = juce::Slider;
    const int w = slider.getWidth(), h = slider.getHeight();
    const auto position = slider.getTextBoxPosition();
    const bool sideways = position == S::TextBoxLeft || position == S::TextBoxRight;
    const bool bar = slider.isBar();

    // A box at the side leaves at least 30 pixels of width for the track, one above or below
    // leaves 15 of height. With 100 pixels of width, an 80-pixel box at the side shrinks to 70;
    // jmax stops a tiny slider from giving a negative size.
    const int boxW = juce::jmax (0, juce::jmin (slider.getTextBoxWidth(), w - (sideways ? 30 : 0)));
    const int boxH = juce::jmax (0, juce::jmin (slider.getTextBoxHeight(), h - (sideways ? 0 : 15)));

    S::SliderLayout layout;

    if (position != S::NoTextBox)
    {
        if (bar)
        {
            layout.textBoxBounds = { 0, 0, w, h };
        }
        else
        {
            const int boxX = position == S::TextBoxLeft ? 0 : position == S::TextBoxRight ? w - boxW + 4 : (w - boxW) / 2;
            const int boxY = position == S::TextBoxAbove ? 0 : position == S::TextBoxBelow ? h - boxH : (h - boxH - 3) / 2;
            layout.textBoxBounds = { boxX, boxY, boxW, boxH };
        }
    }

    // What remains for the track once the box is taken off. A 395 x 24 slider with an 80-pixel box
    // on the right keeps 395 - (80 + 30) = 285 pixels, the extra 30 being a gap before the box.
    auto area = juce::Rectangle<int> (0, 0, w, h);

    if (bar)
        area.reduce (1, 1);
    else if (position == S::TextBoxLeft)
        area.removeFromLeft (boxW);
    else if (position == S::TextBoxRight)
        area.removeFromRight (boxW + 30);
    else if (position == S::TextBoxAbove)
        area.removeFromTop (boxH);
    else if (position == S::TextBoxBelow)
        area.removeFromBottom (boxH);

    // Shortens the track at both ends so that half the thumb still fits beyond each end. At 24
    // pixels of height the indent is 12, and the 285 pixels above become a track of 261 starting
    // at 12.
    const int indent = juce::jmin (12, (int) (0.5f * (float) (slider.isHorizontal() ? h : w)));

    if (slider.isHorizontal())
        area = { area.getX() + indent, area.getY(), juce::jmax (0, area.getWidth() - 2 * indent), area.getHeight() };
    else if (slider.isVertical())
        area = { area.getX(), area.getY() + indent, area.getWidth(), juce::jmax (0, area.getHeight() - 2 * indent) };

    layout.sliderBounds = area;
    return layout;
}

juce::Font myLookAndFeelSliderHeat::getPopupMenuFont()
{
    return embeddedFont.withPointHeight (10.0f);
}

void myLookAndFeelSliderHeat::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    g.fillAll (juce::Colour (0xffffffff));
    g.setColour (juce::Colour (0xff5b5a5a));
    g.drawRect (0, 0, width, height, 1);

    // A radial fade centred near the top, with a radius of 0.4 times the height. It lightens the
    // border near the top centre; beyond the radius it is fully transparent and the grey line
    // shows unchanged.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xffffffff), (float) (width / 2), (float) (height / 10),
                                             juce::Colour (0x00000000), (float) (width / 2), (float) (height / 2), true));
    g.drawRect (0, 0, width, height, 3);
}

// Ticks and an item's own text colour are not drawn.
void myLookAndFeelSliderHeat::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area,
                                                 bool isSeparator, bool isActive, bool isHighlighted, bool,
                                                 bool hasSubMenu, const juce::String& text,
                                                 const juce::String& shortcutKeyText, const juce::Drawable* icon,
                                                 const juce::Colour*)
{
    if (isSeparator)
    {
        auto r = area.reduced (5, 0);
        // Puts the one-pixel line in the middle of the row: a height of 9 gives 4, leaving four
        // pixels above and four below.
        r.removeFromTop (juce::roundToInt ((float) r.getHeight() * 0.5f - 0.5f));
        g.setColour (findColour (juce::PopupMenu::textColourId).withAlpha (0.3f));
        g.fillRect (r.removeFromTop (1));
        return;
    }

    auto r = area.reduced (1);

    // An inactive item under the mouse gets no bar and looks like the rest.
    if (isHighlighted && isActive)
    {
        g.setColour (juce::Colour (red));
        g.fillRect (r);
        g.setColour (findColour (juce::PopupMenu::highlightedTextColourId));
    }
    else
    {
        g.setColour (juce::Colour (red));
    }

    r.reduce (juce::jmin (5, area.getWidth() / 20), 0);

    const auto font = getPopupMenuFont();
    g.setFont (font);
    const float maxFontHeight = (float) r.getHeight() / 1.3f;

    // This column is taken off with or without an icon; an icon takes half as much again as a gap.
    // A row 28 pixels high is 26 after the reduction, so the column is 20 wide and the gap 10.
    const auto iconArea = r.removeFromLeft (juce::roundToInt (maxFontHeight)).toFloat();

    if (icon != nullptr)
    {
        icon->drawWithin (g, iconArea, juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize, 1.0f);
        r.removeFromLeft (juce::roundToInt (maxFontHeight * 0.5f));
    }

    if (hasSubMenu)
    {
        const float arrowH = 0.6f * font.getAscent();
        // Cutting the arrow's strip off r also keeps the item's text from running under it.
        const auto x = (float) r.removeFromRight ((int) arrowH).getX();
        const auto cy = (float) (r.getY() + r.getHeight() / 2);

        juce::Path arrow;
        arrow.startNewSubPath (x, cy - 0.5f * arrowH);
        arrow.lineTo (x + 0.6f * arrowH, cy);
        arrow.lineTo (x, cy + 0.5f * arrowH);
        g.strokePath (arrow, juce::PathStrokeType (2.0f));
    }

    r.removeFromRight (3);
    g.drawFittedText (text, r, juce::Justification::centred, 1);

    if (shortcutKeyText.isNotEmpty())
    {
        // Three quarters of the font's default 14 pixels, so 10.5.
        g.setFont (embeddedFont.withHeight (embeddedFont.getHeight() * 0.75f).withHorizontalScale (0.95f));
        g.drawText (shortcutKeyText, r, juce::Justification::centredRight, true);
    }
}
