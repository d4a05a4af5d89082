/*
 * Answers how much a wallet holds of a currency or a voucher. The balance queries pass through
 * Normalize, so callers may ask for Coin without knowing which store the platform uses. Voucher
 * counts come from a search of the wallet's own list, and the purchase count divides such a count
 * by the commodity's price.
 */
#include "data/economy/WalletExtension.h"

#include "core/collections/Collections.h"
#include "data/economy/Vouchers.h"
#include "data/shop/Commodities.h"
#include "data/util/TableHost.h"
#include "net/messages/items/Wallet.h"

#include <algorithm>

namespace Tarvish::WalletExtension {

using Shared::Economy::Currency;

Currency Normalize(Currency currency) {
    if (currency != Currency::Coin) return currency;
    return Yaml::TableHost::Current().UsePCCoin() ? Currency::PcCoin : Currency::MobileCoin;
}

std::int64_t GetPaidBalance(const Messages::Wallet& wallet, Currency currency) {
    return Collections::Get(wallet.PaidBalances, Normalize(currency));
}

std::int64_t GetUnpaidBalance(const Messages::Wallet& wallet, Currency currency) {
    return Collections::Get(wallet.UnpaidBalances, Normalize(currency));
}

std::int64_t GetBalance(const Messages::Wallet& wallet, Currency currency) {
    return GetPaidBalance(wallet, currency) + GetUnpaidBalance(wallet, currency);
}

int GetVoucherCount(const Messages::Wallet& wallet, std::string_view voucherId) {
    const auto held = std::ranges::find(wallet.Vouchers, voucherId, &Messages::VoucherInfo::VoucherId);
    // An empty id gives 0 whatever the list holds. Only the first entry with the id counts; later
    // ones are not added.
    return voucherId.empty() || held == wallet.Vouchers.end() ? 0 : held->Count;
}

bool HasVouchers(const Messages::Wallet& wallet, Shared::Voucher::GuideType guide) {
    return std::ranges::any_of(wallet.Vouchers, [guide](const Messages::VoucherInfo& held) {
        const Yaml::Voucher* voucher = Yaml::Vouchers::Get(held.VoucherId);
        // Used-up entries and ids without a row in the voucher table are passed over.
        return held.Count > 0 && voucher && voucher->GuideType == guide;
    });
}

int PurchasableVoucherCount(const Messages::Wallet& wallet, const Yaml::Commodity& commodity) {
    // The division drops the remainder: 7 vouchers at 3 each buy twice. The test keeps a commodity
    // without a voucher price from dividing by zero.
    return commodity.VoucherAmount > 0 ? GetVoucherCount(wallet, commodity.VoucherId) / commodity.VoucherAmount : 0;
}

} // namespace Tarvish::WalletExtension
