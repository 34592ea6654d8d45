#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include "TempHome.h"

// Every test binary runs with its home folder in a fresh temporary folder,
// so no test ever reads or writes the developer's own preset files.
int main (int argc, char** argv)
{
    TempHome home;
    juce::ScopedJuceInitialiser_GUI juce;
    testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
