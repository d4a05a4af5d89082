#include "engine/reflect/TypeOf.h"

#include "engine/base/Strings.h"

namespace Tarvish::Reflect {
namespace {

/// Takes the next name off a list such as `Level, Keyed("display_name", Name)`.
std::string_view TakeName(std::string_view& names, bool isKeyed) {
    if (isKeyed) names.remove_prefix(names.find(',', names.find('"', names.find('"') + 1)) + 1);
    const auto name = Trimmed(names.substr(0, names.find_first_of(",)")));
    const auto comma = names.find(',');
    names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
    return name;
}

} // namespace

void FieldCollector::Append(std::string_view& names, std::string_view key, const void* member, TypeGetter type) {
    const auto name = TakeName(names, !key.empty());
    const auto offset = static_cast<const std::byte*>(member) - static_cast<const std::byte*>(_object);
    Fields.push_back({name, key.empty() ? name : key, offset, type});
}

template const Type& TypeOf<bool>();
template const Type& TypeOf<int>();
template const Type& TypeOf<float>();
template const Type& TypeOf<double>();
template const Type& TypeOf<std::string>();
template const Type& TypeOf<std::vector<std::string>>();

} // namespace Tarvish::Reflect
