#pragma once

#include <array>
#include <initializer_list>
#include <vector>

// Circular delay line of up to 96000 samples with up to seven taps that move
// along with the write index. Used for the early reflections and, with fewer
// taps, as the delay stage of the reverb tank and its allpasses.
class tapLine
{
public:
    static constexpr int bufferSize = 96000;
    static constexpr int maxTaps = 7;

    tapLine();

    // Sets the length (clamped to 0..bufferSize) and the tap positions
    // (clamped to below the length), zeroes the buffer and restarts every index.
    void restart(int newLength, std::initializer_list<int> tapPositions);

    // The sample at the write index: the oldest one, which process returns next.
    double oldest() const { return buffer[writeIndex]; }

    // Returns the oldest sample, stores x in its place and advances the
    // write index, and with it every tap.
    double process(double x)
    {
        const double out = buffer[writeIndex];
        buffer[writeIndex] = x;
        if (++writeIndex >= length)
            writeIndex = 0;
        return out;
    }

    // A tap reads its position past the write index, wrapped to the length.
    double tap(int index) const
    {
        int i = writeIndex + tapPosition[index];
        if (i >= length)
            i -= length;
        return buffer[i];
    }

    int getLength() const { return length; }
    int getTapPosition(int index) const { return tapPosition[index]; }

private:
    std::vector<double> buffer;
    int writeIndex = 0;
    int length = 0;
    std::array<int, maxTaps> tapPosition {};
};
