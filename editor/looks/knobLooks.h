#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The main window's knobs: an embedded picture turned about its centre by
// n * 5.06 - 2.53 radians, n being the value's place in the parameter's range.
class imageKnobLook : public juce::LookAndFeel_V4
{
public:
    imageKnobLook (const void* picture, int pictureSize, float pivot, double minimum, double maximum);

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float position,
                           float startAngle, float endAngle, juce::Slider&) override;

    // The picture's turn in radians for a value, clockwise on screen.
    float angleFor (double value) const;

    const juce::Image knobImage;

private:
    const float pivot;
    const double minimum, range;
};

// "Rev Ozidu" (0..100).
class myLookAndFeelV1 : public imageKnobLook
{
public:
    myLookAndFeelV1();
};

// The four effect Overall knobs (0..100).
class myLookAndFeelMedium : public imageKnobLook
{
public:
    myLookAndFeelMedium();
};

// The delay amount and the shelf mix (0..100).
class myLookAndFeelSmall : public imageKnobLook
{
public:
    myLookAndFeelSmall();
};

// The delay time (0..1000 ms).
class myLookAndFeelTime : public imageKnobLook
{
public:
    myLookAndFeelTime();
};

// The delay feedback (-100..100).
class myLookAndFeelFeedback : public imageKnobLook
{
public:
    myLookAndFeelFeedback();
};

// The shelf LFO rate (0..20).
class myLookAndFeelSize : public imageKnobLook
{
public:
    myLookAndFeelSize();
};

// The high shelf frequency (20..20000 Hz).
class myLookAndFeelHS : public imageKnobLook
{
public:
    myLookAndFeelHS();
};
