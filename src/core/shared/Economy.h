// The currencies.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Economy {

/// `Coin` is the platform-neutral name of the paid coin; wallets hold it as `MobileCoin` or `PcCoin`.
ENUM(Currency, Invalid = -1, TStone, Gem, Coin, CashshopMileage, RPiece, MobileCoin, PcCoin, WarpMatter);

} // namespace Tarvish::Shared::Economy
