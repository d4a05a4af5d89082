// A name that the cluster list gives in several languages.
#pragma once

#include "engine/base/OrderedMap.h"

#include <string>

namespace Tarvish::Logic::Clusters {

inline constexpr const char* FallbackLocale = "en_US";

/// By locale.
using LocalizedNames = OrderedMap<std::string, std::string>;

/// The locale's entry, else the English one, else an empty value.
template <class Value>
Value ForLocale(const OrderedMap<std::string, Value>& byLocale, const std::string& locale) {
    auto found = byLocale.find(locale);
    if (found == byLocale.end()) found = byLocale.find(FallbackLocale);
    return found != byLocale.end() ? found->second : Value();
}

} // namespace Tarvish::Logic::Clusters
