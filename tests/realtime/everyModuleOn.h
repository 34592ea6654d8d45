/*
 * Applies the shared settings table to a processor, converting each value from the parameter's own
 * units, then sets both curve types directly.
 */
#pragma once

#include "VorlAudioProcessor.h"
#include "everyModuleSettings.h"

inline void setEveryModuleOn (VorlAudioProcessor& processor)
{
    for (const auto& [id, value] : everyModuleSettings)
    {
        auto* parameter = processor.parameters.getParameter (id);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }

    processor.posCurveType = everyModulePositiveCurve;
    processor.negCurveType = everyModuleNegativeCurve;
}
