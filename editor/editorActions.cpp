/*
 * Turns clicks on the window's buttons into changes of the processor's state and of the overlay
 * that is showing. A click is matched by the button's address, and at most one branch runs.
 * Stepping a preset or switching a sync writes the new state at once, while toggle pictures and
 * label colours wait for the next timer tick, requested through flags such as refreshGui.
 */
#include "VorlAudioProcessorEditor.h"

#include "editorRules.h"

void VorlAudioProcessorEditor::buttonClicked (juce::Button* button)
{
    // Must keep the order of moduleName, which modulePresetNameButtons also follows: a click on
    // name button 2 opens grid 2, the chorus grid.
    modulePresetGrid* const grids[] = { &eqGrid, &distGrid, &chorusGrid, &verbGrid };
    const auto nameButton = std::find_if (modulePresetNameButtons.begin(), modulePresetNameButtons.end(),
                                          [button] (const juce::TextButton& name) { return &name == button; });

    if (button == &presetManagerButton)
    {
        bankPanel.setVisible (true);
        vintagePanel.setVisible (false);
        processor.refreshGui = true;
        bankPanel.showPage (processor.bankTab);
    }
    else if (button == &presetPrevButton)
        stepWholePreset (-1);
    else if (button == &presetNextButton)
        stepWholePreset (1);
    else if (button == &eqPrevButton || button == &eqNextButton)
        stepModulePreset (processor.eqPresetIndex, modulePresetNameButtons[eqName], button == &eqNextButton ? 1 : -1,
                          &VorlAudioProcessor::loadEqModulePreset);
    else if (button == &distPrevButton || button == &distNextButton)
        stepModulePreset (processor.distPresetIndex, modulePresetNameButtons[distName],
                          button == &distNextButton ? 1 : -1, &VorlAudioProcessor::loadSaturationModulePreset);
    else if (button == &chorusPrevButton || button == &chorusNextButton)
    {
        stepModulePreset (processor.chorusPresetIndex, modulePresetNameButtons[chorusName],
                          button == &chorusNextButton ? 1 : -1, &VorlAudioProcessor::loadChorusModulePreset);
        processor.refreshGui = true;
    }
    else if (button == &verbPrevButton || button == &verbNextButton)
        stepModulePreset (processor.verbPresetIndex, modulePresetNameButtons[verbName],
                          button == &verbNextButton ? 1 : -1, &VorlAudioProcessor::loadReverbModulePreset);
    else if (nameButton != modulePresetNameButtons.end())
    {
        auto& grid = *grids[nameButton - modulePresetNameButtons.begin()];
        grid.setVisible (true);
        grid.updatePresetButtonTexts();
        vintagePanel.setVisible (false);
    }
    else if (button == panelButtons[eqName].get())
        eqPanel.setVisible (true);
    else if (button == panelButtons[distName].get())
    {
        // The curve names are written before the panel shows, so it opens with the processor's
        // current types.
        saturationPanel.negCurveButton->setButtonText (saturationPanel.curveTypeNames[processor.negCurveType]);
        saturationPanel.posCurveButton->setButtonText (saturationPanel.curveTypeNames[processor.posCurveType]);
        saturationPanel.setVisible (true);
    }
    else if (button == panelButtons[chorusName].get())
    {
        chorusPanel.setVisible (true);
        chorusPanel.updateToggleImages();
    }
    else if (button == panelButtons[verbName].get())
        reverbPanel.setVisible (true);
    else if (button == vintageButton.get())
    {
        vintagePanel.setVisible (! vintagePanel.isVisible());
        vintagePanel.repaint();
        // The next tick lights the flame if vintageIndex is above 0, whether or not the panel is
        // open.
        processor.refreshGui = true;
    }
    else if (button == speedSyncButton.get())
        switchTempoSync (processor.speedBpmSync, sizeKnob, processor.speedDivisionName, processor.lfoDivisions);
    else if (button == delaySyncButton.get())
        switchTempoSync (processor.delayBpmSync, delayTimeKnob, processor.delayDivisionName, processor.delayDivisions);
}

void VorlAudioProcessorEditor::sliderDragEnded (juce::Slider*)
{
    // Read-outs 8 to 11 cover a module's preset name, and an ordinary tick rewrites only the
    // preset line. refreshLabels makes the next tick run writeLabels, which brings the module
    // names back.
    showReadout = false;
    refreshLabels = true;
    readoutIndex = 0;
}

void VorlAudioProcessorEditor::stepWholePreset (int direction)
{
    const int slot = editorRules::wholePresetStep (processor.presetIndex, direction);
    processor.loadPreset (slot);

    const auto& name = processor.presetNames[slot];
    processor.presetIndex = slot;
    // presetNameLine reads processor.presetIndex, so the slot has to be stored first.
    presetManagerButton.setButtonText (presetNameLine());
    // The module indices follow the whole preset, so later module arrows step from its slot: after
    // preset 24, the next eq arrow leads to 26.
    for (auto [index, button] : { std::pair (&processor.verbPresetIndex, verbName), std::pair (&processor.eqPresetIndex, eqName),
                                  std::pair (&processor.distPresetIndex, distName),
                                  std::pair (&processor.chorusPresetIndex, chorusName) })
    {
        *index = slot;
        modulePresetNameButtons[button].setButtonText (name);
    }

    showReadout = false;
    readoutIndex = 0;
    vintagePanel.repaint();
    // The tick that takes this flag calls writeLabels, which restores the colours and, for slot 0,
    // blanks the module names written above.
    processor.pageLoaded = true;
    processor.refreshGui = true;
}

void VorlAudioProcessorEditor::stepModulePreset (std::atomic<int>& index, juce::TextButton& nameButton, int direction,
                                                 void (VorlAudioProcessor::*load) (int))
{
    const int slot = editorRules::moduleStep (index, direction);
    index = slot;
    nameButton.setButtonText (processor.presetNames[slot]);
    (processor.*load) (slot);
}

void VorlAudioProcessorEditor::switchTempoSync (std::atomic<bool>& sync, const juce::Slider& knob, divisionText& text,
                                                const juce::StringArray& list)
{
    sync = ! sync;
    // The division is taken from the knob's present position, so the read-out has a matching text
    // as soon as sync is on, without the knob having to move first.
    text.restore (list[VorlAudioProcessor::divisionForKnob ((float) knob.getValue(), (float) knob.getMaximum(), list.size())]);
    processor.refreshGui = true;
}
