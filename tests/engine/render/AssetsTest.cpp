/*
 * Tests pictures, textures, materials and shader sources, mostly through files that WriteContent
 * puts where Load finds them by name. Pictures are encoded and read back, whole or a row at a
 * time. Texture tests compare what is held in memory with what the driver has, as Texture::Census
 * reports it under the texture's name; the tests that bind a texture make a Display first. The
 * last tests look at the values a material file sets and at the messages that mistakes give.
 */
#include "engine/base/Time.h"
#include "engine/io/Content.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/PngRows.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <algorithm>
#include <random>
#include <sys/mman.h>
#include <tuple>
#include <unistd.h>

namespace Tarvish {
namespace {

using namespace Testing;
using testing::HasSubstr;

TEST(ImageTest, CodecsKeepThePictureUprightAndRejectDamagedFiles) {
    Image image(32, 32, Colors::White);
    // Fills rows 0 to 15, the lower half, since rows count from the bottom; i = 37 is pixel (5,
    // 1).
    for (int i = 0; i < 32 * 16; ++i) image.SetPixel(i % 32, i / 32, Colors::Black);
    for (const std::string& bytes : {image.EncodePng(), image.EncodeJpeg()}) {
        const std::optional<Image> decoded = Image::Decode(bytes);
        ASSERT_TRUE(decoded);
        // A picture turned upside down would swap the two colours, as row 2 would come from row
        // 29. The comparison is loose because JPEG loses detail.
        EXPECT_TRUE(IsNear(decoded->Pixel(5, 2), Colors::Black));
        EXPECT_TRUE(IsNear(decoded->Pixel(5, 30), Colors::White));
        // The cuts fall within the first bytes, in the middle and shortly before the end, where
        // nearly all of the pixel data is still there.
        for (const size_t length : {size_t{5}, bytes.size() / 2, bytes.size() - 20})
            EXPECT_FALSE(Image::Decode(bytes.substr(0, length))) << length;
    }
}

// A large picture filled a part at a time, as a font's atlas is, holds memory only for what has been written; it
// still reads as transparent black everywhere, and so does a copy of it.
TEST(ImageTest, ALargeBlankPictureHoldsMemoryOnlyForTheRowsWritten) {
    // At one byte a pixel this is 4 MiB, or 1024 pages where a page has 4096 bytes.
    constexpr int Side = 2048;
    Image atlas(Side, Side, Image::Format::Coverage);
    atlas.SetPixel(7, 3, Colors::White);
    const size_t page = sysconf(_SC_PAGESIZE);
    // mincore takes only an address at the start of a page, so the first row's address is rounded
    // down and the page count below is rounded up to take in the last row's end.
    const auto start = reinterpret_cast<uintptr_t>(atlas.Row(0)) / page * page;
    const size_t pages = (reinterpret_cast<uintptr_t>(atlas.Row(Side - 1)) + Side - start + page - 1) / page;
    std::vector<unsigned char> resident(pages);
    ASSERT_EQ(mincore(reinterpret_cast<void*>(start), pages * page, resident.data()), 0);
    // The low bit tells whether a page is in memory. The pages are counted before the copy and the
    // reads below, since even reading a page can bring it in. The one pixel written touches a
    // single page, so the limit leaves a little room.
    EXPECT_LE(std::ranges::count_if(resident, [](unsigned char flags) { return flags & 1; }), 4)
        << "of " << pages << " pages";
    const Image copy = atlas;
    // The cast gives both entries the type const Image*, without which the list's type could not
    // be deduced.
    for (const Image* picture : {static_cast<const Image*>(&atlas), &copy}) {
        EXPECT_EQ(picture->Pixel(7, 3).a, 1);
        EXPECT_EQ(picture->Pixel(8, 3).a, 0);
        EXPECT_EQ(picture->Pixel(Side - 1, Side - 1).a, 0);
    }
}

TEST(TextureTest, TheCensusCountsDecodedPixelsUntilTheDriverHasThem) {
    const Display display(8, 8);
    const auto find = [](std::string_view name) {
        // The census is a local list, so the lambda returns a copy of the entry, or nothing when
        // no texture has that name.
        const std::vector<Texture::Holding> census = Texture::Census();
        const auto found = std::ranges::find(census, name, &Texture::Holding::Name);
        return found == census.end() ? std::nullopt : std::optional(*found);
    };
    {
        // Made from a picture and not from a file, the texture is given a name here so that the
        // census can be searched for it. The inner block ends its life before the last check,
        // which shows that the census does not keep it.
        auto texture = std::make_shared<Texture>(Image(16, 8));
        texture->Name = "census probe";
        ASSERT_TRUE(find("census probe"));
        EXPECT_EQ(find("census probe")->PixelBytes, 16u * 8 * 4);
        EXPECT_EQ(find("census probe")->UploadedBytes, 0u);
        texture->Bind();
        EXPECT_EQ(find("census probe")->UploadedBytes, 16u * 8 * 4);
    }
    EXPECT_FALSE(find("census probe"));
}

TEST(ImageTest, HalvingAveragesEachFourPixelsAndDropsALoneLastRowOrColumn) {
    Image picture(3, 3, Image::Format::Coverage);
    // Three of the first four pixels are covered: 3 * 255 / 4 = 191.25, stored as 191. The pixels
    // at (2, 0) and (2, 2) lie in the lone last column and row and must not count.
    for (const auto& [x, y, alpha] : {std::tuple{0, 0, 1.0f}, {1, 0, 1.0f}, {0, 1, 1.0f}, {2, 0, 1.0f}, {2, 2, 1.0f}})
        picture.SetPixel(x, y, Colors::White.WithAlpha(alpha));
    const Image half = picture.Halved();
    ASSERT_EQ(half.Width(), 1);
    ASSERT_EQ(half.Height(), 1);
    EXPECT_EQ(half.Row(0)[0], 191) << "three of four covered";
    // Halving stops at one pixel and does not give a side of 0.
    const Image pixel = Image(1, 1, Colors::White).Halved();
    EXPECT_EQ(pixel.Width(), 1);
    EXPECT_TRUE(IsNear(pixel.Pixel(0, 0), Colors::White));
}

TEST(TextureTest, LevelsLeftOutShrinkOnlyTheDriversCopy) {
    const Display display(8, 8);
    Image picture(64, 32, Colors::White);
    picture.SetPixel(3, 5, Colors::Black);
    WriteContent("wide.png", picture.EncodePng());
    const auto texture = Texture::Load("wide");
    ASSERT_TRUE(texture);
    texture->Sampling.Mipmaps = true;
    texture->LeaveOutLevels(1);
    // Binds before it looks, because a change of the levels left out shows in the census only
    // after the next upload.
    const auto uploaded = [&] {
        texture->Bind();
        const auto census = Texture::Census();
        return std::ranges::find(census, "wide.png", &Texture::Holding::Name)->UploadedBytes;
    };
    // Without its first level the picture is 32 x 16, or 2048 bytes; the smaller levels add about
    // a third, which in whole numbers gives 2730.
    EXPECT_EQ(uploaded(), 32u * 16 * 4 * 4 / 3);
    EXPECT_EQ(texture->Width(), 64);
    EXPECT_EQ(texture->Pixels().Width(), 64) << "reading gives the whole picture";
    EXPECT_TRUE(IsNear(texture->Pixels().Pixel(3, 5), Colors::Black));
    texture->LeaveOutLevels(0);
    EXPECT_EQ(uploaded(), 64u * 32 * 4 * 4 / 3) << "uploaded again whole";
    // The reference is held across the next, smaller upload, so the picture behind it must be
    // neither replaced by a smaller one nor let go of.
    const Image& read = texture->Pixels();
    texture->LeaveOutLevels(2);
    EXPECT_EQ(uploaded(), 16u * 8 * 4 * 4 / 3);
    EXPECT_EQ(read.Width(), 64) << "what was read stays whole after a smaller upload";
}

/// A PNG with a comment of that many bytes before its pixels, which a reader of the file's start must read through.
std::string WithLongComment(const std::string& png, std::size_t length) {
    const auto u32 = [](uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16 & 0xff),
                           static_cast<char>(value >> 8 & 0xff), static_cast<char>(value & 0xff)};
    };
    // The type's four letters are part of this string for the CRC but not for the length. A
    // comment of 100,000 bytes gives a length of 100,008, with "Comment" and its closing zero
    // byte.
    const std::string typed = "tEXtComment" + std::string(1, '\0') + std::string(length, 'x');
    const std::string chunk = u32(static_cast<uint32_t>(typed.size() - 4)) + typed +
                              u32(static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                                              static_cast<uInt>(typed.size()))));
    // The header chunk is 4 bytes of length, 4 of type, 13 of data and 4 of CRC. The comment goes
    // behind it because IHDR must be the first chunk.
    constexpr std::size_t AfterHeader = 8 + 25; // The signature and the header chunk.
    return png.substr(0, AfterHeader) + chunk + png.substr(AfterHeader);
}

TEST(TextureTest, ALargePictureIsReadByItsDecoderAndOneWhoseStartHidesItsSizeIsReadWhole) {
    const Display display(8, 8);
    // Noise does not compress, so the file is far larger than its start.
    Image noisy(300, 200, Colors::White);
    // The fixed seed gives the same numbers in each run. C++ leaves open in which order the three
    // channels below draw theirs, so the test compares with this picture and not with colours
    // written out.
    std::minstd_rand random(7);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            noisy.SetPixel(x, y, Color(random() % 256 / 255.f, random() % 256 / 255.f, random() % 256 / 255.f, 1));
    const std::string png = noisy.EncodePng();
    // Three channels of noise are 300 * 200 * 3 = 180,000 bytes, so a file above 150,000 shows
    // that it hardly shrank.
    ASSERT_GT(png.size(), 150'000u);
    WriteContent("noisy.png", png);
    WriteContent("commented.png", WithLongComment(Image(4, 2, Colors::Black).EncodePng(), 100'000));
    // Given all of its bytes, the size can be read, so the long comment has not spoilt the file.
    ASSERT_TRUE(Image::ReadSize(Content::Read("commented.png").value()));

    const auto noisyTexture = Texture::Load("noisy");
    ASSERT_TRUE(noisyTexture);
    EXPECT_EQ(noisyTexture->Width(), 300);
    EXPECT_EQ(noisyTexture->Height(), 200);
    // Equal and not merely near: PNG loses nothing, and each channel was a whole number over 255.
    EXPECT_EQ(noisyTexture->Pixels().Pixel(123, 45), noisy.Pixel(123, 45));
    const auto commented = Texture::Load("commented");
    ASSERT_TRUE(commented);
    EXPECT_EQ(commented->Width(), 4);
    EXPECT_EQ(commented->Height(), 2);
    EXPECT_TRUE(IsNear(commented->Pixels().Pixel(1, 1), Colors::Black));
}

TEST(TextureTest, APictureThatWaitsLongUndrawnIsLetGoOfAndDecodedAgainWhenDrawn) {
    const Display display(8, 8);
    Image large(1024, 512, Colors::White);
    large.SetPixel(3, 5, Colors::Black);
    WriteContent("large.png", large.EncodePng());
    const Image small(16, 8, Colors::White);
    WriteContent("small.png", small.EncodePng());
    WriteContent("read.png", small.EncodePng());
    WriteContent("sheet.png", large.EncodePng());
    const auto waiting = Texture::Load("large");
    const auto smaller = Texture::Load("small");
    const auto read = Texture::Load("read");
    const auto sheet = Texture::Load("sheet");
    ASSERT_TRUE(waiting && smaller && read && sheet);
    sheet->DecodesAgainAtOnce = true;
    // Reading the pixels is what sets this texture apart from small.png, which has the same
    // content and is let go of below.
    std::ignore = read->Pixels();
    const auto holding = [](std::string_view file) {
        const auto census = Texture::Census();
        return *std::ranges::find(census, file, &Texture::Holding::Name);
    };
    // No time has been moved on yet, so this call has to leave the pictures alone.
    Texture::LetGoOfWaitingPictures();
    EXPECT_EQ(holding("large.png").PixelBytes, 1024u * 512 * 4) << "not yet waited long";

    // One still decoding is left until it is done.
    ASSERT_TRUE(RunUntil([&] {
        return !holding("large.png").Decoding && !holding("sheet.png").Decoding && !holding("small.png").Decoding;
    }));
    // Comes after the wait for decoding, as a picture still being decoded would be passed over by
    // the next call.
    Time::Advance(Texture::WaitingSeconds);
    Texture::LetGoOfWaitingPictures();
    EXPECT_EQ(holding("large.png").PixelBytes, 0u);
    EXPECT_EQ(holding("small.png").PixelBytes, 0u);
    EXPECT_EQ(holding("read.png").PixelBytes, 16u * 8 * 4) << "what was read is kept";

    smaller->Bind();
    EXPECT_EQ(holding("small.png").UploadedBytes, 16u * 8 * 4) << "a small picture is decoded at once";
    EXPECT_EQ(holding("sheet.png").PixelBytes, 0u);
    // Taken before the bind: if the sheet were shown clear first and filled later, its revision
    // would have changed by the check below.
    const uint64_t sheetRevision = sheet->Revision();
    sheet->Bind();
    EXPECT_EQ(holding("sheet.png").UploadedBytes, 1024u * 512 * 4) << "a large one that must not show blank, too";
    EXPECT_EQ(sheet->Revision(), sheetRevision) << "never drawn as clear";
    // A large one is clear until it is decoded again beside the game, then uploaded whole.
    ASSERT_TRUE(RunUntil([&] { return waiting->Bind(), holding("large.png").UploadedBytes > 0; }));
    EXPECT_EQ(holding("large.png").UploadedBytes, 1024u * 512 * 4);
    EXPECT_TRUE(IsNear(waiting->Pixels().Pixel(3, 5), Colors::Black));
}

TEST(TextureTest, ClearTexelsAreToldByTheirAlphaAndChangesAreSeen) {
    Image picture(3, 2, Colors::White);
    picture.SetPixel(1, 0, Colors::Clear);
    // An alpha of 0.01 is about 2.5 of 255, so it is still above zero when kept in eight bits.
    picture.SetPixel(2, 1, Color{1, 1, 1, 0.01f});
    Texture texture(std::move(picture));
    EXPECT_TRUE(texture.IsClearAt(1, 0));
    EXPECT_FALSE(texture.IsClearAt(0, 0));
    EXPECT_FALSE(texture.IsClearAt(2, 1)) << "faint is not clear";
    EXPECT_TRUE(texture.IsClearAt(3, 0)) << "beyond the picture";
    EXPECT_TRUE(texture.IsClearAt(0, -1));
    // The same texel was found not clear above, so an answer remembered from before the edit would
    // fail here.
    texture.EditPixels().SetPixel(0, 0, Colors::Clear);
    EXPECT_TRUE(texture.IsClearAt(0, 0)) << "after an edit";
    Image coverage(2, 1, Image::Format::Coverage);
    coverage.SetPixel(1, 0, Colors::White);
    // The new picture has another size and format. Texel (1, 0) was clear in the old one and is
    // covered in this one, so old answers would show.
    texture.SetPixels(std::move(coverage));
    EXPECT_TRUE(texture.IsClearAt(0, 0));
    EXPECT_FALSE(texture.IsClearAt(1, 0));
}

// Rows read one at a time are those that Decode gives, from the top down, for a picture with alpha and one without.
TEST(ImageTest, APngReadARowAtATimeGivesTheRowsThatDecodeGives) {
    std::mt19937 random(7);
    Image noisy(37, 11);
    for (int y = 0; y < noisy.Height(); ++y) {
        for (int x = 0; x < noisy.Width(); ++x) {
            const auto channel = [&] { return static_cast<float>(random() % 256) / 255; };
            // About a third of the pixels get an alpha of exactly 0 but keep random colours, so
            // the byte comparison below also covers the colour under clear pixels.
            noisy.SetPixel(x, y, Color{channel(), channel(), channel(), random() % 3 == 0 ? 0 : channel()});
        }
    }
    Image gray(9, 5, Image::Format::Coverage);
    gray.SetPixel(2, 1, Colors::White);
    for (const Image* picture : {&noisy, &gray}) {
        const std::string png = picture->EncodePng();
        const std::optional<Image> decoded = Image::Decode(png);
        ASSERT_TRUE(decoded);
        int rows = 0;
        EXPECT_TRUE(ReadPngRows(png, [&](int fromTop, const uint8_t* rgba) {
            // Counts the rows as they come, so a row skipped, repeated or out of order fails; the
            // count after the call shows that none is missing at the end.
            EXPECT_EQ(fromTop, rows++);
            // The reader counts from the top and Row from the bottom: with 11 rows, row 0 from the
            // top is Row(10).
            const uint8_t* expected = decoded->Row(decoded->Height() - 1 - fromTop);
            EXPECT_TRUE(std::equal(rgba, rgba + decoded->Width() * 4, expected)) << "row " << fromTop;
        }));
        EXPECT_EQ(rows, picture->Height());
        EXPECT_FALSE(ReadPngRows(png.substr(0, png.size() / 2), [](int, const uint8_t*) {})) << "cut short";
    }
    EXPECT_FALSE(ReadPngRows(noisy.EncodeJpeg(), [](int, const uint8_t*) {}));
}

// A picture that is only on the driver's side tells its clear texels from its file, the right way up.
TEST(TextureTest, ClearTexelsOfAPictureNotHeldAreReadFromItsFile) {
    Image picture(5, 3, Colors::White);
    // Clear at the bottom left and the top right, but not at the other two corners: read upside
    // down or mirrored, the picture would give other answers.
    picture.SetPixel(0, 0, Colors::Clear);
    picture.SetPixel(4, 2, Color{1, 1, 1, 0});
    picture.SetPixel(2, 1, Color{1, 1, 1, 0.01f});
    WriteContent("marks.png", picture.EncodePng());
    const Display display(8, 8);
    const auto texture = Texture::Load("marks");
    ASSERT_TRUE(texture);
    texture->Bind();
    // Needed for the test to mean anything: with the pixels still held, the answers would not have
    // to come from the file.
    ASSERT_FALSE(texture->HoldsPixels()) << "the driver has its own copy";
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) EXPECT_EQ(texture->IsClearAt(x, y), picture.Pixel(x, y).a == 0) << x << ", " << y;
    }
    // Asked again after all 15 texels, since answering could have left the decoded picture in
    // memory.
    EXPECT_FALSE(texture->HoldsPixels()) << "nothing decoded is kept";
}

TEST(MaterialTest, AFileSetsPropertiesOverTheShadersDefaults) {
    WriteContent("dot.png", Image(2, 2).EncodePng());
    WriteContent(
        "glass.material",
        R"(<Material shader="Tarvish/Lit" queue="3005" keywords="A B" _MainTex="dot" _MainTexTransform="2 2 0.5 0"/>)");
    const auto material = Material::Load("glass");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->Name, "glass");
    EXPECT_EQ(material->Queue(), 3005);
    EXPECT_TRUE(material->HasKeyword("B"));
    // The file names no colour, so this white is the shader's default.
    EXPECT_EQ(material->MainColor(), Colors::White);
    // The file is dot.png and the material says "dot"; a load under another extension must still
    // give the texture that the material has.
    EXPECT_EQ(material->MainTexture(), Texture::Load("dot.tga"));
    // The transform lists the scale first, 2 and 2, and then the offset, 0.5 and 0.
    EXPECT_EQ(material->TextureOffset("_MainTex"), Vector2(0.5f, 0));
}

TEST(MaterialTest, MistakesAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"nowhere", "no material \"nowhere\""},
        {"shader: Nobody", "no shader \"Nobody\""},
        {"shader: Tarvish/Lit; _Colour: #ffffff", "no property \"_Colour\""},
        {"shader: Tarvish/Lit; _MainTex: ../outside", "no picture \"../outside\""},
    };
    for (const auto& [text, complaint] : cases) {
        // The first text is a plain name and the others describe a material in place. Each gives
        // an empty result, and the reason is found among the errors.
        EXPECT_FALSE(Material::Load(text));
        EXPECT_THAT(TakeErrors(), HasSubstr(complaint));
    }
}

TEST(ShaderSourceTest, MistakesNameFileAndLine) {
    for (const char* line :
         {"@blend SrcAlpha", "@depth Sideways", "@property color _A = red", "@shadow on", "@include loop"}) {
        const auto parse = [&] {
            ShaderSource::Parse(std::string("@shader S\n") + line, "f", [](auto) { return "\n@include f"; });
        };
        EXPECT_THAT(parse, testing::ThrowsMessage<std::runtime_error>(HasSubstr("f:2: "))) << line;
    }
}

} // namespace
} // namespace Tarvish
