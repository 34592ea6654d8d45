#pragma once

#include <string>
#include <sys/types.h>

// A private Xvfb server for one test process, so that window tests running
// in parallel never share a screen or a mouse pointer. The constructor
// starts the server, waits until it accepts clients and points DISPLAY at
// it; the destructor stops it (it also dies with this process).
//
// It also readies Xlib for a process that is no JUCE application: threads
// enabled before any X call, and X errors ignored (JUCE installs no handler
// outside an application, and Xlib's default one ends the process).
class xServer
{
public:
    xServer (int width, int height);
    ~xServer();

    const std::string& display() const { return name; }

private:
    pid_t pid = -1;
    std::string name;
};
