/*
 * Builds and tears down the plug-in's fixed 675 by 675 window. The constructor works through local
 * tables that pair each control with its images, position and look, then adds the overlays last so
 * that they lie in front. Knob movements reach the processor through parameter attachments, while
 * buttons report to the editor as their listener. The background belongs to an OpenGL renderer,
 * which is why the paint method is empty. The editor also writes a few fields straight into the
 * processor, and the destructor stops the rendering before anything else goes away.
 */
#include "VorlAudioProcessorEditor.h"

#include "BinaryData.h"

namespace
{
// The image cache hands out the same shared pixels for the same embedded data, so a second window
// need not decode the picture again. Drawing into a returned image would change it for all its
// users.
juce::Image embeddedImage (const void* data, int size) { return juce::ImageCache::getFromMemory (data, size); }

void setArrowImages (juce::ImageButton& arrow, const juce::Image& normalAndOver, const juce::Image& down,
                     float overOpacity, juce::Colour normalOverlay, juce::Colour overOverlay, juce::Colour downOverlay)
{
    // The three flags keep the button's size as it is, scale the image to that size and preserve
    // its proportions. The closing 0.0 is the alpha threshold for hits: at zero the whole
    // rectangle takes clicks, including transparent pixels around the arrow.
    arrow.setImages (false, true, true, normalAndOver, 1.0f, normalOverlay, normalAndOver, overOpacity, overOverlay,
                     down, 1.0f, downOverlay, 0.0f);
}

// The leading 00 is the alpha byte, so this colour is fully transparent and the red, green and
// blue values do not show.
constexpr juce::uint32 transparentButtonColour = 0x00a45c94;
}

// Each row refers to the knob and look members instead of copying them, so the table itself can be
// temporary. The constructor uses a row's position as the index of its attachment. Bounds are x,
// y, width and height in window pixels.
std::array<VorlAudioProcessorEditor::knobRow, 11> VorlAudioProcessorEditor::knobRows()
{
    return { {
        { sauceKnob, "TheSauceID", { 257, 445, 160, 160 }, v1Look, 1 },
        { eqOverallKnob, "eqOverallID", { 53, 257, 116, 116 }, mediumLook, 8 },
        { distOverallKnob, "distOverallID", { 206, 257, 116, 116 }, mediumLook, 10 },
        { chorusOverallKnob, "chorusOverallID", { 351, 257, 116, 116 }, mediumLook, 11 },
        { verbOverallKnob, "verbOverallID", { 508, 257, 116, 116 }, mediumLook, 9 },
        { delayTimeKnob, "delayTimeID", { 40, 552, 54, 54 }, timeLook, 2 },
        { delayFeedbackKnob, "delayFeedbackID", { 88, 500, 54, 54 }, feedbackLook, 3 },
        { delayOverallKnob, "delayOverallID", { 137, 552, 54, 54 }, smallLook, 4 },
        { sizeKnob, "SizeID", { 484, 552, 54, 54 }, sizeLook, 6 },
        { highShelfKnob, "HighShelfID", { 532, 500, 54, 54 }, hsLook, 5 },
        { speedKnob, "SpeedID", { 581, 552, 54, 54 }, smallLook, 7 },
    } };
}

// The parameter tree must already hold "TheSauceID" when an editor is created, because the
// initialiser dereferences the looked-up pointer at once. The same goes for the IDs in the knob
// table, which the attachments look up.
VorlAudioProcessorEditor::VorlAudioProcessorEditor (VorlAudioProcessor& p)
    : juce::AudioProcessorEditor (p),
      vintagePanel (p),
      eqPanel (p),
      saturationPanel (p),
      chorusPanel (p),
      reverbPanel (p),
      eqGrid (p),
      distGrid (p),
      chorusGrid (p),
      verbGrid (p),
      bankPanel (p, &uiSettings),
      processor (p),
      sauceValue (*p.parameters.getRawParameterValue ("TheSauceID"))
{
    setSize (675, 675);

    // Rendered when the picture or a child changes, not continuously.
    openGLContext.setRenderer (this);
    openGLContext.setContinuousRepainting (false);
    openGLContext.setComponentPaintingEnabled (true);
    // JUCE expects the renderer and the painting mode to be set before attaching. Rendering starts
    // only once the editor is showing on screen, which is after this constructor, so the images
    // loaded further down are in place by then.
    openGLContext.attachTo (*this);

    auto rows = knobRows();
    for (size_t i = 0; i < rows.size(); ++i)
    {
        auto& row = rows[i];
        // The attachment takes the knob's range and value from the parameter and keeps both in
        // step from then on. It holds a reference to the knob, so it has to be destroyed before
        // the knob.
        knobAttachments[i] = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (
            processor.parameters, row.parameterId, row.knob);
        addAndMakeVisible (row.knob);
        // The knob does not own its look. The destructor clears the pointer again before the look
        // members are destroyed.
        row.knob.setLookAndFeel (&row.look);
        row.knob.setSliderStyle (juce::Slider::RotaryVerticalDrag);
        row.knob.setTextBoxStyle (juce::Slider::NoTextBox, false, 80, 20);
        row.knob.addListener (this);
        row.knob.setBounds (row.bounds);
    }

    const auto largeLeft = embeddedImage (BinaryData::LargeLeftArrowRed_png, BinaryData::LargeLeftArrowRed_pngSize);
    const auto largeRight = embeddedImage (BinaryData::LargeRightArrowRed_png, BinaryData::LargeRightArrowRed_pngSize);
    const auto greenLeft = embeddedImage (BinaryData::SmallLeftArrowGreen_png, BinaryData::SmallLeftArrowGreen_pngSize);
    const auto greenRight = embeddedImage (BinaryData::SmallRightArrowGreen_png, BinaryData::SmallRightArrowGreen_pngSize);
    const auto redLeft = embeddedImage (BinaryData::SmallLeftArrowRed_png, BinaryData::SmallLeftArrowRed_pngSize);
    const auto redRight = embeddedImage (BinaryData::SmallRightArrowRed_png, BinaryData::SmallRightArrowRed_pngSize);
    // Colours are alpha, red, green, blue. Alpha 0x70 is 112 of 255, a tint of about 44 percent,
    // and 0x91 is 145, about 57 percent. The two module colours differ only in alpha, so the tint
    // appears under the mouse and is absent otherwise.
    const juce::Colour presetTint (0x70902020u), noTint (0x00902020u), moduleNormal (0x0001390fu), moduleOver (0x9101390fu);

    const struct
    {
        juce::ImageButton& arrow;
        // These refer to the local images above, so the table is valid only inside the
        // constructor. The buttons keep their own image handles, which share the pixels.
        const juce::Image &image, &down;
        float overOpacity;
        juce::Colour normal, over, pressed;
        juce::Rectangle<int> bounds;
    } arrows[] = {
        { presetPrevButton, largeLeft, largeLeft, 0.8f, presetTint, presetTint, presetTint, { 139, 38, 28, 39 } },
        { presetNextButton, largeRight, largeRight, 0.8f, presetTint, presetTint, noTint, { 507, 38, 28, 39 } },
        { eqPrevButton, greenLeft, redLeft, 1.0f, moduleNormal, moduleOver, noTint, { 43, 377, 20, 28 } },
        { distPrevButton, greenLeft, redLeft, 1.0f, moduleNormal, moduleOver, noTint, { 197, 377, 20, 28 } },
        { chorusPrevButton, greenLeft, redLeft, 1.0f, moduleNormal, moduleOver, noTint, { 341, 377, 20, 28 } },
        { verbPrevButton, greenLeft, redLeft, 1.0f, moduleNormal, moduleOver, noTint, { 498, 377, 20, 28 } },
        { eqNextButton, greenRight, redRight, 1.0f, moduleNormal, moduleOver, noTint, { 157, 377, 20, 28 } },
        { distNextButton, greenRight, redRight, 1.0f, moduleNormal, moduleOver, noTint, { 311, 377, 20, 28 } },
        { chorusNextButton, greenRight, redRight, 1.0f, moduleNormal, moduleOver, noTint, { 455, 377, 20, 28 } },
        { verbNextButton, greenRight, redRight, 1.0f, moduleNormal, moduleOver, noTint, { 612, 377, 20, 28 } },
    };

    for (const auto& a : arrows)
    {
        addAndMakeVisible (a.arrow);
        a.arrow.addListener (this);
        setArrowImages (a.arrow, a.image, a.down, a.overOpacity, a.normal, a.over, a.pressed);
        a.arrow.setBounds (a.bounds);
    }

    addAndMakeVisible (presetManagerButton);
    presetManagerButton.setButtonText ("PRESET MANAGER");
    presetManagerButton.addListener (this);
    presetManagerButton.setBounds (176, 42, 323, 32);
    presetManagerButton.setColour (juce::TextButton::buttonColourId, juce::Colour (transparentButtonColour));
    presetManagerButton.setColour (juce::TextButton::textColourOnId, juce::Colours::white.darker (0.11f));
    presetManagerButton.setColour (juce::TextButton::textColourOffId, juce::Colours::white.darker (0.11f));
    presetManagerButton.setLookAndFeel (&buttonLook);

    // One x position per module, in the order EQ, distortion, chorus, reverb, and there must be
    // one for every name button. Each name fits between its two arrows: for the EQ the left arrow
    // ends at 63, the name runs from 67 to 154 and the right arrow starts at 157.
    const int nameX[] = { 67, 221, 365, 523 };
    for (size_t i = 0; i < modulePresetNameButtons.size(); ++i)
    {
        auto& name = modulePresetNameButtons[i];
        addAndMakeVisible (name);
        name.setButtonText ({});
        name.addListener (this);
        name.setBounds (nameX[i], 381, 87, 23);
        name.setColour (juce::TextButton::buttonColourId, juce::Colour (transparentButtonColour));
        name.setColour (juce::TextButton::textColourOnId, juce::Colours::green.brighter (0.4f));
        name.setColour (juce::TextButton::textColourOffId, juce::Colours::green.brighter (0.4f));
        name.setLookAndFeel (&smallBLook);
    }

    // A tick every 20 ms, 50 a second. Timer callbacks arrive on the message thread, which is busy
    // with this constructor, so none can run before the members set below are ready.
    startTimer (20);

    backgroundRed = embeddedImage (BinaryData::backgroundred_png, BinaryData::backgroundred_pngSize);
    backgroundOff = embeddedImage (BinaryData::backgroundoff_png, BinaryData::backgroundoff_pngSize);
    // The order fixes the indices, which the areas and animationParts share: 0 to 5 liquid, 6 the
    // white bar, 7 to 12 bottles, 13 to 18 waves, 19 the words.
    animationImages = {
        embeddedImage (BinaryData::liquid1_png, BinaryData::liquid1_pngSize),
        embeddedImage (BinaryData::liquid2_png, BinaryData::liquid2_pngSize),
        embeddedImage (BinaryData::liquid3_png, BinaryData::liquid3_pngSize),
        embeddedImage (BinaryData::liquid4_png, BinaryData::liquid4_pngSize),
        embeddedImage (BinaryData::liquid5_png, BinaryData::liquid5_pngSize),
        embeddedImage (BinaryData::liquid6_png, BinaryData::liquid6_pngSize),
        embeddedImage (BinaryData::whitebar_png, BinaryData::whitebar_pngSize),
        embeddedImage (BinaryData::bottle1_png, BinaryData::bottle1_pngSize),
        embeddedImage (BinaryData::bottle2_png, BinaryData::bottle2_pngSize),
        embeddedImage (BinaryData::bottle3_png, BinaryData::bottle3_pngSize),
        embeddedImage (BinaryData::bottle4_png, BinaryData::bottle4_pngSize),
        embeddedImage (BinaryData::bottle5_png, BinaryData::bottle5_pngSize),
        embeddedImage (BinaryData::bottle6_png, BinaryData::bottle6_pngSize),
        embeddedImage (BinaryData::wave1_png, BinaryData::wave1_pngSize),
        embeddedImage (BinaryData::wave2_png, BinaryData::wave2_pngSize),
        embeddedImage (BinaryData::wave3_png, BinaryData::wave3_pngSize),
        embeddedImage (BinaryData::wave4_png, BinaryData::wave4_pngSize),
        embeddedImage (BinaryData::wave5_png, BinaryData::wave5_pngSize),
        embeddedImage (BinaryData::wave6_png, BinaryData::wave6_pngSize),
        embeddedImage (BinaryData::words_png, BinaryData::words_pngSize),
    };

    // The pictures are the same for every window: their visible areas are found once.
    static const auto areas = [this] {
        // The size must match animationImages, since the loop after this lambda reads one area for
        // every image.
        std::array<juce::Rectangle<int>, 20> found;
        for (size_t i = 0; i < found.size(); ++i)
            found[i] = visibleArea (animationImages[i]);
        return found;
    }();
    // Each part keeps only the visible rectangle and remembers where it lay. A visible area of 50
    // by 60 at (100, 200) becomes a 50 by 60 image with the offset (100, 200), so drawing it there
    // gives the same picture with fewer pixels. The clipped image shares the original's pixels.
    for (size_t i = 0; i < animationImages.size(); ++i)
        animationParts[i] = { animationImages[i].getClippedImage (areas[i]), areas[i].getPosition() };

    liquidCounter = bottleCounter = streamCounter = 0;
    liquidFrame = bottleFrame = streamFrame = 0;

    // The panel openers are invisible until the mouse is over them.
    const struct
    {
        // Rows follow the order of panelButtons, left to right across the window.
        const char* image;
        int size, x;
    } openers[] = {
        { BinaryData::shapeButton_png, BinaryData::shapeButton_pngSize, 82 },
        { BinaryData::heatbutton_png, BinaryData::heatbutton_pngSize, 235 },
        { BinaryData::spicebutton_png, BinaryData::spicebutton_pngSize, 381 },
        { BinaryData::depthbutton_png, BinaryData::depthbutton_pngSize, 537 },
    };

    for (size_t i = 0; i < panelButtons.size(); ++i)
    {
        auto& opener = panelButtons[i];
        opener = std::make_unique<juce::ImageButton> ("new button");
        addAndMakeVisible (*opener);
        opener->addListener (this);
        const auto image = embeddedImage (openers[i].image, openers[i].size);
        // Opacity 0.0 hides the image at rest, yet the zero hit threshold lets the button still
        // notice the mouse. The opaque white overlay makes a pressed opener a solid white
        // silhouette in JUCE's stock drawing.
        opener->setImages (false, true, true, image, 0.0f, juce::Colour (0x0060b74du), image, 1.0f,
                           juce::Colour (0x1760b74du), image, 1.0f, juce::Colours::white, 0.0f);
        opener->setBounds (openers[i].x, 405, 57, 22);
    }

    // The table holds pointers to the owning members because the buttons do not exist until the
    // loop creates them.
    const std::pair<std::unique_ptr<juce::ImageButton>*, juce::Rectangle<int>> toggles[] = {
        { &speedSyncButton, { 503, 624, 18, 18 } },
        { &delaySyncButton, { 59, 624, 18, 18 } },
        { &vintageButton, { 328, 629, 18, 18 } },
    };

    for (const auto& [toggle, bounds] : toggles)
    {
        *toggle = std::make_unique<juce::ImageButton> ("new button");
        addAndMakeVisible (**toggle);
        (*toggle)->addListener (this);
        (*toggle)->setBounds (bounds);
    }
    // The loop gives the toggles no images, so this comes after all three have been created.
    imageToggles();

    // The overlays, hidden; each lies above the ones before it.
    for (juce::Component* overlay : std::initializer_list<juce::Component*> { &bankPanel, &eqGrid, &distGrid, &chorusGrid,
                                                                              &verbGrid, &saturationPanel, &chorusPanel,
                                                                              &reverbPanel, &eqPanel })
    {
        // Added without being made visible, and in front of the children added so far. The bounds
        // span the window, so a shown overlay lies over all the controls.
        addChildComponent (overlay);
        overlay->setBounds (0, 0, 675, 675);
    }
    // Added last, so it is in front of the full-size overlays too, though it covers only a 365 by
    // 200 area.
    addChildComponent (vintagePanel);
    vintagePanel.setBounds (156, 340, 365, 200);

    // Loading comes first because the next two lines copy the stored choices into the processor,
    // so opening a window replaces the values the processor held.
    uiSettings.load();
    processor.visualiserOn = uiSettings.visualiserSetting;
    processor.bankTab = uiSettings.bankTabSetting;

    readoutIndex = 0;
    showReadout = false;
    refreshLabels = false;
    // Raised on every opening, even if no preset was loaded, as the module name buttons of a new
    // window still have empty text.
    processor.presetChanged = true;
}

VorlAudioProcessorEditor::~VorlAudioProcessorEditor()
{
    // Detaching ends the rendering while the editor is still whole. Later on, a render callback
    // could read images and controls that are already gone.
    openGLContext.detach();

    // Deleting a button also removes it from the editor's child list, so the loop below does not
    // meet these.
    for (auto& opener : panelButtons)
        opener.reset();
    speedSyncButton.reset();
    delaySyncButton.reset();
    vintageButton.reset();

    // The remaining children and their looks are members, destroyed after this body. Clearing the
    // looks first means no component still points at one when it goes, whatever the member order.
    // Only direct children are reached.
    for (auto* child : getChildren())
        child->setLookAndFeel (nullptr);
}

// Components are painted over the renderer's picture, so filling the background here would hide
// it.
void VorlAudioProcessorEditor::paint (juce::Graphics&) {}
// Positions are set once in the constructor for the fixed size, so a different size would move
// nothing.
void VorlAudioProcessorEditor::resized() {}
// The listener interface demands this method, but the attachments already carry the knob values to
// the parameters.
void VorlAudioProcessorEditor::sliderValueChanged (juce::Slider*) {}
void VorlAudioProcessorEditor::comboBoxChanged (juce::ComboBox*) {}
