#pragma once

#include <algorithm>
#include <vector>

// Mono circular delay line with a fractional, linearly interpolated delay,
// feedback and a dry/wet mix. Holds up to two seconds.
class simpleDelay
{
public:
    // Sizes and zeroes the buffer for sampleRate; set sampleRate first.
    void prepare();
    // Derives feedback, mix and the read position from the public settings.
    void updateParameters()
    {
        feedback = feedbackPercent / 100.0;
        mix = mixPercent / 100.0;
        samplesPerMs = sampleRate / 1000.0;
        updateTime();
    }

    // The read position alone, for a time that moves while the rate,
    // feedback and mix stay as updateParameters left them.
    void updateTime()
    {
        // The buffer holds bufferLength samples, so longer delays are limited to it.
        delaySamples = std::clamp(samplesPerMs * timeMs, 0.0, static_cast<double>(bufferLength));
        readIndex = writeIndex - static_cast<int>(delaySamples);
        if (readIndex < 0)
            readIndex += bufferLength;
    }

    double processSample(double x)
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
    void clear();

private:
    double samplesPerMs = 0.0;
    double delaySamples = 0.0;
    double feedback = 0.0;
    double mix = 0.0;
    std::vector<double> buffer;
    int readIndex = 0;
    int writeIndex = 0;
    int bufferLength = 0;

public:
    double timeMs = 0.0;
    double feedbackPercent = 0.0;
    double mixPercent = 0.0;
    double sampleRate = 0.0;
};
