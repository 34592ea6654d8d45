/*
 * Runs Xvfb as a forked child, reads the display number it picked from a pipe, and terminates and
 * reaps it on destruction.
 */
#include "xServer.h"

#include <X11/Xlib.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
int ignoreXError (Display*, XErrorEvent*) { return 0; }
}

xServer::xServer (int width, int height)
{
    int ready[2];
    if (::pipe (ready) != 0)
        throw std::runtime_error ("no pipe for Xvfb");

    const auto screen = std::to_string (width) + "x" + std::to_string (height) + "x24";
    const auto fd = std::to_string (ready[1]);
    const auto parent = ::getpid();

    pid = ::fork();
    if (pid == 0)
    {
        ::prctl (PR_SET_PDEATHSIG, SIGTERM);
        // The parent may die before prctl takes effect, and then no signal would come; a changed
        // parent id reveals that.
        if (::getppid() != parent)
            ::_exit (1);

        ::close (ready[0]);
        ::execlp ("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                  "-noreset", (char*) nullptr);
        ::_exit (127);
    }

    ::close (ready[1]);

    // Xvfb writes its display number once it accepts clients.
    std::string number;
    // With the parent's write end closed, the read also ends when the child exits or the fork
    // failed, leaving the number empty instead of blocking.
    char c;
    while (::read (ready[0], &c, 1) == 1 && c != '\n')
        number += c;
    ::close (ready[0]);

    if (pid < 0 || number.empty())
        throw std::runtime_error ("Xvfb did not start");

    name = ":" + number;
    ::setenv ("DISPLAY", name.c_str(), 1);

    XInitThreads();
    XSetErrorHandler (ignoreXError);
}

xServer::~xServer()
{
    if (pid > 0)
    {
        ::kill (pid, SIGTERM);
        ::waitpid (pid, nullptr, 0);
    }
}
