#include "Vmodule.h"

#include "BinaryData.h"

namespace
{
// Every reverb slider spans its parameter's 0..100 without steps.
const auto percent = effectPanel::sliderRange::continuous (0.0, 100.0);

const std::array<effectPanel::sliderRow, Vmodule::numSliders> rows { {
    { "VPREID", { 54, 186, 170, 40 }, percent, nullptr },
    { "VBANDPASSID", { 463, 442, 170, 40 }, percent, nullptr },
    { "VDENSITYID", { 464, 314, 170, 40 }, percent, nullptr },
    { "VSIZEID", { 53, 314, 170, 40 }, percent, nullptr },
    { "VDECAYID", { 258, 314, 170, 40 }, percent, nullptr },
    { "VDAMPID", { 53, 443, 170, 40 }, percent, nullptr },
    { "VEARLYMIXID", { 257, 443, 170, 40 }, percent, nullptr },
} };
} // namespace

Vmodule::Vmodule (VorlAudioProcessor& p) : effectPanel ({ 36, 34 }), processor (p)
{
    setUpSliders (processor.parameters, sliders, attachments, rows,
                  { juce::Slider::TextBoxBelow, 0x00263238, 0x00181f22, sliderLookAndFeel });
    background = juce::ImageCache::getFromMemory (BinaryData::depth_png, BinaryData::depth_pngSize);
    setSize (675, 675);
}

Vmodule::~Vmodule()
{
    releaseChildren();
}

void Vmodule::paint (juce::Graphics& g)
{
    paintFrame (g, 0xff033131, {}, background);
}
