// A sound bank made from bytes in memory, which is loaded for as long as this lives.
#pragma once

#include "engine/audio/Audio.h"

namespace Tarvish {

class MemorySoundBank {
public:
    /// The name is for messages.
    MemorySoundBank(std::string_view bytes, std::string_view name) : _id(Audio::LoadBank(bytes, name)) {}
    MemorySoundBank(const MemorySoundBank&) = delete;
    MemorySoundBank& operator=(const MemorySoundBank&) = delete;

    ~MemorySoundBank() {
        if (IsValid()) Audio::UnloadBank(_id);
    }

    /// Whether the sound engine took it.
    bool IsValid() const { return _id != 0; }

private:
    Audio::BankId _id;
};

} // namespace Tarvish
