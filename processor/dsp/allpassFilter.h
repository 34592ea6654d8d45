#pragma once

#include "tapLine.h"

#include <initializer_list>

// Schroeder allpass on a tapLine: out = v - g x, the line stores x + g out.
// Its taps read the line's internal signal.
class allpassFilter
{
public:
    void restart(int length, std::initializer_list<int> tapPositions = {});

    void setCoefficient(double newG) { g = newG; }
    double getCoefficient() const { return g; }

    double process(double x)
    {
        const double out = line.oldest() - g * x;
        line.process(x + g * out);
        return out;
    }

    double tap(int index) const { return line.tap(index); }
    const tapLine& getLine() const { return line; }

private:
    tapLine line;
    double g = 0.5;
};
