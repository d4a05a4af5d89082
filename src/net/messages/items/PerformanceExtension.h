// The tests that the item screens make on an item's performance record.
#pragma once

#include "net/messages/items/Items.h"

namespace Tarvish::PerformanceExtension {

/// Nothing to list: neither numbers nor texts. The name and the icon do not count.
inline bool IsEmpty(const Messages::Performance& performance) {
    return performance.Nums.empty() && performance.Strs.empty();
}

} // namespace Tarvish::PerformanceExtension
