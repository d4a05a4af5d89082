/*
 * Checks which glyphs a font gives and how the atlas they are drawn into fills, grows and is
 * rebuilt. A glyph is rendered when first asked for, and one that finds no room comes back with a
 * Uv of no width. Room is made only between frames and announced through AtlasRebuilt, so the
 * tests fill the atlas, run a frame and ask again. A Uv is a fraction of the atlas and must be
 * fetched anew after that.
 */
#include "engine/text/Font.h"

#include "engine/render/Texture.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

TEST(FontTest, RendersKoreanAndLatinUprightThroughItsFallbacks) {
    // No typeface has this name, so every glyph below comes from a fallback.
    const auto font = Font::Create({"No Such Font"});
    EXPECT_NEAR(font->GetGlyph(U'섬', 40)->Advance, 38, 3);
    EXPECT_LT(font->GetGlyph(U'g', 40)->MinY, 0);
    EXPECT_GT(font->GetGlyph(U' ', 40)->Advance, 0);
    // A line break and an unassigned character give no glyph at all, unlike the space, which has
    // an advance.
    EXPECT_FALSE(font->GetGlyph(U'\n', 40));
    EXPECT_FALSE(font->GetGlyph(0x10fff0, 40));

    const Rect uv = font->GetGlyph(U'L', 60)->Uv;
    const Image& atlas = font->Atlas()->Pixels();
    const Vector2 size(atlas.Width(), atlas.Height());
    const glm::ivec2 low = uv.Min() * size;
    const glm::ivec2 high = uv.Max() * size;
    // The right end of an L is inked at its foot and empty at its top. Were the glyph upside down,
    // the two checks would swap.
    EXPECT_GT(atlas.Pixel(high.x - 3, low.y + 1).a, 0.9f) << "the foot";
    EXPECT_EQ(atlas.Pixel(high.x - 3, high.y - 2).a, 0);
}

TEST(FontTest, CharactersThatNoTypefaceHasAreForgottenPastABound) {
    const auto font = Font::Create();
    const FontGlyph known = *font->GetGlyph(U'섬', 40);
    // Private characters of the last plane, which no typeface has, at a few sizes: as much as a flood of chat holds.
    for (int size = 10; size < 13; ++size) {
        // Three sizes of twice the bound make six times as many misses as may be remembered.
        for (char32_t character = 0x100000; character < 0x100000 + 2 * Font::MostMissingRemembered; ++character)
            EXPECT_FALSE(font->GetGlyph(character, size));
    }
    // The one is the glyph that was found.
    EXPECT_LE(font->RememberedCount(), 1 + Font::MostMissingRemembered);
    EXPECT_EQ(font->GetGlyph(U'섬', 40)->Uv, known.Uv) << "a glyph that shows stays where it is";
}

TEST(FontTest, TheAtlasTakesItsRoomWithTheFirstGlyphThatShows) {
    const auto font = Font::Create();
    EXPECT_GT(font->GetGlyph(U' ', 40)->Advance, 0);
    EXPECT_LE(font->Atlas()->Width(), 1) << "a space shows nothing";
    EXPECT_GT(font->GetGlyph(U'섬', 40)->Uv.Width, 0);
    EXPECT_EQ(font->Atlas()->Width(), 1024);
    EXPECT_EQ(font->Atlas()->Height(), 256) << "a few shelves";
}

/// The coverage of the glyph's place in the atlas, row by row.
std::vector<uint8_t> Covered(const Font& font, const Rect& uv) {
    const Image& atlas = font.Atlas()->Pixels();
    const Vector2 size(atlas.Width(), atlas.Height());
    // Fractions times the size give pixel edges only up to a rounding error; cutting off instead
    // of rounding could lose a row or column.
    const glm::ivec2 low = glm::round(uv.Min() * size), high = glm::round(uv.Max() * size);
    std::vector<uint8_t> covered;
    for (int y = low.y; y < high.y; ++y) covered.insert(covered.end(), atlas.Row(y) + low.x, atlas.Row(y) + high.x);
    return covered;
}

TEST(FontTest, AnAtlasGrowsDownBetweenFramesKeepingItsGlyphsUntilItIsAsHighAsWide) {
    const auto font = Font::Create();
    int rebuilds = 0;
    Font::AtlasRebuilt().Add(&Testing::Sandbox::Current(), [&] { ++rebuilds; });
    const FontGlyph first = *font->GetGlyph(U'섬', 60);
    const std::vector<uint8_t> drawn = Covered(*font, first.Uv);
    char32_t syllable = U'가';
    while (font->GetGlyph(syllable, 60)->Uv.Width > 0) ++syllable;
    // The atlas is full, but keeps its height until the frame is over.
    EXPECT_EQ(font->Atlas()->Height(), 256);

    Testing::RunFrames();
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(font->Atlas()->Height(), 512);
    const FontGlyph kept = *font->GetGlyph(U'섬', 60);
    // The pixels stay where they are while the height doubles: row 64 of 256 is 0.25, and of 512
    // it is 0.125.
    EXPECT_EQ(kept.Uv.Y, first.Uv.Y / 2);
    EXPECT_EQ(Covered(*font, kept.Uv), drawn) << "in its place";
    EXPECT_GT(font->GetGlyph(syllable, 60)->Uv.Width, 0) << "rendered again, now that there is room";

    while (font->Atlas()->Height() < font->Atlas()->Width()) {
        // Steps on before asking, as the current syllable has already been rendered.
        while (font->GetGlyph(++syllable, 60)->Uv.Width > 0) {
        }
        Testing::RunFrames();
    }
    EXPECT_EQ(Covered(*font, font->GetGlyph(U'섬', 60)->Uv), drawn);
}

TEST(FontTest, AFullAtlasIsRebuiltBetweenFrames) {
    const auto font = Font::Create();
    int rebuilds = 0;
    Font::AtlasRebuilt().Add(&Testing::Sandbox::Current(), [&] { ++rebuilds; });
    char32_t syllable = U'가';
    while (font->GetGlyph(syllable, 500)->Uv.Width > 0) ++syllable;
    EXPECT_EQ(rebuilds, 0);

    Testing::RunFrames();
    EXPECT_EQ(rebuilds, 1);
    EXPECT_GT(font->GetGlyph(syllable, 500)->Uv.Width, 0);
}

TEST(FontTest, AnAtlasAsHighAsWideIsRebuiltWiderBetweenFramesOnceFull) {
    const auto font = Font::Create();
    char32_t syllable = U'가';
    // The loop below compares height with width, which says something only after a first visible
    // glyph has given the atlas its room.
    font->GetGlyph(syllable, 500);
    const auto fill = [&] {
        while (font->GetGlyph(syllable, 500)->Uv.Width > 0) ++syllable;
    };
    while (font->Atlas()->Height() < font->Atlas()->Width()) {
        fill();
        Testing::RunFrames();
    }
    // Counted from here on, since growing in height is announced too.
    int rebuilds = 0;
    Font::AtlasRebuilt().Add(&Testing::Sandbox::Current(), [&] { ++rebuilds; });
    fill();
    EXPECT_EQ(rebuilds, 0);

    Testing::RunFrames();
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(font->Atlas()->Width(), 2048);
    EXPECT_GT(font->GetGlyph(syllable, 500)->Uv.Width, 0);
}

} // namespace
} // namespace Tarvish
