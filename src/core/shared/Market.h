// The states and sort orders of market products.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Market {

ENUM(ProductSortField, Invalid = -1, Price, RegisteredAt, ExpiresAt, PurchasedAt, Level, Durability, State);

ENUM(ProductState, Invalid = -1, Registered = 1, Unregistered, Pending, Sold = 5, Expired, Banned, Withdrawn, Deleted,
     PaymentPending, PaymentReceived);

} // namespace Tarvish::Shared::Market
