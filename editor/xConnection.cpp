// Services JUCE's X11 connection on demand. The define makes JUCE's header expose its X11 classes,
// so it must precede the include.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include "xConnection.h"

#if JUCE_LINUX || JUCE_BSD
 #include <juce_events/native/juce_linux_EventLoopInternal.h>
#endif

void serviceXConnection()
{
#if JUCE_LINUX || JUCE_BSD
    // Asking without creating avoids opening a display connection just to service it.
    auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    auto* display = windowSystem != nullptr ? windowSystem->getDisplay() : nullptr;

    // JUCE's handler flushes the connection, then handles every event
    // waiting in it.
    if (display != nullptr)
        juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (juce::X11Symbols::getInstance()->xConnectionNumber (display));
#endif
}
