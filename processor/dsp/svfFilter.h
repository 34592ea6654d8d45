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

    double process(double x)
    {
        for (int i = 0; i < 4; ++i)
        {
            low += f * band + 1e-25;
            const double high = x - low - q * band;
            band += f * high;
        }
        return low;
    }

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
