#include "simpleDelay.h"

#include <algorithm>

void simpleDelay::prepare()
{
    // A rate of 0 or less leaves the buffer empty, and processSample then returns its input
    // unchanged.
    bufferLength = std::max(static_cast<int>(2.0 * sampleRate), 0);
    buffer.assign(static_cast<size_t>(bufferLength), 0.0);
    writeIndex = 0;
    updateParameters();
}

void simpleDelay::clear()
{
    std::fill(buffer.begin(), buffer.end(), 0.0);
    readIndex = 0;
    writeIndex = 0;
}
