/*
 * Builds the saturation panel from a table of slider rows and two buttons that step through curve
 * types. Each button works directly on an atomic number in the processor, which doubles as the
 * index of its caption. The destructor has to detach the looks before the members go.
 */
#include "Dmodule.h"

#include "BinaryData.h"

namespace
{
const auto own = effectPanel::sliderRange::parameter();

const std::array<effectPanel::sliderRow, Dmodule::numSliders> rows { {
    { "DPREGAINID", { 197, 125, 395, 24 }, own, " dB" },
    { "DPOSTCUTOFFID", { 197, 545, 395, 24 }, own, " Hz" },
    { "DPREFGAINID", { 195, 492, 395, 24 }, own, " dB" },
    { "DNPOSTID", { 195, 440, 395, 24 }, own, " dB" },
    { "DPPOSTID", { 195, 335, 395, 24 }, own, " dB" },
    { "DNPREID", { 195, 388, 395, 24 }, own, " dB" },
    { "DPPREID", { 195, 283, 395, 24 }, own, " dB" },
} };
} // namespace

Dmodule::Dmodule (VorlAudioProcessor& p) : effectPanel ({ 35, 34 }), processor (p)
{
    // Position is the curve type's number. The list must be filled before makeCurveButton, which
    // reads the captions from it.
    curveTypeNames.addArray ({ "Quadratic", "Hard", "Soft", "Tube" });
    setUpSliders (processor.parameters, sliders, attachments, rows,
                  { juce::Slider::TextBoxRight, 0x00263238, 0x00181f22, heatLookAndFeel });
    background = juce::ImageCache::getFromMemory (BinaryData::heat_png, BinaryData::heat_pngSize);
    posCurveButton = makeCurveButton (processor.posCurveType, 178);
    negCurveButton = makeCurveButton (processor.negCurveType, 230);
    setSize (675, 675);
}

Dmodule::~Dmodule()
{
    // Both looks are declared after the sliders and buttons and so are destroyed before them. The
    // buttons are deleted and the sliders detached here, while the looks still exist.
    posCurveButton.reset();
    negCurveButton.reset();
    releaseChildren();
}

std::unique_ptr<juce::TextButton> Dmodule::makeCurveButton (const std::atomic<int>& curveType, int y)
{
    auto button = std::make_unique<juce::TextButton> ("new button");
    addAndMakeVisible (*button);
    button->addListener (this);
    button->setButtonText (curveTypeNames[curveType.load()]);
    button->setColour (juce::TextButton::buttonColourId, juce::Colour (0x00ffffff));
    button->setColour (juce::TextButton::textColourOffId, juce::Colour (myLookAndFeelSliderHeat::red));
    button->setBounds (206, y, 267, 24);
    button->setLookAndFeel (&ghostLookAndFeel);
    return button;
}

void Dmodule::stepCurve (juce::TextButton& button, std::atomic<int>& curveType)
{
    int next = curveType.load() + 1;
    // The cast turns a negative number into a huge one, so a single test covers both ends: 2 steps
    // to 3, 3 wraps to 0, and -5 also gives 0.
    if ((unsigned int) next > 3)
        next = 0;

    curveType.store (next);
    button.setButtonText (curveTypeNames[next]);
}

void Dmodule::paint (juce::Graphics& g)
{
    paintFrame (g, 0xff1b1a19, { { { 0, 220, 675, 196 }, 0x492a3fa5 } }, background);
}

void Dmodule::buttonClicked (juce::Button* button)
{
    if (button == posCurveButton.get())
        stepCurve (*posCurveButton, processor.posCurveType);
    else if (button == negCurveButton.get())
        stepCurve (*negCurveButton, processor.negCurveType);
    else
        effectPanel::buttonClicked (button);
}
