// Questions that the local server asks of an item record.
#pragma once

#include "net/messages/items/Items.h"

namespace Tarvish::Offline {

/// The colours of the three dye channels.
inline std::vector<std::string> ColorsOf(const Messages::Item& item) {
    return {item.ColorR.value_or(""), item.ColorG.value_or(""), item.ColorB.value_or("")};
}

inline bool HasTag(const Messages::Item& item, std::string_view id) {
    return std::ranges::count(item.Tags, id, &Messages::Tag::Id) > 0;
}

/// Null when the item has none of that id.
inline const Messages::Performance* FindPerformance(const Messages::Item& item, std::string_view id) {
    const auto found = std::ranges::find(item.Performance, id, &Messages::Performance::Id);
    return found != item.Performance.end() ? &*found : nullptr;
}

/// Empty when the performance has no such text.
inline std::string TextOf(const Messages::Performance& performance, const std::string& key) {
    const auto found = performance.Strs.find(key);
    return found != performance.Strs.end() ? found->second : "";
}

} // namespace Tarvish::Offline
