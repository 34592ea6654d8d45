/*
 * Links the bank pages, tabs, drop cards and dialogs, and paints the digits and pictures that lie
 * under see-through buttons. A tab or switch click changes the processor's value, then the
 * settings file, and the repaint shows the processor's value. A slot drag takes three steps:
 * dragOperationStarted() clears the cards' slots, the card under the release records the dragged
 * slot, and dragOperationEnded() compares the two to pick a dialog. Children added later lie on
 * top, so the order in the constructor matters.
 */
#include "bankViewer.h"

#include "BinaryData.h"
#include "presetScreen.h"

namespace
{
constexpr juce::uint32 red = 0xffae1d21;
constexpr juce::uint32 green = 0xff60b74d;

// The painted digit and its clear tab button share this box and so stay aligned: tab 1 starts at x
// 87, tab 2 at 117 and tab 3 at 147.
juce::Rectangle<int> digitBox (int n) { return { 87 + 30 * (n - 1), 100, 30, 30 }; }

juce::Image picture (const void* data, int size) { return juce::ImageCache::getFromMemory (data, size); }
}

bankViewer::bankViewer (VorlAudioProcessor& p, settingsFile* uiSettings)
    : page1 (p), page2 (p), page3 (p), saveDialog (p), restoreDialog (p), processor (p), settings (uiSettings)
{
    for (bankPage* page : std::initializer_list<bankPage*> { &page1, &page2, &page3 })
    {
        addAndMakeVisible (page);
        page->setBounds (0, 0, presetScreen::size, presetScreen::size);
        page->setVisible (false);
        // A page covers the whole viewer and takes its mouse events; listening to it and its
        // nested children lets a double-click there reach mouseDoubleClick().
        page->addMouseListener (this, true);
    }
    // With the pages hidden above, a tab outside 1 to 3 would leave the viewer without a page, as
    // showPage() ignores it.
    showPage (processor.bankTab);

    int n = 1;
    for (auto* tab : { &tabButton1, &tabButton2, &tabButton3 })
    {
        *tab = std::make_unique<juce::TextButton> ("new button");
        auto& button = **tab;
        addAndMakeVisible (button);
        button.setButtonText ({});
        button.addListener (this);
        button.setColour (juce::TextButton::buttonColourId, juce::Colour (0x00ffffff));
        button.setLookAndFeel (&clearLookAndFeel);
        button.setBounds (digitBox (n++));
    }

    addAndMakeVisible (graphicsButton);
    graphicsButton.addListener (this);
    graphicsButton.setColour (juce::TextButton::buttonColourId, juce::Colour (0x00000000));
    graphicsButton.setLookAndFeel (&clearLookAndFeel);
    graphicsButton.setBounds (503, 21, 164, 29);

    graphicsOnImage = picture (BinaryData::gon_png, BinaryData::gon_pngSize);
    graphicsOffImage = picture (BinaryData::goff_png, BinaryData::goff_pngSize);

    presetScreen::setUpCloseButton (*this, closeButton, *this, juce::Colour (0xffd92d27));

    // The band goes in before the two cards, or it would cover them.
    addChildComponent (dropBand);
    dropBand.setBounds (0, 0, presetScreen::size, 128);

    saveTarget.setBounds (77, 27, 208, 75);
    addChildComponent (saveTarget);
    addChildComponent (restoreTarget);
    restoreTarget.setBounds (401, 27, 208, 75);

    background = picture (BinaryData::backgroundred_png, BinaryData::backgroundred_pngSize);

    // Added after the rest, so an open dialog covers the pages, tabs and cards.
    for (juce::Component* dialog : std::initializer_list<juce::Component*> { &saveDialog, &restoreDialog })
    {
        addChildComponent (dialog);
        dialog->setBounds (0, 0, presetScreen::size, presetScreen::size);
    }

    dragIcon = picture (BinaryData::twoclicks_png, BinaryData::twoclicks_pngSize);
}

bankViewer::~bankViewer()
{
    // clearLookAndFeel is the last member and so is destroyed first, while graphicsButton still
    // exists; the children must let go of it before that.
    for (auto* child : getChildren())
        child->setLookAndFeel (nullptr);

    tabButton1 = nullptr;
    tabButton2 = nullptr;
    tabButton3 = nullptr;
}

void bankViewer::showPage (int n)
{
    if (n < 1 || n > 3)
        return;

    page1.setVisible (n == 1);
    page2.setVisible (n == 2);
    page3.setVisible (n == 3);
}

void bankViewer::updateDropTargets()
{
    if (isDragAndDropActive())
    {
        saveTarget.setVisible (true);
        dropBand.setVisible (true);
        restoreTarget.setVisible (true);
    }
    else
    {
        saveTarget.setVisible (false);
        dropBand.setVisible (false);
        restoreTarget.setVisible (false);
        // A drop leaves its card's hover flag set; without this reset the card would already be
        // dark red when the next drag starts.
        restoreTarget.isHovered = false;
        saveTarget.isHovered = false;
    }
}

void bankViewer::mouseDoubleClick (const juce::MouseEvent&) { setVisible (false); }

void bankViewer::paint (juce::Graphics& g)
{
    presetScreen::drawBackground (g, background);

    presetScreen::drawText (g, "Banks:", juce::Colour (red), 25.0f, { 17, 100, 75, 30 });
    for (int n = 1; n <= 3; ++n)
        presetScreen::drawText (g, juce::String (n), juce::Colour (processor.bankTab == n ? green : red), 25.0f,
                                digitBox (n));

    g.setColour (juce::Colours::black);
    const auto& graphics = processor.visualiserOn ? graphicsOnImage : graphicsOffImage;
    g.drawImage (graphics, 503, 23, 164, 29, 0, 0, graphics.getWidth(), graphics.getHeight());

    presetScreen::drawText (g, "Drag & Drop", juce::Colour (red), 24.0f, { 530, 100, 127, 30 });

    g.setColour (juce::Colours::black);
    g.drawImageWithin (dragIcon, 500, 96, 30, 30, juce::RectanglePlacement::centred, false);
}

void bankViewer::resized() {}

void bankViewer::buttonClicked (juce::Button* button)
{
    const juce::Button* tabs[] = { tabButton1.get(), tabButton2.get(), tabButton3.get() };
    for (int n = 1; n <= 3; ++n)
    {
        if (button == tabs[n - 1])
        {
            processor.bankTab = n;
            showPage (n);
            settings->setBankTab (n);
        }
    }

    if (button == &graphicsButton)
    {
        const bool on = ! processor.visualiserOn;
        processor.visualiserOn = on;
        settings->setVisualiserOn (on);
    }
    else if (button == &closeButton)
    {
        setVisible (false);
    }

    repaint();
}

void bankViewer::dragOperationStarted (const juce::DragAndDropTarget::SourceDetails&)
{
    // Forgets the previous drop; otherwise dragging the same slot again and releasing it elsewhere
    // would open its dialog.
    saveTarget.droppedSlot = 0;
    restoreTarget.droppedSlot = 0;
}

// A drag whose source is gone or no slot button opens nothing.
void bankViewer::dragOperationEnded (const juce::DragAndDropTarget::SourceDetails& details)
{
    auto* source = dynamic_cast<DraggableButton*> (details.sourceComponent.get());
    if (source == nullptr)
        return;

    const int k = source->slotIndex;
    // Slots start at 1, so a card still at 0 matches none. Slot 7 dropped on SAVE leaves 7 there
    // and 0 on RESTORE, so the save dialog opens; a release elsewhere opens neither.
    if (k == saveTarget.droppedSlot)
    {
        saveDialog.slot = k;
        saveDialog.nameEditor->setText ("PRESET", true);
        saveDialog.setVisible (true);
    }
    else if (k == restoreTarget.droppedSlot)
    {
        restoreDialog.slot = k;
        restoreDialog.setVisible (true);
    }
}
