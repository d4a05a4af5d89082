// Writes a JPEG into memory one row of RGB pixels at a time, so that a picture larger than memory would hold whole can
// be encoded as its parts are made.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace Tarvish {

class JpegCompressor {
public:
    static constexpr int BytesPerPixel = 3;

    /// None, with a logged error, when the encoder could not start (also for a side the format cannot hold).
    static std::unique_ptr<JpegCompressor> Create(int width, int height, int quality, int smoothingFactor = 0,
                                                  bool simpleProgressive = false);
    ~JpegCompressor();
    JpegCompressor(const JpegCompressor&) = delete;
    JpegCompressor& operator=(const JpegCompressor&) = delete;

    /// One row of the picture, from its top down: `Width() * 3` bytes from `startIndex`. False, with a logged error,
    /// when the bytes run short, the picture is full or the encoder failed.
    bool AddRow(std::span<const std::uint8_t> bytes, std::size_t startIndex = 0);
    /// The whole file; none unless every row was written.
    std::optional<std::string> Finish();
    /// Lets go of the file made so far.
    void Release();

    int Width() const { return _width; }
    int Height() const { return _height; }
    int RowsAdded() const { return _addRowCount; }

private:
    struct State;
    JpegCompressor();

    std::unique_ptr<State> _state;
    int _width = 0;
    int _height = 0;
    int _addRowCount = 0;
};

} // namespace Tarvish
