/*
 * Checks the reading and writing of animated PNGs against files put together by hand and against
 * the encoder's own output. U32, Chunk and FrameControl lay out the bytes of the format, and
 * TwoFrames joins them into a file whose pixel data ChunkOf takes out of ordinary PNGs. The
 * decoding tests read that file, or damaged forms of it, and the last test walks the chunks that
 * Encode writes.
 */
#include "engine/render/AnimatedPng.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace Tarvish {
namespace {

// Writes the highest byte first, as PNG wants it: 258 becomes 0, 0, 1, 2. The braces make a list
// of characters, so zero bytes stay in the string.
std::string U32(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16 & 0xff), static_cast<char>(value >> 8 & 0xff),
            static_cast<char>(value & 0xff)};
}

std::string Chunk(std::string_view type, std::string_view data) {
    std::string typed = std::string(type) + std::string(data);
    // The length counts the data alone, while the CRC covers type and data: an empty IEND has
    // length 0 and a CRC over its four letters.
    return U32(static_cast<uint32_t>(data.size())) + typed +
           U32(static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size())));
}

/// The data of the first chunk of that type in a PNG.
std::string ChunkOf(const std::string& png, std::string_view type) {
    for (size_t at = 8; at + 12 <= png.size();) {
        // The casts keep a byte of 0x80 or more from being negative as a char and spilling its
        // sign into the higher bits.
        const uint32_t length = static_cast<uint8_t>(png[at]) << 24 | static_cast<uint8_t>(png[at + 1]) << 16 |
                                static_cast<uint8_t>(png[at + 2]) << 8 | static_cast<uint8_t>(png[at + 3]);
        if (png.substr(at + 4, 4) == type) return png.substr(at + 8, length);
        at += 12 + length;
    }
    // A missing chunk and one without data give the same empty string.
    return {};
}

std::string FrameControl(uint32_t seq, uint32_t width, uint32_t height, uint32_t x, uint32_t y, uint8_t blend) {
    // The delay is 1 over 2, half a second; the zero after it leaves the canvas as it is for the
    // next frame.
    return U32(seq) + U32(width) + U32(height) + U32(x) + U32(y) + std::string{0, 1, 0, 2} + std::string{0} +
           std::string{static_cast<char>(blend)};
}

/// Two frames on a 2 x 2 canvas: all red, then a blue pixel at the top right over it.
std::string TwoFrames(uint32_t frameCount = 2, uint32_t secondWidth = 1) {
    const std::string red = Image(2, 2, Color(1, 0, 0, 1)).EncodePng();
    const std::string blue = Image(static_cast<int>(secondWidth), 1, Color(0, 0, 1, 1)).EncodePng();
    // Frame controls and fdAT chunks share one count, here 0, 1, 2; the IDAT of the first frame
    // has no number.
    return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", ChunkOf(red, "IHDR")) +
           Chunk("acTL", U32(frameCount) + U32(0)) + Chunk("fcTL", FrameControl(0, 2, 2, 0, 0, 0)) +
           Chunk("IDAT", ChunkOf(red, "IDAT")) + Chunk("fcTL", FrameControl(1, secondWidth, 1, 1, 0, 1)) +
           Chunk("fdAT", U32(2) + ChunkOf(blue, "IDAT")) + Chunk("IEND", "");
}

TEST(AnimatedPng, ReadsAStillPictureAsOneFrame) {
    const auto picture = AnimatedPng::Decode(Image(3, 2, Color(0, 1, 0, 1)).EncodePng());
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->IsAnimated());
    EXPECT_EQ(picture->Width(), 3);
    EXPECT_EQ(picture->Frames[0].Picture.Pixel(2, 1), Color(0, 1, 0, 1));
}

TEST(AnimatedPng, LaysEachFrameOverTheOnesBefore) {
    const auto picture = AnimatedPng::Decode(TwoFrames());
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->Frames.size(), 2u);
    EXPECT_FLOAT_EQ(picture->Frames[0].Seconds, 0.5f);
    const Image& second = picture->Frames[1].Picture;
    // Rows count from the bottom: the top right pixel is (1, 1).
    EXPECT_EQ(second.Pixel(1, 1), Color(0, 0, 1, 1));
    // The second frame covers one pixel, so this one shows that a decoded frame is the whole
    // canvas with the earlier red kept.
    EXPECT_EQ(second.Pixel(0, 1), Color(1, 0, 0, 1));
    EXPECT_EQ(picture->Frames[0].Picture.Pixel(1, 1), Color(1, 0, 0, 1));
}

TEST(AnimatedPng, RefusesWhatIsDamagedOrBeyondItsBounds) {
    const std::string good = TwoFrames();
    EXPECT_FALSE(AnimatedPng::Decode(good, {.MaxFrames = 1})) << "more frames than allowed";
    EXPECT_FALSE(AnimatedPng::Decode(good, {.MaxSide = 1})) << "larger than allowed";
    EXPECT_FALSE(AnimatedPng::Decode(good, {.MaxBytes = good.size() - 1})) << "more bytes than allowed";
    // IEND takes the last 12 bytes, so the cut also removes the CRC of the fdAT chunk and four
    // bytes of its data.
    EXPECT_FALSE(AnimatedPng::Decode(good.substr(0, good.size() - 20))) << "cut short";
    // Two pixels wide from x = 1, the frame would end at 3 on a canvas of 2.
    EXPECT_FALSE(AnimatedPng::Decode(TwoFrames(2, 2))) << "a frame that reaches out of the canvas";
    EXPECT_FALSE(AnimatedPng::Decode("not a picture"));
    EXPECT_FALSE(AnimatedPng::Decode(""));
    std::string garbled = good;
    // Behind this byte lie IEND (12 bytes) and the fdAT chunk's CRC (4), so the change falls in
    // what that CRC covers.
    garbled[good.size() - 30] ^= 0x55;
    EXPECT_FALSE(AnimatedPng::Decode(garbled));
}

} // namespace
TEST(AnimatedPng, WritesFramesThatReadBackPixelForPixel) {
    std::vector<Image> frames;
    for (int index = 0; index < 3; ++index) {
        Image frame(4, 2);
        // One green pixel that moves on a clear ground: a frame not cleared before the next would
        // leave its pixel showing there.
        frame.SetPixel(index, 1, Color(0, 1, 0, 1));
        frames.push_back(frame);
    }
    const std::string written = AnimatedPng::Encode(frames, 1);
    ASSERT_FALSE(ChunkOf(written, "acTL").empty());
    const auto read = AnimatedPng::Decode(written);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->Frames.size(), 3u);
    for (int index = 0; index < 3; ++index) {
        EXPECT_FLOAT_EQ(read->Frames[index].Seconds, 1);
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(read->Frames[index].Picture.Pixel(x, 1), x == index ? Color(0, 1, 0, 1) : Color(0, 0, 0, 0))
                << "frame " << index << " pixel " << x;
    }

    // Each frame control: its number, then each later frame's data under the next numbers; the delay in hundredths
    // with a half to the even neighbour; every frame cleared before the next and none blended over another.
    std::vector<std::pair<uint32_t, std::string>> controls;
    std::vector<uint32_t> dataNumbers;
    // 0.125 is exact in a float and gives 12.5 hundredths, a true half, which goes to 12.
    const std::string quick = AnimatedPng::Encode(frames, 0.125f);
    for (size_t at = 8; at + 12 <= quick.size();) {
        const std::string length = quick.substr(at, 4), type = quick.substr(at + 4, 4);
        const uint32_t size = static_cast<uint8_t>(length[0]) << 24 | static_cast<uint8_t>(length[1]) << 16 |
                              static_cast<uint8_t>(length[2]) << 8 | static_cast<uint8_t>(length[3]);
        const std::string data = quick.substr(at + 8, size);
        // Called for fcTL and fdAT alone, whose data start with the number; the data of IEND are
        // empty.
        const auto number = [&] {
            return static_cast<uint32_t>(static_cast<uint8_t>(data[0]) << 24 | static_cast<uint8_t>(data[1]) << 16 |
                                         static_cast<uint8_t>(data[2]) << 8 | static_cast<uint8_t>(data[3]));
        };
        // Skips five numbers of four bytes, leaving the delay's two halves, the disposal and the
        // blending.
        if (type == "fcTL") controls.emplace_back(number(), data.substr(20));
        if (type == "fdAT") dataNumbers.push_back(number());
        at += 12 + size;
    }
    ASSERT_EQ(controls.size(), 3u);
    EXPECT_EQ(controls[0].first, 0u);
    EXPECT_EQ(controls[1].first, 1u);
    // Number 2 went to the second frame's data, so the third control has 3 and its data 4.
    EXPECT_EQ(controls[2].first, 3u);
    EXPECT_EQ(dataNumbers, (std::vector<uint32_t>{2, 4}));
    for (const auto& [number, timing] : controls) EXPECT_EQ(timing, (std::string{0, 12, 0, 100, 1, 0})) << number;
    // Three frames, and a play count of 0, which means without end.
    EXPECT_EQ(ChunkOf(quick, "acTL"), U32(3) + U32(0));

    // One frame is a plain picture; frames of two sizes are refused.
    const std::string still = AnimatedPng::Encode(std::span(frames).first(1), 1);
    EXPECT_TRUE(ChunkOf(still, "acTL").empty());
    EXPECT_EQ(AnimatedPng::Decode(still)->Frames.size(), 1u);
    frames.push_back(Image(2, 2));
    EXPECT_TRUE(AnimatedPng::Encode(frames, 1).empty());
}

} // namespace Tarvish
