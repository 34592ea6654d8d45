#include "VorlAudioProcessor.h"

void VorlAudioProcessor::createAndReadPresetFiles() {}
void VorlAudioProcessor::savePreset (int, juce::String) {}
void VorlAudioProcessor::refreshPresetNames() {}
void VorlAudioProcessor::loadPreset (int) {}
void VorlAudioProcessor::loadFactoryPreset (int) {}
void VorlAudioProcessor::loadEqModulePreset (int) {}
void VorlAudioProcessor::loadSaturationModulePreset (int) {}
void VorlAudioProcessor::loadChorusModulePreset (int) {}
void VorlAudioProcessor::loadReverbModulePreset (int) {}
void VorlAudioProcessor::randomizeFromBank1() {}
void VorlAudioProcessor::randomizeFromBank2() {}
void VorlAudioProcessor::randomizeFromBank3() {}
void VorlAudioProcessor::getStateInformation (juce::MemoryBlock&) {}
void VorlAudioProcessor::setStateInformation (const void*, int) {}
