/*
 * Builds an enum's table of names and values. The EnumInfo constructor points `counted` at its own
 * list and runs the macro's function, whose CountedEnumerator variables append their values in
 * order of declaration; the names are then cut from the declaration's text and matched to the
 * values by position.
 */
#include "engine/reflect/Enum.h"

#include "engine/base/Strings.h"

#include <algorithm>

namespace Tarvish::Reflect {
namespace {

thread_local std::vector<Enumerator>* counted = nullptr;

} // namespace

// Counts on as the language does: Clear, Rain = 4, Snow gives 0, 4, 5.
CountedEnumerator::CountedEnumerator() : CountedEnumerator(counted->empty() ? 0 : counted->back().Value + 1) {}

CountedEnumerator::CountedEnumerator(std::int64_t value) : _value(value) {
    counted->push_back({{}, value});
}

EnumInfo::EnumInfo(std::string_view name, std::string_view declaration, bool isFlags, void (*count)())
    : Name(name), IsFlags(isFlags) {
    counted = &Enumerators;
    count();
    auto enumerator = Enumerators.begin();
    for (const auto entry : Words(declaration, ",")) enumerator++->Name = Trimmed(entry.substr(0, entry.find('=')));
}

std::string_view EnumInfo::NameOf(std::int64_t value) const {
    // Where two enumerators share a value, the first declared gives the name.
    const auto found = std::ranges::find(Enumerators, value, &Enumerator::Value);
    return found == Enumerators.end() ? std::string_view() : found->Name;
}

std::optional<std::int64_t> EnumInfo::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(Enumerators, name, &Enumerator::Name);
    return found == Enumerators.end() ? std::nullopt : std::optional(found->Value);
}

} // namespace Tarvish::Reflect
