#pragma once

#include "VorlAudioProcessor.h"
#include "panelSliderLooks.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <initializer_list>
#include <memory>

// What the four effect panels share: a 675 x 675 overlay of parameter
// sliders that hides itself with its close button.
class effectPanel : public juce::Component, public juce::Button::Listener, public juce::Slider::Listener
{
public:
    using Attachment = juce::AudioProcessorValueTreeState::SliderAttachment;

    void resized() override {}
    // The close button hides the panel; other buttons are the panel's own.
    void buttonClicked (juce::Button*) override;
    void sliderValueChanged (juce::Slider*) override {}

    // How far a slider travels: the range, step and mapping its attachment
    // takes from the parameter, or a range of its own set after it.
    struct sliderRange
    {
        static sliderRange parameter() { return {}; }
        static sliderRange continuous (double minimum, double maximum) { return { true, minimum, maximum, 0.0, 0.0 }; }
        static sliderRange wholeSteps (double minimum, double maximum) { return { true, minimum, maximum, 1.0, 0.0 }; }
        static sliderRange skewed (double minimum, double maximum, double midPoint)
        {
            return { true, minimum, maximum, 0.0, midPoint };
        }

        bool own = false;
        double minimum = 0.0, maximum = 0.0, interval = 0.0, midPoint = 0.0;
    };

    struct sliderRow
    {
        const char* parameterID;
        juce::Rectangle<int> bounds;
        sliderRange range;
        const char* suffix;
    };

    // What a panel's sliders have in common.
    struct sliderStyle
    {
        juce::Slider::TextEntryBoxPosition textBox;
        juce::uint32 background, track;
        juce::LookAndFeel& look;
    };

    struct panelFill
    {
        juce::Rectangle<int> area;
        juce::uint32 colour;
    };

    std::unique_ptr<juce::ImageButton> closeButton;

protected:
    explicit effectPanel (juce::Point<int> closeButtonPosition);

    template <size_t count>
    void setUpSliders (juce::AudioProcessorValueTreeState& parameters, std::array<juce::Slider, count>& sliders,
                       std::array<std::unique_ptr<Attachment>, count>& attachments,
                       const std::array<sliderRow, count>& rows, const sliderStyle& style)
    {
        for (size_t i = 0; i < count; ++i)
            setUpSlider (parameters, sliders[i], attachments[i], rows[i], style);
    }

    // The background, the panel colour, the extra fills in order, then the picture.
    static void paintFrame (juce::Graphics&, juce::uint32 panelColour, std::initializer_list<panelFill> fills,
                            const juce::Image& picture);

    // Before the members go: deletes the close button and clears every
    // remaining child's look-and-feel, so no child outlives its look.
    void releaseChildren();

private:
    void setUpSlider (juce::AudioProcessorValueTreeState&, juce::Slider&, std::unique_ptr<Attachment>&,
                      const sliderRow&, const sliderStyle&);
};

// A panel whose sliders share one look, with their value boxes below them.
template <size_t count>
class sliderPanel : public effectPanel
{
public:
    ~sliderPanel() override { releaseChildren(); }

    std::array<juce::Slider, count> sliders;
    std::array<std::unique_ptr<Attachment>, count> attachments;
    juce::Image background;
    myLookAndFeelSlider sliderLookAndFeel;
    VorlAudioProcessor& processor;

protected:
    sliderPanel (VorlAudioProcessor& p, juce::Point<int> closeButtonPosition, const std::array<sliderRow, count>& rows,
                 juce::uint32 sliderBackground, const char* picture, int pictureSize)
        : effectPanel (closeButtonPosition), processor (p)
    {
        setUpSliders (processor.parameters, sliders, attachments, rows,
                      { juce::Slider::TextBoxBelow, sliderBackground, 0x00181f22, sliderLookAndFeel });
        background = juce::ImageCache::getFromMemory (picture, pictureSize);
        setSize (675, 675);
    }
};
