/*
 * Draws a rotary slider by turning one embedded picture according to the slider's value. The
 * constructors at the end differ just in the picture, its pivot and the value range, which must
 * match the slider's own range for the pointer to reach both ends.
 */
#include "knobLooks.h"

#include "BinaryData.h"

imageKnobLook::imageKnobLook (const void* picture, int pictureSize, float pivotXY, double minimumValue, double maximumValue)
    : knobImage (juce::ImageCache::getFromMemory (picture, pictureSize)),
      pivot (pivotXY),
      minimum (minimumValue),
      range (maximumValue - minimumValue)
{
}

float imageKnobLook::angleFor (double value) const
{
    // Halfway through the range gives 0, the picture as drawn; the ends give -2.53 and 2.53. On
    // the -100..100 look, 0 is (0 + 100) / 200 = 0.5, so it stands upright.
    return (float) ((value - minimum) / range * 5.06 - 2.53);
}

void imageKnobLook::drawRotarySlider (juce::Graphics& g, int, int, int, int, float, float, float, juce::Slider& slider)
{
    // The value is read from the slider, so the slider's skew and rotary angles have no effect
    // here.
    g.drawImageTransformed (knobImage, juce::AffineTransform::rotation (angleFor (slider.getValue()), pivot, pivot));
}

myLookAndFeelV1::myLookAndFeelV1()
    : imageKnobLook (BinaryData::LargeKnob_png, BinaryData::LargeKnob_pngSize, 80.0f, 0.0, 100.0) {}

myLookAndFeelMedium::myLookAndFeelMedium()
    : imageKnobLook (BinaryData::MediumKnob_png, BinaryData::MediumKnob_pngSize, 58.0f, 0.0, 100.0) {}

myLookAndFeelSmall::myLookAndFeelSmall()
    : imageKnobLook (BinaryData::SmallKnob_png, BinaryData::SmallKnob_pngSize, 27.0f, 0.0, 100.0) {}

myLookAndFeelTime::myLookAndFeelTime()
    : imageKnobLook (BinaryData::SmallKnob_png, BinaryData::SmallKnob_pngSize, 27.0f, 0.0, 1000.0) {}

myLookAndFeelFeedback::myLookAndFeelFeedback()
    : imageKnobLook (BinaryData::SmallKnob_png, BinaryData::SmallKnob_pngSize, 27.0f, -100.0, 100.0) {}

myLookAndFeelSize::myLookAndFeelSize()
    : imageKnobLook (BinaryData::SmallKnob_png, BinaryData::SmallKnob_pngSize, 27.0f, 0.0, 20.0) {}

myLookAndFeelHS::myLookAndFeelHS()
    : imageKnobLook (BinaryData::SmallKnob_png, BinaryData::SmallKnob_pngSize, 27.0f, 20.0, 20000.0) {}
