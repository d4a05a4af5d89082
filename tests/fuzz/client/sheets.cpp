// Music sheets that other players share: each input is read as a MIDI file, as a packed sheet and as both MML dialects,
// and what reads back is written again.
#include "core/music/MidiFile.h"
#include "fuzz/Fuzzer.h"
#include "logic/music/Music.h"

namespace Tarvish::Testing {

const std::string_view FuzzerName = "sheets";

void Fuzz(std::span<const uint8_t> input) {
    using Logic::Music::Music;
    const std::string_view bytes(reinterpret_cast<const char*>(input.data()), input.size());
    std::map<int, std::optional<int>> programs;
    if (const auto sequence = Midi::Read(bytes)) {
        if (const auto music = Music::Create(*sequence, &programs)) {
            if (!Music::Create(music->ToMessage())) throw std::logic_error("a sheet does not read back");
        }
    }
    Music::Create(Messages::Music{.Data = Bytes(input.begin(), input.end())});
    for (const auto& music : {Music::CreateFromCorvaneMML(bytes), Music::CreateFromQuellisMML(bytes)}) {
        if (music) music->ToMessage();
    }
}

} // namespace Tarvish::Testing
