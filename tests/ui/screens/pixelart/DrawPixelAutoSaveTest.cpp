/*
 * Encodes a small two-frame save, decodes it and compares the two, then hands the decoder cut,
 * lengthened and out-of-bounds data that it must refuse. The last test turns keys into file paths.
 * The first two tests start from the same sample, so its size and contents decide what they
 * expect.
 */
#include "ui/screens/pixelart/DrawPixelAutoSave.h"

#include <gtest/gtest.h>

namespace Tarvish::UI {
namespace {

DrawPixelAutoSave Sample() {
    DrawPixelAutoSave save{.Width = 32, .Height = 32, .EntityId = "board-7"};
    for (int frame = 0; frame < 2; ++frame) {
        std::vector<uint8_t> pixels(DrawPixelAutoSave::FrameBytes(32, 32), 0);
        // Frame 0 gets the 200 at byte 0 and frame 1 at byte 4, so frames swapped or read twice
        // would fail the comparison of Pixels.
        pixels[frame * 4] = 200;
        save.Pixels.push_back(std::move(pixels));
    }
    return save;
}

TEST(DrawPixelAutoSave, ReadsBackWhatItWrites) {
    EXPECT_EQ(DrawPixelAutoSave::FrameBytes(32, 32), 5460u);
    const DrawPixelAutoSave save = Sample();
    const auto read = DrawPixelAutoSave::Decode(save.Encode());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Width, 32);
    EXPECT_EQ(read->EntityId, "board-7");
    EXPECT_EQ(read->Pixels, save.Pixels);
}

TEST(DrawPixelAutoSave, RefusesWhatIsCutDamagedOrOutOfBounds) {
    const std::string bytes = Sample().Encode();
    // Cut anywhere, or one byte too many.
    for (size_t length : {size_t(0), size_t(10), bytes.size() / 2, bytes.size() - 1})
        EXPECT_FALSE(DrawPixelAutoSave::Decode(std::string_view(bytes).substr(0, length))) << length;
    EXPECT_FALSE(DrawPixelAutoSave::Decode(bytes + '\x0b'));
    // A frame longer than its picture can need.
    DrawPixelAutoSave big = Sample();
    big.Pixels[0].resize(DrawPixelAutoSave::FrameBytes(32, 32) + 1);
    EXPECT_FALSE(DrawPixelAutoSave::Decode(big.Encode()));
    DrawPixelAutoSave wide = Sample();
    wide.Width = DrawPixelAutoSave::MostSide + 1;
    EXPECT_FALSE(DrawPixelAutoSave::Decode(wide.Encode()));
}

TEST(DrawPixelAutoSave, AKeyIsAlwaysOnePlainFileName) {
    EXPECT_EQ(DrawPixelAutoSave::FileOf("emblem_draw_pixel").filename(), "emblem_draw_pixel");
    for (std::string_view key : {"../../etc/passwd", "/abs", "a/b", "..", ""}) {
        const auto file = DrawPixelAutoSave::FileOf(key);
        EXPECT_EQ(file.parent_path().filename(), "DrawPixel") << key;
        EXPECT_EQ(file.filename().string().find('/'), std::string::npos);
        EXPECT_NE(file.filename(), "..");
    }
    // Were the slash alone escaped, "a/b" would turn into "a%2Fb" and the two keys would share one
    // file, one save replacing the other.
    EXPECT_NE(DrawPixelAutoSave::FileOf("a/b"), DrawPixelAutoSave::FileOf("a%2Fb"));
}

} // namespace
} // namespace Tarvish::UI
