/*
 * Builds displayed texts that hold finished wording in the current locale beside the message id
 * and arguments it came from, and describes the type to reflection as an optional string. Code
 * that fills a text through reflection must call Resize before writing through At, because At
 * exposes the bare string and cannot mark it as set.
 */
#include "net/wire/LocalizedText.h"

#include "core/text/L10N.h"
#include "engine/reflect/TypeOf.h"

namespace Tarvish::Messages {

LocalizedText LocalizedText::Entry(std::string_view messageId) {
    LocalizedText text(L10N::T::ParseMsgIdAndGetString(messageId));
    text._messageId = messageId;
    return text;
}

LocalizedText LocalizedText::Entry(std::string_view messageId, std::vector<Argument> arguments) {
    std::vector<FormatValue> values;
    // A nested entry contributes its already translated Value here; its id matters only on the
    // wire.
    for (const Argument& argument : arguments)
        values.push_back(std::visit([](const auto& value) { return FormatValue(value); }, argument.Value));
    LocalizedText text(L10N::T::FormatArguments(L10N::T::ParseMsgIdAndGetString(messageId), values));
    text._messageId = messageId;
    text._arguments = std::move(arguments);
    return text;
}

LocalizedText LocalizedText::Of(const CatalogueText& text) {
    if (text.MessageId().empty()) return LocalizedText(text.ToString());
    LocalizedText entry(text.ToString());
    entry._messageId = text.MessageId();
    return entry;
}

const Reflect::Type& LocalizedText::CompiledType() {
    using Reflect::Detail::As;
    static constexpr Reflect::Type description = [] {
        auto type = Reflect::Detail::Describe<LocalizedText>();
        type.Kind = Reflect::Kind::Optional;
        type.Element = &Reflect::TypeOf<std::string>;
        // A text set to an empty string counts 1, which keeps it distinct from none.
        type.Count = [](const void* text) -> size_t { return As<LocalizedText>(text).IsNone() ? 0 : 1; };
        type.At = [](const void* text, size_t) -> void* { return static_cast<std::string*>(&As<LocalizedText>(text)); };
        type.Resize = [](void* value, size_t count) {
            auto& text = As<LocalizedText>(value);
            text._isSet = count > 0;
            if (count == 0) text.clear();
            // Text written through At afterwards replaces the entry; a leftover id would be packed
            // instead of that text.
            text._messageId.clear();
            text._arguments.clear();
        };
        return type;
    }();
    return description;
}

} // namespace Tarvish::Messages
