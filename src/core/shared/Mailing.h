// The kinds of mail.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish::Shared::Mailing {

ENUM(MailType, Invalid = -1, Normal, MarketUnregistered, Invitation, Event, InAppPurchased, CouponGift, Periodic, Gm);

} // namespace Tarvish::Shared::Mailing
