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

    // Two filters at once, each lane of the pair doing exactly what
    // process does, so the results are those of two process calls.
    static void processPair(svfFilter& a, svfFilter& b, double xa, double xb, double& ya, double& yb)
    {
        using pair = double __attribute__((vector_size(16)));
        pair low { a.low, b.low };
        pair band { a.band, b.band };
        const pair f { a.f, b.f };
        const pair q { a.q, b.q };
        const pair x { xa, xb };
        for (int i = 0; i < 4; ++i)
        {
            low += f * band + 1e-25;
            const pair high = x - low - q * band;
            band += f * high;
        }
        a.low = ya = low[0];
        b.low = yb = low[1];
        a.band = band[0];
        b.band = band[1];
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
