/*
 * These tests run the EQ, saturation, chorus and reverb panels against one processor and check
 * both directions of the link between sliders and parameters. Values set on the processor must
 * appear in the sliders' text boxes, and values typed, dragged or reset on a slider must reach the
 * parameter. The tables address sliders by their index in a panel's array, so changing the order
 * of the sliders means changing the tables too. Further tests cover layout, slider steps, preset
 * loads while hidden, close buttons and the curve buttons.
 */
#include "Cmodule.h"
#include "Dmodule.h"
#include "Emodule.h"
#include "Vmodule.h"
#include "panelTestSupport.h"

#include <gtest/gtest.h>

using namespace panelTest;

namespace
{
// One row pairs a slider's index with the ID of the parameter it should follow, the value to set
// and the exact text expected, including decimals and unit.
struct textCase
{
    size_t slider;
    const char* parameterID;
    float value;
    const char* shown;
};

// Sets the parameter, not the slider, so a wrong pairing of index and ID shows up as a wrong text.
template <size_t count>
void expectTexts (VorlAudioProcessor& processor, std::array<juce::Slider, count>& sliders,
                  std::initializer_list<textCase> cases)
{
    for (const auto& c : cases)
    {
        setParameter (processor, c.parameterID, c.value);
        EXPECT_EQ (shownText (sliders[c.slider]), c.shown) << c.parameterID;
    }
}

// No two sliders of a panel overlap and all lie inside it.
template <size_t count>
void expectSeparate (const juce::Component& panel, const std::array<juce::Slider, count>& sliders)
{
    for (size_t i = 0; i < count; ++i)
    {
        EXPECT_TRUE (panel.getLocalBounds().contains (sliders[i].getBounds())) << i;
        // Starting at i + 1 checks each pair once. Sliders that only share an edge do not count as
        // intersecting.
        for (size_t j = i + 1; j < count; ++j)
            EXPECT_FALSE (sliders[i].getBounds().intersects (sliders[j].getBounds())) << i << " and " << j;
    }
}

// Where a slider comes to rest when set to a value.
double restingValue (const juce::Slider& slider, double value)
{
    // Steps are counted from the minimum, not from zero. With a minimum of 1 and a step of 1, 1.7
    // rests at 1 + round (0.7) = 2. An interval of 0 means a free slider, and the value comes back
    // unchanged.
    const double step = slider.getInterval();
    return step > 0.0 ? slider.getMinimum() + step * std::round ((value - slider.getMinimum()) / step) : value;
}

class EffectPanels : public ::testing::Test
{
protected:
    // The panels are local to each test, so they are destroyed before the processor they refer to.
    VorlAudioProcessor processor;
};
} // namespace

TEST_F (EffectPanels, EqTextBoxesShowTheirUnits)
{
    Emodule panel (processor);
    EXPECT_EQ (panel.getBounds(), juce::Rectangle<int> (0, 0, 675, 675));
    expectSeparate (panel, panel.sliders);

    expectTexts (processor, panel.sliders,
                 { { 0, "EQHPFID", 120.0f, "120.00 Hz" },
                   { 1, "EQLFCID", 250.0f, "250.00 Hz" },
                   { 2, "EQLQID", 0.7f, "0.70" },
                   { 3, "EQLGID", -3.5f, "-3.50 dB" },
                   { 6, "EQ1GID", 2.0f, "2.00 dB" },
                   { 9, "EQ2GID", 2.0f, "2.00 dB" },
                   { 12, "EQ3GID", 2.0f, "2.00 dB" },
                   { 11, "EQ3QID", 2.0f, "2.00" },
                   { 15, "EQHGID", 4.0f, "4.00" },
                   { 16, "EQLPFID", 9000.0f, "9000.00 Hz" } });
}

TEST_F (EffectPanels, EqFrequencySlidersAtHalfTravel)
{
    Emodule panel (processor);
    // 10010 is the mean of 20 and 20000, so those four sliders are linear. The first one reaches
    // only 1500 at half travel, which gives the low frequencies more room.
    const std::pair<size_t, const char*> cases[] = {
        { 1, "1500.00 Hz" }, { 4, "10010.00 Hz" }, { 7, "10010.00 Hz" }, { 10, "10010.00 Hz" }, { 13, "10010.00 Hz" },
    };

    for (const auto& [index, shown] : cases)
    {
        auto& slider = panel.sliders[index];
        // The synchronous notification passes the move on to the parameter before the checks below
        // read it.
        slider.setValue (slider.proportionOfLengthToValue (0.5), juce::sendNotificationSync);
        EXPECT_EQ (shownText (slider), shown) << index;
    }
    EXPECT_NEAR (parameterValue (processor, "EQLFCID"), 1500.0f, 0.01f);
}

TEST_F (EffectPanels, TypedValuesAreLimitedAndTextThatIsNoNumberIsIgnored)
{
    Emodule panel (processor);
    auto& lowShelf = panel.sliders[1];
    auto& q = panel.sliders[2];
    auto& gain = panel.sliders[3];

    // The order matters: each entry starts from the value left by the one before, so a text that
    // was ignored would leave the old value and fail.
    type (lowShelf, "440");
    EXPECT_FLOAT_EQ (parameterValue (processor, "EQLFCID"), 440.0f);
    type (lowShelf, "880 Hz");
    EXPECT_FLOAT_EQ (parameterValue (processor, "EQLFCID"), 880.0f);
    // A number beyond the range is limited to its end rather than refused, and the box then shows
    // the limited value.
    type (lowShelf, "90000");
    EXPECT_FLOAT_EQ (parameterValue (processor, "EQLFCID"), 20000.0f);
    EXPECT_EQ (shownText (lowShelf), "20000.00 Hz");

    type (q, "-2");
    EXPECT_FLOAT_EQ (parameterValue (processor, "EQLQID"), 0.1f);
    type (gain, "+6.5 dB");
    EXPECT_FLOAT_EQ (parameterValue (processor, "EQLGID"), 6.5f);

    // The gain was left at 6.5 so that a text wrongly read as 0 would be noticed. "nan" and "inf"
    // are listed because number parsers may accept them.
    for (const char* text : { "loud", "", " ", "-", ".", "dB", "nan", "inf" })
    {
        type (gain, text);
        EXPECT_FLOAT_EQ (parameterValue (processor, "EQLGID"), 6.5f) << '"' << text << '"';
        // The box must also go back to the old value's text and not keep what was typed.
        EXPECT_EQ (shownText (gain), "6.50 dB") << '"' << text << '"';
    }

    Dmodule saturation (processor);
    // This first moves the value to the lower limit, so the ignored text below has a known value
    // to preserve.
    type (saturation.sliders[0], "-100");
    EXPECT_FLOAT_EQ (parameterValue (processor, "DPREGAINID"), -40.0f);
    type (saturation.sliders[0], "many");
    EXPECT_FLOAT_EQ (parameterValue (processor, "DPREGAINID"), -40.0f);
}

TEST_F (EffectPanels, DoubleClickReturnsTheDefault)
{
    Emodule eq (processor);
    Vmodule reverb (processor);
    // Each row holds the slider, its parameter, a value away from the default and the default
    // itself.
    const std::tuple<juce::Slider*, const char*, float, float> cases[] = {
        { &eq.sliders[1], "EQLFCID", 5000.0f, 20.0f },
        { &eq.sliders[4], "EQ1FCID", 300.0f, 1000.0f },
        { &eq.sliders[16], "EQLPFID", 300.0f, 20000.0f },
        { &reverb.sliders[3], "VSIZEID", 80.0f, 50.0f },
    };

    for (const auto& [slider, id, moved, defaultValue] : cases)
    {
        // Without this move a double click that did nothing would pass for any parameter already
        // at its default.
        slider->setValue (moved, juce::sendNotificationSync);
        doubleClick (*slider);
        EXPECT_FLOAT_EQ (parameterValue (processor, id), defaultValue) << id;
    }
}

TEST_F (EffectPanels, SliderSteps)
{
    Emodule eq (processor);
    Cmodule chorus (processor);
    Vmodule reverb (processor);

    // Sliders that keep the parameter's own 0.01 steps or whole steps cannot
    // rest between them; the others move freely.
    const std::tuple<juce::Slider*, double, double> cases[] = {
        { &eq.sliders[0], 123.456, 123.46 },
        { &eq.sliders[11], 1.234, 1.23 },
        { &eq.sliders[15], 1.234, 1.23 },
        { &eq.sliders[16], 123.456, 123.46 },
        { &eq.sliders[4], 123.456, 123.456 },
        { &eq.sliders[2], 1.234, 1.234 },
        { &chorus.sliders[6], 1.4, 1.4 },
        { &chorus.sliders[7], 1.4, 1.0 },
        { &chorus.sliders[8], 0.6, 1.0 },
        { &chorus.sliders[9], 1.7, 2.0 },
        { &chorus.sliders[10], 123.456, 123.456 },
        { &reverb.sliders[0], 12.345, 12.345 },
    };

    for (const auto& [slider, asked, rests] : cases)
    {
        // No notification is sent, so only the slider's own snapping is tested. For whole steps
        // 1.4 rests at 1 and 0.6 at 1.
        slider->setValue (asked, juce::dontSendNotification);
        // The tolerance has to stay below 0.004, the gap between 123.456 and the 123.46 it snaps
        // to.
        EXPECT_NEAR (slider->getValue(), rests, 1e-3) << asked;
    }

    for (auto& slider : reverb.sliders)
    {
        EXPECT_EQ (slider.getRange(), juce::Range<double> (0.0, 100.0));
        EXPECT_TRUE (slider.getTextValueSuffix().isEmpty());
    }
}

TEST_F (EffectPanels, HiddenPanelsFollowAPresetLoad)
{
    Emodule eq (processor);
    Dmodule saturation (processor);
    Cmodule chorus (processor);
    Vmodule reverb (processor);
    // The casts give the four different panel classes one common pointer type for the list.
    for (juce::Component* panel : { (juce::Component*) &eq, (juce::Component*) &saturation,
                                    (juce::Component*) &chorus, (juce::Component*) &reverb })
        panel->setVisible (false);

    std::vector<double> before;
    // data() points at a panel's first slider, so only one value per panel is recorded. That is
    // enough to see that something moved.
    for (auto* sliders : { eq.sliders.data(), saturation.sliders.data(), chorus.sliders.data(), reverb.sliders.data() })
        before.push_back (sliders->getValue());
    processor.loadPreset (3);
    std::vector<double> after;
    for (auto* sliders : { eq.sliders.data(), saturation.sliders.data(), chorus.sliders.data(), reverb.sliders.data() })
        after.push_back (sliders->getValue());
    // If the preset changed nothing, the comparison with the parameters below could pass without
    // any slider having followed.
    EXPECT_NE (before, after) << "the preset moves the first slider of some panel";

    // Works for arrays of any size, but ids must name one parameter for each slider, in the same
    // order, because both are read with the same index.
    const auto expectFollowing = [this] (auto& sliders, const char* const* ids)
    {
        // The parameter may lie between two slider steps, so it is rounded to the slider's resting
        // place before comparing.
        for (size_t i = 0; i < sliders.size(); ++i)
            EXPECT_NEAR (sliders[i].getValue(), restingValue (sliders[i], parameterValue (processor, ids[i])), 3e-3)
                << ids[i];
    };

    const char* eqIds[] = { "EQHPFID", "EQLFCID", "EQLQID", "EQLGID", "EQ1FCID", "EQ1QID", "EQ1GID", "EQ2FCID", "EQ2QID",
                            "EQ2GID", "EQ3FCID", "EQ3QID", "EQ3GID", "EQHFCID", "EQHQID", "EQHGID", "EQLPFID" };
    const char* saturationIds[] = { "DPREGAINID", "DPOSTCUTOFFID", "DPREFGAINID", "DNPOSTID", "DPPOSTID", "DNPREID", "DPPREID" };
    const char* chorusIds[] = { "CDelayID", "CDepthID", "CSTEREOID", "CLFO1ID", "CLFO2ID", "CLFO3ID",
                                "CW1ID", "CW2ID", "CW3ID", "CTYPEID", "CFCID" };
    const char* reverbIds[] = { "VPREID", "VBANDPASSID", "VDENSITYID", "VSIZEID", "VDECAYID", "VDAMPID", "VEARLYMIXID" };
    expectFollowing (eq.sliders, eqIds);
    expectFollowing (saturation.sliders, saturationIds);
    expectFollowing (chorus.sliders, chorusIds);
    expectFollowing (reverb.sliders, reverbIds);
}

TEST_F (EffectPanels, CloseButtonsHideTheirPanel)
{
    Emodule eq (processor);
    Dmodule saturation (processor);
    Cmodule chorus (processor);
    Vmodule reverb (processor);
    // Pointers to the common base are enough here, as the close button and the visibility belong
    // to it.
    const std::pair<effectPanel*, juce::Rectangle<int>> cases[] = {
        { &eq, { 36, 34, 24, 24 } }, { &saturation, { 35, 34, 24, 24 } },
        { &chorus, { 35, 34, 24, 24 } }, { &reverb, { 36, 34, 24, 24 } },
    };

    for (const auto& [panel, bounds] : cases)
    {
        EXPECT_EQ (panel->closeButton->getBounds(), bounds);
        click (*panel->closeButton);
        EXPECT_FALSE (panel->isVisible());
    }
}

TEST_F (EffectPanels, SaturationCurveButtons)
{
    Dmodule panel (processor);
    EXPECT_EQ (panel.posCurveButton->getButtonText(), "Quadratic");

    // The button starts at type 0, "Quadratic". The first three clicks lead to types 1 to 3 and
    // the fourth wraps back to 0.
    for (const char* name : { "Hard", "Soft", "Tube", "Quadratic" })
    {
        click (*panel.posCurveButton);
        EXPECT_EQ (panel.posCurveButton->getButtonText(), name);
    }
    EXPECT_EQ (processor.posCurveType.load(), 0);
    EXPECT_EQ (processor.negCurveType.load(), 0);

    // The two curves are separate: stepping the negative one leaves the positive one at 0.
    click (*panel.negCurveButton);
    EXPECT_EQ (processor.negCurveType.load(), 1);
    EXPECT_EQ (panel.negCurveButton->getButtonText(), "Hard");
    EXPECT_EQ (processor.posCurveType.load(), 0);

    // The saturator knows more curves than the buttons name.
    for (int stored : { 5, 7, -1 })
    {
        processor.posCurveType = stored;
        // The panel is built after the value is stored, because the constructor is what turns it
        // into the button's text. A value without a name gives an empty text, and the next click
        // starts again at 0.
        Dmodule reopened (processor);
        EXPECT_TRUE (reopened.posCurveButton->getButtonText().isEmpty()) << stored;
        click (*reopened.posCurveButton);
        EXPECT_EQ (processor.posCurveType.load(), 0) << stored;
        EXPECT_EQ (reopened.posCurveButton->getButtonText(), "Quadratic") << stored;
    }
}

TEST_F (EffectPanels, SaturationValueBoxesOnTheRight)
{
    Dmodule panel (processor);
    expectSeparate (panel, panel.sliders);
    // The box is 80 wide and starts at x = 319 in the slider's own coordinates, so it ends at 399.
    EXPECT_EQ (valueBox (panel.sliders[0])->getBounds(), juce::Rectangle<int> (319, 0, 80, 20));

    expectTexts (processor, panel.sliders,
                 { { 0, "DPREGAINID", 3.0f, "3.00 dB" },
                   { 1, "DPOSTCUTOFFID", 8000.0f, "8000.00 Hz" },
                   { 2, "DPREFGAINID", 3.0f, "3.00 dB" },
                   { 3, "DNPOSTID", 3.0f, "3.00 dB" },
                   { 4, "DPPOSTID", 3.0f, "3.00 dB" },
                   { 5, "DNPREID", 3.0f, "3.00 dB" },
                   { 6, "DPPREID", 3.0f, "3.00 dB" } });
}

TEST_F (EffectPanels, ChorusTextBoxesShowTheirUnits)
{
    Cmodule panel (processor);
    expectSeparate (panel, panel.sliders);
    // The slider for CW2ID moves in whole steps, yet its box still shows two decimals.
    expectTexts (processor, panel.sliders,
                 { { 0, "CDelayID", 12.0f, "12.00 ms" },
                   { 1, "CDepthID", 40.0f, "40.00 %" },
                   { 2, "CSTEREOID", 90.0f, "90.00" },
                   { 3, "CLFO1ID", 2.5f, "2.50 Hz" },
                   { 7, "CW2ID", 1.0f, "1.00" },
                   { 10, "CFCID", 900.0f, "900.00 Hz" } });
}
