#include <gtest/gtest.h>

#include "pluginWindow.h"

namespace
{
// The standalone window's place on screen, from the X server.
juce::Rectangle<int> findWindow()
{
    juce::ChildProcess search;
    if (! search.start ({ "xdotool", "search", "--onlyvisible", "--name", "^Vorl$", "getwindowgeometry", "--shell" }))
        return {};

    int x = 0, y = 0, w = 0, h = 0;
    for (const auto& line : juce::StringArray::fromLines (search.readAllProcessOutput()))
    {
        const auto value = line.fromFirstOccurrenceOf ("=", false, false).getIntValue();
        if (line.startsWith ("X=")) x = value;
        if (line.startsWith ("Y=")) y = value;
        if (line.startsWith ("WIDTH=")) w = value;
        if (line.startsWith ("HEIGHT=")) h = value;
    }
    return { x, y, w, h };
}
}

TEST (Standalone, startsShowsTheWindowAndQuitsWhenClosed)
{
    juce::ChildProcess app;
    ASSERT_TRUE (app.start (juce::StringArray { VORL_STANDALONE_APP }, 0));

    juce::Rectangle<int> bounds;
    ASSERT_TRUE (pluginWindow::waitUntil ([&] { return (bounds = findWindow()).getWidth() >= 675 || ! app.isRunning(); }, 20000));
    ASSERT_TRUE (app.isRunning());

    // The window's picture: the editor fills the area under the title and the audio notice.
    ASSERT_TRUE (pluginWindow::waitUntil ([&] {
        const auto s = captureScreen();
        return s.getPixelAt (bounds.getCentreX(), bounds.getBottom() - 40).getBrightness() > 0.02f;
    }, 10000));
    captureScreen ("standalone");

    // The close button at the right of the title bar.
    EXPECT_EQ (runTool ({ "xdotool", "mousemove", juce::String (bounds.getRight() - 14),
                          juce::String (bounds.getY() + 13), "click", "1" }), 0);
    EXPECT_TRUE (app.waitForProcessToFinish (15000));
    EXPECT_EQ (app.getExitCode(), 0u);
    if (app.isRunning())
        app.kill();
}
