#include "engine/render/BlockPicture.h"
#include "engine/io/Content.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "support/engine/Allocations.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <epoxy/gl.h>
#include <fstream>
#include <ranges>
#include <stdexcept>
#include <tuple>

namespace Tarvish {
namespace {

using namespace Testing;
using Texel = std::array<int, 4>;

std::string Words(std::initializer_list<uint32_t> words) {
    std::string bytes;
    for (const uint32_t word : words) bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
    return bytes;
}

/// A KTX file of those levels' blocks, the picture first, as the bakers write one.
std::string KtxFile(BlockPicture::Format format, int width, int height, const std::vector<std::string>& levels) {
    const uint32_t glFormat =
        format == BlockPicture::Format::Dxt1 ? GL_COMPRESSED_RGBA_S3TC_DXT1_EXT : GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
    const std::string orientation = std::string("KTXorientation") + '\0' + "S=r,T=u" + '\0';
    std::string file =
        std::string("\xabKTX 11\xbb\r\n\x1a\n", 12) +
        Words({0x04030201, 0, 1, 0, glFormat, GL_RGBA, static_cast<uint32_t>(width), static_cast<uint32_t>(height), 0,
               0, 1, static_cast<uint32_t>(levels.size()), static_cast<uint32_t>(4 + orientation.size())}) +
        Words({static_cast<uint32_t>(orientation.size())}) + orientation;
    for (const std::string& level : levels) file += Words({static_cast<uint32_t>(level.size())}) + level;
    return file;
}

std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) bytes.push_back(static_cast<char>(value));
    return bytes;
}

// Red and blue ends, each texel's index its column: the colour ends and the two thirds between them.
const std::string FourColours = Bytes({0x00, 0xf8, 0x1f, 0x00, 0xe4, 0xe4, 0xe4, 0xe4});
// The ends the other way round: in DXT1 that is three colours and a clear texel; in DXT5 still four colours.
const std::string ThreeColours = Bytes({0x1f, 0x00, 0x00, 0xf8, 0xe4, 0xe4, 0xe4, 0xe4});
// Alpha ends 255 and 0 (eight steps), texel i taking code i % 8; and 40 and 200 (six steps, exact 0 and 255).
const std::string EightAlphas = Bytes({255, 0, 0x88, 0xc6, 0xfa, 0x88, 0xc6, 0xfa});
const std::string SixAlphas = Bytes({40, 200, 0x88, 0xc6, 0xfa, 0x88, 0xc6, 0xfa});

Texel TexelAt(const Image& image, int x, int y) {
    const uint8_t* texel = image.Row(y) + 4 * x;
    return {texel[0], texel[1], texel[2], texel[3]};
}

/// The driver may round the thirds and sevenths between the ends otherwise.
bool IsWithinOne(const Texel& a, const Texel& b) {
    return std::ranges::all_of(std::views::iota(0, 4),
                               [&](int channel) { return std::abs(a[channel] - b[channel]) <= 1; });
}

TEST(BlockPictureTest, KnownBlocksDecodeToTheirColoursAndAlphas) {
    const struct {
        const char* Name;
        BlockPicture::Format Format;
        std::string Block;
        std::array<Texel, 4> FirstRow; // Row 0 is the bottom one, as the file lists it.
        Texel Last;                    // The top row's last texel.
    } cases[] = {
        {"four colours",
         BlockPicture::Format::Dxt1,
         FourColours,
         {Texel{255, 0, 0, 255}, {0, 0, 255, 255}, {170, 0, 85, 255}, {85, 0, 170, 255}},
         {85, 0, 170, 255}},
        {"three colours and clear",
         BlockPicture::Format::Dxt1,
         ThreeColours,
         {Texel{0, 0, 255, 255}, {255, 0, 0, 255}, {127, 0, 127, 255}, {0, 0, 0, 0}},
         {0, 0, 0, 0}},
        {"eight alphas",
         BlockPicture::Format::Dxt5,
         EightAlphas + ThreeColours,
         {Texel{0, 0, 255, 255}, {255, 0, 0, 0}, {85, 0, 170, 218}, {170, 0, 85, 182}},
         {170, 0, 85, 36}},
        {"six alphas",
         BlockPicture::Format::Dxt5,
         SixAlphas + FourColours,
         {Texel{255, 0, 0, 40}, {0, 0, 255, 200}, {170, 0, 85, 72}, {85, 0, 170, 104}},
         {85, 0, 170, 255}},
    };
    for (const auto& [name, format, block, firstRow, last] : cases) {
        SCOPED_TRACE(name);
        const std::optional<BlockPicture> picture = BlockPicture::Read(KtxFile(format, 4, 4, {block}));
        ASSERT_TRUE(picture);
        const Image decoded = picture->Decoded(0);
        ASSERT_EQ(decoded.Width(), 4);
        for (int x = 0; x < 4; ++x) EXPECT_EQ(TexelAt(decoded, x, 0), firstRow[x]) << x;
        EXPECT_EQ(TexelAt(decoded, 3, 3), last);
    }
}

TEST(BlockPictureTest, DamagedOrForeignFilesAreRefused) {
    const std::string sound =
        KtxFile(BlockPicture::Format::Dxt5, 8, 4, {EightAlphas + FourColours + SixAlphas + FourColours});
    ASSERT_TRUE(BlockPicture::Read(sound));
    EXPECT_EQ(BlockPicture::ReadSize(sound)->Width, 8);
    EXPECT_FALSE(BlockPicture::Read(sound.substr(0, sound.size() - 1))) << "cut short";
    EXPECT_FALSE(BlockPicture::Read(KtxFile(BlockPicture::Format::Dxt5, 8, 8, {EightAlphas + FourColours})))
        << "a level that lacks blocks";
    EXPECT_FALSE(BlockPicture::Read(
        KtxFile(BlockPicture::Format::Dxt1, 4, 4, {FourColours, FourColours, FourColours, FourColours})))
        << "more levels than the size has";
    std::string foreign = sound;
    foreign[12 + 4 * 4] = 0x01; // Another internal format.
    EXPECT_FALSE(BlockPicture::Read(foreign));
    EXPECT_FALSE(BlockPicture::ReadSize(foreign));
    std::string huge = sound;
    const uint32_t side = Image::MaxSide + 1;
    std::memcpy(huge.data() + 12 + 6 * 4, &side, sizeof side);
    EXPECT_FALSE(BlockPicture::ReadSize(huge));
}

// A file is read only as far as the levels kept, and only once it is known to hold them: a damaged header that names a
// picture of the largest size takes no room for its blocks.
TEST(BlockPictureTest, AFileIsReadWholeOrRefusedWithoutRoomTakenForWhatItLacks) {
    const auto write = [](const std::string& name, const std::string& bytes) {
        const auto file = Sandbox::Current().Folder / name;
        std::ofstream(file, std::ios::binary).write(bytes.data(), std::ssize(bytes));
        return file;
    };
    const std::string sound = KtxFile(BlockPicture::Format::Dxt1, 8, 4, {FourColours + ThreeColours, FourColours});
    const auto read = BlockPicture::ReadFile(write("sound.ktx", sound), 1);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->FirstLevel(), 1);
    EXPECT_EQ(read->Level(1), FourColours);
    EXPECT_FALSE(BlockPicture::ReadFile(write("short.ktx", sound.substr(0, sound.size() - 1))));

    const auto claim = write("claim.ktx", KtxFile(BlockPicture::Format::Dxt5, Image::MaxSide, Image::MaxSide, {}));
    const AllocationWatch watch;
    EXPECT_FALSE(BlockPicture::ReadFile(claim));
    if (AllocationWatch::IsPossible()) EXPECT_LT(watch.Largest(), std::size_t{1} << 20);
}

/// What the screen shows of a texture drawn texel for pixel.
Image Drawn(Texture& texture) {
    RenderTexture target(texture.Width(), texture.Height());
    Graphics::Blit(texture, &target);
    return Graphics::ReadPixels(target);
}

// The driver is given the blocks as they are, from the level that the screen needs; where it is not, they are decoded
// here, and either way the texture draws and reads as its decoded blocks.
TEST(TextureTest, ABlockCompressedPictureGoesToTheDriverAsItIsOrDecoded) {
    const Display display(8, 8);
    const std::string top = EightAlphas + FourColours + SixAlphas + ThreeColours;
    const std::string levels[] = {top, SixAlphas + FourColours, EightAlphas + FourColours};
    const std::string file = KtxFile(BlockPicture::Format::Dxt5, 8, 4, {levels[0], levels[1], levels[2], levels[2]});
    const Image whole = BlockPicture::Read(file)->Decoded(0);
    const auto holding = [](std::string_view name) {
        const auto census = Texture::Census();
        return *std::ranges::find(census, name, &Texture::Holding::Name);
    };
    for (const bool samplesBlocks : {true, false}) {
        SCOPED_TRACE(samplesBlocks ? "as blocks" : "decoded");
        Texture::SamplesBlocks = samplesBlocks;
        const std::string name = samplesBlocks ? "blocks" : "decoded";
        WriteContent(name + ".ktx", file);
        const auto texture = Texture::Load(name + ".png");
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->Width(), 8);
        texture->Sampling.Filter = TextureFilter::Point;
        const Image drawn = Drawn(*texture);
        EXPECT_EQ(holding(name + ".ktx").UploadedBytes, samplesBlocks ? 32u : 8u * 4 * 4);
        for (const auto& [x, y] : {std::pair{0, 0}, {3, 0}, {5, 2}, {7, 3}})
            EXPECT_PRED2(IsWithinOne, TexelAt(drawn, x, y), TexelAt(whole, x, y)) << x << ", " << y;
        EXPECT_EQ(TexelAt(texture->Pixels(), 6, 1), TexelAt(whole, 6, 1)) << "read back whole";

        // With its mip levels and the first left out, the driver holds the rest, blocks down to a texel; a file is
        // read from the first level kept.
        const std::optional<BlockPicture> fromFile = BlockPicture::ReadFile(Content::Locate(name + ".ktx").value(), 1);
        ASSERT_TRUE(fromFile);
        EXPECT_EQ(fromFile->FirstLevel(), 1);
        EXPECT_EQ(fromFile->BytesFrom(0), 48u);
        EXPECT_THROW(std::ignore = fromFile->Level(0), std::out_of_range);
        texture->Sampling.Mipmaps = true;
        texture->LeaveOutLevels(1);
        texture->Bind();
        EXPECT_EQ(holding(name + ".ktx").UploadedBytes, samplesBlocks ? 48u : 4u * 2 * 4 * 4 / 3);
        EXPECT_PRED2(IsWithinOne, TexelAt(Drawn(*texture), 2, 2), TexelAt(BlockPicture::Read(file)->Decoded(1), 1, 1))
            << "the file's own level";
    }
    Texture::SamplesBlocks = true;
}

} // namespace
} // namespace Tarvish
