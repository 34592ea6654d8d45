/*
 * Lays out the chorus panel and keeps its three tempo toggles and division read-outs in step with
 * the processor. The sliders reach their parameters through attachments, but the toggles read and
 * write the processor's atomic flags directly. A click flips the flag, then shows or hides the
 * read-out and redraws the toggle. The texts are pulled from the processor by showDivision, on a
 * rate slider's move and on the editor's calls.
 */
#include "Cmodule.h"

#include "BinaryData.h"

namespace
{
using range = effectPanel::sliderRange;

// The order matters: the rows from firstRateSlider on must stay the rates of LFO 1, 2 and 3,
// because sliderValueChanged finds them by position.
const std::array<effectPanel::sliderRow, 11> rows { {
    { "CDelayID", { 48, 186, 170, 40 }, range::parameter(), " ms" },
    { "CDepthID", { 260, 186, 170, 40 }, range::parameter(), " %" },
    { "CSTEREOID", { 468, 186, 170, 40 }, range::parameter(), nullptr },
    { "CLFO1ID", { 48, 290, 170, 40 }, range::parameter(), " Hz" },
    { "CLFO2ID", { 259, 290, 170, 40 }, range::parameter(), " Hz" },
    { "CLFO3ID", { 468, 290, 170, 40 }, range::parameter(), " Hz" },
    { "CW1ID", { 48, 392, 170, 40 }, range::parameter(), nullptr },
    { "CW2ID", { 259, 392, 170, 40 }, range::wholeSteps (0.0, 2.0), nullptr },
    { "CW3ID", { 468, 392, 170, 40 }, range::wholeSteps (0.0, 2.0), nullptr },
    { "CTYPEID", { 48, 513, 170, 40 }, range::wholeSteps (0.0, 2.0), nullptr },
    { "CFCID", { 259, 514, 378, 40 }, range::continuous (20.0, 20000.0), " Hz" },
} };

const std::array<juce::Point<int>, Cmodule::numLfos> togglePositions { { { 125, 335 }, { 336, 335 }, { 546, 335 } } };
const std::array<juce::Point<int>, Cmodule::numLfos> viewerPositions { { { 48, 307 }, { 259, 309 }, { 468, 312 } } };
} // namespace

Cmodule::Cmodule (VorlAudioProcessor& p)
    : sliderPanel (p, { 35, 34 }, rows, 0x00263238, BinaryData::spice_png, BinaryData::spice_pngSize)
{

    for (size_t n = 0; n < numLfos; ++n)
    {
        auto& toggle = lfoSyncButtons[n];
        addAndMakeVisible (toggle);
        toggle.addListener (this);
        setSyncImage (n, syncFlag (n));
        toggle.setBounds (juce::Rectangle<int> (18, 18).withPosition (togglePositions[n]));
    }

    for (size_t n = 0; n < numLfos; ++n)
    {
        auto& viewer = lfoDivisionViewers[n];
        addAndMakeVisible (viewer);
        viewer.setName ("new component");
        viewer.setBounds (juce::Rectangle<int> (170, 28).withPosition (viewerPositions[n]));
    }

    // addAndMakeVisible has shown every read-out, so those of unlocked LFOs are hidden again here.
    for (size_t n = 0; n < numLfos; ++n)
    {
        lfoDivisionViewers[n].setVisible (syncFlag (n));
        showDivision (n);
    }
}

std::atomic<bool>& Cmodule::syncFlag (size_t lfo)
{
    std::atomic<bool>* syncFlags[] = { &processor.lfo1BpmSync, &processor.lfo2BpmSync, &processor.lfo3BpmSync };
    // A reference to the processor's own flag, so a store through it takes effect there; lfo must
    // be below numLfos.
    return *syncFlags[lfo];
}

void Cmodule::showDivision (size_t lfo)
{
    const divisionText* names[] = { &processor.lfo1DivisionName, &processor.lfo2DivisionName,
                                    &processor.lfo3DivisionName };
    auto& viewer = lfoDivisionViewers[lfo];
    // Read once, so the text compared is also the text stored, even if the processor changes the
    // name in between.
    auto name = names[lfo]->get();

    if (name != viewer.text)
    {
        viewer.text = std::move (name);
        viewer.repaint();
    }
}

void Cmodule::setSyncImage (size_t lfo, bool locked)
{
    const auto note = juce::ImageCache::getFromMemory (BinaryData::music_png, BinaryData::music_pngSize);
    // An opaque white overlay paints the note solid white when locked; the transparent one leaves
    // the picture at 0.3 opacity. The empty hover and pressed images fall back to the note, and
    // the final 0 makes the whole rectangle clickable.
    lfoSyncButtons[lfo].setImages (false, true, true,
                                   note, 0.3f, juce::Colour (locked ? 0xffffffff : 0x00ffffff),
                                   {}, 0.3f, juce::Colour (0x51ffffff),
                                   {}, 1.0f, juce::Colour (0xffffffff), 0.0f);
}

void Cmodule::paint (juce::Graphics& g)
{
    paintFrame (g, 0xff260a40, {}, background);
}

void Cmodule::buttonClicked (juce::Button* button)
{
    for (size_t n = 0; n < numLfos; ++n)
    {
        if (button == &lfoSyncButtons[n])
        {
            auto& flag = syncFlag (n);
            const bool locked = ! flag.load();
            flag.store (locked);
            lfoDivisionViewers[n].setVisible (locked);
            setSyncImage (n, locked);
            return;
        }
    }

    // The close button is handled by the base class.
    effectPanel::buttonClicked (button);
}

void Cmodule::sliderValueChanged (juce::Slider* slider)
{
    // A hidden read-out is updated too, so that its text is current when its toggle shows it.
    for (size_t n = 0; n < numLfos; ++n)
        if (slider == &sliders[firstRateSlider + n])
            showDivision (n);
}

void Cmodule::updateBpmViewers()
{
    for (size_t n = 0; n < numLfos; ++n)
        showDivision (n);
}

void Cmodule::updateToggleImages()
{
    // Besides a click, this is the one place that brings the toggles up to date, so a flag changed
    // elsewhere shows after this call.
    for (size_t n = 0; n < numLfos; ++n)
        setSyncImage (n, syncFlag (n));

    for (size_t n = 0; n < numLfos; ++n)
        lfoDivisionViewers[n].setVisible (syncFlag (n));

    updateBpmViewers();
}
