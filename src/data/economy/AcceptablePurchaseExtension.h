// Which steps of a quest purchase the server lets the player take now.
#pragma once

#include <string_view>

namespace Tarvish::Messages {
struct AcceptableSubPurchase;
}

namespace Tarvish::AcceptablePurchaseExtension {

/// Whether the entry lists that step; no entry lists none.
bool IsAcceptable(const Messages::AcceptableSubPurchase* entry, std::string_view subId);

} // namespace Tarvish::AcceptablePurchaseExtension
