/*
 * Holds the transfer curves of the waveshaper and the setters that choose them. Each half-wave
 * stores a function pointer, which shape calls with the saturator itself, so the static curves
 * read their constants from the instance.
 */
#include "saturator.h"

#include <cmath>

namespace
{
double sign(double x)
{
    return static_cast<double>((x > 0.0) - (x < 0.0));
}
}

saturator::saturator()
{
    // Tuned against the initial rate of 1 Hz, the cutoff is held at 0.5 Hz and
    // g at tan(pi/2): the pre stage is then a broadband gain.
    preFilter.setCutoff(200.0f);
    // tubeOffset starts at 0, so it has to be worked out once before the tube curve can pass
    // through the origin.
    setTube(tubeQ, tubeDistortion);
}

void saturator::prepare(double sampleRate)
{
    preFilter.setSampleRate(static_cast<float>(sampleRate));
    postFilter.setSampleRate(static_cast<float>(sampleRate));
}

saturator::curveFunction saturator::curveForType(int type, curveFunction kneeCurve)
{
    switch (type)
    {
        case 1: return &hardCurve;
        case 2: return &softCurve;
        case 3: return &tubeCurve;
        case 4: return &erfCurve;
        case 5: return &tanhCurve;
        case 6: return &langevinCurve;
        // The knee is the one type with separate code and constants for each half-wave, so the
        // setter passes in its own.
        case 7: return kneeCurve;
        default: return &quadraticCurve;
    }
}

void saturator::setTube(double q, double distortion)
{
    tubeQ = q;
    tubeDistortion = distortion;
    // 1 - exp(y) is written as -expm1(y) so that x just beside q does not
    // divide by a difference that rounds to 0.
    tubeOffset = q / -std::expm1(distortion * q);
}

void saturator::setPositiveCurve(int type)
{
    positiveCurve = curveForType(type, &kneeCurvePositive);
}

void saturator::setNegativeCurve(int type)
{
    negativeCurve = curveForType(type, &kneeCurveNegative);
}

void saturator::reset()
{
    dcInput = 0.0;
    dcOutput = 0.0;
    preFilter.reset();
    postFilter.reset();
}

double saturator::quadraticCurve(const saturator& s, double x)
{
    const double magnitude = std::abs(x);
    if (magnitude < s.quadraticThreshold)
        return 2.0 * x;
    if (magnitude <= 2.0 * s.quadraticThreshold)
    {
        // Meets both neighbours only for a threshold of 1/3: the result is 2/3 at 1/3 and 1 at
        // 2/3. An input of 0.5 gives 2.75 / 3, about 0.917.
        const double knee = 2.0 - 3.0 * magnitude;
        return sign(x) * (3.0 - knee * knee) / 3.0;
    }
    return sign(x);
}

double saturator::hardCurve(const saturator&, double x)
{
    if (x <= -1.0)
        return -1.0;
    if (x >= 1.0)
        return 1.0;
    return x;
}

double saturator::softCurve(const saturator& s, double x)
{
    return sign(x) * (1.0 - std::exp(-std::abs(x * s.posPreGain)));
}

double saturator::tubeCurve(const saturator& s, double x)
{
    const double q = s.tubeQ;
    const double d = s.tubeDistortion;
    // For q = 0 the offset from setTube is 0 / 0, a NaN that the DC blocker's feedback would hold
    // on to.
    if (q == 0.0)
        return 0.0;
    const double offset = s.tubeOffset;
    // The quotient below is 0 / 0 here; its limit is 1 / d.
    if (x == q)
        return 1.0 / d + offset;
    return (x - q) / -std::expm1(-d * (x - q)) + offset;
}

double saturator::erfCurve(const saturator& s, double x)
{
    const double t = std::abs(x);
    const double k = 1.0 / (1.0 + s.erfP * t);
    const double polynomial = k * (s.erfA1 + k * (s.erfA2 + k * (s.erfA3 + k * (s.erfA4 + k * s.erfA5))));
    // The coefficients sum to just under 1, so it is sign(0) = 0 that makes silence exactly 0.
    return sign(x) * (1.0 - polynomial * std::exp(-t * t));
}

double saturator::tanhCurve(const saturator&, double x)
{
    return std::tanh(x);
}

double saturator::langevinCurve(const saturator&, double x)
{
    // Near 0 both terms below are huge and nearly cancel, and at 0 they give NaN; x / 3 is the
    // leading series term.
    if (std::abs(x) < 0.001)
        return x / 3.0;
    // coth(x) as 1 / tanh(x): cosh and sinh overflow for large drives.
    return 1.0 / std::tanh(x) - 1.0 / x;
}

double saturator::kneeCurvePositive(const saturator& s, double x)
{
    if (x < s.kneeStartPositive)
        return x;
    if (x < s.kneeStartPositive + s.kneeWidthPositive)
    {
        // The slope falls from 1 to 0 across the knee, which ends at start + width / 2 = 0.35. The
        // ceiling must equal that sum, or the curve jumps.
        const double over = x - s.kneeStartPositive;
        return x - over * over / (2.0 * s.kneeWidthPositive);
    }
    return s.kneeCeilingPositive;
}

double saturator::kneeCurveNegative(const saturator& s, double x)
{
    // Shaped by magnitude, then negated: -0.3 becomes about -0.283.
    const double magnitude = std::abs(x);
    if (magnitude < s.kneeStartNegative)
        return x;
    if (magnitude < s.kneeStartNegative + s.kneeWidthNegative)
    {
        const double over = magnitude - s.kneeStartNegative;
        return -(magnitude - over * over / (2.0 * s.kneeWidthNegative));
    }
    return -s.kneeCeilingNegative;
}
