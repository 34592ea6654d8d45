// Feeds arbitrary blocks to setStateInformation, as a host does with a
// project it reads back, and checks the processor and the state it saves.

#include "HostPreparation.h"
#include "TempHome.h"
#include "fuzzChecks.h"

#include <cstdint>

namespace
{
VorlAudioProcessor* processor = nullptr;
}

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    static TempHome home;
    // Kept to the end of the process: JUCE's own statics are gone by the
    // time a static initialiser would shut it down.
    new juce::ScopedJuceInitialiser_GUI();
    processor = new VorlAudioProcessor();
    prepareAsHost (*processor, 48000.0, 64);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    using fuzzChecks::require;
    auto& p = *processor;

    p.setStateInformation (data, (int) juce::jmin (size, (std::size_t) std::numeric_limits<int>::max()));
    fuzzChecks::requireSaneState (p);
    fuzzChecks::requireFiniteAudio (p);

    juce::MemoryBlock saved;
    p.getStateInformation (saved);
    const auto* bytes = static_cast<const char*> (saved.getData());
    require (saved.getSize() > 9 && juce::ByteOrder::littleEndianInt (bytes + 4) + 9 == saved.getSize(),
             "state size is the text length plus 9");
    require (juce::AudioProcessor::getXmlFromBinary (bytes, (int) saved.getSize()) != nullptr, "saved state parses");

    p.setStateInformation (saved.getData(), (int) saved.getSize());
    juce::MemoryBlock again;
    p.getStateInformation (again);
    require (fuzzChecks::sameBytes (again, saved), "a restored state saves the same bytes");
    return 0;
}
