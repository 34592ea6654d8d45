/*
 * Hosts the built plug-in inside the test process and works its editor from outside, through
 * command-line tools. The constructor loads and prepares the plug-in, starts the audio thread and
 * then opens the editor; the destructor takes these down in the opposite order. Input calls run
 * xdotool and then pump the message loop, since the plug-in's message-thread work happens only
 * while it is pumped. Checks go through waitUntil, which alternates between testing a condition
 * and pumping. The audio thread and the message thread share `instance`, and `playing` tells the
 * audio thread to end.
 */
#include "pluginWindow.h"

#include "hostState.h"
#include "pluginLoader.h"
#include "vorlParameters.h"

#include <gtest/gtest.h>

namespace
{
// An id missing from the table throws, with the id as the message, so a misspelt one stops the
// test at once.
const vorlParameter& rangeOf (const juce::String& id)
{
    for (const auto& p : vorlParameters)
        if (id == p.id)
            return p;

    throw std::invalid_argument (id.toStdString());
}

// Hosts know a parameter by its format's own identifier; its name is the same in both.
juce::AudioProcessorParameter* findParameter (juce::AudioPluginInstance& instance, const juce::String& id)
{
    // Goes from the id to its name in the table, then looks for that name among the hosted
    // parameters. Returns null when none has it.
    for (auto* p : instance.getParameters())
        if (p->getName (100) == rangeOf (id).name)
            return p;

    return nullptr;
}

juce::File captureFile (const juce::String& name)
{
    return juce::File (VORL_CAPTURE_DIR).getChildFile (name + ".png");
}

// Samples one pixel in 25 each way, 27 x 27 for the whole window. The mask drops alpha, because
// opaque black is 0xff000000 and would otherwise count as drawn. An empty image gives false.
bool anythingDrawn (const juce::Image& window)
{
    for (int y = 0; y < window.getHeight(); y += 25)
        for (int x = 0; x < window.getWidth(); x += 25)
            if ((window.getPixelAt (x, y).getARGB() & 0xffffff) != 0)
                return true;
    return false;
}

void xdotool (juce::StringArray arguments)
{
    arguments.insert (0, "xdotool");
    // ASSERT_EQ returns from this helper only: the failure is recorded, but the calling test
    // carries on.
    ASSERT_EQ (runTool (arguments), 0) << arguments.joinIntoString (" ");
}

juce::String coordinate (int value) { return juce::String (value); }
}

pluginWindow::pluginWindow (format f)
{
    pluginLoader::addFormats (formats);
    juce::String error;
    instance = pluginLoader::load (formats, juce::File (f == vst3 ? VORL_VST3_BUNDLE : VORL_LV2_BUNDLE), 48000.0, 512,
                                   error);
    if (instance == nullptr)
        throw std::runtime_error (error.toStdString());

    // Has to come before the thread starts, as processBlock may run only on a prepared plug-in.
    // The block size matches the buffer in processAudio.
    instance->prepareToPlay (48000.0, 512);
    audio = std::thread ([this] { processAudio(); });
    openEditor();
}

pluginWindow::~pluginWindow()
{
    // The order matters: the editor goes before the processor it refers to, and the thread is
    // joined before releaseResources, so that no processBlock is running by then.
    closeEditor();
    playing = false;
    audio.join();
    instance->releaseResources();
    instance.reset();
}

void pluginWindow::processAudio()
{
    // processBlock reads its input from and writes its output to the same channels, so the buffer
    // needs the larger of the two counts.
    juce::AudioBuffer<float> buffer (std::max (instance->getTotalNumInputChannels(), instance->getTotalNumOutputChannels()), 512);
    juce::MidiBuffer midi;
    while (playing)
    {
        // The last block's output is still in the buffer; without clearing, it would come back as
        // input.
        buffer.clear();
        instance->processBlock (buffer, midi);
        // 512 samples at 48000 Hz last about 10.7 ms, so this pause keeps roughly to real time.
        std::this_thread::sleep_for (std::chrono::milliseconds (10));
    }
}

void pluginWindow::openEditor()
{
    editor.reset (instance->createEditorIfNeeded());
    if (editor == nullptr)
        throw std::runtime_error ("the plug-in made no editor");

    editor->setTopLeftPosition (0, 0);
    editor->addToDesktop (0);
    editor->setVisible (true);

    // Being on the desktop is not enough: the second wait, of up to 10 seconds, lasts until
    // something other than black is on the screen.
    if (! waitUntil ([this] { return editor->isShowing(); }) || ! anythingDrawn (captureWhen (anythingDrawn, 10000)))
        throw std::runtime_error ("the window did not show");
}

void pluginWindow::closeEditor()
{
    // Deleted while still on the desktop: taking it off first upsets the
    // embedded plug-in window.
    editor.reset();
    // Gives messages left over from the closing a chance to be handled before the caller goes on.
    pump (50);
}

void pluginWindow::setParameter (const juce::String& id, float value)
{
    const auto& range = rangeOf (id);
    auto* p = findParameter (*instance, id);
    ASSERT_NE (p, nullptr) << id;
    // Hosts pass values from 0 to 1. In a range of 20 to 20000, 440 becomes 420 / 19980, about
    // 0.021. The scale is linear whatever the skew of the slider on screen.
    p->setValueNotifyingHost ((value - range.minimum) / (range.maximum - range.minimum));
}

float pluginWindow::getParameter (const juce::String& id)
{
    const auto& range = rangeOf (id);
    auto* p = findParameter (*instance, id);
    // The reverse of setParameter's scaling. NaN stands for a parameter that was not found, and it
    // fails ordinary comparisons with a value.
    return p == nullptr ? std::numeric_limits<float>::quiet_NaN()
                        : range.minimum + p->getValue() * (range.maximum - range.minimum);
}

std::unique_ptr<juce::XmlElement> pluginWindow::state()
{
    juce::MemoryBlock block;
    instance->getStateInformation (block);
    const auto own = hostState::unwrapFromVst3Host (block);
    // Gives null when the unwrapped data is not XML in JUCE's binary form.
    return juce::AudioProcessor::getXmlFromBinary (own.getData(), (int) own.getSize());
}

// Mirrors state(): XML to binary first, then the wrapping that a VST3 host adds.
void pluginWindow::restoreState (const juce::XmlElement& xml)
{
    juce::MemoryBlock own;
    juce::AudioProcessor::copyXmlToBinary (xml, own);
    const auto block = hostState::wrapForVst3Host (own);
    instance->setStateInformation (block.getData(), (int) block.getSize());
}

void pluginWindow::pump (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

// The plug-in reads its X events when its connection's socket has data.
// Events that Xlib took off the socket during a round trip wait in Xlib's
// queue until the next event arrives (seen: a mouse-up handled only at the
// next move, seconds later). A one-pixel move there and back every 400 ms
// of waiting brings such events through.
bool pluginWindow::waitUntil (const std::function<bool()>& done, int timeoutMilliseconds)
{
    const auto start = juce::Time::getMillisecondCounter();
    auto nextNudge = start + 400;
    // The condition is tested before the clock, so it is tried at least once, and once more after
    // the last pump.
    while (! done())
    {
        const auto now = juce::Time::getMillisecondCounter();
        if (now > start + (juce::uint32) timeoutMilliseconds)
            return false;
        if (now > nextNudge)
        {
            // The two moves cancel out, leaving the pointer where it was. `--` keeps xdotool from
            // reading -1 as an option.
            runTool ({ "xdotool", "mousemove_relative", "--", "1", "0", "mousemove_relative", "--", "-1", "0" });
            nextNudge = now + 400;
        }
        pump (20);
    }
    return true;
}

juce::Image pluginWindow::capture (const juce::String& name)
{
    // A clipped image still refers to the whole screen's pixels; the copy lets those go.
    return captureScreen (name).getClippedImage ({ 0, 0, width, height }).createCopy();
}

juce::Image pluginWindow::captureWhen (const std::function<bool (const juce::Image&)>& done, int timeoutMilliseconds)
{
    juce::Image shot;
    // `shot` is replaced on each try, so after a timeout the caller gets the last capture that
    // failed. Whether `done` held is not reported, so callers test the result again.
    waitUntil ([&] { return done (shot = capture()); }, timeoutMilliseconds);
    return shot;
}

void pluginWindow::moveMouse (juce::Point<int> at, int settle)
{
    // Not --sync: it waits for ever when the pointer is already there.
    xdotool ({ "mousemove", coordinate (at.x), coordinate (at.y) });
    pump (settle);
}

void pluginWindow::pressMouse (int settle)
{
    xdotool ({ "mousedown", "1" });
    pump (settle);
}

void pluginWindow::releaseMouse (int settle)
{
    xdotool ({ "mouseup", "1" });
    pump (settle);
}

void pluginWindow::click (juce::Point<int> at, int settle)
{
    // The pauses let the plug-in handle the move and the press before the next event is sent.
    moveMouse (at, 40);
    pressMouse (40);
    releaseMouse (settle);
}

void pluginWindow::drag (juce::Point<int> from, juce::Point<int> to, int settle)
{
    moveMouse (from, 40);
    pressMouse (40);
    // Multiplying before dividing makes step 8 land exactly on `to`. Over 10 pixels, step 1 moves
    // 10 / 8 = 1 and step 8 moves 80 / 8 = 10.
    for (int step = 1; step <= 8; ++step)
        moveMouse (from + (to - from) * step / 8, 20);
    releaseMouse (settle);
}

void pluginWindow::typeText (const juce::String& text, int settle)
{
    xdotool ({ "type", "--delay", "20", text });
    pump (settle);
}

void pluginWindow::pressKeys (const juce::String& keys, int settle)
{
    xdotool ({ "key", keys });
    pump (settle);
}

void writeUiSettings (bool graphicsOn, int bankTab)
{
    juce::XmlElement settings ("Global");
    settings.setAttribute ("XXXX", graphicsOn ? 1 : 0);
    settings.setAttribute ("XXXXX", bankTab);
    const auto file = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                          .getChildFile ("Vorl/Settings.xml");
    // Also makes the Vorl folder when it is missing, as in a fresh home folder.
    file.create();
    settings.writeTo (file);
}

int runTool (const juce::StringArray& command, int timeoutMilliseconds)
{
    juce::ChildProcess process;
    // The 0 asks for none of the command's output, as only the exit code is used. A command that
    // cannot start gives -1, like one that runs out of time.
    if (! process.start (command, 0))
        return -1;
    if (! process.waitForProcessToFinish (timeoutMilliseconds))
    {
        process.kill();
        return -1;
    }
    return (int) process.getExitCode();
}

juce::Image captureScreen (const juce::String& name)
{
    const auto file = name.isEmpty() ? juce::File::createTempFile (".png") : captureFile (name);
    file.getParentDirectory().createDirectory();

    // Stays an empty image when `import` fails, and anythingDrawn then reports nothing drawn.
    juce::Image shot;
    if (runTool ({ "import", "-window", "root", file.getFullPathName() }) == 0)
        shot = juce::ImageFileFormat::loadFrom (file).convertedToFormat (juce::Image::ARGB);

    // The pixels are in memory by now, so the temporary file can go; named captures stay on disk.
    if (name.isEmpty())
        file.deleteFile();
    return shot;
}
