#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <functional>
#include <thread>
#include <memory>

// The built plug-in's window as a user meets it: the VST3 or LV2 bundle
// loaded through JUCE's hosting classes, its editor shown in a real window
// at the top-left corner of the screen, drawn by its OpenGL context, driven
// by mouse and keyboard events sent through the X server (xdotool) and
// seen through screen captures (`import -window root`).
//
// The test executable's main (windowTestMain.cpp) gives every test process
// its own Xvfb server and home folder, so tests run in parallel under ctest.
// A test:
//
//     TEST (MyPanel, opensFromItsButton)
//     {
//         writeUiSettings (false, 1);            // the static picture behind the controls
//         pluginWindow window;                    // or pluginWindow window (pluginWindow::lv2);
//         window.click ({ 100, 415 });            // window coordinates
//         window.pump (200);
//         const auto shot = window.capture ("myPanel-open");  // captures/myPanel-open.png
//         EXPECT_EQ (shot.getPixelAt (10, 10), juce::Colour (0xff260505));
//     }
//
// Captures are saved in the build folder's captures/ when named: look at them.
// Message-thread work of the plug-in runs only while the test pumps the
// message loop (pump, waitUntil, and every input call, which pumps a little).
// An audio thread processes silence in 512-sample blocks all the while, as
// a playing host does (LV2 parameters reach the plug-in only that way).
class pluginWindow
{
public:
    enum format { vst3, lv2 };

    static constexpr int width = 675, height = 675;

    explicit pluginWindow (format = vst3);
    ~pluginWindow();

    juce::AudioPluginInstance& plugin() { return *instance; }

    // Closes the window as a host does, and opens a new one on the same plug-in.
    void closeEditor();
    void openEditor();

    // Sets a parameter in its real units, as a host's automation does.
    void setParameter (const juce::String& id, float value);
    float getParameter (const juce::String& id);
    // The plug-in's own state (its XML) inside what a VST3 host saves, and
    // its restore; VST3 only.
    std::unique_ptr<juce::XmlElement> state();
    void restoreState (const juce::XmlElement&);

    // Runs the message loop for a while.
    static void pump (int milliseconds);
    // Runs the message loop until `done` holds or the time is up; returns whether it held.
    static bool waitUntil (const std::function<bool()>& done, int timeoutMilliseconds = 5000);

    // The window's pixels as the screen shows them now, saved as
    // captures/<name>.png when named.
    juce::Image capture (const juce::String& name = {});
    // Captures until `done` holds for the capture or the time is up.
    juce::Image captureWhen (const std::function<bool (const juce::Image&)>& done, int timeoutMilliseconds = 5000);

    // Input through the X server, in window coordinates; each call pumps the
    // message loop for `settleMilliseconds` afterwards.
    void moveMouse (juce::Point<int>, int settleMilliseconds = 80);
    void pressMouse (int settleMilliseconds = 80);
    void releaseMouse (int settleMilliseconds = 80);
    void click (juce::Point<int>, int settleMilliseconds = 120);
    // Presses at `from`, moves in steps to `to` and lets go.
    void drag (juce::Point<int> from, juce::Point<int> to, int settleMilliseconds = 120);
    void typeText (const juce::String&, int settleMilliseconds = 80);
    // xdotool key names: "Return", "ctrl+a", "BackSpace".
    void pressKeys (const juce::String&, int settleMilliseconds = 80);

private:
    void processAudio();

    juce::AudioPluginFormatManager formats;
    std::unique_ptr<juce::AudioPluginInstance> instance;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    std::atomic<bool> playing { true };
    std::thread audio;
};

// Writes the window's settings file (graphics switch, bank tab) into the
// test's home folder before a window opens; the window reads it at start.
void writeUiSettings (bool graphicsOn, int bankTab);

// Runs a command through the X server's display and returns its exit code
// (-1 when it did not finish in time).
int runTool (const juce::StringArray& command, int timeoutMilliseconds = 10000);

// The whole screen, saved as captures/<name>.png when named.
juce::Image captureScreen (const juce::String& name = {});
