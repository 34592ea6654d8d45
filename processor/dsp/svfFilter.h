#pragma once

// Chamberlin state-variable low-pass, run four times per input sample.
class svfFilter
{
public:
    svfFilter();

    // The internal rate is four times the sample rate.
    void setSampleRate(double sampleRate);
    void setCutoff(double cutoffHz);
    void clear();

    double process(double x);

    double getCoefficient() const { return f; }

private:
    void updateCoefficient();

    double fs = 176400.0;
    double fc = 1000.0;
    double q = 2.0;
    double f = 0.0;
    double low = 0.0;
    double band = 0.0;
};
