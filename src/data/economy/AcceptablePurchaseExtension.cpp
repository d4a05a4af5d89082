/*
 * Answers by an exact-match search through the step ids the entry carries.
 */
#include "data/economy/AcceptablePurchaseExtension.h"

#include "net/messages/shop/Shop.h"

#include <algorithm>

namespace Tarvish::AcceptablePurchaseExtension {

bool IsAcceptable(const Messages::AcceptableSubPurchase* entry, std::string_view subId) {
    // The null test comes first because the search dereferences the entry.
    return entry && std::ranges::find(entry->AcceptableSubIds, subId) != entry->AcceptableSubIds.end();
}

} // namespace Tarvish::AcceptablePurchaseExtension
