// A block-compressed picture (DXT1 or DXT5) read from a KTX file, which the driver samples without unpacking it: a
// quarter of an RGBA picture's memory for DXT5, an eighth for DXT1. Where the driver offers no such format, it is
// decoded to RGBA here.
#pragma once

#include "engine/render/Image.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Tarvish {

class BlockPicture {
public:
    enum class Format { Dxt1, Dxt5 };

    /// Whether the bytes start as a KTX file does.
    static bool IsKtx(std::string_view bytes);
    /// The size of the first level, from the header alone; none when it is not a KTX file of ours.
    static std::optional<Image::Size> ReadSize(std::string_view bytes);
    /// None when the bytes are not a KTX file of one of our formats, or are damaged. It keeps the levels from
    /// `firstLevel` down; past the last that the file has, it keeps the last.
    static std::optional<BlockPicture> Read(std::string_view bytes, int firstLevel = 0);
    /// The same of a file, of which only the levels kept are read.
    static std::optional<BlockPicture> ReadFile(const std::filesystem::path& file, int firstLevel = 0);

    Format BlockFormat() const { return _format; }
    /// The GL's name of the format.
    unsigned GlFormat() const;
    int Width() const { return _width; }
    int Height() const { return _height; }
    /// The picture and the mip levels below it that the file holds.
    int LevelCount() const { return static_cast<int>(_levels.size()); }
    /// The largest level kept.
    int FirstLevel() const { return _firstLevel; }
    /// Whether the file holds every level down to a texel.
    bool HasEveryMipLevel() const;
    Image::Size LevelSize(int level) const;
    /// The blocks of a level kept.
    std::string_view Level(int level) const;
    /// The bytes that the levels kept from that one down take.
    size_t BytesFrom(int level) const;

    /// A level kept, as the driver would read it, rows from the bottom up.
    Image Decoded(int level) const;
    /// The texels of one block, row by row from the bottom, of a DXT1 (8 bytes) or DXT5 (16 bytes) block.
    static void DecodeBlock(Format format, const uint8_t* block, uint8_t texels[16][4]);

private:
    struct Unmap {
        size_t Size;
        void operator()(uint8_t* pages) const;
    };
    /// From the header at the start of the file: the levels' places, which the rest of the file must hold.
    static std::optional<BlockPicture> ReadHeader(std::string_view start);
    /// Where the levels from that one down begin and end in the file.
    std::pair<size_t, size_t> Span(int firstLevel) const;
    /// Takes the bytes of the levels from that one down, checking the sizes that the file gives them.
    bool Keep(std::string_view span, int firstLevel);

    Format _format = Format::Dxt5;
    int _width = 0;
    int _height = 0;
    int _firstLevel = 0;
    /// Where each level's size word lies in the file, and how many bytes of blocks follow it.
    std::vector<std::pair<size_t, size_t>> _levels;
    /// The levels kept, in pages of their own that go back to the system with them: a large file leaves no hole in the
    /// heap once it has been uploaded.
    std::unique_ptr<uint8_t, Unmap> _kept{nullptr, Unmap{0}};
};

} // namespace Tarvish
