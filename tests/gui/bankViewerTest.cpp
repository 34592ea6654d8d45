/*
 * Drives the bank viewer without a window: clicks are direct calls to buttonClicked, and what it
 * paints is read from a snapshot. Each choice is checked in several places, namely the visible
 * page or picture, the processor's value and the settings file on disk. The last test looks at the
 * order of the child components and at the drop targets when nothing is dragged.
 */
#include <gtest/gtest.h>

#include "../processorState.h"
#include "TempHome.h"
#include "bankViewer.h"

using namespace processorState;

namespace
{
const juce::Colour red (0xffae1d21);
const juce::Colour green (0xff60b74d);

// How many pixels of an area are within a small distance of a colour.
int pixelsNear (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour)
{
    // Sums the differences of the three channels. Red and green above are 78 + 154 + 44 = 276
    // apart, so no pixel can count for both; blended edge pixels count for neither, which is why
    // callers ask for more than 20 and not for an exact number.
    int count = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto p = image.getPixelAt (x, y);
            if (std::abs (p.getRed() - colour.getRed()) + std::abs (p.getGreen() - colour.getGreen())
                    + std::abs (p.getBlue() - colour.getBlue()) < 12)
                ++count;
        }
    return count;
}

// The square of a tab's digit, counted from 1: digit 2 starts at x = 117.
juce::Rectangle<int> digit (int n) { return { 87 + 30 * (n - 1), 100, 30, 30 }; }

class BankViewer : public testing::Test
{
protected:
    // The snapshot covers the viewer's own bounds, so picture and component coordinates agree.
    juce::Image draw (bankViewer& viewer) { return viewer.createComponentSnapshot (viewer.getLocalBounds(), false); }

    // Parses the file anew on each call, so it shows what was really written; null if there is no
    // readable XML.
    std::unique_ptr<juce::XmlElement> settingsOnDisk() { return juce::parseXML (settings.settingsLocation); }

    // Compares all three pages, so a second visible page fails too, and page 0 means that none is
    // visible.
    bool shows (const bankViewer& viewer, int page)
    {
        return viewer.page1.isVisible() == (page == 1) && viewer.page2.isVisible() == (page == 2)
               && viewer.page3.isVisible() == (page == 3);
    }

    // Comes before the processor and the settings, so that both are created after it and destroyed
    // before it.
    TempHome home;
    VorlAudioProcessor processor;
    settingsFile settings { "Vorl/Settings.xml" };
};
}

// The page of the last tab shows; a tab click shows its page, tells the
// processor and the settings file, and turns only its digit green.
TEST_F (BankViewer, tabsChooseThePageAndAreRemembered)
{
    // Set before the viewer is built, because the constructor is what picks the page here.
    processor.bankTab = 2;
    bankViewer viewer (processor, &settings);
    viewer.setBounds (0, 0, 675, 675);
    EXPECT_TRUE (shows (viewer, 2));
    auto picture = draw (viewer);
    EXPECT_GT (pixelsNear (picture, digit (2), green), 20);
    EXPECT_EQ (pixelsNear (picture, digit (1), green) + pixelsNear (picture, digit (3), green), 0);
    EXPECT_GT (pixelsNear (picture, digit (3), red), 20);

    viewer.buttonClicked (viewer.tabButton3.get());
    EXPECT_EQ (processor.bankTab.load(), 3);
    EXPECT_TRUE (shows (viewer, 3));
    ASSERT_NE (settingsOnDisk(), nullptr);
    EXPECT_EQ (settingsOnDisk()->getIntAttribute ("XXXXX"), 3);
    picture = draw (viewer);
    EXPECT_GT (pixelsNear (picture, digit (3), green), 20);
    EXPECT_EQ (pixelsNear (picture, digit (1), green) + pixelsNear (picture, digit (2), green), 0);

    // A tab out of range shows no page; a click brings it back.
    processor.bankTab = 0;
    // A second viewer, as the tab is read at construction.
    bankViewer unset (processor, &settings);
    EXPECT_TRUE (shows (unset, 0));
    unset.buttonClicked (unset.tabButton1.get());
    EXPECT_TRUE (shows (unset, 1));
    EXPECT_EQ (settingsOnDisk()->getIntAttribute ("XXXXX"), 1);
}

TEST_F (BankViewer, theGraphicsSwitchFlipsThePictureAndIsRemembered)
{
    processor.visualiserOn = true;
    bankViewer viewer (processor, &settings);
    viewer.setBounds (0, 0, 675, 675);

    // Draws the viewer again on each call, then cuts out the switch, so pixel 0, 0 of the result
    // is 503, 23 of the viewer.
    const auto drawnSwitch = [&] { return draw (viewer).getClippedImage ({ 503, 23, 164, 29 }); };
    // Skips pixels that are not fully opaque, since those mix with whatever is painted behind the
    // switch.
    const auto samePicture = [] (const juce::Image& drawn, const juce::Image& expected) {
        for (int y = 0; y < expected.getHeight(); ++y)
            for (int x = 0; x < expected.getWidth(); ++x)
                if (expected.getPixelAt (x, y).getAlpha() == 255 && drawn.getPixelAt (x, y) != expected.getPixelAt (x, y))
                    return false;
        return true;
    };
    // If the two pictures agreed in their opaque pixels, the comparisons below could not tell on
    // from off.
    ASSERT_FALSE (samePicture (viewer.graphicsOnImage, viewer.graphicsOffImage));
    EXPECT_TRUE (samePicture (drawnSwitch(), viewer.graphicsOnImage));

    // Starting from on, the first click must give off and the second on again, so both directions
    // are covered.
    for (bool expected : { false, true })
    {
        viewer.buttonClicked (&viewer.graphicsButton);
        EXPECT_EQ (processor.visualiserOn.load(), expected);
        ASSERT_NE (settingsOnDisk(), nullptr);
        EXPECT_EQ (settingsOnDisk()->getBoolAttribute ("XXXX"), expected);
        EXPECT_TRUE (samePicture (drawnSwitch(), expected ? viewer.graphicsOnImage : viewer.graphicsOffImage));
    }
}

// The children from bottom to top, so that the band and the cards cover the
// header and a dialog covers everything; without a drag they are hidden.
TEST_F (BankViewer, layersAndTheDropBandWithoutADrag)
{
    bankViewer viewer (processor, &settings);
    const juce::Component* expected[] = { &viewer.page1, &viewer.page2, &viewer.page3, viewer.tabButton1.get(),
                                          viewer.tabButton2.get(), viewer.tabButton3.get(), &viewer.graphicsButton,
                                          &viewer.closeButton, &viewer.dropBand, &viewer.saveTarget,
                                          &viewer.restoreTarget, &viewer.saveDialog, &viewer.restoreDialog };
    // Stops on a wrong count, as the loop below would otherwise read past the end of expected.
    ASSERT_EQ (viewer.getNumChildComponents(), (int) std::size (expected));
    for (int i = 0; i < viewer.getNumChildComponents(); ++i)
        EXPECT_EQ (viewer.getChildComponent (i), expected[i]) << i;

    EXPECT_EQ (viewer.dropBand.getBounds(), juce::Rectangle<int> (0, 0, 675, 128));
    EXPECT_EQ (viewer.saveTarget.getBounds(), juce::Rectangle<int> (77, 27, 208, 75));
    EXPECT_EQ (viewer.restoreTarget.getBounds(), juce::Rectangle<int> (401, 27, 208, 75));
    EXPECT_EQ (viewer.saveDialog.getBounds(), juce::Rectangle<int> (0, 0, 675, 675));

    // Shown and hovered by hand first, so that the checks prove updateDropTargets clears both and
    // not merely that they were unset from the start.
    viewer.saveTarget.setVisible (true);
    viewer.saveTarget.isHovered = true;
    viewer.updateDropTargets();
    EXPECT_FALSE (viewer.saveTarget.isVisible() || viewer.dropBand.isVisible() || viewer.restoreTarget.isVisible());
    EXPECT_FALSE (viewer.saveTarget.isHovered);
}
