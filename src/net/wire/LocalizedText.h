// A displayed text in a record. The server may send it as a catalogue entry with arguments; it is translated as it is
// read, so what the field holds is ready to show.
#pragma once

#include "engine/reflect/Type.h"

#include <string>

namespace Tarvish::Messages {

/// Use it as the string that it is. One that was never set is empty too, but travels as nil.
class LocalizedText : public std::string {
public:
    LocalizedText() = default;
    LocalizedText(std::string text) : std::string(std::move(text)), _isSet(true) {}
    LocalizedText(const char* text) : LocalizedText(std::string(text)) {}

    bool IsNone() const { return !_isSet && empty(); }

    /// To every format but the wire it is an optional string.
    static const Reflect::Type& CompiledType();

private:
    bool _isSet = false;
};

} // namespace Tarvish::Messages
