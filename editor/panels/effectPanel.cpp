/*
 * Holds what the effect panels share: the close button, the binding of a slider to its parameter,
 * the layered background and the release of looks before destruction. Derived panels pass clicks
 * they do not handle to buttonClicked and call paintFrame from paint.
 */
#include "effectPanel.h"

#include "BinaryData.h"

namespace
{
// Whether typed text starts with a number: an optional sign, then a digit
// or a point followed by a digit.
bool startsWithNumber (const juce::String& text)
{
    auto t = text.trim();
    if (t.startsWithChar ('+') || t.startsWithChar ('-'))
        t = t.substring (1);

    // "-.5" and "12 Hz" pass; "-", "." and "abc" do not.
    const auto digit = [&t] (int i) { return juce::CharacterFunctions::isDigit (t[i]); };
    return digit (0) || (t[0] == '.' && digit (1));
}
} // namespace

effectPanel::effectPanel (juce::Point<int> closeButtonPosition)
{
    closeButton = std::make_unique<juce::ImageButton> ("new button");
    addAndMakeVisible (*closeButton);
    closeButton->addListener (this);

    const auto cross = juce::ImageCache::getFromMemory (BinaryData::x_png, BinaryData::x_pngSize);
    closeButton->setImages (false, true, true,
                            cross, 0.0f, juce::Colour (0x3fff0000),
                            cross, 0.849f, juce::Colour (0x00000000),
                            cross, 1.0f, juce::Colour (0x00000000), 0.0f);
    closeButton->setBounds (closeButtonPosition.x, closeButtonPosition.y, 24, 24);
}

void effectPanel::buttonClicked (juce::Button* button)
{
    // Closing just hides the panel, so its sliders stay attached and it can be shown again.
    if (button == closeButton.get())
        setVisible (false);
}

void effectPanel::setUpSlider (juce::AudioProcessorValueTreeState& parameters, juce::Slider& slider,
                               std::unique_ptr<Attachment>& attachment, const sliderRow& row,
                               const sliderStyle& style)
{
    addAndMakeVisible (slider);
    // Must come first: the attachment installs the parameter's range and text conversion on the
    // slider. Made later, it would replace the text check and the row's own range set below.
    attachment = std::make_unique<Attachment> (parameters, row.parameterID, slider);

    // Text that is not a number leaves the value as it is; a number is
    // limited to the parameter's range by the parameter.
    slider.valueFromTextFunction = [&slider, parse = slider.valueFromTextFunction] (const juce::String& text)
    {
        return startsWithNumber (text) ? parse (text) : slider.getValue();
    };

    if (row.range.own)
    {
        slider.setRange (row.range.minimum, row.range.maximum, row.range.interval);
        // The skew is worked out from the slider's limits, so it follows setRange.
        if (row.range.midPoint > 0.0)
            slider.setSkewFactorFromMidPoint (row.range.midPoint);
    }

    slider.setSliderStyle (juce::Slider::LinearHorizontal);
    slider.setTextBoxStyle (style.textBox, false, 80, 20);
    slider.addListener (this);
    slider.setLookAndFeel (&style.look);
    slider.setColour (juce::Slider::backgroundColourId, juce::Colour (style.background));
    slider.setColour (juce::Slider::trackColourId, juce::Colour (style.track));
    slider.setBounds (row.bounds);
    if (row.suffix != nullptr)
        slider.setTextValueSuffix (row.suffix);
}

void effectPanel::paintFrame (juce::Graphics& g, juce::uint32 panelColour, std::initializer_list<panelFill> fills,
                              const juce::Image& picture)
{
    g.fillAll (juce::Colour (0xff323e44));
    g.setColour (juce::Colour (panelColour));
    g.fillRect (0, 0, 675, 675);

    for (const auto& fill : fills)
    {
        g.setColour (juce::Colour (fill.colour));
        g.fillRect (fill.area);
    }

    // Images are drawn with the current colour's opacity. Without this opaque black, a translucent
    // last fill such as 0x492a3fa5 would leave the picture at about 29 percent.
    g.setColour (juce::Colour (0xff000000));
    g.drawImage (picture, 0, 0, 675, 675, 0, 0, picture.getWidth(), picture.getHeight(), false);
}

void effectPanel::releaseChildren()
{
    // For a derived destructor, while the looks it owns are still alive; a child must not keep
    // pointing to a destroyed look.
    closeButton.reset();
    for (auto* child : getChildren())
        child->setLookAndFeel (nullptr);
}
