/*
 * Turns cost rows into amounts, checks them against a wallet and renders them as price text.
 * Payable tests vouchers and currency independently; IsShownInVouchers builds on it to pick one of
 * the two, and both text methods follow that choice, so the plain and the emphasised price agree
 * on the means of payment. An amount with parameters has to go through SetAmountParams beforehand,
 * because these methods read it through GetAmount. The map costs instead pick the first voucher of
 * the wanted kind from a list.
 */
#include "data/economy/Costs.h"

#include "core/collections/Collections.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/Vouchers.h"
#include "data/economy/WalletExtension.h"
#include "data/util/TableRegistry.h"

#include <algorithm>

namespace Tarvish::Yaml {

REGISTER_TABLE(CostsYaml, "/assets/costs");
REGISTER_TABLE(CashYaml, "/assets/cash");

namespace {

// A missing formula gives 0, so an owner type without an entry in the table gets a price of 0.
std::int64_t PriceForSize(const Formula* price, int size) {
    return price ? price->Evaluate<std::int64_t>({{"size", size}}) : 0;
}

VoucherWithCommodity FirstVoucher(const std::vector<VoucherWithCommodity>& options, bool fromCommodity) {
    // Comparing the two flags selects the kind: false accepts options with an empty commodity id,
    // true those that name one.
    const auto found = std::ranges::find_if(
        options, [&](const auto& option) { return option.IncludingCommodityId.empty() != fromCommodity; });
    return found != options.end() ? *found : VoucherWithCommodity{};
}

bool Covers(const Messages::Wallet& wallet, const VoucherWithCommodity& option) {
    // An option without a voucher id asks for nothing, so the empty result of FirstVoucher counts
    // as covered.
    return option.VoucherId.empty() || WalletExtension::GetVoucherCount(wallet, option.VoucherId) > 0;
}

} // namespace

Cost Cost::ConvertToYamlCost(const Money& money, std::string voucherId, int voucherCount) {
    Cost cost;
    // The fixed amount becomes a formula without parameters, so GetAmount can evaluate it like a
    // price from the table.
    cost.Amount = Formula(std::to_string(money.Amount));
    cost.Currency = money.Currency;
    cost.VoucherId = std::move(voucherId);
    cost.VoucherAmount = voucherCount;
    return cost;
}

bool Cost::PayableByCurrency(std::optional<Shared::Economy::Currency> currency) const {
    // Without an argument the currency is compared with itself, and only an empty amount makes
    // this false.
    return !Amount.IsEmpty() && currency.value_or(Currency) == Currency;
}

Cost::Payment Cost::Payable(const Messages::Wallet& wallet) const {
    return {
        .ByVoucher = PayableByVoucher() && WalletExtension::GetVoucherCount(wallet, VoucherId) >= VoucherAmount,
        .ByCurrency = PayableByCurrency() && WalletExtension::GetBalance(wallet, Currency) >= GetAmount(),
    };
}

bool Cost::IsShownInVouchers(const Messages::Wallet& wallet) const {
    // With 3 vouchers asked and 2 held, a cost that also has an amount shows the currency, while a
    // voucher-only cost still shows its 3 vouchers.
    return PayableByCurrency() ? Payable(wallet).ByVoucher : PayableByVoucher();
}

std::string Cost::CostToString(const Messages::Wallet& wallet) const {
    if (IsShownInVouchers(wallet)) return Vouchers::GetOrEmpty(VoucherId).GetCostFormat(VoucherAmount);
    return PayableByCurrency() ? CurrencyText::CurrencyFormat(GetAmount(), Currency) : "";
}

std::string Cost::CostToEmphasisString(const Messages::Wallet& wallet) const {
    if (IsShownInVouchers(wallet)) return Vouchers::GetOrEmpty(VoucherId).GetEmphasisCostFormat(VoucherAmount);
    return PayableByCurrency() ? CurrencyText::CurrencyEmphasisFormat(GetAmount(), Currency) : "";
}

std::int64_t EstateCost::GetExtendingCost(Shared::Estate::OwnerType owner, int size) const {
    return PriceForSize(Collections::TryGet(ExtendingCost, owner), size);
}

std::int64_t EstateCost::GetExpandingCost(Shared::Estate::OwnerType owner, int size) const {
    return PriceForSize(Collections::TryGet(ExpandingCost, owner), size);
}

std::int64_t CargoCost::GetImmediateReceivingCost(double secondsLeft) const {
    return ImmediateReceivingCost.Evaluate<std::int64_t>({{"left_time", secondsLeft}});
}

VoucherWithCommodity OpenMapCost::GetVoucher() const {
    return FirstVoucher(Vouchers, false);
}

VoucherWithCommodity OpenMapCost::GetVoucherFromCommodity() const {
    return FirstVoucher(Vouchers, true);
}

bool OpenMapCost::HasVoucher(const Messages::Wallet& wallet) const {
    return Covers(wallet, GetVoucher());
}

bool OpenMapCost::HasVoucherFromCommodity(const Messages::Wallet& wallet) const {
    return Covers(wallet, GetVoucherFromCommodity());
}

} // namespace Tarvish::Yaml
