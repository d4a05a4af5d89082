#include "net/wire/LocalizedText.h"

#include "core/text/L10N.h"
#include "engine/reflect/TypeOf.h"

namespace Tarvish::Messages {

LocalizedText LocalizedText::Entry(std::string_view messageId) {
    LocalizedText text(L10N::T::ParseMsgIdAndGetString(messageId));
    text._messageId = messageId;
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
        type.Count = [](const void* text) -> size_t { return As<LocalizedText>(text).IsNone() ? 0 : 1; };
        type.At = [](const void* text, size_t) -> void* { return static_cast<std::string*>(&As<LocalizedText>(text)); };
        type.Resize = [](void* value, size_t count) {
            auto& text = As<LocalizedText>(value);
            text._isSet = count > 0;
            if (count == 0) text.clear();
            text._messageId.clear();
        };
        return type;
    }();
    return description;
}

} // namespace Tarvish::Messages
