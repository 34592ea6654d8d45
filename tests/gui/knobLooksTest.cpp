/*
 * These tests check that each knob look draws its picture rotated to match the slider's value. The
 * expected image is made by turning the look's own picture about its centre, and the knob's
 * snapshot must equal it in every pixel. A final test checks that two looks with the same picture
 * share its memory.
 */
#include <gtest/gtest.h>

#include "knobLooks.h"

#include <functional>

namespace
{
// What the look should draw: its picture turned about its centre.
juce::Image turnedPicture (const juce::Image& picture, float angle)
{
    juce::Image image (juce::Image::ARGB, picture.getWidth(), picture.getHeight(), true);
    juce::Graphics g (image);
    // Half the width serves as the centre on both axes, which is right only for square pictures.
    // The test asserts that before calling this.
    const auto pivot = (float) picture.getWidth() / 2.0f;
    g.drawImageTransformed (picture, juce::AffineTransform::rotation (angle, pivot, pivot));
    return image;
}

// Both images must have the same size, since the loops run over the bounds of the first.
int differingPixels (const juce::Image& a, const juce::Image& b)
{
    int count = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            count += a.getPixelAt (x, y) != b.getPixelAt (x, y);
    return count;
}

template <typename look>
std::function<std::unique_ptr<imageKnobLook>()> make()
{
    return [] { return std::make_unique<look>(); };
}
}

TEST (KnobLooks, thePictureTurnsFromMinusToPlus253RadiansOverTheParametersRange)
{
    const struct
    {
        const char* name;
        std::function<std::unique_ptr<imageKnobLook>()> look;
        int side;
        double minimum, maximum;
    } cases[] = {
        { "V1", make<myLookAndFeelV1>(), 160, 0.0, 100.0 },
        { "Medium", make<myLookAndFeelMedium>(), 116, 0.0, 100.0 },
        { "Small", make<myLookAndFeelSmall>(), 54, 0.0, 100.0 },
        { "Time", make<myLookAndFeelTime>(), 54, 0.0, 1000.0 },
        { "Feedback", make<myLookAndFeelFeedback>(), 54, -100.0, 100.0 },
        { "Size", make<myLookAndFeelSize>(), 54, 0.0, 20.0 },
        { "HS", make<myLookAndFeelHS>(), 54, 20.0, 20000.0 },
    };

    for (const auto& c : cases)
    {
        const auto look = c.look();
        // A picture of another size would make the pixel comparison meaningless, so the test stops
        // here instead of going on.
        ASSERT_EQ (look->knobImage.getWidth(), c.side) << c.name;
        ASSERT_EQ (look->knobImage.getHeight(), c.side) << c.name;

        juce::Slider knob (juce::Slider::RotaryVerticalDrag, juce::Slider::NoTextBox);
        knob.setLookAndFeel (look.get());
        knob.setRange (c.minimum, c.maximum);
        knob.setSize (c.side, c.side);

        // The angle grows linearly over a full turn of 5.06. A quarter of the way is -2.53 + 5.06
        // * 0.25 = -1.265, also for the HS range, where that value is 5015.
        const std::pair<double, float> turns[] = {
            { c.minimum, -2.53f }, { (c.minimum + c.maximum) / 2.0, 0.0f }, { c.maximum, 2.53f },
            { c.minimum + (c.maximum - c.minimum) * 0.25, -1.265f },
        };

        for (const auto& [value, angle] : turns)
        {
            knob.setValue (value, juce::dontSendNotification);
            const auto drawn = knob.createComponentSnapshot (knob.getLocalBounds(), false);
            EXPECT_EQ (differingPixels (drawn, turnedPicture (look->knobImage, angle)), 0)
                << c.name << " at " << value;
        }

        // Detaches the look while both objects still exist.
        knob.setLookAndFeel (nullptr);
    }
}

TEST (KnobLooks, looksOfOnePictureShareOneDecodedImage)
{
    myLookAndFeelSmall small;
    myLookAndFeelHS highShelf;
    // Compares the pixel storage itself, so two separately decoded copies of one picture would
    // fail.
    EXPECT_EQ (small.knobImage.getPixelData(), highShelf.knobImage.getPixelData());
}
