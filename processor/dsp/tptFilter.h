#pragma once

// Topology-preserving (trapezoidal) state-variable filter. Its stage output is
// either the low-pass or a low shelf built from it (input plus gainMinusOne
// times the low-pass).
class tptFilter
{
public:
    using tickFunction = double (tptFilter::*)(double);
    using outputFunction = double (tptFilter::*)(double, double) const;

    explicit tptFilter(outputFunction stageOutput);

    void setCutoff(float cutoffHz);
    // Stores the rate and refreshes the normaliser; g keeps its last tuning.
    void setSampleRate(float newSampleRate);
    void reset();

    // One sample through the filter and its stage output.
    double processSample(double x) { return (this->*output)((this->*tick)(x), x); }

    double processLowpass(double x)
    {
        const double bandpass = ((x - ic2eq) * g + ic1eq) * normaliser;
        const double lowpass = ic2eq + g * bandpass;
        ic1eq = 2.0 * bandpass - ic1eq;
        ic2eq = ic2eq + 2.0 * g * bandpass;
        return lowpass;
    }

    double shelfOutput(double lowpass, double x) const { return lowpass * gainMinusOne + x; }
    double lowpassOutput(double lowpass, double) const { return lowpass; }

private:
    void updateNormaliser();

    tickFunction tick = &tptFilter::processLowpass;
    outputFunction output;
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
