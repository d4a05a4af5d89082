/*
 * Checks how shop rows turn into commodities, how the client's shop keeps its lists and purchases
 * in step with the server, and how seasons plan their next fetch. The plain tests build a
 * Commodity straight from a row. The fixture installs its own tables, logs in and switches the
 * shop on, so the first requests for lists are already out when a test body starts. From there a
 * test plays the server: it pushes messages or replies to expected requests, then reads the
 * resulting state or counts the callbacks. Listeners are added after the first push where only
 * later changes should count.
 */
#include "logic/shop/ShopSystem.h"
#include "app/GameManager.h"
#include "app/Preferences.h"
#include "core/json/JsonValue.h"
#include "core/text/L10N.h"
#include "data/economy/Vouchers.h"
#include "data/shop/Commodities.h"
#include "data/social/Emotions.h"
#include "data/util/TableRegistry.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/options/OptionSystem.h"
#include "logic/season/SeasonSystem.h"
#include "logic/shop/Purchase.h"
#include "logic/social/SocialSystem.h"
#include "logic/social/emotions/Emotional.h"
#include "net/Connections.h"
#include "net/messages/items/Wallet.h"
#include "net/messages/progression/Statistics.h"
#include "net/messages/session/Options.h"
#include "net/messages/session/Replies.h"
#include "net/messages/shop/Shop.h"
#include "support/client/GameSession.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/utility/UIExtension.h"
#include "ui/toolkit/text/PresetColor.h"

#include <gmock/gmock.h>

namespace Tarvish::Testing {
namespace {

using Logic::Shop::Commodity;
using Shared::Economy::Currency;
using Shared::Purchaser::Tags;
using Type = Shared::Purchaser::CommodityType;

// Gives the smallest row the tests need: an item with a fixed name, an order and a price. Each
// test then changes only the fields it is about, so a failure points at those.
Yaml::Commodity Record(int order, Currency currency, std::int64_t price) {
    Yaml::Commodity record;
    record.Type = Type::Item;
    record.Name = "상품";
    record.Order = order;
    record.PriceCurrency = currency;
    record.PriceAmount = price;
    return record;
}

TEST(ShopCommodity, PriceTextFreeDiscountAndOrder) {
    auto free = Record(0, Currency::Gem, 0);
    Commodity freeOne("free", free);
    EXPECT_TRUE(freeOne.Currency.empty());
    // A price of 0 drops the currency as well: the row says Gem, but the commodity carries an
    // empty currency beside the amount 0.
    EXPECT_EQ(freeOne.Money.Amount, 0);

    // The copy keeps the price of 0, so the product id alone is what stops this commodity from
    // being free.
    auto product = free;
    product.IapProductId = "org.tarvish.client.gems";
    EXPECT_FALSE(Commodity("product", product).IsFree()) << "a store product is never free";

    auto tagged = Record(0, Currency::Gem, 80);
    tagged.Tags = {Tags::Discounted};
    EXPECT_EQ(Commodity("a", tagged).GetDiscountRate(), 0) << "no original price, no discount";
    // The rate is the part taken off the original price: 80 instead of 100 gives 1 - 80/100 = 0.2.
    // The Discounted tag was there before this line and gave 0 by itself.
    tagged.OriginalPriceAmount = 100;
    EXPECT_FLOAT_EQ(Commodity("a", tagged).GetDiscountRate(), 0.2f);

    auto limited = Record(1, Currency::Gem, 10);
    // One purchase is allowed, and the commodity's info does not yet grant any, so this one counts
    // as used up. Its order 1 would otherwise put it before the order 5 of the other.
    limited.PurchaseLimit.MaxCount = 1;
    Commodity exhausted("z", limited);
    const auto later = Record(5, Currency::Gem, 10);
    Commodity available("y", later);
    EXPECT_GT(exhausted.CompareTo(available), 0) << "nothing left to buy sorts last, whatever its order";
    // With one purchase left again, the orders decide: 1 comes before 5.
    exhausted.CommodityInfo.MaxPurchasableCount = 1;
    EXPECT_LT(exhausted.CompareTo(available), 0);
    // As text, "A10" comes before "A9" because '1' is less than '9'; a comparison by number would
    // turn them round.
    EXPECT_LT(Commodity("A10", later).CompareTo(Commodity("A9", later)), 0)
        << "equal orders fall back on the ids, compared as text";
}

TEST(ShopCommodity, ContentsAreDescribedOncePerKeyInTheTablesOrder) {
    auto record = Record(0, Currency::Gem, 10);
    // This description already has the key of the first money content, so that content must not
    // add a second one. Of the three contents below, "stones" is covered here, "hidden" is kept
    // out by its flag and "boost" gets a description made for it, which leaves two.
    record.ContentDescriptions.emplace_back().SourceKey = "stones";
    record.Contents.Money = {Yaml::MoneyContent{{.key = "stones"}, Currency::TStone, 500},
                             Yaml::MoneyContent{{.key = "hidden", .hide_in_shop = true}, Currency::Gem, 5}};
    record.Contents.StatusEffects = {Yaml::StatusEffectsContent{{.key = "boost"}, "boost", 7}};
    Commodity commodity("c", record);
    ASSERT_EQ(commodity.ContentDescriptions.size(), 2u);
    EXPECT_EQ(commodity.ContentDescriptions[0].SourceKey, "stones");
    EXPECT_EQ(commodity.ContentDescriptions[1].SourceKey, "boost");
    EXPECT_EQ(commodity.GetContentDescription("hidden"), nullptr);
    EXPECT_FALSE(commodity.PurchasedCaption().empty()) << "a package with effects says they apply at once";
}

// Logs a player in with a shop of three commodities, one for each way of buying under test: a
// first purchase bonus, a voucher price and a purchase taken in steps.
class Shop : public GameSession {
protected:
    // The order matters: the tables and the welcome's options are in place before the login, and
    // the cluster mode is set before CheckAvailable, which sends the requests that the tests
    // answer.
    void SetUp() override {
        GameSession::SetUp();
        Yaml::Commodities table;
        // The price and the coins are both 100 and the bonus is 50, so a "50" in the title can
        // only come from the bonus.
        auto bonus = Record(1, Currency::Gem, 100);
        bonus.Type = Type::Coin;
        bonus.CoinAmount = 100;
        bonus.CoinFirstPurchaseBonus = 50;
        table.PostedCommodities.emplace("coins", bonus);
        auto ticketed = Record(2, Currency::Gem, 20);
        ticketed.VoucherId = "ticket";
        // Three vouchers are needed, so a wallet with two of them falls just short and one with
        // three just covers it.
        ticketed.VoucherAmount = 3;
        table.PostedCommodities.emplace("ticketed", ticketed);
        auto quest = Record(3, Currency::Gem, 30);
        quest.SubCommodities.emplace("step1", Record(1, Currency::Gem, 0));
        quest.SubCommodities.emplace("step2", Record(2, Currency::Gem, 0));
        // Only the first step has a condition, and it is on the level. That is why a search for
        // steps by condition finds Level but not Resource.
        quest.SubCommodities.at("step1").AcceptCondition = Yaml::CommodityCondition{.MinLevel = 5};
        table.PostedCommodities.emplace("quest", quest);
        Yaml::Commodities::Initialize(std::move(table));
        Yaml::Vouchers::Initialize(
            Yaml::Vouchers::FromDocument({{"ticket", Yaml::Voucher{.CountMax = 9, .Name = "표"}}}));

        // Added to the welcome before LogIn, so that the option is known by the time
        // CheckAvailable runs.
        Server->Welcome.Options.Bool.push_back({.Key = "cashshop.ui_enabled", .Value = true});
        LogIn();
        GameManager::ClusterMode = ClusterMode::Online;
        Shops = ShopSystem::Instance().Get();
        Shops->CheckAvailable();
        for (const auto& name : {"GetPurchases", "GetAcceptableSubPurchases", "GetCommodities",
                                 "GetUserFirstPurchaseHistory", "GetSpecialDeals"})
            ready.push_back(name);
    }

    // Makes a purchase record without content. Such a record is named by its commodity, and set
    // over an earlier one it leaves that one's motion or item alone.
    Messages::Purchase Bought(std::string id, std::string commodity, double at) {
        return {.Id = std::move(id), .CommodityId = std::move(commodity), .PurchasedAt = at};
    }

    // Borrowed from the ShopSystem instance and set only after the login; the fixture does not own
    // it.
    ShopSystem* Shops = nullptr;
    std::vector<std::string> ready;
};

// The card that a content's preview opens shows the icon of the content's row, not the preset's plain one.
TEST_F(Shop, AContentsPreviewWearsTheLookOfItsRow) {
    // The row has an icon and two colours of its own, and its maximum level of 20 covers the level
    // 10 axe used below.
    Yaml::Util::TableRegistry::Find("/assets/item/prototype_data")
        ->Install(JsonValue::Parse(R"({"axe": [{"max_level": 20, "icon": "icon_item_axe_stone",
                                                 "color_r": "#FF0000", "color_g": "#00FF00"}]})"));
    // The preset's icon differs from the row's on purpose: if the preview took the preset's, the
    // comparison of icons would fail.
    Gateway.Answer("/prototypes/axe/10", R"({"name": "Axe", "level": 10, "icon": "axe_plain"})");
    auto record = Record(0, Currency::Gem, 10);
    // A description written in the shop's table has its own icon and colour, and these win over
    // the item's row.
    auto& written = record.ContentDescriptions.emplace_back();
    written.SourceKey = "written";
    written.Icon = "icon_shop_crate";
    written.IconColors = {"123456"};
    // The three contents are the same axe and differ in key and colours only. The key has to
    // differ, since contents with one key share one description.
    const auto axe = [](std::string key, std::vector<std::string> colors) {
        return Yaml::ItemContent{{.key = std::move(key)}, "axe", 10, 1, std::move(colors)};
    };
    record.Contents.Items = {axe("plain", {}), axe("tinted", {"0000FF"}), axe("written", {})};
    Commodity commodity("kit", record);
    // Loading needs the gateway's answer and ends some frames later, so the previews are made only
    // once every description reports that it is loaded.
    for (const auto& description : commodity.ContentDescriptions) description.Load();
    ASSERT_TRUE(RunUntil(
        [&] { return std::ranges::all_of(commodity.ContentDescriptions, &Yaml::ContentDescription::IsLoaded); }));

    struct Case {
        const char* Key;
        std::string Main;
        std::vector<std::string> Colors;
    };
    // "plain" takes both icon and colours from the row. "tinted" keeps the row's icon, but its
    // single colour replaces both of the row's. "written" takes neither, as its description names
    // its own.
    for (const Case& row :
         {Case{"plain", "icon_item_axe_stone", {"FF0000", "00FF00"}}, Case{"tinted", "icon_item_axe_stone", {"0000FF"}},
          Case{"written", "icon_shop_crate", {"123456"}}}) {
        const std::optional<ItemData> item = Logic::Shop::PreviewItem(*commodity.GetContentDescription(row.Key));
        ASSERT_TRUE(item) << row.Key;
        EXPECT_EQ(item->Name, "Axe");
        EXPECT_EQ(item->Icon.Main, row.Main) << row.Key;
        EXPECT_TRUE(item->Icon.Sub.empty());
        // The item table writes its colours with a leading '#', while the content and the
        // description leave it out; either way the result must be the same ItemColor.
        EXPECT_EQ(item->Icon.Colors, ItemColor(std::span<const std::string>(row.Colors))) << row.Key;
    }
    EXPECT_FALSE(Logic::Shop::PreviewItem(Yaml::ContentDescription{})) << "nothing to preview";
}

// Both bounds include their own level: with a minimum of 10, level 10 may buy and 9 may not; with
// a maximum of 10, level 10 still sees the commodity and 11 does not.
TEST_F(Shop, LevelsBoundWhoMayBuyAndWhoSeesAndADlcOnlyOneWithoutThemShowsOffSteam) {
    auto fromTen = Record(1, Currency::Gem, 10);
    fromTen.PurchaseCondition = Yaml::CommodityCondition{.MinLevel = 10};
    auto untilTen = Record(1, Currency::Gem, 10);
    untilTen.PurchaseCondition = Yaml::CommodityCondition{.MaxLevel = 10};
    const Commodity forTheGrown("grown", fromTen), forTheYoung("young", untilTen);
    struct Case {
        int Level;
        bool Purchasable, Visible;
    };
    for (const Case& at : {Case{9, false, true}, Case{10, true, true}, Case{11, true, false}}) {
        // The level is handed straight to the connection's handler. The two commodities are built
        // once, before the loop, so their answers must follow the player's present level and not
        // one taken at construction.
        Connections::Frontend().Handle(Messages::Statistics{.Level = at.Level});
        EXPECT_EQ(forTheGrown.IsPurchasable(), at.Purchasable) << "level " << at.Level;
        EXPECT_EQ(forTheYoung.IsVisible(), at.Visible) << "level " << at.Level;
    }
    auto dlcOnly = Record(1, Currency::Gem, 10);
    dlcOnly.PurchaseLimit.IsSteamDlcOnly = true;
    EXPECT_TRUE(Commodity("dlc", dlcOnly).IsVisible()) << "without a condition the store is not asked";
    // This condition sets no bound at all, yet its presence is enough to make the DLC flag count,
    // and the same row goes from visible to hidden.
    dlcOnly.PurchaseCondition = Yaml::CommodityCondition{};
    EXPECT_FALSE(Commodity("dlc", dlcOnly).IsVisible());
}

TEST_F(Shop, ReadyAsksForTheListsOnceAndTheFirstListCountsAsSeen) {
    // "unknown" has no row in the fixture's table, so of the three infos only two can become
    // commodities.
    Server->Reply(Server->Expect<Messages::GetCommodities>(),
                  Messages::Commodities{{{.Id = "coins"}, {.Id = "unknown"}, {.Id = "quest"}}});
    ASSERT_NE(Shops->PurchasableList(), nullptr);
    EXPECT_EQ(Shops->PurchasableList()->size(), 2u) << "an info of an unknown commodity is left out";
    EXPECT_TRUE(Shops->IsReadCommodity("coins") && Shops->IsReadCommodity("quest"));
    // Takes the request that the fixture's own check sent, so that a GetPurchases still found
    // further down could only be a second one.
    Server->Expect<Messages::GetPurchases>();

    Shops->CheckAvailable();
    Shops->GetPurchasableCommodities({this, [](const auto&) {}});
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("GetPurchases")))
        << "a second check while the shop stays on asks for nothing again, and the list is cached";
    EXPECT_THAT(Server->Unexpected(), testing::Not(testing::Contains("GetCommodities")));
}

TEST_F(Shop, PurchasesMergeKeepingTheObjectsAndNewestFirst) {
    // A push holds the whole list and not a change to it: C, which the next push leaves out, is
    // gone afterwards.
    Server->Push(Messages::Purchases{{Bought("A", "coins", 1), Bought("C", "coins", 3)}});
    const auto* a = Shops->GetPurchase("A");
    int updates = 0;
    // Added after the first push, so the single update counted below belongs to the second.
    Shops->PurchasesUpdated.Add(this, [&] { ++updates; });
    Server->Push(Messages::Purchases{{Bought("B", "coins", 5), Bought("A", "ticketed", 2)}});
    ASSERT_EQ(Shops->Purchases().size(), 2u);
    EXPECT_EQ(Shops->Purchases()[0]->Id, "B");
    // B was bought at 5 and A now at 2, so B leads. A's record is updated in place, so a pointer
    // taken before the push stays valid and shows the new commodity, "ticketed".
    EXPECT_EQ(Shops->Purchases()[1].get(), a) << "A keeps its object";
    EXPECT_EQ(a->CommodityId, "ticketed");
    EXPECT_EQ(Shops->GetPurchase("C"), nullptr);
    EXPECT_EQ(updates, 1);
}

TEST_F(Shop, BuyingUsesVouchersOnlyWhenTheyCoverItAndTakesTheFirstBonusAtOnce) {
    // Two tickets against a price of three: the purchase must go out as a normal one. A partial
    // payment in vouchers would ask for the other message and fail the Expect below.
    Server->Push(Messages::WalletUpdated{.EntityId = "player", .Wallet = {.Vouchers = {{"ticket", 2}}}});
    std::vector<std::string> heard;
    const auto succeeded = [&](const Messages::Purchased&, bool voucher) {
        heard.push_back(voucher ? "voucher" : "paid");
    };
    Shops->PurchaseCommodity(*Shops->GetCommodity("ticketed"), {this, succeeded},
                             {this, [&] { heard.push_back("x"); }});
    // The refusal calls only the failure callback, which is the "x" at the front of the list.
    Server->Reply(Server->Expect<Messages::PurchaseCommodity>(), Messages::Error{.Text = "poor"});
    // The third ticket covers the price exactly, and the very same call now sends the voucher
    // message and reports true to its callback.
    Server->Push(Messages::WalletUpdated{.EntityId = "player", .Wallet = {.Vouchers = {{"ticket", 3}}}});
    Shops->PurchaseCommodity(*Shops->GetCommodity("ticketed"), {this, succeeded},
                             {this, [&] { heard.push_back("x"); }});
    Server->Reply(Server->Expect<Messages::PurchaseCommodityWithVoucher>(), Messages::Purchased{});
    EXPECT_THAT(heard, testing::ElementsAre("x", "voucher"));

    Commodity& coins = *Shops->GetCommodity("coins");
    EXPECT_THAT(coins.Title(), testing::HasSubstr("50"));
    Shops->PurchaseCommodity(coins, {this, succeeded}, {this, [] {}});
    // The reply to the purchase is enough to drop the bonus from the title, so the shop does not
    // offer it a second time while the history is still on its way.
    Server->Reply(Server->Expect<Messages::PurchaseCommodity>(), Messages::Purchased{{Bought("P1", "coins", 9)}});
    EXPECT_THAT(coins.Title(), testing::Not(testing::HasSubstr("50")))
        << "the bonus is gone before the history answers";
    // The history ties the bonus to the purchase P1. From then on the title depends on which
    // purchase is asked about: P1 shows the 50 and P2 does not.
    Server->Reply(Server->Expect<Messages::GetUserFirstPurchaseHistory>(),
                  Messages::UserFirstPurchaseHistory{{{.CommodityId = "coins", .PurchaseId = "P1"}}});
    EXPECT_THAT(coins.GetTitle("P1"), testing::HasSubstr("50")) << "that purchase still carries it";
    EXPECT_THAT(coins.GetTitle("P2"), testing::Not(testing::HasSubstr("50")));
}

TEST_F(Shop, TakingTheLastStepOfAQuestPurchaseTellsTheStorage) {
    Server->Push(Messages::Purchases{{Bought("Q", "quest", 1)}});
    // The purchase and its open steps come in two separate messages, linked by the purchase's id.
    Server->Push(Messages::AcceptableSubPurchases{
        {{.PurchaseId = "Q", .CommodityId = "quest", .AcceptableSubIds = {"step1", "step2"}}}});
    EXPECT_TRUE(Shops->HasAcceptableSubPurchase());
    EXPECT_TRUE(Shops->HasAcceptableSubPurchase(Yaml::CommodityCondition::Type::Level));
    EXPECT_FALSE(Shops->HasAcceptableSubPurchase(Yaml::CommodityCondition::Type::Resource));

    int updates = 0;
    Shops->PurchasesUpdated.Add(this, [&] { ++updates; });
    // No reply is given to this request: the step is taken off at once on the client. "step2" is
    // still open, so the purchase stays in the storage and nobody is told.
    Shops->AcceptSubPurchase("Q", "step1");
    EXPECT_EQ(Server->Expect<Messages::AcceptPurchase>().SubId, "step1");
    EXPECT_NE(Shops->GetPurchase("Q"), nullptr);
    EXPECT_EQ(updates, 0);
    // With no step left, the purchase goes at once, before the server has answered.
    Shops->AcceptSubPurchase("Q", "step2");
    EXPECT_EQ(Shops->GetPurchase("Q"), nullptr);
    EXPECT_EQ(updates, 1) << "the purchase left the storage, and its screens hear of it";
    EXPECT_FALSE(Shops->HasAcceptableSubPurchase());
    Server->Reply(Server->Expect<Messages::AcceptPurchase>(), Messages::Error{.Text = "no"});
    Server->Expect<Messages::GetPurchases>();
}

// The storage names a purchase by its content: a motion by its name, one the player owns already by the mileage it
// pays back (when it pays any), else the commodity, and a commodity that is gone by its id. A record without content
// keeps what it had.
TEST_F(Shop, APurchaseIsNamedByItsContentAndAMotionAlreadyOwnedPaysMileageBack) {
    Yaml::Emotions table;
    table.Motions.insert_or_assign("dance", Yaml::Motion{.Name = "춤", .PaybackMileage = 30});
    table.Motions.insert_or_assign("wave", Yaml::Motion{.Name = "손 흔들기", .Free = true});
    auto& emotional = SocialSystem::Instance()->Emotional();
    emotional.Init(table);
    // Starts with no motion owned; each case below sets the owned ones again.
    emotional.Set({}, {});
    // Builds the expected sentence through the same translation call, so the Korean particle after
    // the name is chosen to fit each name.
    const auto received = [](const std::string& name) { return L10N::T::_("<em>{0}</em>{0:-을} 받았습니다.", name); };
    const std::string paidBack =
        L10N::T::_("{0}<em>특송 마일리지 {1}</em>{1:-을} 받았습니다.",
                   UIExtension::ToEncodedColor("[icon=icon_mileage]", PresetColor::UIYellow), 30);
    // The commodity is "coins" here too, so a purchase named after the motion shows that the
    // content goes before the commodity.
    const auto motion = [](std::string key) {
        return Messages::Purchase{.Id = "M", .CommodityId = "coins", .Content = Messages::EmotionPurchaseContent{key}};
    };
    const Commodity& coins = *Shops->GetCommodity("coins");

    // Mileage is what GetPayBackMileage writes and PaysBack what it returns. They are separate
    // because a motion not yet owned still reports its 30 while returning false, and a free one
    // returns true with 0.
    struct Case {
        const char* What;
        Messages::Purchase Record;
        bool Owned;
        std::string Name, Icon, Description;
        int Mileage;
        bool PaysBack;
    };
    const Case cases[] = {
        {"a motion to learn", motion("dance"), false, "춤", "icon_emotionbook", received("춤"), 30, false},
        {"a motion owned already", motion("dance"), true, "춤", "icon_emotionbook", paidBack, 30, true},
        {"a free motion, owned but paying nothing", motion("wave"), true, "손 흔들기", "icon_emotionbook",
         received("손 흔들기"), 0, true},
        {"a motion nobody knows", motion("stray"), true, "stray", "icon_emotionbook", received("stray"), 0, false},
        {"the commodity", Bought("C", "coins", 1), false, coins.GetTitle("C"), coins.GetIcon(false).Main,
         received(coins.GetTitle("C")), 0, false},
        {"a commodity that is gone", Bought("G", "gone", 1), false, "gone", "", received("gone"), 0, false},
    };
    for (const Case& each : cases) {
        // Owned puts only "dance" on the list. "wave" therefore counts as owned through its Free
        // flag, and "stray", which is neither listed nor in the table, does not count as owned
        // although its case says so.
        emotional.Set(each.Owned ? std::vector<std::string>{"dance"} : std::vector<std::string>{}, {});
        Logic::Shop::Purchase purchase;
        purchase.Set(each.Record);
        // No case expects -1, so the method must write the mileage every time, even when it
        // returns false.
        int mileage = -1;
        EXPECT_EQ(purchase.GetPayBackMileage(mileage), each.PaysBack) << each.What;
        EXPECT_EQ(mileage, each.Mileage) << each.What;
        EXPECT_EQ(purchase.GetName(), each.Name) << each.What;
        EXPECT_EQ(purchase.GetIcon().Main, each.Icon) << each.What;
        EXPECT_EQ(purchase.GetAcceptPurchaseDescription(), each.Description) << each.What;
    }

    // One object now takes several records in turn, as a stored purchase does when new lists
    // arrive.
    Logic::Shop::Purchase purchase;
    purchase.Set(motion("dance"));
    purchase.Set(Bought("M", "coins", 2));
    EXPECT_EQ(purchase.Emotion, "dance") << "a record without content keeps the motion";
    EXPECT_EQ(purchase.PurchasedAt, 2);
    // A record that does have content replaces the old kind: the motion is cleared and the item
    // set, so the purchase is not both at once.
    purchase.Set({.Id = "M", .CommodityId = "coins", .Content = Messages::ItemPurchaseContent{{.Id = "axe"}}});
    EXPECT_TRUE(purchase.Emotion.empty()) << "an item takes the motion's place";
    ASSERT_TRUE(purchase.Item);
    // Kept to compare addresses: a later record without content must leave the item object itself
    // in place, not build an equal one.
    const ItemData* item = purchase.Item.get();
    purchase.Set(Bought("M", "coins", 3));
    EXPECT_EQ(purchase.Item.get(), item) << "and stays, in its own object";
}

TEST_F(Shop, SpecialDealsSortByEndAndNameTheNewOne) {
    const double now = Server->Now();
    // X is listed first but ends at +60, and Y at +30, so sorting by the end puts Y in front and
    // makes its end the earliest.
    Shops->SetSpecialDeals({{.CommodityId = "X", .ExpiresAt = now + 60}, {.CommodityId = "Y", .ExpiresAt = now + 30}});
    EXPECT_TRUE(Shops->FreshSpecialDealId.empty()) << "nothing is new beside an empty list";
    EXPECT_EQ(Shops->SpecialDeals.front().CommodityId, "Y");
    EXPECT_DOUBLE_EQ(Shops->SpecialDealsMinExpiresAt, now + 30);
    // X and Y were in the list before, which leaves Z as the only new one, although it ends last
    // and so is not at the front.
    Shops->SetSpecialDeals({{.CommodityId = "Y", .ExpiresAt = now + 30},
                            {.CommodityId = "X", .ExpiresAt = now + 60},
                            {.CommodityId = "Z", .ExpiresAt = now + 90}});
    EXPECT_EQ(Shops->FreshSpecialDealId, "Z");
    Shops->SetSpecialDeals({{.CommodityId = "W", .ExpiresAt = now - 1}});
    Server->Expect<Messages::GetSpecialDeals>();
}

TEST_F(Shop, SeasonsTellTheirPeriodAndPlanOneFetchAfterTheNextEnd) {
    auto* seasons = Logic::SeasonSystem::Instance().Get();
    const double now = Server->Now();
    // Three seasons around the present: one ended a second ago, one runs for ten more seconds and
    // one starts in fifty.
    seasons->OnSeasons({{.Id = "old", .Since = now - 100, .Until = now - 1},
                        {.Id = "now", .Since = now - 10, .Until = now + 10},
                        {.Id = "next", .Since = now + 50, .Until = now + 100}});
    using Period = Logic::SeasonSystem::Period;
    EXPECT_EQ(seasons->GetSeasonStatus("old"), Period::After);
    EXPECT_EQ(seasons->GetSeasonStatus("now"), Period::During);
    EXPECT_EQ(seasons->GetSeasonStatus("next"), Period::Before);
    EXPECT_EQ(seasons->GetSeasonStatus(""), Period::Invalid);
    // The nearest end still to come is ten seconds away. The bounds let the fetch fall anywhere
    // from about then to some five minutes later, with a second of slack for the clocks.
    const double delay = seasons->RefreshAt() - Time::Now();
    EXPECT_GE(delay, 9);
    EXPECT_LE(delay, 311);
    // The new list takes the place of the old one and holds only a season already over, so the
    // earlier plan must go too; 0 means that no fetch is planned.
    seasons->OnSeasons({{.Id = "old", .Since = now - 100, .Until = now - 1}});
    EXPECT_EQ(seasons->RefreshAt(), 0) << "only an end to come plans a fetch";
}

} // namespace
} // namespace Tarvish::Testing
