/*
 * Checks how prices, vouchers, coins and market fees are worked out and shown, on small tables
 * written inline instead of the shipped ones. Costs are parsed from JSON and tried against a
 * wallet with a chosen number of gems and tickets. Tables and the host are global state: the
 * fixture installs the ticket voucher before each test and removes the host afterwards. A test
 * that needs a platform or a running package installs its own host first.
 */
#include "TableFixtures.h"

#include "core/formatting/TimedeltaFormatter.h"

#include "data/constants/Constants.h"
#include "data/economy/Costs.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/Vouchers.h"
#include "data/economy/WalletExtension.h"
#include "data/util/TableHost.h"
#include "net/messages/items/Wallet.h"

#include <gtest/gtest.h>

namespace Tarvish::Yaml {
namespace {

using Shared::Economy::Currency;

// Gems are split between paid and unpaid, so a price is met only if both are counted: 1499 gives
// 749 paid and 750 unpaid. Zero tickets still leaves an entry, with a count of 0.
Messages::Wallet WalletWith(std::int64_t gems, int tickets) {
    return {.PaidBalances = {{Currency::Gem, gems / 2}},
            .UnpaidBalances = {{Currency::Gem, gems - gems / 2}},
            .Vouchers = {{.VoucherId = "ticket", .Count = tickets}}};
}

class Economy : public testing::Test {
    void SetUp() override {
        InstallTable("/assets/purchaser/vouchers", R"({"ticket": {
            "name": "Ticket", "icon": "stub", "icon_colors": ["FF0000", "00FF00"], "count_max": 3, "guide_type": 2}})");
    }
    // Tests install hosts that are local variables, so the pointer must not stay behind for the
    // next test.
    void TearDown() override { TableHost::Install(nullptr); }
};

TEST_F(Economy, PriceIsShownInWhatThePlayerWouldPay) {
    const char* both = R"({"currency": 1, "amount": 1500, "voucher_id": "ticket", "voucher_amount": 2})";
    const char* vouchersOnly = R"({"voucher_id": "ticket", "voucher_amount": 2})";
    // The first of the voucher's two icon colours is used, and a no-break space keeps icon and
    // number on one line.
    const char* inVouchers = "[FF0000][icon=stub][-]\u00A02";
    const struct {
        const char* Cost;
        int Gems, Tickets;
        bool ByVoucher, ByCurrency;
        const char* Text;
    } cases[] = {
        {both, 1500, 2, true, true, inVouchers},
        {both, 1500, 1, false, true, "<gem/>\u00A01,500"},
        {both, 1499, 1, false, false, "<gem/>\u00A01,500"},
        {vouchersOnly, 0, 0, false, false, inVouchers},
        {R"({"currency": 1, "amount": 0})", 0, 0, false, true, "<gem/>\u00A00"},
        {R"({"currency": 1, "amount": null})", 10, 10, false, false, ""},
    };
    // The voucher price is shown when the wallet can pay it or when there is no other. With one
    // ticket the gem price appears, even at 1499 gems, where neither can be paid. A null amount
    // means no price, while 0 is payable from an empty wallet.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Cost);
        const auto cost = ReadRecord<Cost>(test.Cost);
        const Messages::Wallet wallet = WalletWith(test.Gems, test.Tickets);
        EXPECT_EQ(cost.Payable(wallet).ByVoucher, test.ByVoucher);
        EXPECT_EQ(cost.Payable(wallet).ByCurrency, test.ByCurrency);
        EXPECT_EQ(cost.CostToString(wallet), test.Text);
    }
}

TEST_F(Economy, EmphasisedPricesAreBoxedOrFree) {
    const Messages::Wallet wallet = WalletWith(0, 0);
    EXPECT_EQ(Cost::ConvertToYamlCost(Money(1500, Currency::Gem)).CostToEmphasisString(wallet),
              "[preset=round_box?<gem/>    1,500]");
    EXPECT_EQ(Cost::ConvertToYamlCost(Money(0, Currency::Gem)).CostToEmphasisString(wallet), L10N::T::_("무료!"));
    // An unknown voucher falls back to white and an empty icon but keeps its amount.
    EXPECT_EQ(ReadRecord<Cost>(R"({"voucher_id": "unknown", "voucher_amount": 1000})").CostToEmphasisString(wallet),
              "[preset=round_box?[FFFFFF][icon=][-]    1,000]");
    EXPECT_EQ(CurrencyText::ToVoucherButtonText("Open", 2, "ticket"),
              "Open  " + Yaml::Vouchers::Get("ticket")->GetEmphasisCostFormat(2));
    EXPECT_EQ(CurrencyText::ToCurrencyButtonText("Buy", 1500, Currency::Gem),
              "Buy  [preset=round_box?<gem/>    1,500]");
}

TEST_F(Economy, FormulaCostFollowsItsLatestParameters) {
    // The raw string needs its own delimiter, because the formula ends in a parenthesis and a
    // quote, which would close a plain one.
    auto cost = ReadRecord<Cost>(R"json({"amount": "ceil(left_time / 60)"})json");
    cost.SetAmountParams({{"left_time", 61}});
    EXPECT_EQ(cost.GetAmount(), 2);
    // 61 / 60 rounds up to 2, and 600 / 60 is 10, so the first result must not be kept.
    cost.SetAmountParams({{"left_time", 600}});
    EXPECT_EQ(cost.GetAmount(), 10);
    EXPECT_EQ(ReadRecord<Cost>(R"({"amount": 5000000000})").GetAmount(), 5'000'000'000);
    EXPECT_FALSE(Json::Read<Cost>(std::string_view(R"({"amount": [1]})")));
}

TEST_F(Economy, EstateCostsAreByOwnerKind) {
    const auto estate = ReadRecord<EstateCost>(R"({"extending_cost": {"2": "size * 2.5"}})");
    // The size 3 * 2.5 gives 7.5, cut to 7. An owner kind or a whole table that is absent costs 0.
    EXPECT_EQ(estate.GetExtendingCost(Shared::Estate::OwnerType::ClanEstate, 3), 7);
    EXPECT_EQ(estate.GetExtendingCost(Shared::Estate::OwnerType::Player, 3), 0);
    EXPECT_EQ(estate.GetExpandingCost(Shared::Estate::OwnerType::ClanEstate, 3), 0);
}

TEST_F(Economy, VoucherOptionsAreToldApartByTheirPackage) {
    const auto cost = ReadRecord<ReviveImmediatelyCost>(R"({"amount": 5, "vouchers": [
        {"voucher_id": "daily", "including_commodity_id": "pass"}, {"voucher_id": "ticket"}]})");
    // The plain ticket is listed second, so taking the first option would fail here.
    EXPECT_EQ(cost.GetVoucher().VoucherId, "ticket");
    EXPECT_EQ(cost.GetVoucherFromCommodity().VoucherId, "daily");
    EXPECT_TRUE(cost.HasVoucher(WalletWith(0, 1)));
    EXPECT_FALSE(cost.HasVoucher(WalletWith(0, 0)));
    EXPECT_FALSE(cost.HasVoucherFromCommodity(WalletWith(0, 1)));
    // A cost without voucher options counts as having its voucher.
    EXPECT_TRUE(OpenMapCost{}.HasVoucher(WalletWith(0, 0)));
}

TEST_F(Economy, CoinsAreThoseOfThePlatform) {
    struct PcStore : TableHost {
        bool UsePCCoin() const override { return true; }
    } pcStore;
    const Messages::Wallet wallet{.PaidBalances = {{Currency::MobileCoin, 1}, {Currency::PcCoin, 2}}};
    EXPECT_EQ(WalletExtension::GetBalance(wallet, Currency::Coin), 1);
    TableHost::Install(&pcStore);
    EXPECT_EQ(WalletExtension::GetBalance(wallet, Currency::Coin), 2);
    EXPECT_EQ(CurrencyText::GetIcon(Currency::Coin), "tarvish_coin_pc");
}

TEST_F(Economy, PackageTextNeedsARunningPackage) {
    struct Subscriber : TableHost {
        std::optional<double> PackageEndTime(const std::string&) const override { return Times::ServerNow() + Left; }
        double Left = 3600;
    } subscriber;
    InstallTable("/assets/purchaser/commodities", R"({"posted_commodities": {"pass": {"name": "Pass"}}})");
    EXPECT_EQ(Vouchers::GetPackageEffectText("ticket", "pass", "{0} {1}"), "");
    TableHost::Install(&subscriber);
    // {0} is the commodity's name and {1} the voucher's count_max of 3, which becomes 0 for an
    // unknown voucher.
    EXPECT_EQ(Vouchers::GetPackageEffectText("ticket", "pass", "{0} {1}"), "Pass 3");
    EXPECT_EQ(Vouchers::GetPackageEffectText("unknown", "pass", "{0} {1}"), "Pass 0");
    EXPECT_EQ(Vouchers::GetPackageEffectText("ticket", "unknown", "{0} {1}"), "");
    // The time left until the package's effect ends, in its two leading units.
    subscriber.Left = 2 * 86400 + 3 * 3600 + 5 * 60;
    EXPECT_EQ(Vouchers::GetPackageEffectText("ticket", "pass", "{2}"),
              TimedeltaFormatter::Format(2 * 86400 + 3 * 3600, 2, "sec"));
    subscriber.Left = 65;
    EXPECT_EQ(Vouchers::GetPackageEffectText("ticket", "pass", "{2}"), TimedeltaFormatter::Format(65, 2, "sec"));
}

TEST_F(Economy, MarketFeesTruncateAndChangeRateAtTheThreshold) {
    const Market market{.ListingFeeRate = 0.05, .SalesFeeThreshold = 1000, .SalesFeeRates = {0.1, 0.2}};
    EXPECT_EQ(market.GetListingFee(999), 49);
    EXPECT_EQ(market.GetListingFee(-999), 0);
    EXPECT_EQ(market.GetSalesFee(500), 50);
    // Only the part above the threshold pays the higher rate: 1000 * 0.1 + 500 * 0.2 = 200, not
    // 300.
    EXPECT_EQ(market.GetSalesFee(1500), 200);
}

} // namespace
} // namespace Tarvish::Yaml
