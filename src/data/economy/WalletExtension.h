// What a wallet holds of a currency or of a voucher.
#pragma once

#include "core/shared/Economy.h"
#include "core/shared/Voucher.h"

#include <cstdint>
#include <string_view>

namespace Tarvish::Messages {
struct Wallet;
}

namespace Tarvish::Yaml {
struct Commodity;
}

namespace Tarvish::WalletExtension {

/// Turns `Coin` into the coin of this platform's store; any other currency stays.
Shared::Economy::Currency Normalize(Shared::Economy::Currency currency);

std::int64_t GetPaidBalance(const Messages::Wallet& wallet, Shared::Economy::Currency currency);
std::int64_t GetUnpaidBalance(const Messages::Wallet& wallet, Shared::Economy::Currency currency);
std::int64_t GetBalance(const Messages::Wallet& wallet, Shared::Economy::Currency currency);

int GetVoucherCount(const Messages::Wallet& wallet, std::string_view voucherId);
/// Whether the wallet holds a voucher whose guide leads there.
bool HasVouchers(const Messages::Wallet& wallet, Shared::Voucher::GuideType guide);
/// How many times the wallet's vouchers would buy the commodity.
int PurchasableVoucherCount(const Messages::Wallet& wallet, const Yaml::Commodity& commodity);

} // namespace Tarvish::WalletExtension
