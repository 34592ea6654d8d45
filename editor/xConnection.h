#pragma once

// On X11 the OpenGL context's render thread shares the window's X
// connection. What its calls leave in Xlib's buffers waits there: requests
// (the rendered picture) until something flushes the connection, and the
// events they read off the socket until new data wakes the message loop,
// which polls the socket. Flushes the connection and handles its waiting
// events; does nothing elsewhere. Message thread only.
void serviceXConnection();
