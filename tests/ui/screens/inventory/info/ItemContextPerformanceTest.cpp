/*
 * Checks how an item's performance records become rows of text, and how the words and drawing of a
 * board packed into an item are limited. The fixture installs a small visibility table before each
 * of its tests; RowsOf matches a record against it by record id and attribute key, then filters,
 * formats and sorts. Texts flattens the rows to "text=value", so one comparison covers order,
 * wording and digits. The board tests call BoardText and DecodeDrawing directly and need no entry
 * of that table.
 */
#include "ui/screens/inventory/info/ItemContextPerformance.h"

#include "core/text/LocalizeSystem.h"
#include "data/items/PerformanceVisibility.h"
#include "engine/render/AnimatedPng.h"
#include "logic/building/Blueprint.h"
#include "net/messages/items/Items.h"
#include "ui/toolkit/text/EscapeMarkup.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

namespace Tarvish {
namespace {

using Shared::Item::PerformanceVisibleType;

class ItemContextPerformanceTest : public testing::Test {
protected:
    void SetUp() override {
        LocalizeSystem::SetLocale("ko_KR");
        LocalizeSystem::LoadLegacyCatalog();
        Yaml::PerformanceVisibleInfoDict::Document document;
        document["weapon"]["attack"] = {.Order = 2, .Type = PerformanceVisibleType::Number, .Digits = 2};
        document["weapon"]["critical"] = {.Order = 1, .Type = PerformanceVisibleType::Ratio, .Digits = 1};
        // Has neither an order nor a number of digits, which makes it the case for a row sorted
        // last and shown as a whole number.
        document["weapon"]["accuracy"] = {.Order = 0, .Type = PerformanceVisibleType::Number};
        document["weapon"]["weapon_framework"] = {.Order = 3, .Type = PerformanceVisibleType::String};
        document["weapon"]["unnamed"] = {.Order = 1, .Type = PerformanceVisibleType::Number};
        document["armor"]["bag_size"] = {.Order = 1, .Type = PerformanceVisibleType::Number, .MinValue = 5};
        // Indexing alone creates the entry: the id is known to the table but lists no attributes.
        document["modifiers"];
        Yaml::PerformanceVisibleInfoDict::Initialize(Yaml::PerformanceVisibleInfoDict::FromDocument(document));
    }
    void TearDown() override { LocalizeSystem::Unload(); }

    static std::vector<std::string> Texts(const std::vector<ItemContextPerformance::Row>& rows) {
        std::vector<std::string> texts;
        for (const auto& row : rows) texts.push_back(row.Text + "=" + row.Value);
        return texts;
    }
};

// The orders are critical 1, attack 2, weapon_framework 3 and accuracy 0, which gives the expected
// sequence with accuracy at the end. The attribute "unnamed" shares order 1 with critical but
// yields no row.
TEST_F(ItemContextPerformanceTest, RowsFollowTheTableOrderWithUnorderedAndNamelessRowsHandled) {
    Messages::Performance weapon{.Id = "weapon"};
    weapon.Nums["accuracy"] = 3;    // no order: last
    weapon.Nums["attack"] = 2.999f; // cut down, never rounded up
    // A ratio is shown as a percentage: 0.1239 is 12.39%, cut to one digit as 12.3%.
    weapon.Nums["critical"] = 0.1239f;
    weapon.Nums["unnamed"] = 9; // no attribute text: no row
    weapon.Nums["hidden"] = 1;  // not in the table: no row
    weapon.Strs["weapon_framework"] = "onehand";
    EXPECT_EQ(Texts(ItemContextPerformance::RowsOf(weapon)),
              (std::vector<std::string>{"치명타 확률=12.3%", "공격력=2.99", "무기 형태=한손", "명중=3"}));
}

TEST(ItemContextPerformanceAttribute, AnOrderBelowOneSortsAfterEveryOrderedRow) {
    // Orders below 1 are stored as INT_MAX, so a plain ascending sort puts them last. Positive
    // ones are kept, INT_MAX itself included.
    for (const auto& [order, kept] : std::vector<std::pair<int, int>>{
             {1, 1}, {7, 7}, {0, INT_MAX}, {-5, INT_MAX}, {INT_MIN, INT_MAX}, {INT_MAX, INT_MAX}}) {
        const ItemContextPerformance::SimpleValueAttribute attribute("Text", "Value", order);
        EXPECT_EQ(attribute._order, kept) << order;
        EXPECT_EQ(attribute.Text, "Text");
        EXPECT_EQ(attribute.Value, "Value");
    }
}

TEST_F(ItemContextPerformanceTest, MinimumValueAndEmptyOrUnknownRecords) {
    // The table's minimum for bag_size is 5 and is inclusive: 4 gives no row, 5 gives one.
    for (const auto& [value, shown] : std::vector<std::pair<float, bool>>{{0, false}, {4, false}, {5, true}}) {
        Messages::Performance armor{.Id = "armor"};
        armor.Nums["bag_size"] = value;
        EXPECT_EQ(ItemContextPerformance::RowsOf(armor).size(), shown ? 1u : 0u) << value;
    }
    EXPECT_TRUE(ItemContextPerformance::RowsOf(Messages::Performance{.Id = "weapon", .Icon = "icon"}).empty());
    Messages::Performance unknown{.Id = "unknown"};
    // The key "attack" is listed under "weapon", but a key counts only within its own record's id,
    // so this record stays empty.
    unknown.Nums["attack"] = 5;
    EXPECT_TRUE(ItemContextPerformance::RowsOf(unknown).empty());
}

// The table lists no attribute for this id, yet the row appears under its raw key. The value is
// rounded to one digit, 1.25 to 1.3, unlike the cut applied to the weapon's numbers.
TEST_F(ItemContextPerformanceTest, ModifiersSkipZeroAndComeAsTheyAre) {
    Messages::Performance modifiers{.Id = "modifiers"};
    modifiers.Nums["swing"] = 0;
    modifiers.Nums["reach"] = 1.25f;
    EXPECT_EQ(Texts(ItemContextPerformance::RowsOf(modifiers)), (std::vector<std::string>{"reach=1.3"}));
}

// So are the words packed with a board: they show as they were written, without the blanks about them, and carry no
// markup.
TEST_F(ItemContextPerformanceTest, APackedBoardsWordsCarryNoMarkup) {
    EXPECT_EQ(ItemContextPerformance::BoardText("  \n"), "");
    EXPECT_EQ(ItemContextPerformance::BoardText(" Meet at the well\n"), "Meet at the well");
    const std::string shown = ItemContextPerformance::BoardText("[size=300]Free [icon=coin] <ui://shop>");
    EXPECT_EQ(shown, EscapeMarkup("[size=300]Free [icon=coin] <ui://shop>"));
    // Keeps the comparison above from passing if EscapeMarkup were to hand its input back
    // unchanged.
    EXPECT_EQ(shown.find("[size"), std::string::npos);
}

// A drawing packed with a board into an item is anybody's, as it was on the board: it is held to the board's bounds,
// tighter than those of a picture in general.
TEST_F(ItemContextPerformanceTest, APackedBoardsDrawingIsBoundAsOnTheBoard) {
    // Encodes a picture for one case. The fixed seed makes the noisy bytes the same on each run,
    // and noise hardly compresses, which is how the last case gets its size: 440 * 440 pixels of
    // three random channels are 580,800 bytes before encoding.
    const auto drawing = [](int width, int height, int frames, bool noise = false) {
        std::mt19937 random(7);
        std::vector<Image> pictures;
        for (int frame = 0; frame < frames; ++frame) {
            Image& picture = pictures.emplace_back(width, height, Color(0.2f, 0.4f, 0.6f, 1));
            // Without noise the condition fails at once and the plain fill stays.
            for (int y = 0; noise && y < height; ++y)
                for (int x = 0; x < width; ++x)
                    picture.SetPixel(x, y,
                                     Color(random() % 256 / 255.f, random() % 256 / 255.f, random() % 256 / 255.f, 1));
            // The red pixel moves one column per frame, so no two frames are alike. The frame
            // index must stay below the width, as it does with at most 3 frames of 16 pixels.
            picture.SetPixel(frame, 0, Color(1, 0, 0, 1));
        }
        return AnimatedPng::Encode(pictures, 0.5f);
    };
    struct Case {
        const char* What;
        std::string Bytes;
        // Without a value the board gets no Scribblable at all, which is a different case from a
        // small frame limit.
        std::optional<int> BoardFrames;
        bool Shown;
    };
    // The pairs sit on either side of a bound: 512 against 513 wide, 3 frames against limits of 2
    // and 3. The first case passes on a board whose canvas is 64 by 64, so the width bound is not
    // the canvas size.
    const Case cases[] = {
        {"as large as a board takes", drawing(512, 64, 1), 1, true},
        {"wider than a board", drawing(513, 64, 1), 1, false},
        {"more frames than its board takes", drawing(16, 16, 3), 2, false},
        {"as many frames as its board takes", drawing(16, 16, 3), 3, true},
        {"frames on a board that takes none", drawing(16, 16, 2), std::nullopt, false},
        {"more bytes than a board takes", drawing(440, 440, 1, true), 1, false},
    };
    for (const Case& item : cases) {
        // Each lies within what a picture in general may be.
        ASSERT_TRUE(AnimatedPng::Decode(item.Bytes)) << item.What;
        Building::Blueprint board;
        if (item.BoardFrames)
            board.Scribblable = Building::Scribblable{.CanvasSize = {64, 64}, .LimitFrame = *item.BoardFrames};
        const auto shown = ItemContextPerformance::DecodeDrawing(item.Bytes, board);
        EXPECT_EQ(shown.has_value(), item.Shown) << item.What << ", " << item.Bytes.size() << " bytes";
    }
}

} // namespace
} // namespace Tarvish
