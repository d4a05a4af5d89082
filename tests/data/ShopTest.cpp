/*
 * Checks what the shop does with its tables: the category tree and the commodities it admits, the
 * badges of items, the descriptions filled from content entries, and the conditions, previews,
 * amounts and time windows. The Shop fixture installs a category tree and one item prototype
 * before each of its tests. A test that needs further tables installs them itself before the call
 * that looks them up.
 */
#include "TableFixtures.h"

#include "data/items/PrototypePreset.h"
#include "data/shop/Commodities.h"
#include "data/shop/ShopCategories.h"
#include "net/messages/structures/ArtifactDisplay.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace Tarvish::Yaml {
namespace {

class Shop : public testing::Test {
    void SetUp() override {
        // goods holds sale and rest, and sale holds boxes, so the tree has three levels. sale and
        // boxes leave out view_type, and boxes and rest leave out show_promotion, which gives the
        // inheritance test something to fill in.
        InstallTable("/assets/purchaser/shop_ui_categories", R"({
            "shop_ui_categories": [{
                "key": "goods", "view_type": "grid", "show_promotion": true, "commodities": [{"ui_category": "goods"}],
                "childs": [
                    {"key": "sale", "show_promotion": false, "commodities": [{"tag": 6}, {"commodity_ids": ["pinned"]}],
                     "childs": [{"key": "boxes", "commodities": [{"type": 4}]}]},
                    {"key": "rest", "view_type": "list", "childs": []}]}],
            "shop_ui_options": {"show_tradable": {"item_category": ["tool"]}}})");
        // The record leaves out color_b, so an axe has two colours. There is no prototype for wig,
        // which the badge test relies on.
        InstallTable("/assets/item/prototype_data", R"({"axe": [{
            "min_level": 1, "max_level": 10, "icon": "axe", "category": "tool", "dyeables": [0],
            "color_r": "#FF0000", "color_g": "#00FF00"}]})");
    }
};

TEST_F(Shop, CategoriesAreFoundByKeyOrAsLeaves) {
    EXPECT_EQ(ShopCategories::FindCategory("sale")->Parent, ShopCategories::FindCategory("goods"));
    // boxes lies on the third level, and the search by key does not reach it; other tests get it
    // through FindChild on sale.
    EXPECT_EQ(ShopCategories::FindCategory("boxes"), nullptr);
    // The condition accepts everything, yet neither goods nor sale is returned, because just
    // categories without children are offered. With boxes refused, rest is next; its empty childs
    // list makes it a leaf.
    EXPECT_EQ(ShopCategories::FindCategory([](const ShopCategory&) { return true; })->Key, "boxes");
    EXPECT_EQ(ShopCategories::FindCategory([](const ShopCategory& leaf) { return leaf.Key != "boxes"; })->Key, "rest");
}

TEST_F(Shop, CategoriesInheritLayoutAndPromotion) {
    const ShopCategory& boxes = *ShopCategories::FindCategory("sale")->FindChild("boxes");
    const ShopCategory& rest = *ShopCategories::FindCategory("rest");
    // Neither boxes nor sale sets view_type, so grid comes from goods two levels up. Promotion is
    // taken from the nearest level that sets it: false from sale for boxes, true from goods for
    // rest.
    EXPECT_EQ(boxes.ViewType, "grid");
    EXPECT_EQ(rest.ViewType, "list");
    EXPECT_FALSE(boxes.IsShowPromotion());
    EXPECT_TRUE(rest.IsShowPromotion());
}

TEST_F(Shop, ACommodityMustPassEveryLevelOfTheTree) {
    const ShopCategory& boxes = *ShopCategories::FindCategory("sale")->FindChild("boxes");
    const auto lists = [&](const std::string& id, std::string_view commodity) {
        return boxes.IsValidCommodity(id, ReadRecord<Commodity>(commodity));
    };
    // goods asks for the ui_category, sale for tag 6 or the id pinned, and boxes for type 4.
    // Entries at one level are alternatives, while all three levels must agree. The tags 1 and 2
    // satisfy tag 6 although 6 is not in the list, so this is not a test for equality.
    EXPECT_TRUE(lists("a", R"({"ui_category": "goods", "tags": [1, 2], "type": 4})"));
    EXPECT_TRUE(lists("pinned", R"({"ui_category": "goods", "type": 4})"));
    // Each refusal comes from a different level: tag 1 alone fails at sale, coins at goods, and
    // type 7 at boxes.
    EXPECT_FALSE(lists("a", R"({"ui_category": "goods", "tags": [1], "type": 4})"));
    EXPECT_FALSE(lists("a", R"({"ui_category": "coins", "tags": [2], "type": 4})"));
    EXPECT_FALSE(lists("a", R"({"ui_category": "goods", "tags": [2], "type": 7})"));
}

TEST_F(Shop, BadgesFollowTheItemAndTheOptions) {
    const auto axe = ShopItemTraits::Of({.PrototypeId = "axe", .Level = 1, .TradeLocked = true});
    const auto unknown =
        ShopItemTraits::Of({.PrototypeId = "wig", .Tags = {{"equipment_avatar", 1}}, .TradeLocked = true});
    // Both are trade locked, so the options decide: show_tradable lists tool, the category of axe,
    // and wig has no prototype that could give it one.
    EXPECT_TRUE(ShopCategories::IsShowTradeLock(axe));
    EXPECT_FALSE(ShopCategories::IsShowTradeLock(unknown));
    EXPECT_FALSE(ShopCategories::IsShowDyeLock(axe));
    EXPECT_TRUE(ShopCategories::IsShowDyeLock(unknown));
    EXPECT_FALSE(ShopCategories::IsShowAvator(axe));
    EXPECT_TRUE(ShopCategories::IsShowAvator(unknown));
}

TEST_F(Shop, DescriptionsKeepWhatTheTableSaysAndFillTheRest) {
    const auto axes = ReadRecord<ItemContent>(R"({"prototype_id": "axe", "level": 3, "count": 1200})");
    ContentDescription plain;
    EXPECT_TRUE(plain.IsLoaded());
    plain.FillDefaultData(axes);
    EXPECT_EQ(plain.Icon, "axe");
    EXPECT_EQ(plain.IconDescription, "1,200");
    EXPECT_EQ(plain.IconColors, (std::vector<std::string>{"FF0000", "00FF00"}));
    // The preview of an item still has to be fetched, so filling turns a description that was
    // loaded into one that is not.
    EXPECT_FALSE(plain.IsLoaded());

    auto written = ReadRecord<ContentDescription>(R"({"icon": "crate", "name": "{count:N0} axes of level {level}"})");
    written.FillDefaultData(axes);
    EXPECT_EQ(written.Icon, "crate");
    EXPECT_EQ(written.GetName(), "1,200 axes of level 3");
}

TEST_F(Shop, EachKindOfEntryFillsWhatTheTableLeftUnsetAndAMissingSourceLeavesTheTables) {
    InstallTable("/assets/survival/status_effects", R"({"well_fed": [{"min_level": 1, "max_level": 60,
        "name": {"든든함": null}, "icon": "icon_effect_well_fed"}]})");
    InstallTable("/assets/building/blueprints", R"({"hut": {"name": {"오두막": null}, "icon": "icon_hut"}})");
    InstallTable("/assets/purchaser/vouchers", R"({"map": {"name": {"지도 이용권": null},
        "description": {"지도를 펼칩니다.": null}, "icon": "icon_map"}})");
    InstallTable("/assets/emotions", R"({"emoticons": [], "motions": {"wave": {"name": {"손 흔들기": null}}}})");
    struct Case {
        const char* What;
        const char* Table; // the description as the table gives it
        std::function<void(ContentDescription&)> Fill;
        std::string Icon, IconDescription, Name, Text;
    };
    const auto money = [](int currency) {
        return [currency](ContentDescription& description) {
            description.FillDefaultData(
                ReadRecord<MoneyContent>(R"({"currency": )" + std::to_string(currency) + R"(, "amount": 1000})"));
        };
    };
    const auto voucher = [](const char* id) {
        // id is captured as a bare pointer, which holds because the cases pass string literals.
        // gone is not in the vouchers table, so that case keeps the icon and name its description
        // came with.
        return [id](ContentDescription& description) {
            description.FillDefaultData(VoucherContent{.voucher_id = id, .count = 2});
        };
    };
    for (const Case& each : std::initializer_list<Case>{
             {"R pieces are counted", "{}", money(4), "r_piece_icon", "1,000", "R조각 1,000개", ""},
             {"gems are an amount", "{}", money(1), "warpgem_icon", "1,000", "1,000 워프젬", ""},
             {"the table's name over the default, filled from the entry", R"({"name": "{amount:N0} 조각"})", money(4),
              "r_piece_icon", "1,000", "1,000 조각", ""},
             {"an effect for days", "{}",
              [](ContentDescription& description) {
                  description.FillDefaultData(
                      ReadRecord<StatusEffectsContent>(R"({"status_effects_id": "well_fed", "duration_days": 1.5})"));
              },
              "icon_effect_well_fed", "", "1.5 일 동안 든든함 효과", ""},
             {"a structure and its size", R"({"text": "{size_x}칸"})",
              [](ContentDescription& description) {
                  description.FillDefaultData(
                      ReadRecord<ModularArtifactContent>(R"({"artifact_id": "hut", "size_x": 2, "size_y": 3})"));
              },
              "icon_hut", "", "오두막  2 × 3", "2칸"},
             {"a voucher", "{}", voucher("map"), "icon_map", "", "지도 이용권", "지도를 펼칩니다."},
             {"an unknown voucher keeps the table's", R"({"icon": "crate", "name": "상자"})", voucher("gone"), "crate",
              "", "상자", ""},
             {"a motion", "{}",
              [](ContentDescription& description) { description.FillDefaultData(std::string("wave")); },
              "icon_emotionbook", "", "손 흔들기", ""},
             {"an unknown motion", "{}",
              [](ContentDescription& description) { description.FillDefaultData(std::string("gone")); }, "", "", "",
              ""},
         }) {
        SCOPED_TRACE(each.What);
        auto description = ReadRecord<ContentDescription>(each.Table);
        each.Fill(description);
        EXPECT_EQ(description.Icon, each.Icon);
        EXPECT_EQ(description.IconDescription, each.IconDescription);
        EXPECT_EQ(description.GetName(), each.Name);
        EXPECT_EQ(description.GetText(), each.Text);
        EXPECT_TRUE(description.IsLoaded()) << "only an item has a preview to fetch";
    }
}

// Either bound alone is enough for Level. The case with MinLevel 1 and AlphaStone has both a bound
// and a resource, so the bounds must be looked at first.
TEST(CommodityCondition, ALevelBoundDecidesTheKindBeforeAResourceAndTheSupplyLevelNever) {
    using Type = CommodityCondition::Type;
    using Shared::Season2::ResourceType;
    struct Case {
        CommodityCondition Condition;
        Type Kind;
    };
    for (const auto& [condition, kind] : {
             Case{{}, Type::Unknown},
             Case{{.MinLevel = 5}, Type::Level},
             Case{{.MaxLevel = 9}, Type::Level},
             Case{{.ResourceType = ResourceType::BravoStone}, Type::Resource},
             Case{{.MinLevel = 1, .ResourceType = ResourceType::AlphaStone}, Type::Level},
             Case{{.WarpRushSupplyLevel = 3}, Type::Unknown},
         }) {
        EXPECT_EQ(condition.ConditionType(), kind) << static_cast<int>(kind);
    }
}

TEST_F(Shop, ModularPreviewOverridesTheDefaultLook) {
    InstallTable("/assets/entity_types/artifact", R"({"6001": {"__name__": "hut", "components": ["Modular"]}})");
    // wall takes log, the look of its default tag b, and not the first one listed. roof has no
    // default tag and gets its part from the entry; slate is not among its looks and is used as it
    // stands.
    InstallTable("/assets/building/blueprints", R"({"hut": {"slots": [
        {"slot_id": "wall", "default_look_tag": "b", "looks": {"a": {"model_key": "mud"}, "b": {"model_key": "log"}}},
        {"slot_id": "roof", "looks": {"a": {"model_key": "leaf"}}}]}})");
    auto entry = ReadRecord<ModularArtifactContent>(R"({"artifact_id": "hut", "overridden_parts": {"roof": "slate"}})");
    const Messages::ArtifactDisplay preview = entry.GetPreview();
    EXPECT_EQ(preview.Parts, (OrderedMap<std::string, std::string>{{"wall", "log"}, {"roof", "slate"}}));
    EXPECT_EQ(preview.AddOns.at(0).second, "door");

    // The override for roof is still in the entry, but without a blueprint there is no slot to
    // apply it to.
    entry.artifact_id = "unknown";
    EXPECT_TRUE(entry.GetPreview().Parts.empty());
}

TEST_F(Shop, MoneyKeepsAmountsBeyondThirtyTwoBitsAndAModularSlotCountsOnce) {
    // 5000000000 is above 4294967295, the largest unsigned 32-bit value, so a narrower field could
    // not hold it.
    const auto money = ReadRecord<MoneyContent>(R"({"currency": 1, "amount": 5000000000, "key": "gems"})");
    EXPECT_EQ(money.amount, 5'000'000'000);
    EXPECT_EQ(money.currency, Shared::Economy::Currency::Gem);
    // Naming a slot twice must make the read fail rather than let one value silently win; Failure
    // gives back a text when it does.
    EXPECT_FALSE(Failure<ModularArtifactContent>(R"({"overridden_parts": {"roof": "slate", "roof": "leaf"}})").empty());
    EXPECT_FALSE(Failure<ModularArtifactContent>(R"({"overridden_textures": {"wall": "a", "wall": "b"}})").empty());
}

TEST_F(Shop, ContentsTellWhetherTheyGiveAnythingAndWhetherByChance) {
    struct Case {
        const char* Json;
        bool Any, Random;
    };
    // weighted_items and motion_ids count as given by chance, whereas motions is a fixed gift.
    // Both cases with random contents also expect HasContents to be true.
    for (const auto& [json, any, random] : {
             Case{R"({})", false, false},
             Case{R"({"motions": ["wave"]})", true, false},
             Case{R"({"weighted_items": [{"prototype_id": "axe", "level": 2, "weight": 0.5}]})", true, true},
             Case{R"({"motion_ids": ["dance"]})", true, true},
             Case{R"({"refill_vouchers": [{"voucher_id": "ticket", "count": 2}]})", true, false},
             Case{R"({"status_effects": [{"status_effects_id": "warm"}]})", true, false},
         }) {
        SCOPED_TRACE(json);
        const auto contents = ReadRecord<ShopContents>(json);
        EXPECT_EQ(contents.HasContents(), any);
        EXPECT_EQ(contents.HasRandomContents(), random);
    }
    const auto warmth = ReadRecord<StatusEffectsContent>(R"({"status_effects_id": "warm", "hide_in_shop": true})");
    EXPECT_EQ(warmth.duration_days, 0);
    EXPECT_TRUE(warmth.hide_in_shop);
    const auto banner = ReadRecord<SpecialDealBanner>(R"({"banner_title": "Summer"})");
    EXPECT_EQ(banner.Title.ToString(), "Summer");
    EXPECT_TRUE(banner.WarningDescription.ToString().empty());
}

TEST_F(Shop, PurchaseWindowExcludesItsBounds) {
    // The bounds are 60 and 120 seconds after the epoch, and both lie outside the window.
    const PurchasableTime window{"1970-01-01T00:01:00Z", "1970-01-01T00:02:00Z"};
    EXPECT_FALSE(window.IsValidAt(60));
    EXPECT_TRUE(window.IsValidAt(90));
    EXPECT_FALSE(window.IsValidAt(120));
    // An end that cannot be read as a time leaves nothing valid, not even 90, which the window
    // above accepts.
    EXPECT_FALSE((PurchasableTime{"", "soon"}.IsValidAt(90)));
}

} // namespace
} // namespace Tarvish::Yaml
