#pragma once

// Topology-preserving (trapezoidal) state-variable filter. Its stage output is
// either the low-pass or a low shelf built from it (input plus gainMinusOne
// times the low-pass).
class tptFilter
{
public:
    void setCutoff(float cutoffHz);
    // Stores the rate and refreshes the normaliser; g keeps its last tuning.
    void setSampleRate(float newSampleRate);
    void reset();

    // One sample through the filter: its low-pass, or the low shelf made from it.
    double lowpass(double x) { return processLowpass(x); }
    double shelf(double x) { return processLowpass(x) * gainMinusOne + x; }

    double processLowpass(double x)
    {
        const double bandpass = ((x - ic2eq) * g + ic1eq) * normaliser;
        const double lowpass = ic2eq + g * bandpass;
        ic1eq = 2.0 * bandpass - ic1eq;
        ic2eq = ic2eq + 2.0 * g * bandpass;
        return lowpass;
    }

private:
    void updateNormaliser();

    float sampleRate = 1.0f;
    double damping = 1.0;
    double g = 0.0;
    double normaliser = 1.0;

public:
    double gainMinusOne = 0.0;

private:
    double ic1eq = 0.0;
    double ic2eq = 0.0;
};
