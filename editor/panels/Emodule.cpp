/*
 * Describes the EQ panel as a table of rows and paints coloured bands behind its sliders. The base
 * class binds the sliders to their parameters, so no value passes through the code here. A row
 * with range::parameter() keeps the range its parameter gives the slider, while the others set
 * their own, which should agree with the parameter's limits.
 */
#include "Emodule.h"

#include "BinaryData.h"

namespace
{
using range = effectPanel::sliderRange;

const std::array<effectPanel::sliderRow, 17> rows { {
    { "EQHPFID", { 160, 105, 350, 30 }, range::parameter(), " Hz" },
    { "EQLFCID", { 50, 186, 170, 40 }, range::skewed (20.0, 20000.0, 1500.0), " Hz" },
    { "EQLQID", { 252, 186, 170, 40 }, range::continuous (0.1, 5.0), nullptr },
    { "EQLGID", { 458, 186, 170, 40 }, range::continuous (-24.0, 24.0), " dB" },
    { "EQ1FCID", { 50, 267, 170, 40 }, range::continuous (20.0, 20000.0), " Hz" },
    { "EQ1QID", { 252, 267, 170, 40 }, range::continuous (0.1, 5.0), nullptr },
    { "EQ1GID", { 458, 267, 170, 40 }, range::continuous (-24.0, 24.0), " dB" },
    { "EQ2FCID", { 50, 349, 170, 40 }, range::continuous (20.0, 20000.0), " Hz" },
    { "EQ2QID", { 252, 349, 170, 40 }, range::continuous (0.1, 5.0), nullptr },
    { "EQ2GID", { 458, 349, 170, 40 }, range::continuous (-24.0, 24.0), " dB" },
    { "EQ3FCID", { 50, 432, 170, 40 }, range::continuous (20.0, 20000.0), " Hz" },
    { "EQ3QID", { 252, 432, 170, 40 }, range::parameter(), nullptr },
    { "EQ3GID", { 458, 432, 170, 40 }, range::continuous (-24.0, 24.0), " dB" },
    { "EQHFCID", { 50, 513, 170, 40 }, range::continuous (20.0, 20000.0), " Hz" },
    { "EQHQID", { 252, 513, 170, 40 }, range::continuous (0.1, 5.0), nullptr },
    { "EQHGID", { 458, 513, 170, 40 }, range::parameter(), nullptr },
    { "EQLPFID", { 160, 598, 350, 40 }, range::parameter(), " Hz" },
} };
} // namespace

Emodule::Emodule (VorlAudioProcessor& p)
    : sliderPanel (p, { 36, 34 }, rows, 0x00000000, BinaryData::shape_png, BinaryData::shape_pngSize)
{
}

void Emodule::paint (juce::Graphics& g)
{
    // The bands do not touch: the first ends at 192 and the next starts at 198, so the panel
    // colour shows between them, and the picture goes over both.
    paintFrame (g, 0xff260505,
                { { { 0, 92, 675, 100 }, 0xff4a0473 },
                  { { 0, 198, 675, 100 }, 0xff4343c7 },
                  { { 0, 308, 675, 100 }, 0xff284a87 },
                  { { 0, 420, 675, 100 }, 0xff14144e },
                  { { 0, 532, 675, 100 }, 0xffbf96e4 } },
                background);
}
