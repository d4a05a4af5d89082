// The translations of one locale, read from a compiled gettext catalogue (an MO file).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Tarvish {

class Catalog {
public:
    /// None when the bytes are not a whole catalogue.
    static std::optional<Catalog> Parse(std::string_view bytes);

    /// The translation of a message id, which may begin with a context and U+0004; null when there is none.
    const std::string* Find(std::string_view msgid) const;

private:
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> _translations;
};

} // namespace Tarvish
