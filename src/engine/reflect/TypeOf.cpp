/*
 * Turns the source text of a member list, paired with the members' addresses, into Field entries
 * with names, file keys and offsets. Append takes one name from the front of the text on each
 * call, so calls must follow the order of the list. The common types' descriptions are compiled
 * here too.
 */
#include "engine/reflect/TypeOf.h"

#include "engine/base/Strings.h"

#include <mutex>

namespace Tarvish::Reflect {
namespace {

/// Takes the next name off a list such as `Level, Keyed("display_name", Name), Required(Size)`.
std::string_view TakeName(std::string_view& names, bool isKeyed) {
    // Drops everything up to the comma behind the closing quote, so a comma inside the key does no
    // harm: Keyed("display_name", Name), Required(Size) becomes Name), Required(Size).
    if (isKeyed) names.remove_prefix(names.find(',', names.find('"', names.find('"') + 1)) + 1);
    auto name = Trimmed(names.substr(0, names.find_first_of(",)")));
    if (const auto open = name.find('('); open != std::string_view::npos) name.remove_prefix(open + 1);
    const auto comma = names.find(',');
    names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
    return name;
}

/// The text lasts as long as the process, like the descriptions that point to it.
std::string_view SnakeCaseKey(std::string_view name) {
    static std::mutex mutex;
    // A deque leaves its strings in place as it grows, so views returned earlier stay valid.
    static std::deque<std::string> keys;
    const std::lock_guard lock(mutex);
    std::string& key = keys.emplace_back();
    for (const char letter : name) {
        const bool isCapital = letter >= 'A' && letter <= 'Z';
        // DisplayName gives display_name, and ID gives i_d.
        if (isCapital && !key.empty()) key += '_';
        key += isCapital ? static_cast<char>(letter - 'A' + 'a') : letter;
    }
    return key;
}

} // namespace

void FieldCollector::Append(std::string_view& names, std::string_view key, const void* member, TypeGetter type) {
    const auto name = TakeName(names, !key.empty());
    const auto offset = static_cast<const std::byte*>(member) - static_cast<const std::byte*>(_object);
    if (key.empty()) key = _snakeCase ? SnakeCaseKey(name) : name;
    Fields.push_back({name, key, offset, type});
}

template const Type& TypeOf<bool>();
template const Type& TypeOf<int>();
template const Type& TypeOf<float>();
template const Type& TypeOf<double>();
template const Type& TypeOf<std::string>();
template const Type& TypeOf<std::vector<std::string>>();

} // namespace Tarvish::Reflect
