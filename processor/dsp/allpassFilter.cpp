#include "allpassFilter.h"

void allpassFilter::restart(int length, std::initializer_list<int> tapPositions)
{
    line.restart(length, tapPositions);
}

double allpassFilter::process(double x)
{
    const double out = line.oldest() - g * x;
    line.process(x + g * out);
    return out;
}
