/*
 * Checks which badge a shop marker picks for a commodity, and in what colour. One marker made from
 * the template is reused for a table of cases; the first three rows each meet two conditions, so
 * the higher one has to win. ShopSystem keeps what has been seen, and the marker consults it when
 * Set is called, so a commodity has to be marked as read before that. A last commodity, with
 * nothing but a discount, must leave the marker hidden.
 */
#include "ui/screens/shop/RecommendMarker.h"
#include "core/text/L10N.h"
#include "data/shop/Commodities.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "logic/shop/Commodity.h"
#include "logic/shop/ShopSystem.h"
#include "support/engine/Sandbox.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using Shared::Purchaser::Tags;

// The badge takes the first that holds of: not seen yet, a first-purchase bonus, an event, recommended.
TEST(RecommendMarker, ShowsTheFirstThatHoldsOfNewFirstPurchaseEventAndRecommended) {
    auto* marker = Templates::Instantiate<RecommendMarker>("ui/shop/recommend_marker");
    ASSERT_NE(marker, nullptr);
    auto* label = marker->GetNode()->Find("Text")->Get<UILabel>();
    auto* back = marker->GetNode()->Find("Back")->Get<UISprite>();
    const struct {
        const char* Case;
        std::vector<Tags> Tags;
        std::int64_t FirstPurchaseBonus;
        bool Seen;
        std::string Text;
        Color Background;
    } cases[] = {
        {"unseen and recommended", {Tags::Recommended}, 0, false, "New", {0.55f, 0.15f, 0.15f}},
        {"a first-purchase bonus at an event", {Tags::Event}, 10, true, L10N::T::_("최초 구매"), {0, 0.54f, 0.33f}},
        {"an event, also recommended",
         {Tags::Recommended, Tags::Event},
         0,
         true,
         L10N::T::Format("[icon=icon_event:1.3] {0}", L10N::T::_("이벤트")),
         {0.69f, 0.16f, 0.31f}},
        {"recommended",
         {Tags::Recommended},
         0,
         true,
         L10N::T::Format("[icon=icon_recommend:1.3] {0}", L10N::T::_("추천")),
         {0.14f, 0.34f, 0.74f}},
    };
    for (const auto& each : cases) {
        Yaml::Commodity data;
        data.Tags = each.Tags;
        data.CoinFirstPurchaseBonus = each.FirstPurchaseBonus;
        Logic::Shop::Commodity commodity(each.Case, data);
        // Has to come before Set: an unseen commodity shows "New" ahead of everything else, which
        // would hide the badge that the case is about.
        if (each.Seen) ShopSystem::Instance()->AddReadCommodities({&commodity});
        // Hidden first, so that the check below proves that Set switched the marker on and not
        // that the case before left it on.
        marker->GetNode()->SetActive(false);
        marker->Set(commodity);
        EXPECT_TRUE(marker->GetNode()->IsActiveSelf()) << each.Case;
        EXPECT_EQ(label->GetText(), each.Text) << each.Case;
        EXPECT_EQ(back->GetColor(), each.Background) << each.Case;
        EXPECT_EQ(label->GetEffectColor(), each.Background) << each.Case << ": the outline takes the badge's colour";
    }

    // The loop leaves the marker showing, so the final check proves that Set also hides it. The
    // commodity is marked as read, or it would get the "New" badge.
    Yaml::Commodity discounted;
    discounted.Tags = {Tags::Discounted};
    Logic::Shop::Commodity plain("discounted", discounted);
    ShopSystem::Instance()->AddReadCommodities({&plain});
    marker->Set(plain);
    EXPECT_FALSE(marker->GetNode()->IsActiveSelf()) << "a discount alone gets no badge";
}

} // namespace
} // namespace Tarvish
