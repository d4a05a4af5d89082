/*
 * Checks how palettes are read, which palette a model name leads to, and how costume parts draw
 * colours from it. Draws are random, so those tests ask only whether the result belongs to the
 * right palette. The closing tests compare colour conversions and hashes with fixed numbers.
 */
#include "core/colors/ColorExtensions.h"
#include "core/colors/ColorTableLoader.h"
#include "core/scene/QUtility.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using testing::ElementsAre;

TEST(ColorTable, ReadsTriplesOrStandsInForWhatIsMissing) {
    // The length is given because the data contains zero bytes, at which a plain literal would
    // end. Seven bytes make two full triples, and the odd one left over is ignored.
    Testing::WriteContent("ColorTable/two.raw", std::string("\xFF\0\0\0\xFF\0\x7F", 7));
    const ColorTable table("two.raw");
    EXPECT_THAT(table.GetAll(), ElementsAre(Color{1, 0, 0, 1}, Color{0, 1, 0, 1}));
    // With two colours 0.5 * 2 gives index 1, and 1 * 2 wraps around to index 0.
    EXPECT_EQ(table.GetColor(0.5f), table.GetAll()[1]);
    EXPECT_EQ(table.GetColor(1), table.GetAll()[0]);
    EXPECT_EQ(ColorTable("missing.raw").GetRandom(), ColorTable::Missing);
    // A name that is itself a hex colour makes a table of that one colour.
    EXPECT_EQ(ColorTable("0000FF").GetRandom(3), (Color{0, 0, 1, 1}));
}

TEST(ColorTable, AModelsVariantsShareTheirPalettes) {
    // Folder, extension and the leading markers are removed, whichever slash is used. The number
    // at the end goes for the hair but stays for the shirt.
    EXPECT_EQ(ColorTableLoader::GetRepresentModelName("a\\hq_f_head_hair_03.prefab"), "head_hair");
    EXPECT_EQ(ColorTableLoader::GetRepresentModelName("Body/m_shirt_07.fbx"), "shirt_07");
    const auto his = ColorTableLoader::GetAllClothColor("Models/PC/Male/Body/m_body_farmer.fbx", 0);
    EXPECT_GT(his.size(), 1u);
    EXPECT_EQ(his, ColorTableLoader::GetAllClothColor("f_body_farmer.FBX", 0));
    EXPECT_THAT(ColorTableLoader::GetAllClothColor("m_body_farmer.fbx", 9), ElementsAre(ColorTable::Missing));
}

TEST(ColorTable, ACostumePartDrawsFromItsPaletteOrKeepsItsColours) {
    using namespace ColorTableLoader;
    EXPECT_THAT(GetAll(LipFemaleRandomFile),
                testing::Contains(GetRandomCostumePartColor(CostumeType::Lip, "", false).GetColor(0, true)));
    EXPECT_THAT(
        GetAllClothColor("m_body_farmer", 2),
        testing::Contains(GetRandomCostumePartColor(CostumeType::Body, "m_body_farmer", true).GetColor(2, true)));

    const std::vector worn{ItemColor(), ItemColor(Colors::Black, Colors::Gray, Colors::White)};
    // With no model name there is no palette to draw from. Head gets the second worn entry back
    // unchanged, and Body reads as clear, the first entry being empty.
    EXPECT_EQ(GetRandomCostumePartColor(CostumeType::Head, "", true, worn), worn[1]);
    EXPECT_EQ(GetRandomCostumePartColor(CostumeType::Body, "", true, worn).GetColor(2, true), Colors::Clear);
}

TEST(ColorExtensions, WritesChannelsRoundedAndMeasuresWithoutAlpha) {
    // Channels are clamped to 0 and 1 and then rounded: 0.5 * 255 = 127.5 becomes 128, written 80,
    // and 0.25 * 255 = 63.75 becomes 64, written 40. Alpha is not written.
    const std::pair<Color, std::string_view> hexes[] = {
        {{1, 0.5f, 0, 0.3f}, "FF8000"}, {{0.001f, 0.999f, 1.5f, 1}, "00FFFF"}, {{-1, 0.25f, 0.75f, 0}, "0040BF"}};
    for (const auto& [color, hex] : hexes) EXPECT_EQ(ToHex(color), hex);
    EXPECT_FLOAT_EQ(SumOfColorElement({0.5f, 0.25f, 1, 0.9f}), 1.75f);
    // The squares are 0.25 + 0.0625 + 1 = 1.3125, without the alpha of 0.9.
    EXPECT_FLOAT_EQ(SqrMagnitude({0.5f, 0.25f, 1, 0.9f}), 1.3125f);
}

// Islands are decorated from these numbers, so they must never change.
TEST(QUtility, HashesAreTheSameInEveryRun) {
    EXPECT_EQ(QUtility::GetRandomHash(1, 2), 1412674086);
    EXPECT_EQ(QUtility::GetRandomHashRange(-5, 1000, 7), 234);
}

} // namespace
} // namespace Tarvish
