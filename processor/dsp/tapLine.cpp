#include "tapLine.h"

#include <algorithm>

tapLine::tapLine()
    : buffer(bufferSize, 0.0)
{
}

void tapLine::restart(int newLength, std::initializer_list<int> tapPositions)
{
    length = std::clamp(newLength, 0, bufferSize);
    const int lastIndex = std::max(length - 1, 0);

    int numTaps = 0;
    for (int position : tapPositions)
    {
        if (numTaps == maxTaps)
            break;
        tapPosition[numTaps] = std::clamp(position, 0, lastIndex);
        ++numTaps;
    }

    // Every index stays below max(length, 1) until the next restart, so only
    // that part of the buffer can be read.
    std::fill(buffer.begin(), buffer.begin() + lastIndex + 1, 0.0);
    writeIndex = 0;
}
