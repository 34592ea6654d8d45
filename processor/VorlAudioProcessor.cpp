/*
 * Runs a stereo effect chain on the audio of a host and hands the host its parameters. For each
 * block processBlock() copies the parameter values into members, setUpBlock() turns them into
 * filter designs, gains and rates, and processSection() sends the samples through optional vintage
 * convolution, equaliser, saturation, chorus, delay, reverb and a moving shelf before blending in
 * the dry input. prepareToPlay() has to come first, since it gives the delay lines, oscillators,
 * reverb and convolutions their sample rate and sizes the work buffer. Delay time and oscillator
 * rates can follow the host's tempo, which is remembered from block to block.
 */
#include "VorlAudioProcessor.h"
#include "VorlAudioProcessorEditor.h"

#include "BinaryData.h"

#include <cmath>

namespace
{
// Design frequencies stay below Nyquist at low sample rates; from 44.1 kHz
// up, the 20 kHz maximum of every frequency knob passes unchanged.
double belowNyquist (double frequency, double sampleRate)
{
    return juce::jmin (frequency, sampleRate * 0.49);
}

float decibelsToGain (float decibels) { return (float) std::pow (10.0, decibels / 20.0); }

struct vintageStyle
{
    const char* impulseA;
    int sizeA;
    const char* impulseB;
    int sizeB;
};

// Impulse responses of styles 1 to 7.
const vintageStyle vintageStyles[7] = {
    { BinaryData::one_wav, BinaryData::one_wavSize, BinaryData::dis_wav, BinaryData::dis_wavSize },
    { BinaryData::two_wav, BinaryData::two_wavSize, BinaryData::cn_wav, BinaryData::cn_wavSize },
    { BinaryData::three_wav, BinaryData::three_wavSize, BinaryData::sen_wav, BinaryData::sen_wavSize },
    { BinaryData::four_wav, BinaryData::four_wavSize, BinaryData::dc_wav, BinaryData::dc_wavSize },
    { BinaryData::five_wav, BinaryData::five_wavSize, BinaryData::dis_wav, BinaryData::dis_wavSize },
    { BinaryData::six_wav, BinaryData::six_wavSize, BinaryData::sen_wav, BinaryData::sen_wavSize },
    { BinaryData::seven_wav, BinaryData::seven_wavSize, BinaryData::cn_wav, BinaryData::cn_wavSize },
};

void loadImpulse (juce::dsp::Convolution& engine, const char* data, int size)
{
    // The second size is the engine's upper limit in samples. Passing the byte count leaves the
    // response whole, since an uncompressed WAV file takes at least one byte per sample.
    engine.loadImpulseResponse (data, (size_t) size, juce::dsp::Convolution::Stereo::yes,
                                juce::dsp::Convolution::Trim::no, (size_t) size,
                                juce::dsp::Convolution::Normalise::yes);
}

void resetPair (biquadFilter (&pair)[2])
{
    pair[0].reset();
    pair[1].reset();
}

// Runs a sample's second stage one sample behind its first, over n >= 1
// samples: a sample's way through both is longer than the processor can
// overlap with the next samples, while the two stages' work in one step
// is independent.
template <typename First, typename Second>
inline void runStaggered (int n, First&& first, Second&& second)
{
    // For n = 3 the calls run first(0), first(1), second(0), first(2), second(1), second(2). So
    // first(i) runs before second(i - 1) and must not depend on what that one writes; the callers'
    // second stages store to chain at their own index alone. With n = 0 sample 0 would still be
    // processed, which is why n has to be at least 1.
    auto carried = first (0);
    for (int i = 1; i < n; ++i)
    {
        auto next = first (i);
        second (i - 1, carried);
        carried = next;
    }
    second (n - 1, carried);
}
}

VorlAudioProcessor::VorlAudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      parameters (*this, nullptr, "PARAMETER", createParameterLayout())
{
    // The pointers are looked up once, so later reads need no search by ID. rawValues keeps the
    // order of vorlParameters, and the index constants used in updateParameterCache() rely on it.
    for (size_t i = 0; i < vorlParameters.size(); ++i)
        rawValues[i] = parameters.getRawParameterValue (vorlParameters[i].id);

    loadVintageImpulseA (1);
    loadVintageImpulseB (1);

    // The gains are indexed by the style number itself, with entry 0 for no style, whereas
    // vintageStyles starts at style 1 and is read at style - 1.
    const float gains[8] = { 0.0f, 33.0f, 25.0f, 25.0f, 30.0f, 31.0f, 30.0f, 25.0f };
    for (size_t i = 0; i < vintageGainDb.size(); ++i)
        vintageGainDb[i] = gains[i];

    createAndReadPresetFiles();

    presetIndex = 0;
    eqPresetIndex = 0;
    distPresetIndex = 0;
    chorusPresetIndex = 0;
    verbPresetIndex = 0;
    presetChanged = false;
    posCurveType = 0;
    negCurveType = 0;
    pageLoaded = false;
    visualiserOn = true;
    delayBpmSync = false;
    speedBpmSync = false;
    lfo1BpmSync = false;
    lfo2BpmSync = false;
    lfo3BpmSync = false;
    delayDivisionName.restore ({});
    speedDivisionName.restore ({});

    // A name's position is the index that divisionForKnob() returns and getDivisionTime() switches
    // on, so inserting or moving one changes which time a knob position picks.
    delayDivisions.addArray ({ "1/32 TRIPLET", "1/32", "1/32 DOTTED", "1/16 TRIPLET", "1/16",
                               "1/16 DOTTED", "1/8 TRIPLET", "1/8", "1/8 DOTTED", "1/4 TRIPLET",
                               "1/4", "1/4 DOTTED", "1/2 TRIPLET", "1/2", "1/2 DOTTED" });
    lfoDivisions.addArray (delayDivisions);
    lfoDivisions.addArray ({ "Whole", "2 Whole", "4 Whole" });

    vintageIndex = 0;
    bankTab = 1;
    refreshGui = true;
}

VorlAudioProcessor::~VorlAudioProcessor() = default;

juce::AudioProcessorValueTreeState::ParameterLayout VorlAudioProcessor::createParameterLayout()
{
    std::vector<std::unique_ptr<juce::RangedAudioParameter>> list;

    for (const auto& p : vorlParameters)
        list.push_back (std::make_unique<juce::AudioParameterFloat> (
            p.id, p.name, juce::NormalisableRange<float> (p.minimum, p.maximum, 0.01f, 1.0f),
            p.defaultValue));

    return { list.begin(), list.end() };
}

// Runs in prepareToPlay() and once per processBlock(), so a parameter the host moves during a
// block reaches the sound with the next one.
void VorlAudioProcessor::updateParameterCache()
{
    const auto value = [this] (int index) { return rawValues[(size_t) index]->load(); };
    const auto whole = [&value] (int index) { return (int) value (index); };

    theSauce = value (pTheSauce);
    eqOverall = value (pEqOverall);
    distOverall = value (pDistOverall);
    chorusOverall = value (pChorusOverall);
    verbOverall = value (pVerbOverall);
    delayTime = value (pDelayTime);
    delayFeedback = value (pDelayFeedback);
    delayOverall = value (pDelayOverall);
    size = value (pSize);
    highShelf = value (pHighShelf);
    speed = value (pSpeed);
    eqHpf = value (pEqHpf);
    eqLfc = value (pEqLfc);
    eqLq = value (pEqLq);
    eqLg = value (pEqLg);
    eq1Fc = value (pEq1Fc);
    eq1Q = value (pEq1Q);
    eq1G = value (pEq1G);
    eq2Fc = value (pEq2Fc);
    eq2Q = value (pEq2Q);
    eq2G = value (pEq2G);
    eq3Fc = value (pEq3Fc);
    eq3Q = value (pEq3Q);
    eq3G = value (pEq3G);
    eqHfc = value (pEqHfc);
    eqHq = value (pEqHq);
    eqHg = value (pEqHg);
    eqLpf = value (pEqLpf);
    dPreGain = value (pDPreGain);
    dPosPre = value (pDPosPre);
    dNegPre = value (pDNegPre);
    dPosPost = value (pDPosPost);
    dNegPost = value (pDNegPost);
    dPreFilterGain = value (pDPreFilterGain);
    dPostCutoff = value (pDPostCutoff);
    dTubeQ = value (pDTubeQ);
    dChar = value (pDChar);
    cDelay = value (pCDelay);
    cDepth = value (pCDepth);
    cStereo = value (pCStereo);
    cLfo1 = value (pCLfo1);
    cLfo2 = value (pCLfo2);
    cLfo3 = value (pCLfo3);
    cWave1 = whole (pCW1);
    cWave2 = whole (pCW2);
    cWave3 = whole (pCW3);
    cType = whole (pCType);
    cFc = value (pCFc);
    vPre = value (pVPre);
    vSize = value (pVSize);
    vDecay = value (pVDecay);
    vDensity = value (pVDensity);
    vDamp = value (pVDamp);
    vEarlyMix = value (pVEarlyMix);
    vBandpass = value (pVBandpass);
}

const juce::String VorlAudioProcessor::getName() const { return "Vorl"; }

void VorlAudioProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    // The delay lines below are prepared with cDelay and delayTime, so the cache has to be fresh
    // first.
    updateParameterCache();
    lastDesigns = {};

    delayL.clear();
    delayR.clear();
    chorusDelayL.clear();
    chorusDelayR.clear();

    resetEqFilters();

    for (auto& s : saturators)
        s.prepare (sampleRate);

    for (auto* line : { &chorusDelayL, &chorusDelayR })
    {
        line->timeMs = cDelay;
        line->sampleRate = sampleRate;
        line->prepare();
    }

    for (auto* lfo : { &chorusLfo1, &chorusLfo2, &chorusLfo3 })
        lfo->prepare (sampleRate);

    resetPair (chorusFilter);

    reverb.sampleRate = sampleRate;
    reverb.filterInterval = (int) (sampleRate / 1000.0);
    reverb.reset();
    // setUpBlock() overwrites 1, 2, 4 and 8 from the knobs in the first block but leaves 6 and 7
    // as they are set here.
    reverb.setParameter (1, 0.87f);
    reverb.setParameter (2, 1.0f);
    reverb.setParameter (4, 0.0f);
    reverb.setParameter (6, 1.0f);
    reverb.setParameter (8, 1.0f);
    reverb.setParameter (7, 1.0f);

    speedLfo.prepare (sampleRate);

    resetPair (shelfBoost);
    resetPair (shelfCut);

    for (auto* line : { &delayL, &delayR })
    {
        line->timeMs = delayTime;
        line->sampleRate = sampleRate;
        line->prepare();
    }

    processSpec = { sampleRate, (juce::uint32) juce::jmax (1, samplesPerBlock), 2 };
    convolutionA.prepare (processSpec);
    convolutionB.prepare (processSpec);

    vintageBuffer.setSize (2, (int) processSpec.maximumBlockSize, false, false, true);

    // A pending resume is carried out by whichever comes first, this method or processBlock();
    // clearing the flag keeps it to one call.
    if (resumePending)
    {
        suspendProcessing (false);
        resumePending = false;
    }
}

void VorlAudioProcessor::releaseResources() {}

void VorlAudioProcessor::resetEqFilters()
{
    for (auto* pair : { &eqHighPass, &eqLowShelf, &eqPeak1, &eqPeak2, &eqPeak3, &eqHighShelf, &eqLowPass })
        resetPair (*pair);
}

// Clears the sound held in the stages listed here. lastDesigns is left as it is, so designPair()
// does not set unchanged coefficients again: this depends on reset() leaving a filter's
// coefficients in place.
void VorlAudioProcessor::resetDspState()
{
    resetEqFilters();
    reverb.reset();
    resetPair (shelfBoost);
    delayL.clear();
    delayR.clear();
    chorusDelayL.clear();
    chorusDelayR.clear();
    for (auto& s : saturators)
        s.reset();
}

// A period is n / bpm milliseconds. At 120 bpm index 10 gives 60000 / 120 = 500 ms, or 2 per
// second when asked as a rate; index 16 gives 4000 ms or 0.25 per second. An index outside the
// table returns 0 in either form, ahead of the division, which would turn a period of 0 into
// infinity.
float VorlAudioProcessor::getDivisionTime (int index, bool asRate) const
{
    const float bpm = hostBpm;
    const auto T = [bpm] (float n) { return n / bpm; };
    const auto triple = [] (float t) { return 2.0f * t + t; };
    const auto twoThirds = [] (float t) { return (float) ((double) t / 1.5); };

    float period = 0.0f;
    switch (index)
    {
        case 0:  period = triple (T (7500.0f)); break;
        case 1:  period = T (7500.0f); break;
        case 2:  period = twoThirds (T (7500.0f)); break;
        case 3:  period = twoThirds (T (15000.0f)); break;
        case 4:  period = T (15000.0f); break;
        case 5:  period = triple (T (15000.0f)); break;
        case 6:  period = twoThirds (T (30000.0f)); break;
        case 7:  period = T (30000.0f); break;
        case 8:  period = triple (T (30000.0f)); break;
        case 9:  period = twoThirds (T (60000.0f)); break;
        case 10: period = T (60000.0f); break;
        case 11: period = triple (T (60000.0f)); break;
        case 12: period = twoThirds (T (120000.0f)); break;
        case 13: period = T (120000.0f); break;
        case 14: period = triple (T (120000.0f)); break;
        case 15: period = T (240000.0f); break;
        case 16: period = T (480000.0f); break;
        case 17: period = T (960000.0f); break;
        default: return 0.0f;
    }

    return asRate ? 1000.0f / period : period;
}

int VorlAudioProcessor::divisionForKnob (float value, float knobMaximum, int listSize)
{
    // The knob's way is spread over the list: 10 of 20 on an 18-entry list gives m = 0.5 * 17 =
    // 8.5, which lies between 8 and 9 and picks 8. A whole m belongs to the interval below it, so
    // m = 9 also picks 8.
    const float m = value / knobMaximum * (float) (listSize - 1);

    for (int i = 0; i < listSize; ++i)
        if ((float) i < m && m <= (float) (i + 1))
            return i;

    // A knob at 0 fits no interval, because the lower bound is exclusive, and lands here on the
    // first entry.
    return 0;
}

// Without sync the knob's own value is the result, in ms or Hz. With sync the knob chooses a list
// entry, text notes the choice, and the entry's time comes back in the same unit, so asRate has to
// be true for the rate knobs and false for the delay. knobMaximum must match the knob's range.
float VorlAudioProcessor::syncedValue (std::atomic<bool>& sync, const std::atomic<float>& knob, float knobMaximum,
                                       const juce::StringArray& list, divisionText& text, bool asRate)
{
    if (! sync)
        return knob;

    const int index = divisionForKnob (knob, knobMaximum, list.size());
    text.select (index);
    return getDivisionTime (index, asRate);
}

// JUCE's engine must not take a load while it processes a block, and a
// restored host state loads while processing runs. Queueing a load is
// wait-free, so the callback lock is held only for a moment.
void VorlAudioProcessor::loadVintageImpulseA (int style)
{
    const juce::ScopedLock lock (getCallbackLock());
    // A style outside 1 to 7, such as 0 for none, loads nothing and leaves the engine with its
    // earlier response.
    if (juce::isPositiveAndBelow (style - 1, 7))
        loadImpulse (convolutionA, vintageStyles[style - 1].impulseA, vintageStyles[style - 1].sizeA);
}

void VorlAudioProcessor::loadVintageImpulseB (int style)
{
    const juce::ScopedLock lock (getCallbackLock());
    if (juce::isPositiveAndBelow (style - 1, 7))
        loadImpulse (convolutionB, vintageStyles[style - 1].impulseB, vintageStyles[style - 1].sizeB);
}

void VorlAudioProcessor::designPair (biquadFilter (&pair)[2], designIndex index, const filterDesign& design)
{
    // Each pair needs an index of its own: two pairs sharing one would overwrite each other's
    // stored design, and a pair whose new design the other had already noted would keep its old
    // coefficients.
    auto& last = lastDesigns[(size_t) index];
    // setUpBlock() calls this for every block, so the comparison saves the trigonometry while the
    // knobs rest. The sample rate is part of the design, so a change of it counts too.
    if (last == design)
        return;
    last = design;

    const auto coefficients = [&design]
    {
        const auto [shape, sr, frequency, q, gain] = design;
        switch (shape)
        {
            case filterDesign::shapeType::highPass:  return juce::IIRCoefficients::makeHighPass (sr, frequency, q);
            case filterDesign::shapeType::lowPass:   return juce::IIRCoefficients::makeLowPass (sr, frequency, q);
            case filterDesign::shapeType::lowShelf:  return juce::IIRCoefficients::makeLowShelf (sr, frequency, q, gain);
            case filterDesign::shapeType::highShelf: return juce::IIRCoefficients::makeHighShelf (sr, frequency, q, gain);
            case filterDesign::shapeType::peak:      break;
        }
        return juce::IIRCoefficients::makePeakFilter (sr, frequency, q, gain);
    }();

    pair[0].setCoefficients (coefficients);
    pair[1].setCoefficients (coefficients);
}

// Blend amounts go from percent to a share of 1, so eqOverall at 25 gives e = 0.25 and a dry share
// of 0.75. Filters, saturators and reverb are updated in place; the rest travels in the returned
// struct.
VorlAudioProcessor::blockSettings VorlAudioProcessor::setUpBlock (int blockLength)
{
    const double sr = getSampleRate();
    blockSettings b {};
    b.blockLength = blockLength;

    b.e = eqOverall / 100.0f;
    b.d = distOverall / 100.0f;
    b.c = chorusOverall / 100.0f;
    b.vm = verbOverall / 100.0f;
    b.hm = speed / 100.0f;
    b.S = theSauce / 100.0f;
    b.depth = cDepth / 100.0f;
    b.cosA = std::cos (cStereo.load());
    b.sinA = std::sin (cStereo.load());

    const auto f = [sr] (const std::atomic<float>& hz) { return belowNyquist (hz, sr); };

    using fd = filterDesign;
    designPair (eqHighPass, dEqHighPass, { fd::shapeType::highPass, sr, f (eqHpf), 0.8, 0.0f });
    designPair (eqLowShelf, dEqLowShelf, { fd::shapeType::lowShelf, sr, f (eqLfc), eqLq, (float) std::pow (10.0, eqLg / 18.8695) });
    designPair (eqPeak1, dEqPeak1, { fd::shapeType::peak, sr, f (eq1Fc), eq1Q, decibelsToGain (eq1G) });
    designPair (eqPeak2, dEqPeak2, { fd::shapeType::peak, sr, f (eq2Fc), eq2Q, decibelsToGain (eq2G) });
    designPair (eqPeak3, dEqPeak3, { fd::shapeType::peak, sr, f (eq3Fc), eq3Q, decibelsToGain (eq3G) });
    designPair (eqHighShelf, dEqHighShelf, { fd::shapeType::highShelf, sr, f (eqHfc), eqHq, decibelsToGain (eqHg) });
    designPair (eqLowPass, dEqLowPass, { fd::shapeType::lowPass, sr, f (eqLpf), 0.8, 0.0f });

    for (auto& s : saturators)
    {
        s.setPositiveCurve (posCurveType);
        s.setNegativeCurve (negCurveType);
        s.preGain = std::pow (10.0, dPreGain / 20.0);
        s.preFilter.gainMinusOne = std::pow (10.0, dPreFilterGain / 20.0) - 1.0;
        s.posPreGain = std::pow (10.0, dPosPre / 20.0);
        s.negPreGain = std::pow (10.0, dNegPre / 20.0);
        s.posPostGain = std::pow (10.0, dPosPost / 20.0);
        s.negPostGain = std::pow (10.0, dNegPost / 20.0);
        const float bias = dTubeQ / 100.0f;
        // A knob at 0 hands the saturator its current value back, so the last bias other than 0
        // stays in force.
        s.setTube (bias != 0.0f ? (double) bias : s.getTubeQ(), dChar);
        s.postFilter.setCutoff (dPostCutoff);
    }

    b.rate1 = syncedValue (lfo1BpmSync, cLfo1, 20.0f, lfoDivisions, lfo1DivisionName, true);
    b.rate2 = syncedValue (lfo2BpmSync, cLfo2, 20.0f, lfoDivisions, lfo2DivisionName, true);
    b.rate3 = syncedValue (lfo3BpmSync, cLfo3, 20.0f, lfoDivisions, lfo3DivisionName, true);

    // Types other than 1 and 2 still design a high pass, but filterChorus then keeps it out of the
    // path.
    designPair (chorusFilter, dChorus, { cType == 2 ? fd::shapeType::lowPass : fd::shapeType::highPass, sr, f (cFc), 0.8, 0.0f });
    b.filterChorus = cType == 1 || cType == 2;
    b.wave1 = cWave1;
    b.wave2 = cWave2;
    b.wave3 = cWave3;

    reverb.setParameter (1, vDensity / 100.0f);
    reverb.setParameter (2, vBandpass / 100.0f);
    reverb.setParameter (4, vPre / 100.0f);
    reverb.setParameter (8, vEarlyMix / 100.0f);
    reverb.setParameter (3, vDecay / 100.0f);
    reverb.setParameter (0, vDamp / 100.0f);
    // Parameter 5 is sent just when the size has changed, unlike the others, which go out for
    // every block. appliedSize has to be kept in step with it, or a change would be missed.
    if (const float s = vSize / 100.0f; s != reverb.appliedSize)
    {
        reverb.appliedSize = s;
        reverb.setParameter (5, s);
    }

    b.delayMs = syncedValue (delayBpmSync, delayTime, 1000.0f, delayDivisions, delayDivisionName, false);
    // By their use here, size sets the rate of the moving shelf and speed, through hm, sets how
    // much of it is heard.
    b.speedRate = syncedValue (speedBpmSync, size, 20.0f, lfoDivisions, speedDivisionName, true);

    // The two exponents are 9 dB up and 9 dB down, factors of about 2.82 and 0.355;
    // processSection() fades between the two filters.
    designPair (shelfBoost, dShelfBoost, { fd::shapeType::highShelf, sr, f (highShelf), 1.0, (float) std::pow (10.0, 0.45) });
    designPair (shelfCut, dShelfCut, { fd::shapeType::highShelf, sr, f (highShelf), 1.0, (float) std::pow (10.0, -0.45) });

    const int style = vintageIndex;
    b.vintage = juce::isPositiveAndBelow (style - 1, 7);
    // For style 1 the table gives 33 dB, so G is 10 to the power of 1.65, about 44.7. It is
    // applied after both convolutions.
    b.G = b.vintage ? std::pow (10.0, (double) (vintageGainDb[(size_t) style] / 20.0f)) : 1.0;

    return b;
}

void VorlAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    if (resumePending)
    {
        suspendProcessing (false);
        resumePending = false;
    }

    juce::ScopedNoDenormals noDenormals;

    if (auto* head = getPlayHead())
        if (const auto position = head->getPosition())
            if (const auto bpm = position->getBpm())
                // A tempo that narrows to 0 or infinity keeps the previous one.
                if (const auto tempo = (float) *bpm; tempo > 0.0f && std::isfinite (tempo))
                    hostBpm = tempo;

    updateParameterCache();

    const int length = buffer.getNumSamples();
    const auto settings = setUpBlock (length);

    // A mono input feeding a stereo output leaves the second channel unfilled,
    // so the mono input feeds both sides of the chain.
    const bool monoInput = buffer.getNumChannels() < 2 || getTotalNumInputChannels() == 1;

    // The vintage copy holds at most the prepared block size; a longer block
    // runs in sections of that size.
    const int section = juce::jmax (1, vintageBuffer.getNumSamples());
    // With 512 prepared samples a block of 1200 runs as 512, 512 and 176. The lower limit of 1
    // keeps the loop moving if the buffer is still empty; a block without samples skips it.
    for (int start = 0; start < length; start += section)
        processSection (buffer, start, juce::jmin (section, length - start), monoInput, settings);
}

void VorlAudioProcessor::processSection (juce::AudioBuffer<float>& buffer, int start, int length,
                                         bool monoInput, const blockSettings& b)
{
    const int channels = buffer.getNumChannels();
    const float* inL = buffer.getReadPointer (0, start);
    const float* inR = monoInput ? inL : buffer.getReadPointer (1, start);

    const float* vintageL = nullptr;
    const float* vintageR = nullptr;

    if (b.vintage && vintageBuffer.getNumSamples() >= length)
    {
        const int vintageChannels = channels < 2 ? 1 : 2;
        vintageBuffer.copyFrom (0, 0, inL, length);
        if (vintageChannels == 2)
            vintageBuffer.copyFrom (1, 0, inR, length);

        auto block = juce::dsp::AudioBlock<float> (vintageBuffer)
                         .getSubsetChannelBlock (0, (size_t) vintageChannels)
                         .getSubBlock (0, (size_t) length);
        convolutionA.process (juce::dsp::ProcessContextReplacing<float> (block));
        convolutionB.process (juce::dsp::ProcessContextReplacing<float> (block));

        vintageL = vintageBuffer.getReadPointer (0);
        // With one channel this is channel 0 again, so both sides of the chain hear the same
        // convolved signal.
        vintageR = vintageBuffer.getReadPointer (vintageChannels - 1);
    }

    float* outL = buffer.getWritePointer (0, start);
    float* outR = channels > 1 ? buffer.getWritePointer (1, start) : nullptr;

    const double e = b.e, oneMinusE = 1.0f - b.e;
    const double d = b.d, oneMinusD = 1.0f - b.d;
    const double c = b.c, oneMinusC = 1.0f - b.c;
    const double vm = b.vm, oneMinusVm = 1.0f - b.vm;
    const double hm = b.hm, oneMinusHm = 1.0f - b.hm;
    const double S = b.S, oneMinusS = 1.0f - b.S;
    const double cosA = b.cosA, sinA = b.sinA;
    const double chorusBase = cDelay;
    const double depth = b.depth;

    // The delay's settings hold for the whole block, and its read position
    // moves along with the write position, so one update serves every sample.
    for (auto* line : { &delayL, &delayR })
    {
        line->timeMs = b.delayMs;
        line->mixPercent = delayOverall.load();
        line->feedbackPercent = delayFeedback.load();
        line->updateParameters();
    }

    for (auto* line : { &chorusDelayL, &chorusDelayR })
    {
        // The line returns pure delayed sound without repeats, because the chorus blends wet and
        // dry itself with c further down.
        line->feedbackPercent = 0.0;
        line->mixPercent = 100.0;
        line->updateParameters();
    }

    // The chain runs module by module over short runs of samples: no module
    // feeds an earlier one, so each sees the same samples in the same order
    // as in a sample-by-sample loop, and each loop stays small. Where both
    // channels do the same double (or, in the biquads, float) operations,
    // they run side by side in the two lanes of one register.
    frame* chain = chainFrames.data();
    // _mm_load_pd and _mm_store_pd need addresses aligned to 16 bytes and move left and right as
    // one pair, so frame has to keep that alignment and the order left, right with nothing between
    // them.
    const auto load = [chain] (int i) { return _mm_load_pd (&chain[i].left); };
    const auto store = [chain] (int i, __m128d value) { _mm_store_pd (&chain[i].left, value); };
    const auto both = [] (double value) { return _mm_set1_pd (value); };
    const auto mix = [] (__m128d gainX, __m128d x, __m128d gainY, __m128d y)
    {
        return _mm_add_pd (_mm_mul_pd (gainX, x), _mm_mul_pd (gainY, y));
    };

    // n is at least 1 in every pass, as runStaggered() requires. The chain, chorus and modulation
    // arrays are filled afresh from index 0 in each run, so what carries over lies in the filters,
    // delay lines, oscillators, saturators and reverb.
    for (int from = 0; from < length; from += chainRun)
    {
        const int n = juce::jmin (chainRun, length - from);
        const float* rawL = inL + from;
        const float* rawR = inR + from;

        for (int i = 0; i < n; ++i)
        {
            chain[i].left = vintageL != nullptr ? vintageL[from + i] * b.G : rawL[i];
            chain[i].right = vintageR != nullptr ? vintageR[from + i] * b.G : rawR[i];
        }

        // The seven filters run as two stages a sample apart.
        {
            // These are local working copies of the filters' state. Without the store() calls
            // after the loop the next run would start from outdated memories.
            biquadPair hp (eqHighPass), ls (eqLowShelf), p1 (eqPeak1), p2 (eqPeak2), p3 (eqPeak3),
                hs (eqHighShelf), lp (eqLowPass);
            // The first stage only reads chain[i], so the second can still load the dry sample
            // there for the blend before it overwrites it.
            const auto firstStage = [&] (int i) { return p1.process (ls.process (hp.process (_mm_cvtpd_ps (load (i))))); };
            const auto secondStage = [&] (int i, __m128 halfway)
            {
                const __m128 y = lp.process (hs.process (p3.process (p2.process (halfway))));
                store (i, mix (both (e), _mm_cvtps_pd (y), both (oneMinusE), load (i)));
            };

            runStaggered (n, firstStage, secondStage);

            hp.store (eqHighPass);
            ls.store (eqLowShelf);
            p1.store (eqPeak1);
            p2.store (eqPeak2);
            p3.store (eqPeak3);
            hs.store (eqHighShelf);
            lp.store (eqLowPass);
        }

        // The saturators' post low-pass runs a sample behind the rest of them.
        {
            // As in the equaliser, chain[i] stays dry until post() has blended it. Saturator 0
            // belongs to the left, 1 to the right.
            const auto shape = [&] (int i) { return frame { saturators[0].shape (chain[i].left), saturators[1].shape (chain[i].right) }; };
            const auto post = [&] (int i, frame shaped)
            {
                chain[i].left = oneMinusD * chain[i].left + d * saturators[0].postFilter.lowpass (shaped.left);
                chain[i].right = oneMinusD * chain[i].right + d * saturators[1].postFilter.lowpass (shaped.right);
            };
            runStaggered (n, shape, post);
        }

        // Just the wet path is filtered: the dry part of the chorus blend comes from chain, which
        // this step leaves alone.
        if (b.filterChorus)
        {
            biquadPair filter (chorusFilter);
            for (int i = 0; i < n; ++i)
                _mm_store_pd (&chorusInput[(size_t) i].left, _mm_cvtps_pd (filter.process (_mm_cvtpd_ps (load (i)))));
            filter.store (chorusFilter);
        }
        else
        {
            for (int i = 0; i < n; ++i)
                chorusInput[(size_t) i] = chain[i];
        }

        // The oscillators' settings hold for the block: set once, they leave
        // every later sample of it as it is.
        chorusLfo1.setWaveform (b.wave1);
        chorusLfo2.setWaveform (b.wave2);
        chorusLfo3.setWaveform (b.wave3);
        chorusLfo1.setFrequency (b.rate1);
        chorusLfo2.setFrequency (b.rate2);
        chorusLfo3.setFrequency (b.rate3);

        // The oscillators, which the signal does not touch, run a pass of their own.
        for (int i = 0; i < n; ++i)
        {
            const float l1 = chorusLfo1.getNextSample();
            const float l2 = chorusLfo2.getNextSample();
            const float l3 = chorusLfo3.getNextSample();
            // The first two oscillators weigh a quarter each and the third a half: values of 1, 0
            // and 1 give (0.5 + 1) * 0.5 = 0.75.
            chorusModulation[(size_t) i] = ((l2 + l1) * 0.5f + l3) * 0.5f;
        }

        for (int i = 0; i < n; ++i)
        {
            const double zL = chain[i].left, zR = chain[i].right;
            const double wL = chorusInput[(size_t) i].left;
            const double wR = chorusInput[(size_t) i].right;
            const double m = chorusModulation[(size_t) i];

            // The sides move in opposite directions. With a base of 20 ms, full depth and m = 0.5,
            // the left delay is 25 ms and the right 15 ms.
            chorusDelayL.timeMs = chorusBase + depth * (0.5 * chorusBase * m);
            chorusDelayR.timeMs = chorusBase + depth * (-0.5 * chorusBase * m);
            // The new times are applied through updateTime(), so it has to run between setting
            // timeMs and processing the sample.
            chorusDelayL.updateTime();
            chorusDelayR.updateTime();
            const double cL = chorusDelayL.processSample (wL);
            const double cR = chorusDelayR.processSample (wR);

            // This is a rotation of the stereo pair by the angle cStereo, in radians: 0 leaves
            // both sides as they are, a quarter turn would give left = -cR and right = cL.
            const double rL = cosA * cL - sinA * cR;
            const double rR = cosA * cR + sinA * cL;
            chain[i].left = oneMinusC * zL + c * rL;
            chain[i].right = oneMinusC * zR + c * rR;
        }

        for (int i = 0; i < n; ++i)
        {
            // The delay's mix was handed to the lines in mixPercent, so their result replaces the
            // sample without a blend here.
            chain[i].left = delayL.processSample (chain[i].left);
            chain[i].right = delayR.processSample (chain[i].right);
        }

        for (int i = 0; i < n; ++i)
        {
            // The reverb takes both sides together, and it is told the host's block length, not
            // that of the section or run.
            const auto verb = reverb.processSample (chain[i].left, chain[i].right, b.blockLength);
            store (i, mix (both (vm), _mm_setr_pd (verb.left, verb.right), both (oneMinusVm), load (i)));
        }

        // The moving shelf's oscillator, too, runs a pass of its own.
        speedLfo.setFrequency (b.speedRate);
        for (int i = 0; i < n; ++i)
            shelfModulation[(size_t) i] = speedLfo.getNextSample() * 100.0f / 100.0f;

        // Both shelves filter the same sample on every step, even when W gives one of them no
        // weight, so their memories stay continuous as W moves.
        biquadPair boost (shelfBoost), cut (shelfCut);
        for (int i = 0; i < n; ++i)
        {
            const __m128d g = load (i);
            const __m128 x = _mm_cvtpd_ps (g);
            const __m128d boosted = _mm_cvtps_pd (boost.process (x));
            const __m128d cutBack = _mm_cvtps_pd (cut.process (x));
            const float W = shelfModulation[(size_t) i];
            const __m128d shelved = mix (both (W), cutBack, both (1.0f - W), boosted);
            const __m128d h = mix (both (hm), shelved, both (oneMinusHm), g);
            // The dry part is the raw input, from before the vintage stage. It has to be read
            // here, ahead of the writes below, because outL and inL point to the same samples. S =
            // 0 gives the input back.
            const __m128d o = mix (both (oneMinusS), _mm_setr_pd (rawL[i], rawR[i]), both (S), h);
            const __m128 out = _mm_cvtpd_ps (o);

            if (outR != nullptr)
            {
                _mm_store_ss (outL + from + i, out);
                _mm_store_ss (outR + from + i, _mm_shuffle_ps (out, out, 1));
            }
            else
            {
                outL[from + i] = (float) ((o[0] + o[1]) * 0.5);
            }
        }
        boost.store (shelfBoost);
        cut.store (shelfCut);
    }
}

double VorlAudioProcessor::getTailLengthSeconds() const { return 0.0; }
bool VorlAudioProcessor::acceptsMidi() const { return false; }
bool VorlAudioProcessor::producesMidi() const { return false; }
bool VorlAudioProcessor::isMidiEffect() const { return false; }

juce::AudioProcessorEditor* VorlAudioProcessor::createEditor()
{
    return new VorlAudioProcessorEditor (*this);
}

bool VorlAudioProcessor::hasEditor() const { return true; }
int VorlAudioProcessor::getNumPrograms() { return 1; }
int VorlAudioProcessor::getCurrentProgram() { return 0; }
void VorlAudioProcessor::setCurrentProgram (int) {}
const juce::String VorlAudioProcessor::getProgramName (int) { return {}; }
void VorlAudioProcessor::changeProgramName (int, const juce::String&) {}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    // JUCE's plug-in wrapper calls this for each instance and owns the result.
    return new VorlAudioProcessor();
}
