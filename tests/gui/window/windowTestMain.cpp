#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include "TempHome.h"
#include "xServer.h"

#include <cstdlib>
#include <cstring>
#include <optional>

// Each window test process gets its own X server and home folder. Listing
// the tests needs neither.
int main (int argc, char** argv)
{
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing |= std::strcmp (argv[i], "--gtest_list_tests") == 0;

    std::optional<xServer> screen;
    if (! listing)
        screen.emplace (1024, 768);

    // Mesa's software renderer keeps to a few threads, as several test
    // processes draw at once.
    ::setenv ("LP_NUM_THREADS", "2", 0);

    TempHome home;
    juce::ScopedJuceInitialiser_GUI juce;
    testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
