#pragma once

#include "tptFilter.h"

// Asymmetric waveshaper: pre gain and pre shelf, a split into the positive and
// negative half-wave (each with its own drive, curve and output gain), a DC
// blocker and a post low-pass.
class saturator
{
public:
    using curveFunction = double (*)(const saturator&, double);

    saturator();

    void prepare(double sampleRate);
    // Curve types: 0 quadratic, 1 hard, 2 soft, 3 tube, 4 erf, 5 tanh,
    // 6 Langevin, 7 knee; any other value selects the quadratic.
    void setPositiveCurve(int type);
    void setNegativeCurve(int type);
    double processSample(double x) { return postFilter.lowpass(shape(x)); }
    // The stages before the post low-pass: pre gain and shelf, the curves
    // and the DC blocker.
    double shape(double x);
    // Clears the DC blocker and the filter states; settings stay.
    void reset();

    static double quadraticCurve(const saturator& s, double x);
    static double hardCurve(const saturator& s, double x);
    static double softCurve(const saturator& s, double x);
    static double tubeCurve(const saturator& s, double x);
    static double erfCurve(const saturator& s, double x);
    static double tanhCurve(const saturator& s, double x);
    static double langevinCurve(const saturator& s, double x);
    static double kneeCurvePositive(const saturator& s, double x);
    static double kneeCurveNegative(const saturator& s, double x);

private:
    static curveFunction curveForType(int type, curveFunction kneeCurve);

    curveFunction positiveCurve = &quadraticCurve;
    curveFunction negativeCurve = &quadraticCurve;

public:
    double preGain = 1.0;
    double posPreGain = 1.0;
    double negPreGain = 1.0;
    double posPostGain = 1.0;
    double negPostGain = 1.0;

    // The tube curve's operating point and steepness.
    void setTube(double q, double distortion);
    double getTubeQ() const { return tubeQ; }

private:
    double tubeQ = 1.0;
    double tubeDistortion = 1.0;
    // q / (1 - exp(distortion q)), the curve's offset for the current setting.
    double tubeOffset = 0.0;
    double quadraticThreshold = 1.0 / 3.0;
    double kneeStartPositive = 0.2;
    double kneeStartNegative = 0.2;
    double kneeWidthPositive = 0.3;
    double kneeWidthNegative = 0.3;
    double kneeCeilingPositive = 0.35;
    double kneeCeilingNegative = 0.35;
    double erfP = 0.3275911;
    double erfA1 = 0.254829592;
    double erfA2 = -0.284496736;
    double erfA3 = 1.421413741;
    double erfA4 = -1.453152027;
    double erfA5 = 1.061405429;
    double dcInput = 0.0;
    double dcOutput = 0.0;
    double dcCoefficient = 0.999;

public:
    tptFilter preFilter;
    tptFilter postFilter;
};

inline double saturator::shape(double x)
{
    const double boosted = preFilter.shelf(x) * preGain;

    // The half-wave not in use gets the input 0, which every curve maps to
    // exactly +0, so only the half in use is shaped; adding +0 gives the
    // sum of both halves to the bit, the sign of a zero included.
    const double shaped = boosted > 0.0 ? positiveCurve(*this, boosted * posPreGain) * posPostGain + 0.0
                                        : negativeCurve(*this, boosted * negPreGain) * negPostGain + 0.0;

    const double blocked = dcCoefficient * dcOutput + (shaped - dcInput);
    dcInput = shaped;
    dcOutput = blocked;
    return blocked;
}
