/*
 * Restarting zeroes the delay line and leaves the coefficient as set.
 */
#include "allpassFilter.h"

void allpassFilter::restart(int length, std::initializer_list<int> tapPositions)
{
    line.restart(length, tapPositions);
}
