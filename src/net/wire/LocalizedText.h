// A displayed text in a record. The server may send it as a catalogue entry with arguments; it is translated as it is
// read, so what the field holds is ready to show. The local server sends the texts of its tables and its own notices
// as entries too, so that a visitor reads them in the visitor's language and not in the host's.
#pragma once

#include "core/text/CatalogueText.h"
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

    /// Travels as the catalogue entry of `messageId`, which each reader translates; holds it in this locale.
    static LocalizedText Entry(std::string_view messageId);
    /// A table's text: its entry where the table gave one, else the finished text.
    static LocalizedText Of(const CatalogueText& text);
    /// Empty for a finished text, and for every text read off the wire.
    const std::string& MessageId() const { return _messageId; }

    /// To every format but the wire it is an optional string.
    static const Reflect::Type& CompiledType();

private:
    bool _isSet = false;
    std::string _messageId;
};

} // namespace Tarvish::Messages
