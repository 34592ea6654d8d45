/*
 * Brings the window up to date once per timer tick. A tick moves the animation on, shows either
 * one read-out or the preset name, works through the flags raised since the last tick, and finally
 * asks for a rendering if the picture has changed. The order matters: read-outs and names share
 * buttons, so the last write in a tick is the one that shows, and the picture is compared only
 * after the frames have moved.
 */
#include "VorlAudioProcessorEditor.h"

#include "BinaryData.h"
#include "editorRules.h"
#include "xConnection.h"

namespace
{
const juce::Colour readoutRed = juce::Colours::red.brighter (0.2f);
const juce::Colour readoutGreen = juce::Colours::green.brighter (0.5f);
const juce::Colour presetNameColour = juce::Colours::white.darker (0.2f);
const juce::Colour moduleNameColour = juce::Colours::green.brighter (0.4f);

// Sets the colour along with the text, because a name that follows a red read-out on the same
// button would otherwise stay red.
void write (juce::TextButton& target, juce::Colour colour, const juce::String& text)
{
    target.setColour (juce::TextButton::textColourOffId, colour);
    target.setButtonText (text);
}

// Steps a frame set: a new random frame every `period` ticks.
void advance (int& counter, std::atomic<int>& frame, int period)
{
    // With a period of 10, the tenth call picks a frame from 0 to 5 and counting restarts. The
    // same frame may come up again, which gives no cause to redraw.
    if (++counter >= period)
    {
        counter = 0;
        frame = juce::Random::getSystemRandom().nextInt (6);
    }
}
}

void VorlAudioProcessorEditor::timerCallback()
{
    serviceXConnection();

    // The unequal periods spread the changes out: all three sets move together only every 180
    // ticks.
    advance (liquidCounter, liquidFrame, 10);
    advance (streamCounter, streamFrame, 9);
    advance (bottleCounter, bottleFrame, 12);

    // Chosen anew on each tick, so a sync read-out goes once the mouse has left. Both buttons must
    // exist before the timer starts.
    readoutIndex = speedSyncButton->isMouseOver (false) ? 12 : delaySyncButton->isMouseOver (false) ? 13 : 0;
    showReadout = readoutIndex != 0;

    // 0 stands for no knob. If two are held at once, say 2 and 8, the higher number wins.
    int heldKnob = 0;
    for (const auto& row : knobRows())
        if (row.knob.isMouseButtonDown (false))
            heldKnob = std::max (heldKnob, row.readout);

    // A held knob takes precedence over a hovered sync button.
    if (heldKnob != 0)
    {
        readoutIndex = heldKnob;
        showReadout = true;
    }

    if (showReadout)
        writeReadout();
    else
        writePresetNameLine();

    // exchange reads and clears in one step, so a request raised in between is not lost.
    if (processor.pageLoaded.exchange (false))
        refreshLabels = true;

    // Overwrites a read-out written above for this tick; if a knob is still held, the next tick
    // shows it again.
    if (refreshLabels)
        writeLabels();

    if (processor.presetChanged.exchange (false))
    {
        // The preset line as step 3 writes it, so slot 0 never flashes its name for a tick.
        const auto& names = processor.presetNames;
        presetManagerButton.setButtonText (presetNameLine());
        modulePresetNameButtons[verbName].setButtonText (names[processor.verbPresetIndex]);
        modulePresetNameButtons[eqName].setButtonText (names[processor.eqPresetIndex]);
        modulePresetNameButtons[distName].setButtonText (names[processor.distPresetIndex]);
        modulePresetNameButtons[chorusName].setButtonText (names[processor.chorusPresetIndex]);
    }

    if (bankPanel.isVisible())
        bankPanel.updateDropTargets();

    if (chorusPanel.isVisible())
        chorusPanel.updateBpmViewers();

    if (processor.presetNamesChanged)
    {
        for (bankPage* page : std::initializer_list<bankPage*> { &bankPanel.page1, &bankPanel.page2, &bankPanel.page3 })
            page->updatePresetButtonTexts();
        processor.presetNamesChanged = false;
    }

    if (processor.refreshGui)
    {
        imageToggles();
        processor.refreshGui = false;
    }

    renderIfThePictureChanged();
}

void VorlAudioProcessorEditor::writeReadout()
{
    using namespace editorRules;

    const auto held = [] (juce::Slider& knob) { return knob.getValue(); };
    const auto syncText = [] (bool on) { return juce::String (on ? "BPM SYNC ON" : "BPM SYNC OFF"); };
    const auto syncColour = [] (bool on) { return on ? readoutGreen : readoutRed; };
    auto& line = presetManagerButton;

    // Numbers 1 to 11 belong to knobs, 12 and 13 to the hovered sync buttons. 8 to 11 write on the
    // module's own name button and leave the preset line alone.
    switch (readoutIndex)
    {
        case 1: write (line, readoutRed, "OVERALL = " + wholeForm (held (sauceKnob)) + "%"); break;
        case 2:
            write (line, readoutGreen, "DELAY TIME = " + (processor.delayBpmSync ? processor.delayDivisionName.get()
                                                                                 : wholeForm (held (delayTimeKnob)) + "ms"));
            break;
        case 3: write (line, readoutGreen, "DELAY FEEDBACK = " + wholeForm (held (delayFeedbackKnob)) + "%"); break;
        case 4: write (line, readoutGreen, "DELAY OVERALL = " + wholeForm (held (delayOverallKnob)) + "%"); break;
        case 5:
        {
            // Exactly 1000 still reads "1000 Hz", while 2500 reads "2.5 kHz".
            const auto v = held (highShelfKnob);
            write (line, readoutGreen, v > 1000.0 ? "HIGHSHELF = " + oneDecimalForm (v / 1000.0) + " kHz"
                                                  : "HIGHSHELF = " + wholeForm (v) + " Hz");
            break;
        }
        case 6:
            // The LFO read-out takes its value from sizeKnob, the modulation amount from
            // speedKnob.
            write (line, readoutGreen, "LFO = " + (processor.speedBpmSync ? processor.speedDivisionName.get()
                                                                          : oneDecimalForm (held (sizeKnob)) + " Hz"));
            break;
        case 7: write (line, readoutGreen, "MOD AMOUNT = " + wholeForm (held (speedKnob)) + "%"); break;
        case 8: write (modulePresetNameButtons[eqName], readoutRed, wholeForm (held (eqOverallKnob)) + " %"); break;
        case 9: write (modulePresetNameButtons[verbName], readoutRed, wholeForm (held (verbOverallKnob)) + " %"); break;
        case 10: write (modulePresetNameButtons[distName], readoutRed, wholeForm (held (distOverallKnob)) + " %"); break;
        case 11: write (modulePresetNameButtons[chorusName], readoutRed, wholeForm (held (chorusOverallKnob)) + " %"); break;
        case 12: write (line, syncColour (processor.speedBpmSync), syncText (processor.speedBpmSync)); break;
        case 13: write (line, syncColour (processor.delayBpmSync), syncText (processor.delayBpmSync)); break;
        default: break;
    }
}

// Shared by the tick and stepWholePreset, so both show slot 0 as PRESET MANAGER.
juce::String VorlAudioProcessorEditor::presetNameLine() const
{
    const int index = processor.presetIndex;
    return index < 1 ? juce::String ("PRESET MANAGER") : processor.presetNames[index];
}

void VorlAudioProcessorEditor::writePresetNameLine() { write (presetManagerButton, presetNameColour, presetNameLine()); }

void VorlAudioProcessorEditor::writeLabels()
{
    writePresetNameLine();

    const std::pair<moduleName, const std::atomic<int>*> modules[] = {
        { eqName, &processor.eqPresetIndex },
        { verbName, &processor.verbPresetIndex },
        { distName, &processor.distPresetIndex },
        { chorusName, &processor.chorusPresetIndex },
    };

    for (const auto& [name, index] : modules)
    {
        // Read once, so that the test and the lookup use the same slot even if the index changes
        // meanwhile.
        const int slot = *index;
        write (modulePresetNameButtons[name], moduleNameColour, slot < 1 ? juce::String() : processor.presetNames[slot]);
    }

    showReadout = false;
    refreshLabels = false;
}

void VorlAudioProcessorEditor::imageToggles()
{
    const auto note = juce::ImageCache::getFromMemory (BinaryData::music_png, BinaryData::music_pngSize);
    const auto flame = juce::ImageCache::getFromMemory (BinaryData::fire_png, BinaryData::fire_pngSize);

    const auto image = [] (juce::ImageButton& toggle, const juce::Image& icon, bool on, juce::uint32 overOverlay)
    {
        // The opaque white overlay turns the icon into a solid white shape; without it the icon is
        // drawn at 0.3 opacity. The empty images make hover and press fall back on the icon, and
        // the threshold of 0 lets clicks land on its transparent pixels too.
        toggle.setImages (false, true, true, icon, 0.3f, on ? juce::Colours::white : juce::Colours::transparentBlack,
                          {}, 0.3f, juce::Colour (overOverlay), {}, 1.0f, juce::Colours::white, 0.0f);
    };

    image (*speedSyncButton, note, processor.speedBpmSync, 0x51ffffff);
    image (*delaySyncButton, note, processor.delayBpmSync, 0x52ffffff);
    image (*vintageButton, flame, processor.vintageIndex > 0, 0x69ffffff);
}
