#include "simpleDelay.h"

#include <algorithm>

void simpleDelay::prepare()
{
    bufferLength = std::max(static_cast<int>(2.0 * sampleRate), 0);
    buffer.assign(static_cast<size_t>(bufferLength), 0.0);
    writeIndex = 0;
    updateParameters();
}

void simpleDelay::updateParameters()
{
    feedback = feedbackPercent / 100.0;
    mix = mixPercent / 100.0;
    // The buffer holds bufferLength samples, so longer delays are limited to it.
    delaySamples = std::clamp(sampleRate / 1000.0 * timeMs, 0.0, static_cast<double>(bufferLength));
    readIndex = writeIndex - static_cast<int>(delaySamples);
    if (readIndex < 0)
        readIndex += bufferLength;
}

double simpleDelay::processSample(double x)
{
    if (buffer.empty())
        return x;

    double current = buffer[static_cast<size_t>(readIndex)];
    if (readIndex == writeIndex && delaySamples < 1.0)
        current = x;

    const int olderIndex = readIndex == 0 ? bufferLength - 1 : readIndex - 1;

    double delayed = x;
    if (delaySamples != 0.0)
    {
        const double frac = delaySamples - static_cast<int>(delaySamples);
        delayed = frac * buffer[static_cast<size_t>(olderIndex)] + (1.0 - frac) * current;
    }

    buffer[static_cast<size_t>(writeIndex)] = x + feedback * delayed;

    if (++writeIndex == bufferLength)
        writeIndex = 0;
    if (++readIndex == bufferLength)
        readIndex = 0;

    return (1.0 - mix) * x + mix * delayed;
}

void simpleDelay::clear()
{
    std::fill(buffer.begin(), buffer.end(), 0.0);
    readIndex = 0;
    writeIndex = 0;
}
