#include "engine/text/Font.h"

#include "engine/render/Texture.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

TEST(FontTest, RendersKoreanAndLatinUprightThroughItsFallbacks) {
    const auto font = Font::Create({"No Such Font"});
    EXPECT_NEAR(font->GetGlyph(U'섬', 40)->Advance, 38, 3);
    EXPECT_LT(font->GetGlyph(U'g', 40)->MinY, 0);
    EXPECT_GT(font->GetGlyph(U' ', 40)->Advance, 0);
    EXPECT_FALSE(font->GetGlyph(U'\n', 40));
    EXPECT_FALSE(font->GetGlyph(0x10fff0, 40));

    const Rect uv = font->GetGlyph(U'L', 60)->Uv;
    const Image& atlas = font->Atlas()->Pixels();
    const glm::ivec2 low = uv.Min() * static_cast<float>(atlas.Width());
    const glm::ivec2 high = uv.Max() * static_cast<float>(atlas.Width());
    EXPECT_GT(atlas.Pixel(high.x - 3, low.y + 1).a, 0.9f) << "the foot";
    EXPECT_EQ(atlas.Pixel(high.x - 3, high.y - 2).a, 0);
}

TEST(FontTest, TheAtlasTakesItsRoomWithTheFirstGlyphThatShows) {
    const auto font = Font::Create();
    EXPECT_GT(font->GetGlyph(U' ', 40)->Advance, 0);
    EXPECT_LE(font->Atlas()->Width(), 1) << "a space shows nothing";
    EXPECT_GT(font->GetGlyph(U'섬', 40)->Uv.Width, 0);
    EXPECT_EQ(font->Atlas()->Width(), 1024);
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

} // namespace
} // namespace Tarvish
