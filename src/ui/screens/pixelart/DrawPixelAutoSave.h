// The pixel-art editor's unfinished work, as its one record in a binary object-graph file. The file is read as exactly
// the layout that is written here and nothing else; whatever differs, runs short or goes beyond its bounds reads as
// none.
#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {
class Image;
}

namespace Tarvish::UI {

struct DrawPixelAutoSave {
    /// No editor keeps more frames than this, nor a larger picture.
    static constexpr size_t MostFrames = 64;
    static constexpr int MostSide = 1024;
    static constexpr std::string_view ClassName = "Tarvish.UI.DrawPixelGroup+AutoSaveData";

    /// One array a frame: the full-size pixels, 4 bytes each and row 0 first, then the smaller levels down to 1 x 1.
    std::vector<std::vector<uint8_t>> Pixels;
    int32_t Width = 0;
    int32_t Height = 0;
    std::string EntityId;

    std::string Encode() const;
    static std::optional<DrawPixelAutoSave> Decode(std::string_view bytes);
    /// Encodes the record here and writes its file on a worker, so that the frame does not wait for the disk; the
    /// future tells whether the file was made.
    std::future<bool> WriteInBackground() const;

    /// "DrawPixel/KEY" under the data folder, the key written so that it stays one plain file name whatever it holds.
    static std::filesystem::path FileOf(std::string_view key);
    /// The bytes of a frame's full level and its mipmap levels.
    static size_t FrameBytes(int width, int height);
    /// A picture as the file keeps a frame. The smaller levels carry nothing the full one does not; they are kept by
    /// nearest pixel.
    static std::vector<uint8_t> RawPixels(const Image& picture);
};

} // namespace Tarvish::UI
