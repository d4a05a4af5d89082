/*
 * Reads textures stored as DXT1 or DXT5 blocks in a KTX file, keeps a chosen run of mip levels in
 * mapped memory and can decode a level to pixels. ReadHeader works out where each level must lie
 * from the header alone; Read and ReadFile then fetch the bytes from the first wanted level to the
 * last, and Keep checks them against the lengths in the file before taking a copy. The level table
 * goes on holding offsets in the file, so access to kept data subtracts the offset of the first
 * level kept.
 */
#include "engine/render/BlockPicture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <sys/mman.h>

namespace Tarvish {
namespace {

constexpr std::string_view Identifier("\xabKTX 11\xbb\r\n\x1a\n", 12);
// Reads as this value when the file was written in the machine's own byte order. Others are
// refused, so no word needs swapping.
constexpr uint32_t SameEndianness = 0x04030201;
constexpr size_t HeaderWords = 13;
constexpr size_t HeaderBytes = Identifier.size() + HeaderWords * 4;
constexpr int BlockSide = 4;

/// The header's words, in the order the file lists them.
enum HeaderWord {
    // These index the array ParseHeader fills, so their order and number must match the file and
    // HeaderWords.
    KtxEndianness,
    KtxType,
    KtxTypeSize,
    KtxPixelFormat,
    KtxInternalFormat,
    KtxBaseFormat,
    KtxWidth,
    KtxHeight,
    KtxDepth,
    KtxLayers,
    KtxFaces,
    KtxLevels,
    KtxKeyValueBytes
};

uint32_t ReadWord(std::string_view bytes, size_t offset) {
    uint32_t word = 0;
    std::memcpy(&word, bytes.data() + offset, sizeof word);
    return word;
}

std::optional<std::array<uint32_t, HeaderWords>> ParseHeader(std::string_view bytes) {
    if (bytes.size() < HeaderBytes || !bytes.starts_with(Identifier)) return std::nullopt;
    std::array<uint32_t, HeaderWords> header{};
    for (size_t word = 0; word < HeaderWords; ++word) header[word] = ReadWord(bytes, Identifier.size() + 4 * word);
    // No depth, no array layers and a single face: volumes, arrays and cube maps are refused.
    const bool flat = header[KtxDepth] == 0 && header[KtxLayers] == 0 && header[KtxFaces] == 1;
    const bool sized = header[KtxWidth] >= 1 && header[KtxWidth] <= Image::MaxSide && header[KtxHeight] >= 1 &&
                       header[KtxHeight] <= Image::MaxSide;
    if (header[KtxEndianness] != SameEndianness || header[KtxType] != 0 || !flat || !sized) return std::nullopt;
    return header;
}

std::optional<BlockPicture::Format> FormatNamed(uint32_t glFormat) {
    if (glFormat == GL_COMPRESSED_RGBA_S3TC_DXT1_EXT) return BlockPicture::Format::Dxt1;
    if (glFormat == GL_COMPRESSED_RGBA_S3TC_DXT5_EXT) return BlockPicture::Format::Dxt5;
    return std::nullopt;
}

size_t BlockBytes(BlockPicture::Format format) {
    return format == BlockPicture::Format::Dxt1 ? 8 : 16;
}

size_t LevelBytes(BlockPicture::Format format, Image::Size size) {
    // Sides round up to whole blocks: 5 by 3 takes 2 by 1 blocks, 16 bytes in Dxt1, and even a 1
    // by 1 level fills a block.
    const auto blocks = [](int side) { return static_cast<size_t>((side + BlockSide - 1) / BlockSide); };
    return blocks(size.Width) * blocks(size.Height) * BlockBytes(format);
}

/// A 5:6:5 colour widened to bytes as the decoder does, by repeating its high bits below.
std::array<int, 3> Widened(uint16_t colour) {
    const int red = colour >> 11, green = (colour >> 5) & 63, blue = colour & 31;
    // Repeating the bits makes the top value reach 255: red 31 gives 248 + 7, where a shift alone
    // would stop at 248.
    return {(red << 3) | (red >> 2), (green << 2) | (green >> 4), (blue << 3) | (blue >> 2)};
}

void DecodeColours(const uint8_t* block, bool mayBeClear, uint8_t texels[16][4]) {
    const uint16_t first = static_cast<uint16_t>(block[0] | block[1] << 8);
    const uint16_t second = static_cast<uint16_t>(block[2] | block[3] << 8);
    const std::array<int, 3> a = Widened(first), b = Widened(second);
    // The order of the two colours chooses the palette. Dxt5 passes false and so has four opaque
    // colours whatever the order.
    const bool threeColours = mayBeClear && first <= second;
    uint8_t palette[4][4];
    for (int channel = 0; channel < 3; ++channel) {
        palette[0][channel] = static_cast<uint8_t>(a[channel]);
        palette[1][channel] = static_cast<uint8_t>(b[channel]);
        // Between 255 and 0 the four-colour palette adds 170 and 85; the three-colour one adds 127
        // and a clear black.
        palette[2][channel] =
            static_cast<uint8_t>(threeColours ? (a[channel] + b[channel]) / 2 : (2 * a[channel] + b[channel]) / 3);
        palette[3][channel] = static_cast<uint8_t>(threeColours ? 0 : (a[channel] + 2 * b[channel]) / 3);
    }
    for (int index = 0; index < 4; ++index) palette[index][3] = threeColours && index == 3 ? 0 : 255;
    const uint32_t bits = ReadWord(std::string_view(reinterpret_cast<const char*>(block), 8), 4);
    for (int texel = 0; texel < 16; ++texel) std::memcpy(texels[texel], palette[(bits >> (2 * texel)) & 3], 3);
    for (int texel = 0; texel < 16; ++texel) texels[texel][3] = palette[(bits >> (2 * texel)) & 3][3];
}

void DecodeAlphas(const uint8_t* block, uint8_t texels[16][4]) {
    const int first = block[0], second = block[1];
    std::array<uint8_t, 8> alphas{static_cast<uint8_t>(first), static_cast<uint8_t>(second)};
    // Six steps between the ends and exact 0 and 255, or eight steps between them.
    const int steps = first > second ? 7 : 5;
    for (int code = 2; code < 8; ++code) {
        const int step = code - 1;
        // Ends of 70 and 0 take seven steps: 60, 50, down to 10. Ends of 0 and 100 take five: 20,
        // 40, 60, 80, and the last two codes are then overwritten below.
        alphas[code] = static_cast<uint8_t>(((steps - step) * first + step * second) / steps);
    }
    if (steps == 5) alphas[6] = 0, alphas[7] = UINT8_MAX;
    uint64_t bits = 0;
    // Sixteen 3-bit codes fill 48 bits and cross byte borders, so they are joined into one number
    // first.
    for (int byte = 0; byte < 6; ++byte) bits |= uint64_t{block[2 + byte]} << (8 * byte);
    for (int texel = 0; texel < 16; ++texel) texels[texel][3] = alphas[(bits >> (3 * texel)) & 7];
}

} // namespace

bool BlockPicture::IsKtx(std::string_view bytes) {
    return bytes.starts_with(Identifier);
}

std::optional<Image::Size> BlockPicture::ReadSize(std::string_view bytes) {
    const std::optional<BlockPicture> header = ReadHeader(bytes);
    if (!header) return std::nullopt;
    return Image::Size{header->_width, header->_height};
}

std::optional<BlockPicture> BlockPicture::ReadHeader(std::string_view start) {
    const auto header = ParseHeader(start);
    if (!header) return std::nullopt;
    const std::optional<Format> format = FormatNamed((*header)[KtxInternalFormat]);
    if (!format) return std::nullopt;
    BlockPicture picture;
    picture._format = *format;
    picture._width = static_cast<int>((*header)[KtxWidth]);
    picture._height = static_cast<int>((*header)[KtxHeight]);
    // A file may list no levels, leaving them to the reader to make: it holds the picture alone then.
    const uint32_t levels = std::max<uint32_t>((*header)[KtxLevels], 1);
    // Halving a side of 256 down to 1 makes 9 levels, and bit_width(256) is 9; a file that names
    // more is refused.
    const auto most =
        static_cast<uint32_t>(std::bit_width(static_cast<unsigned>(std::max(picture._width, picture._height))));
    if (levels > most) return std::nullopt;
    size_t offset = HeaderBytes + size_t{(*header)[KtxKeyValueBytes]};
    for (uint32_t level = 0; level < levels; ++level) {
        const size_t size = LevelBytes(*format, picture.LevelSize(static_cast<int>(level)));
        // The offset is that of the level's length word, with the data 4 bytes behind it. The size
        // is worked out, not read, and Keep compares it with the file.
        picture._levels.emplace_back(offset, size);
        offset += 4 + (size + 3) / 4 * 4;
    }
    return picture;
}

// Levels lie largest first, so a run from a later level to the end is one smaller stretch of the
// file. The end leaves out padding.
std::pair<size_t, size_t> BlockPicture::Span(int firstLevel) const {
    return {_levels[firstLevel].first, _levels.back().first + 4 + _levels.back().second};
}

bool BlockPicture::Keep(std::string_view span, int firstLevel) {
    const size_t start = Span(firstLevel).first;
    for (int level = firstLevel; level < LevelCount(); ++level) {
        const auto [offset, size] = _levels[level];
        // Checked before anything is mapped, so a failure leaves the picture as it was.
        if (ReadWord(span, offset - start) != size) return false;
    }
    void* pages = mmap(nullptr, span.size(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) return false;
    std::memcpy(pages, span.data(), span.size());
    _kept = std::unique_ptr<uint8_t, Unmap>(static_cast<uint8_t*>(pages), Unmap{span.size()});
    _firstLevel = firstLevel;
    return true;
}

std::optional<BlockPicture> BlockPicture::Read(std::string_view bytes, int firstLevel) {
    std::optional<BlockPicture> picture = ReadHeader(bytes);
    if (!picture) return std::nullopt;
    // Asking for level 20 of 9 gives the last one, so at least one level is kept.
    firstLevel = std::clamp(firstLevel, 0, picture->LevelCount() - 1);
    const auto [start, end] = picture->Span(firstLevel);
    if (bytes.size() < end || !picture->Keep(bytes.substr(start, end - start), firstLevel)) return std::nullopt;
    return picture;
}

std::optional<BlockPicture> BlockPicture::ReadFile(const std::filesystem::path& file, int firstLevel) {
    std::ifstream stream(file, std::ios::binary);
    std::string header(HeaderBytes, '\0');
    if (!stream.read(header.data(), std::ssize(header))) return std::nullopt;
    std::optional<BlockPicture> picture = ReadHeader(header);
    if (!picture) return std::nullopt;
    firstLevel = std::clamp(firstLevel, 0, picture->LevelCount() - 1);
    const auto [start, end] = picture->Span(firstLevel);
    // A damaged header may name levels far larger than the file: no room is taken for bytes that are not there.
    std::error_code error;
    if (const auto fileBytes = std::filesystem::file_size(file, error); error || fileBytes < end) return std::nullopt;
    std::string span(end - start, '\0');
    if (!stream.seekg(static_cast<std::streamoff>(start)) || !stream.read(span.data(), std::ssize(span)) ||
        !picture->Keep(span, firstLevel))
        return std::nullopt;
    return picture;
}

unsigned BlockPicture::GlFormat() const {
    return _format == Format::Dxt1 ? GL_COMPRESSED_RGBA_S3TC_DXT1_EXT : GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
}

bool BlockPicture::HasEveryMipLevel() const {
    const Image::Size last = LevelSize(LevelCount() - 1);
    return last.Width == 1 && last.Height == 1;
}

Image::Size BlockPicture::LevelSize(int level) const {
    // 5 by 2 shrinks to 2 by 1 and then 1 by 1.
    return {std::max(_width >> level, 1), std::max(_height >> level, 1)};
}

std::string_view BlockPicture::Level(int level) const {
    if (level < _firstLevel || level >= LevelCount()) throw std::out_of_range("a level of a block picture not kept");
    const auto [offset, size] = _levels[level];
    // An 8 by 8 Dxt1 picture without key values has its levels at 64, 100, 112 and 124. If level 1
    // is the first kept, the data of level 2 starts at 112 + 4 - 100 = 16.
    return {reinterpret_cast<const char*>(_kept.get()) + (offset + 4 - _levels[_firstLevel].first), size};
}

size_t BlockPicture::BytesFrom(int level) const {
    size_t bytes = 0;
    // Counts data without the length words; levels larger than the first kept add nothing.
    for (int below = std::max(level, _firstLevel); below < LevelCount(); ++below) bytes += _levels[below].second;
    return bytes;
}

void BlockPicture::Unmap::operator()(uint8_t* pages) const {
    munmap(pages, Size);
}

void BlockPicture::DecodeBlock(Format format, const uint8_t* block, uint8_t texels[16][4]) {
    if (format == Format::Dxt1) return DecodeColours(block, true, texels);
    // Alpha lies in the first 8 bytes and colours in the last 8. The colours go first, since they
    // set alpha to 255, which DecodeAlphas then overwrites.
    DecodeColours(block + 8, false, texels);
    DecodeAlphas(block, texels);
}

Image BlockPicture::Decoded(int level) const {
    const Image::Size size = LevelSize(level);
    Image image(size.Width, size.Height);
    const auto* block = reinterpret_cast<const uint8_t*>(Level(level).data());
    const size_t blockBytes = BlockBytes(_format);
    for (int top = 0; top < size.Height; top += BlockSide) {
        for (int left = 0; left < size.Width; left += BlockSide, block += blockBytes) {
            uint8_t texels[16][4];
            DecodeBlock(_format, block, texels);
            // A side of 5 uses one row or column of its second block; the rest is padding and is
            // dropped.
            for (int row = 0; row < BlockSide && top + row < size.Height; ++row) {
                const int columns = std::min(BlockSide, size.Width - left);
                std::memcpy(image.Row(top + row) + left * 4, texels[row * BlockSide], static_cast<size_t>(columns) * 4);
            }
        }
    }
    return image;
}

} // namespace Tarvish
