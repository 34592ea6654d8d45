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

    // Two filters side by side, one lane each, one of the four inner steps
    // of a sample at a time: a caller spreads the four steps over other
    // work, which then overlaps their long chain.
    class stepPair
    {
    public:
        stepPair(svfFilter& first, svfFilter& second, double xa, double xb)
            : a(first), b(second), low { a.low, b.low }, band { a.band, b.band }, f { a.f, b.f },
              q { a.q, b.q }, x { xa, xb }
        {
        }

        void step()
        {
            low += f * band + 1e-25;
            const lanes high = x - low - q * band;
            band += f * high;
        }

        // After the four steps: stores both states and gives both outputs.
        void finish(double& ya, double& yb)
        {
            a.low = ya = low[0];
            b.low = yb = low[1];
            a.band = band[0];
            b.band = band[1];
        }

    private:
        using lanes = double __attribute__((vector_size(16)));
        svfFilter& a;
        svfFilter& b;
        lanes low, band;
        const lanes f, q, x;
    };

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
