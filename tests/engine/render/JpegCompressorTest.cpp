/*
 * Feeds small generated pictures row by row to a JpegCompressor and checks what Finish() gives
 * back. One full picture is decoded again to prove row order and colour, while the other tests
 * stop early, drop the compressor midway or pass rows and sizes it must refuse. Where a call is
 * refused, the text from Testing::TakeErrors() shows whether an error was reported.
 */
#include "engine/render/JpegCompressor.h"

#include "engine/render/Image.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tarvish {
namespace {

/// Rows of RGB bytes from the top down: red above, blue below.
std::vector<std::uint8_t> Halves(int width, int height) {
    // The vector starts zeroed, so setting one channel per pixel is enough for pure red or blue.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[(static_cast<std::size_t>(y) * width + x) * 3 + (y < height / 2 ? 0 : 2)] = 255;
    return pixels;
}

TEST(JpegCompressorTest, RowsFromTheTopMakeAPictureThatReadsBack) {
    constexpr int Width = 48, Height = 32;
    const auto pixels = Halves(Width, Height);
    auto jpeg = JpegCompressor::Create(Width, Height, 90);
    ASSERT_TRUE(jpeg);
    // The offset counts bytes: row 31 starts at 31 * 48 * 3 = 4464 and ends at 4608, exactly the
    // buffer's size.
    for (int y = 0; y < Height; ++y) ASSERT_TRUE(jpeg->AddRow(pixels, static_cast<std::size_t>(y) * Width * 3));
    const auto file = jpeg->Finish();
    ASSERT_TRUE(file);
    const auto picture = Image::Decode(*file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), Width);
    EXPECT_EQ(picture->Height(), Height);
    // Images count rows from the bottom: the first row written is the top one.
    EXPECT_GT(picture->Pixel(24, Height - 4).r, 0.9f);
    // JPEG is lossy, so colours are compared with thresholds, four rows in from the edge and far
    // from the seam at row 16.
    EXPECT_GT(picture->Pixel(24, 4).b, 0.9f);
    EXPECT_LT(picture->Pixel(24, 4).r, 0.1f);
}

TEST(JpegCompressorTest, AnUnfinishedPictureGivesNothing) {
    auto jpeg = JpegCompressor::Create(16, 16, 90);
    ASSERT_TRUE(jpeg);
    const auto pixels = Halves(16, 16);
    // One row short of the declared 16.
    for (int y = 0; y < 15; ++y) ASSERT_TRUE(jpeg->AddRow(pixels, static_cast<std::size_t>(y) * 16 * 3));
    EXPECT_FALSE(jpeg->Finish());
    EXPECT_EQ(Testing::TakeErrors(), "");
}

TEST(JpegCompressorTest, APictureAbandonedHalfWayIsLetGoOf) {
    // Enough rows of noise that the file has outgrown its first buffer when it is dropped.
    constexpr int Width = 512, Height = 512;
    std::vector<std::uint8_t> row(Width * 3);
    auto jpeg = JpegCompressor::Create(Width, Height, 90);
    ASSERT_TRUE(jpeg);
    for (int y = 0; y < 300; ++y) {
        // The cast keeps the low eight bits: for i = 1, y = 0, 7919 >> 3 is 989, stored as 221.
        for (std::size_t i = 0; i < row.size(); ++i) row[i] = static_cast<std::uint8_t>((i * 7919 + y * 104729) >> 3);
        ASSERT_TRUE(jpeg->AddRow(row));
    }
    jpeg.reset();
}

TEST(JpegCompressorTest, RefusesRowsItCannotTake) {
    auto jpeg = JpegCompressor::Create(16, 1, 90);
    ASSERT_TRUE(jpeg);
    const std::vector<std::uint8_t> row(16 * 3, 128);
    // From byte 3 only 45 of the 48 bytes needed remain. The refusal must not use up the picture's
    // single row, which the next call fills.
    EXPECT_FALSE(jpeg->AddRow(row, 3)) << "a row that runs past the bytes";
    EXPECT_TRUE(jpeg->AddRow(row));
    EXPECT_FALSE(jpeg->AddRow(row)) << "a row past the picture's height";
    EXPECT_NE(Testing::TakeErrors().find("JpegCompressor.AddRow() failed"), std::string::npos);
    // The refused rows leave the finished picture intact.
    EXPECT_TRUE(jpeg->Finish());
}

TEST(JpegCompressorTest, RefusesSidesTheFormatCannotHold) {
    EXPECT_FALSE(JpegCompressor::Create(0, 10, 90));
    // JPEG stores each side in 16 bits, so 65535 is the limit.
    EXPECT_FALSE(JpegCompressor::Create(70000, 10, 90));
    EXPECT_NE(Testing::TakeErrors().find("JpegCompressor.Create() failed"), std::string::npos);
}

} // namespace
} // namespace Tarvish
