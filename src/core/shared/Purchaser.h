// The goods of the shop.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Purchaser {

ENUM(CommodityType, Invalid = -1, Coin, Gem, Package, Periodic, RandomItemBox, RandomEmotionBox, RandomBoxBundle, Item,
     PlayerSlot, EquipSlot, EquipSlotBundle, SubPackage, RPiece, Voucher, PetGrazableSlot, WarpMatter);

ENUM(EmotionTier, Invalid = -1, A, B, C);

/// The sales tags of a commodity.
FLAGS_ENUM(Tags, None = 0, Recommended = 1, Discounted = 2, Free = 4, Event = 8, AcceptAutomatically = 16,
           Representative = 32);

} // namespace Tarvish::Shared::Purchaser
