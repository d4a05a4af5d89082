#include "app/platform/Platform.h"
#include "app/platform/VexaCountry.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeUtil.h"
#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "logic/shop/Commodity.h"
#include "net/Connections.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/effects/items/ItemIconTex.h"
#include "ui/screens/shop/ShopCommodityInfoView.h"
#include "ui/screens/shop/ShopCommodityWidget.h"
#include "ui/toolkit/text/UILabel.h"

#include <gtest/gtest.h>

#include <ctime>

namespace Tarvish::Testing {
namespace {

using Logic::Shop::Commodity;

struct LimitCase {
    const char* Name;
    int MaxCount = 0;
    int PeriodDays = 0, PeriodCounts = 0, OncePerDays = 0;
    std::optional<int> Remaining, PeriodRemaining;
    bool Waits = false;
    std::string CardLimit, CardSeal, InfoBadge;
    bool SoldOut = false;
};

Commodity Limited(Yaml::Commodity& record, const LimitCase& limits) {
    record.Name = "상품";
    record.PriceCurrency = Shared::Economy::Currency::Gem;
    record.PriceAmount = 10;
    record.PurchaseLimit.MaxCount = limits.MaxCount;
    record.PurchaseLimit.PeriodicCountsLimit = {.Days = limits.PeriodDays, .Counts = limits.PeriodCounts};
    record.PurchaseLimit.PeriodicLimit.Days = limits.OncePerDays;
    Commodity commodity("limited", record);
    commodity.CommodityInfo.MaxPurchasableCount = limits.Remaining;
    commodity.CommodityInfo.PeriodicPurchasableCount = limits.PeriodRemaining;
    // A minute short of three hours from the server's now: the wait is told in whole hours, rounded up.
    if (limits.Waits)
        commodity.CommodityInfo.PeriodicPurchasableAt =
            Connections::Frontend().GetPredictedServerTime() + 3 * 3600 - 60;
    return commodity;
}

/// What a card and the buy confirmation tell of a commodity's limits, and when a card is sealed or sold out.
TEST(CommodityLimits, CardsAndTheConfirmationTellTheLimitsAlike) {
    using L10N::T::_;
    const std::string wait = "[icon=icon_mainmenu_lock] " + _("{0} 후 구매가능", "3시간");
    const std::string waitBadge = _("{0} 후 구매가능", "3시간");
    const LimitCase cases[] = {
        {.Name = "per character, one left",
         .MaxCount = 3,
         .Remaining = 1,
         .CardLimit = _("남은 구매 횟수 {0}회", 1),
         .InfoBadge = _("남은 구매 횟수 {0}회", 1)},
        {.Name = "per character, more left than the limit",
         .MaxCount = 3,
         .Remaining = 5,
         .CardLimit = _("캐릭터당 {0}회", 3),
         .InfoBadge = _("캐릭터당 {0}회", 3)},
        {.Name = "per character, none left",
         .MaxCount = 3,
         .Remaining = 0,
         .CardSeal = _("구매 완료!"),
         .InfoBadge = _("구매 완료"),
         .SoldOut = true},
        {.Name = "per character, unknown count",
         .MaxCount = 3,
         .CardSeal = _("구매 완료!"),
         .InfoBadge = _("구매 완료"),
         .SoldOut = true},
        {.Name = "three a day, two left",
         .PeriodDays = 1,
         .PeriodCounts = 3,
         .PeriodRemaining = 2,
         .CardLimit = _("{0}일 {1}회", 1, 3) + _(" ({0}남음)", 2),
         .InfoBadge = _("{0}일 {1}회", 1, 3) + _(" ({0}남음)", 2)},
        {.Name = "one a day",
         .PeriodDays = 1,
         .PeriodCounts = 1,
         .CardLimit = _("{0}일 {1}회", 1, 1),
         .InfoBadge = _("{0}일 {1}회", 1, 1)},
        {.Name = "three a day, waiting",
         .PeriodDays = 1,
         .PeriodCounts = 3,
         .Waits = true,
         .CardSeal = wait,
         .InfoBadge = waitBadge},
        {.Name = "once a week",
         .OncePerDays = 7,
         .CardLimit = _("{0}일 {1}회", 7, 1),
         .InfoBadge = _("{0}일 {1}회", 7, 1)},
        {.Name = "once a week, waiting", .OncePerDays = 7, .Waits = true, .CardSeal = wait, .InfoBadge = waitBadge},
        {.Name = "no limit"},
    };
    for (const LimitCase& limits : cases) {
        SCOPED_TRACE(limits.Name);
        Yaml::Commodity record;
        const Commodity commodity = Limited(record, limits);
        EXPECT_EQ(ShopCommodityWidget::PurchaseLimitText(commodity), limits.CardLimit);
        bool soldOut = false;
        EXPECT_EQ(ShopCommodityWidget::SealText(commodity, soldOut), limits.CardSeal);
        EXPECT_EQ(soldOut, limits.SoldOut);
        EXPECT_EQ(ShopCommodityInfoView::PurchaseLimitText(commodity), limits.InfoBadge);
    }
}

/// A card tells the time left in the purchase window that holds the server's now, and only for a commodity whose
/// windows are shown; a window not yet open, or over, tells nothing.
TEST(CommodityLimits, ACardTellsTheTimeLeftInTheOpenPurchaseWindow) {
    Yaml::Util::Loader::Load();
    const auto at = [](double fromNow) {
        const auto time = static_cast<std::time_t>(Connections::Frontend().GetPredictedServerTime() + fromNow);
        std::tm utc{};
        gmtime_r(&time, &utc);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
        return std::string(text);
    };
    const double hour = 3600, day = 24 * hour;
    const auto window = [&](double starts, double ends) { return Yaml::PurchasableTime{at(starts), at(ends)}; };
    // Told in its two largest units; the smallest, the minute, counts a part of one whole.
    const auto left = [](double seconds) {
        return L10N::T::_("{0} 남음", TimedeltaFormatter::Format(seconds, 2, "min"));
    };
    Node* card = Templates::Instantiate("ui/shop/commodity_card");
    auto* shown = card->Find("Picture/Remaining")->Get<UILabel>();
    const struct {
        const char* Name;
        bool Shown;
        std::vector<Yaml::PurchasableTime> Windows;
        std::string Left;
    } cases[] = {
        {"open", true, {window(-hour, 2 * day + 3 * hour + 30)}, left(2 * day + 3 * hour)},
        {"not shown", false, {window(-hour, 2 * day + 3 * hour + 30)}, ""},
        {"not yet open", true, {window(hour, 2 * day)}, ""},
        {"over", true, {window(-2 * day, -hour)}, ""},
        {"the later of two is open",
         true,
         {window(-2 * day, -hour), window(-hour, 5 * hour + 600 - 30)},
         left(5 * hour + 600)},
        {"an end that cannot be read", true, {{at(-hour), "soon"}}, ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        Yaml::Commodity record;
        record.Name = "상품";
        record.PurchaseLimit.IsShowPeriod = each.Shown;
        record.PurchaseLimit.PurchasableTimes = each.Windows;
        Commodity commodity("timed", record);
        card->Get<ShopCommodityWidget>()->Set(commodity);
        EXPECT_EQ(shown->GetNode()->IsActiveSelf(), !each.Left.empty());
        if (!each.Left.empty()) EXPECT_EQ(shown->GetText(), each.Left);
    }
    card->Destroy();
}

/// A card shows the contents that fit in one row and counts the rest on its last place.
TEST(CommodityLimits, ContentsThatDoNotFitAreCountedOnTheRowsLastPlace) {
    Yaml::Util::Loader::Load();
    Node* card = Templates::Instantiate("ui/shop/commodity_card");
    auto& widget = *card->Get<ShopCommodityWidget>();
    const auto shownIcons = [&] {
        int shown = 0;
        for (Node* icon : card->Find("Contents")->Children())
            if (icon->IsActiveSelf() && icon->Get<ShopCommodityContentItemWidget>()) ++shown;
        return shown;
    };
    Node* more = card->Find("Contents/More");
    for (const auto& [contents, icons, counted] :
         {std::tuple{4, 4, std::string()}, std::tuple{5, 3, std::string("<weak>+</weak><em>2</em>")},
          std::tuple{8, 3, std::string("<weak>+</weak><em>5</em>")}}) {
        SCOPED_TRACE(contents);
        Yaml::Commodity record;
        record.Name = "상품";
        Commodity commodity("boxes", record);
        for (int i = 0; i <= contents; ++i) {
            auto& content = commodity.ContentDescriptions.emplace_back();
            content.Icon = "icon_question";
            content.IconDescription = std::to_string(i);
            // Told only in the commodity's popup, never on its card.
            content.OnlyPopup = i == contents;
        }
        widget.Set(commodity);
        Frame::Step(0.1);
        EXPECT_EQ(shownIcons(), icons);
        EXPECT_EQ(more->IsActiveSelf(), !counted.empty());
        if (!counted.empty()) EXPECT_EQ(more->Find("Text")->Get<UILabel>()->GetText(), counted);
    }
    card->Destroy();
}

/// The notices under a commodity in the buy confirmation: the law's words on a store product bought in Korea, and
/// where chances are told for a box of random contents, whose page the link then opens.
TEST(CommodityLimits, TheConfirmationTellsTheNoticesThatTheCommodityCalls) {
    const std::string lawWords = "구매 후 미사용 상품  7일 내 청약철회 가능";
    const std::string chances = L10N::T::_("확률 정보는 설정>계정>고객센터>이용약관 메뉴에서 확인 할 수 있습니다.");
    Platform::ConfiguredCountry = VexaCountry::Korea;
    for (const auto& [product, random, law, odds] :
         {std::tuple{false, false, false, false}, std::tuple{true, false, true, false},
          std::tuple{false, true, false, true}, std::tuple{true, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << "product " << product << ", random " << random);
        Yaml::Commodity record;
        record.Name = "상자";
        if (product) record.IapProductId = "org.tarvish.client.box";
        if (random) record.Contents.WeightedItems.push_back({.prototype_id = "plank", .level = 1, .weight = 1});
        const Commodity commodity("box", record);
        std::string caption, link;
        EXPECT_EQ(ShopCommodityInfoView::GetCaptionText(commodity, caption, link), law || odds);
        EXPECT_EQ(caption.find(lawWords) != std::string::npos, law) << caption;
        EXPECT_EQ(caption.find(chances) != std::string::npos, odds) << caption;
        if (odds)
            EXPECT_EQ(link, LocalizeUtil::GetProbabilityLink()) << "the chances' page wins over the terms";
        else
            EXPECT_EQ(link.empty(), !law);
    }
    Platform::ConfiguredCountry = VexaCountry::Japan;
    Yaml::Commodity record;
    record.IapProductId = "org.tarvish.client.box";
    std::string caption, link;
    EXPECT_FALSE(ShopCommodityInfoView::GetCaptionText(Commodity("box", record), caption, link))
        << "elsewhere a store product needs no notice";
    Platform::ConfiguredCountry.reset();
}

/// A commodity's pane without a place to count what does not fit: its contents wrap in rows; and an icon that must
/// not grow is drawn at its picture's own size, in the middle of its place.
constexpr auto Pane = R"(
<Node size="240 300">
  <ShopCommodityWidget contents-widget="Contents" content-icon-base="Contents/Icon" icon-texture="Picture"
                       icon-size-limit="true"/>
  <Node name="Picture" extends="ui/effects/item_icon" size="128" anchor="top 0 -8"/>
  <Node name="Contents" size="200 52" anchor="bottom 0 8">
    <Node name="Icon" extends="ui/shop/content_icon"/>
  </Node>
</Node>)";

TEST(CommodityLimits, APaneWithoutAnEllipsisWrapsItsContentsAndKeepsASmallIconAtItsSize) {
    Yaml::Util::Loader::Load();
    AddPictures({{.Name = "shop_small_box", .Width = 64, .Height = 64}});
    Node* pane = MakeInterface(Pane);
    Yaml::Commodity record;
    record.Name = "상자";
    record.Icon = record.LargeIcon = "shop_small_box";
    Commodity commodity("boxes", record);
    for (int i = 0; i < 5; ++i) commodity.ContentDescriptions.emplace_back().Icon = "icon_question";
    pane->Get<ShopCommodityWidget>()->Set(commodity);
    Frame::Step(0.1);

    // Three of 52 fit in 200, 5 apart; the rows start at the left, the next one under the first.
    std::vector<Vector3> places;
    for (Node* icon : pane->Find("Contents")->Children())
        if (icon->IsActiveSelf()) places.push_back(icon->LocalPosition());
    ASSERT_EQ(places.size(), 5u);
    EXPECT_EQ(places[0], Vector3(-74, 0, 0));
    EXPECT_EQ(places[2], Vector3(-74 + 2 * 57, 0, 0));
    EXPECT_EQ(places[3], Vector3(-74, -57, 0));
    EXPECT_EQ(places[4], Vector3(-74 + 57, -57, 0));

    const Vector4 region = pane->Find("Picture")->Get<ItemIconTex>()->GetDrawRegion();
    EXPECT_EQ(region, Vector4(0.25f, 0.25f, 0.75f, 0.75f)) << "a 64 picture in the middle half of 128";
}

/// A pane that lays its parts out under one another: the contents take as many rows as they fill, and a margin; they
/// stand in the middle, and their area, pivoted at its top, holds its first row at the top however much it grows.
constexpr auto StackedPane = R"(
<Node size="240 300">
  <ShopCommodityWidget contents-widget="Contents" content-icon-base="Contents/Icon" description-label="Description"
                       contents-align="0.5">
    <layout direction="vertical" height="0" items="Contents auto 100%; Description 40 100%"/>
  </ShopCommodityWidget>
  <Node name="Contents" size="240 52" pivot="top">
    <Node name="Icon" extends="ui/shop/content_icon"/>
  </Node>
  <Node name="Description" size="240 40"><UILabel style="caption"/></Node>
</Node>)";

TEST(CommodityLimits, APaneLaidOutInRowsMakesRoomForEveryRowOfContents) {
    Yaml::Util::Loader::Load();
    Node* pane = MakeInterface(StackedPane);
    Yaml::Commodity record;
    record.Name = "상자";
    record.Description = "상자 안에 든 것";
    Commodity commodity("boxes", record);
    const auto heightWith = [&](int contents) {
        commodity.ContentDescriptions.assign(static_cast<std::size_t>(contents), {});
        for (auto& description : commodity.ContentDescriptions) description.Icon = "icon_question";
        pane->Get<ShopCommodityWidget>()->Set(commodity);
        return pane->Get<UIWidget>()->GetHeight();
    };
    // Four icons of 52 fit in 240, 5 apart; under the last row 20 more, then the description.
    EXPECT_EQ(heightWith(4), 52 + 20 + 40);
    const auto firstAt = [&] {
        for (Node* icon : pane->Find("Contents")->Children())
            if (icon->IsActiveSelf()) return Vector2(icon->LocalPosition());
        return Vector2{};
    };
    EXPECT_EQ(firstAt(), Vector2(-111.5f + 26, -26)) << "a full row of four, in the middle, under the top";
    EXPECT_EQ(heightWith(5), 52 + 5 + 52 + 20 + 40) << "a fifth icon opens a second row";
    EXPECT_EQ(pane->Find("Contents")->Get<UIWidget>()->GetHeight(), 129);
    heightWith(2);
    EXPECT_EQ(firstAt(), Vector2(-54.5f + 26, -26))
        << "a row of two in the middle, not at the left of a row of four, and still under the top of a taller area";
}

} // namespace
} // namespace Tarvish::Testing
