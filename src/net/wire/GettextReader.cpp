#include "net/wire/GettextReader.h"

#include "core/text/L10N.h"
#include "engine/base/Strings.h"

namespace Tarvish::Network {
namespace {

using Item = Unpacker::Item;

// A formatted text may be the id of another; the peer says how often, and so must not say "for ever".
constexpr int MaxFurtherPasses = 16;
// Texts nest as arguments, and each level could otherwise multiply the length of the one inside it.
constexpr size_t MaxFormattedSize = 64 * 1024;

FormatValue ReadArgument(Unpacker& unpacker);

/// Arguments named "0", "1" and on, in order, fill the placeholders of those indices, as in the game's own texts;
/// others are named values of the one argument.
std::string Fill(std::string_view format, FormatValue::Dictionary arguments) {
    for (size_t index = 0; index < arguments.size(); ++index)
        if (arguments[index].first != std::to_string(index))
            return L10N::T::Format(format, FormatValue(std::move(arguments)));
    std::vector<FormatValue> indexed;
    for (auto& argument : arguments) indexed.push_back(std::move(argument.second));
    return L10N::T::FormatArguments(format, indexed);
}

std::string ReadFormatted(Unpacker& unpacker, std::string_view id) {
    FormatValue::Dictionary arguments;
    int passes = 0;
    for (size_t left = unpacker.MapHeader(); left > 0; --left) {
        if (unpacker.TryNil()) {
            passes = unpacker.Integer<int>();
        } else {
            const auto name = unpacker.String();
            arguments.emplace_back(name, ReadArgument(unpacker));
        }
    }
    if (passes > MaxFurtherPasses) throw WireError("A text asks for too many translation passes");

    auto text = Fill(L10N::T::ParseMsgIdAndGetString(id), std::move(arguments));
    if (text.size() > MaxFormattedSize) throw WireError("A formatted text is too long");
    for (int i = 0; i < passes; ++i) text = L10N::T::ParseMsgIdAndGetString(text);
    return text;
}

std::string ReadCatalogueEntry(Unpacker& unpacker) {
    const Unpacker::Nesting nesting(unpacker);
    const size_t entries = unpacker.MapHeader();
    if (entries == 0) throw WireError("A text names no message");

    const auto id = unpacker.String();
    auto text = unpacker.TryNil() ? L10N::T::ParseMsgIdAndGetString(id) : ReadFormatted(unpacker, id);
    unpacker.Skip(2 * (entries - 1));
    return text;
}

FormatValue ReadArgumentList(Unpacker& unpacker) {
    const Unpacker::Nesting nesting(unpacker);
    FormatValue::List items;
    for (size_t left = unpacker.ArrayHeader(); left > 0; --left) items.push_back(ReadArgument(unpacker));
    return FormatValue(std::move(items));
}

FormatValue ReadArgument(Unpacker& unpacker) {
    switch (unpacker.Peek()) {
    case Item::Bool: return unpacker.Bool();
    case Item::Integer: return unpacker.Integer<int64_t>();
    case Item::Float: return unpacker.Float();
    case Item::Double: return unpacker.Double();
    case Item::String: return unpacker.String();
    case Item::Array: return ReadArgumentList(unpacker);
    case Item::Map: return ReadCatalogueEntry(unpacker);
    case Item::Nil:
    case Item::Extension: break;
    }
    unpacker.Skip(1);
    return {};
}

} // namespace

Messages::LocalizedText UnpackGettext(Unpacker& unpacker) {
    if (unpacker.TryNil()) return {};
    const Item item = unpacker.Peek();
    if (item == Item::String) return std::string(unpacker.String());
    if (item == Item::Map) return ReadCatalogueEntry(unpacker);
    throw WireError(Concat("Gettext type expects Map or String but got ", Unpacker::NameOf(item)));
}

} // namespace Tarvish::Network
