#pragma once

#include <vector>

// Mono circular delay line with a fractional, linearly interpolated delay,
// feedback and a dry/wet mix. Holds up to two seconds.
class simpleDelay
{
public:
    // Sizes and zeroes the buffer for sampleRate; set sampleRate first.
    void prepare();
    // Derives feedback, mix and the read position from the public settings.
    void updateParameters();
    double processSample(double x);
    void clear();

private:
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
