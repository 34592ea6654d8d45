/*
 * Sets up the reverb panel from a table of slider rows and paints its background; the base class
 * does the binding to the parameters.
 */
#include "Vmodule.h"

#include "BinaryData.h"

namespace
{
// Every reverb slider spans its parameter's 0..100 without steps.
const auto percent = effectPanel::sliderRange::continuous (0.0, 100.0);

const std::array<effectPanel::sliderRow, 7> rows { {
    { "VPREID", { 54, 186, 170, 40 }, percent, nullptr },
    { "VBANDPASSID", { 463, 442, 170, 40 }, percent, nullptr },
    { "VDENSITYID", { 464, 314, 170, 40 }, percent, nullptr },
    { "VSIZEID", { 53, 314, 170, 40 }, percent, nullptr },
    { "VDECAYID", { 258, 314, 170, 40 }, percent, nullptr },
    { "VDAMPID", { 53, 443, 170, 40 }, percent, nullptr },
    { "VEARLYMIXID", { 257, 443, 170, 40 }, percent, nullptr },
} };
} // namespace

Vmodule::Vmodule (VorlAudioProcessor& p)
    : sliderPanel (p, { 36, 34 }, rows, 0x00263238, BinaryData::depth_png, BinaryData::depth_pngSize)
{
}

void Vmodule::paint (juce::Graphics& g)
{
    // With no fills, the picture lies straight on the panel colour, which shows wherever the
    // picture is transparent.
    paintFrame (g, 0xff033131, {}, background);
}
