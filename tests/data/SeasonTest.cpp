/*
 * Checks how season data is read and queried: ranking revisions against a given time, reward lists
 * in mixed forms, tooltips, the paid track and stone quantities. Records that stand alone are read
 * straight from JSON with ReadRecord. Tooltips and the paid track look into other tables, so these
 * are installed with InstallTable before the call under test. For the paid track,
 * InitializeCashRewards must run after that and before Instance is asked for a reward.
 */
#include "TableFixtures.h"

#include "data/constants/Season2.h"
#include "data/season/Rankings.h"
#include "data/season/WarpRushRewards.h"

#include <gtest/gtest.h>

namespace Tarvish::Yaml {
namespace {

using Stone = Shared::Season2::ResourceType;

TEST(Rankings, CurrentAndPreviousRevisionFollowTheClock) {
    // The revisions are written as c, a, b, so the expected answers have to follow their times and
    // not the order of the text.
    const auto ranking = ReadRecord<Ranking>(R"({"revision": {
        "c": {"starts_at": "2030-01-20T00:00:00Z", "finish_at": "2030-01-25T00:00:00Z",
              "reward_acquire_limit_at": "2030-01-28T00:00:00Z"},
        "a": {"starts_at": "2030-01-02T00:00:00Z", "finish_at": "2030-01-08T00:00:00Z",
              "reward_acquire_limit_at": "2030-01-10T00:00:00Z"},
        "b": {"starts_at": "2030-01-08T00:00:00Z", "finish_at": "2030-01-15T00:00:00Z",
              "reward_acquire_limit_at": "2030-01-18T00:00:00Z"}}})");
    // Each case is a day of January with the expected current and previous ids. On day 9, b runs
    // and a, finished on the 8th, is still the previous one because its reward limit is the 10th;
    // by day 11 that limit has passed. On day 19 b's limit is over and c has not begun, so both
    // ids are empty. On day 1, before the first start, c is expected as the previous one.
    const std::pair<int, Ranking::RevisionIds> cases[] = {
        {1, {"", "c"}},  {3, {"a", ""}}, {9, {"b", "a"}}, {11, {"b", ""}},
        {16, {"", "b"}}, {19, {"", ""}}, {26, {"", "c"}}, {29, {"", ""}},
    };
    const double newYear = Times::ParseDateTimeToUnixTime("2030-01-01T00:00:00Z");
    for (const auto& [day, expected] : cases) {
        EXPECT_EQ(ranking.GetCurrentAndPrevRevisionId(newYear + (day - 1) * 86400), expected) << "day " << day;
    }
    EXPECT_EQ(Ranking{}.GetCurrentAndPrevRevisionId(newYear), Ranking::RevisionIds{});

    // A revision without its end sorts first and is passed over; one whose reward limit cannot be read is never the
    // previous one.
    const auto odd = ReadRecord<Ranking>(R"({"revision": {
        "a": {"starts_at": "2030-01-02T00:00:00Z", "finish_at": "2030-01-08T00:00:00Z",
              "reward_acquire_limit_at": "soon"},
        "open": {"starts_at": "2030-01-01T00:00:00Z"},
        "b": {"starts_at": "2030-01-08T00:00:00Z", "finish_at": "2030-01-15T00:00:00Z",
              "reward_acquire_limit_at": "2030-01-18T00:00:00Z"}}})");
    EXPECT_EQ(odd.OrderedRevisions().front().first, "open");
    EXPECT_EQ(odd.GetCurrentAndPrevRevisionId(newYear + 3 * 86400), (Ranking::RevisionIds{"a", ""}));
    EXPECT_EQ(odd.GetCurrentAndPrevRevisionId(newYear + 9 * 86400), (Ranking::RevisionIds{"b", ""}));
    EXPECT_EQ(odd.GetCurrentAndPrevRevisionId(newYear + 16 * 86400), (Ranking::RevisionIds{"", "b"}));
}

TEST(Rankings, EachKindOfRewardIsReadInItsOwnForm) {
    // Six keys give five rewards, in the order of the text: nothing comes from the 500 under "2",
    // nor from the first entry under "4", which has no prototype_id. Under "1", the inner key is
    // the currency and 30 the amount.
    const auto rewards = ReadRecord<RankingReward>(R"({"rewards": {
        "13": ["champion"], "2": 500, "1": {"1": 30}, "12": {"ticket": 2},
        "4": [{"count": 9}, {"prototype_id": "rope", "count": 4}],
        "17": [{"prototype_id": "axe", "level": 7, "rare_tags": [{"tag_id": "sharp", "level": 5}]}]}})")
                             .GetRewards();
    ASSERT_EQ(rewards.size(), 5);
    EXPECT_EQ(rewards[0].Title, "champion");
    EXPECT_EQ(rewards[1].Currency->Type, Shared::Economy::Currency::Gem);
    EXPECT_EQ(rewards[1].GetCount(), 30);
    EXPECT_EQ(rewards[2].Voucher->Id, "ticket");
    EXPECT_EQ(rewards[3].GetCount(), 4);
    EXPECT_EQ(rewards[4].GetLevel(), 7);
    EXPECT_EQ(rewards[4].Item->RareTags.at("sharp"), 5);
}

TEST(WarpRush, TooltipExplainsTheFirstPartThatIsSet) {
    InstallTable("/assets/item/prototype_data", R"({"axe": [{"min_level": 1, "max_level": 9, "name": "Axe"}]})");
    InstallTable("/assets/titles", R"({"hero": {"name": "Hero", "description": "Brave"}})");
    InstallTable("/assets/purchaser/vouchers", R"({"ticket": {"name": "Ticket"}})");
    const auto tooltip = [](std::string_view reward) { return ReadRecord<WarpRushReward>(reward).GetTooltip(); };

    EXPECT_EQ(tooltip(R"({"currency": {"currency_type": 1, "currency_amount": 5}, "item": {}})")->Title,
              "[icon=warpgem_icon]\u00A05");
    EXPECT_EQ(tooltip(R"({"item": {"prototype_id": "axe", "level": 1, "RareTags": {"sharp": 2}}})")->Comment,
              L10N::T::_("희귀 속성") + ": <tag>sharp,2</tag>[size=40] [/size]");
    EXPECT_EQ(tooltip(R"({"Title": "hero", "Voucher": {"Id": "ticket"}})")->Comment, "Brave");
    EXPECT_EQ(tooltip(R"({"Voucher": {"Id": "ticket"}})")->Title, "Ticket");
    EXPECT_FALSE(tooltip(R"({"Voucher": {"Id": "unknown"}})"));
    // The one axe record covers levels 1 to 9, so level 10 finds none and there is no tooltip.
    EXPECT_FALSE(tooltip(R"({"item": {"prototype_id": "axe", "level": 10}})"));
}

TEST(WarpRush, PaidTrackComesFromTheFirstCommodityStillOnSale) {
    const auto track = [](std::string_view expiresAt) {
        return R"({"sub_commodity_accept_limit": {"expires_at": ")" + std::string(expiresAt) +
               R"("}, "sub_commodities": {
            "first": {"accept_condition": {"season2_resource_type": 1, "season2_supply_level": 2},
                      "contents": {"items": [{"prototype_id": "rope", "count": 3}], "money": [{"amount": 9}]}},
            "empty": {"accept_condition": {"season2_resource_type": 1, "season2_supply_level": 3}}}})";
    };
    // old expired in 2001. new and later share their expiry, so their order in the text decides
    // between them; by alphabet, later would come first.
    InstallTable("/assets/purchaser/commodities", R"({"posted_commodities": {"old": )" + track("2001-01-01T00:00:00Z") +
                                                      R"(}, "test_commodities": {"new": )" +
                                                      track("2999-01-01T00:00:00Z") + R"(, "later": )" +
                                                      track("2999-01-01T00:00:00Z") + "}}");

    InstallTable("/assets/season/season2_rewards_client", "{}");
    // Without the test commodities just old is left, and it has expired, so no reward is found.
    WarpRushRewards::InitializeCashRewards(false);
    EXPECT_EQ(WarpRushRewards::Instance()->GetCashReward(Stone::BravoStone, 2), nullptr);

    InstallTable("/assets/season/season2_rewards_client", "{}");
    WarpRushRewards::InitializeCashRewards(true);
    const WarpRushRewards& table = *WarpRushRewards::Instance();
    EXPECT_EQ(table.CashRewardCommodityId, "new");
    ASSERT_NE(table.GetCashReward(Stone::BravoStone, 2), nullptr);
    // CommodityId is the key of the sub commodity, while CashRewardCommodityId above names the
    // commodity that holds it.
    EXPECT_EQ(table.GetCashReward(Stone::BravoStone, 2)->CommodityId, "first");
    EXPECT_EQ(table.GetCashReward(Stone::BravoStone, 2)->GetCount(), 3);
    // The sub commodity for level 3 has no contents, so it gives no reward.
    EXPECT_EQ(table.GetCashReward(Stone::BravoStone, 3), nullptr);
}

TEST(WarpRush, StoneAmountsMustExceedTheirThreshold) {
    const auto season = ReadRecord<Season2>(R"({"resource_quantity": {"several": 10, "lots": 50}})");
    // 10 is not above the threshold of 10, so it stays Few; 50 passes 10 but not 50; 50.5 passes
    // both.
    EXPECT_EQ(season.CalcQuantity(10), Season2::Quantity::Few);
    EXPECT_EQ(season.CalcQuantity(50), Season2::Quantity::Several);
    EXPECT_EQ(season.CalcQuantity(50.5f), Season2::Quantity::Lots);
    EXPECT_EQ(Season2{}.CalcQuantity(99), Season2::Quantity::Few);
}

} // namespace
} // namespace Tarvish::Yaml
