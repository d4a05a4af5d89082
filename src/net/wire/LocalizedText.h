// A displayed text in a record. The server may send it as a catalogue entry with arguments; it is translated as it is
// read, so what the field holds is ready to show. The local server sends the texts of its tables and its own notices
// as entries too, so that a visitor reads them in the visitor's language and not in the host's.
#pragma once

#include "core/text/CatalogueText.h"
#include "engine/reflect/Type.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Tarvish::Messages {

/// Use it as the string that it is. One that was never set is empty too, but travels as nil.
class LocalizedText : public std::string {
public:
    /// What fills a placeholder of an entry: a number, a finished text (a name as its player wrote it), or a text that
    /// travels as an entry of its own, so that the reader translates it too.
    struct Argument {
        std::variant<int64_t, std::string> Value;
        std::string MessageId;

        Argument(std::integral auto number) : Value(static_cast<int64_t>(number)) {}
        Argument(std::string text) : Value(std::move(text)) {}
        Argument(const char* text) : Value(std::string(text)) {}
        Argument(const LocalizedText& text) : Value(std::string(text)), MessageId(text.MessageId()) {}
        Argument(const CatalogueText& text) : Argument(Of(text)) {}
    };

    LocalizedText() = default;
    LocalizedText(std::string text) : std::string(std::move(text)), _isSet(true) {}
    LocalizedText(const char* text) : LocalizedText(std::string(text)) {}

    bool IsNone() const { return !_isSet && empty(); }

    /// Travels as the catalogue entry of `messageId`, which each reader translates; holds it in this locale.
    static LocalizedText Entry(std::string_view messageId);
    /// The same for an entry with placeholders, "{0}" and on: each reader fills the translation with the arguments.
    static LocalizedText Entry(std::string_view messageId, std::vector<Argument> arguments);
    /// A table's text: its entry where the table gave one, else the finished text.
    static LocalizedText Of(const CatalogueText& text);
    /// Empty for a finished text, and for every text read off the wire.
    const std::string& MessageId() const { return _messageId; }
    /// What fills the entry's placeholders, in their order.
    const std::vector<Argument>& Arguments() const { return _arguments; }

    /// To every format but the wire it is an optional string.
    static const Reflect::Type& CompiledType();

private:
    bool _isSet = false;
    std::string _messageId;
    std::vector<Argument> _arguments;
};

} // namespace Tarvish::Messages
