/*
 * Turns enum values into text and back through the names and values that the enum's description
 * lists.
 */
#include "core/enums/Enums.h"

#include "core/text/Strings.h"

namespace Tarvish {

std::string AnyEnum::ToString() const {
    return EnumText(Type->Enum(), Value);
}

std::string EnumText(const Reflect::EnumInfo& info, std::int64_t value) {
    if (const std::string_view name = info.NameOf(value); !name.empty()) return std::string(name);

    std::vector<std::string> flags;
    std::int64_t unnamed = value;
    // Bits are taken away as names are found, so no bit is reported twice: with A = 1, B = 2, AB =
    // 3 and C = 4 in that order, 7 gives "A, B, C". Zero is skipped because it would fit every
    // value.
    for (const auto& [name, bits] : info.Enumerators) {
        if (!info.IsFlags || bits == 0 || (unnamed & bits) != bits) continue;
        flags.emplace_back(name);
        unnamed &= ~bits;
    }
    // A single bit left without a name turns the whole value into its number.
    return unnamed == 0 && !flags.empty() ? Strings::Join(flags, ", ") : std::to_string(value);
}

std::optional<std::int64_t> ParseEnum(const Reflect::EnumInfo& info, std::string_view text) {
    if (const auto number = Strings::TryInt(text)) return *number;

    std::int64_t value = 0;
    for (const std::string& piece : Strings::Split(text, ',')) {
        const auto named =
            std::ranges::find_if(info.Enumerators, [name = Strings::Trim(piece)](const auto& enumerator) {
                return Strings::EqualsIgnoreCase(enumerator.Name, name);
            });
        // One unknown name fails the whole text.
        if (named == info.Enumerators.end()) return std::nullopt;
        value |= named->Value;
    }
    return value;
}

} // namespace Tarvish
