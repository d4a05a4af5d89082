// A picture in memory, with its PNG and JPEG codecs.
#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tarvish {

/// Rows run from the bottom up, like texture and screen coordinates.
class Image {
public:
    /// A `Coverage` picture has one byte a pixel and reads as white with that alpha.
    enum class Format { Rgba, Coverage };

    static constexpr int MaxSide = 16384;

    Image() = default;
    /// Filled with transparent black.
    Image(int width, int height, Format format = Format::Rgba);
    Image(int width, int height, const Color& fill);

    struct Size {
        int Width = 0;
        int Height = 0;
    };

    /// Reads a PNG or a JPEG; none when the bytes are neither, or are damaged.
    static std::optional<Image> Decode(std::string_view bytes);
    /// The size that Decode would give, from the header alone; none when the bytes are neither or too large.
    static std::optional<Size> ReadSize(std::string_view bytes);
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 90) const;
    /// Makes the folder if need be. False when the file could not be written.
    bool SavePng(const std::filesystem::path& file) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _bytes.empty(); }
    Format PixelFormat() const { return _format; }
    int BytesPerPixel() const { return _format == Format::Rgba ? 4 : 1; }

    /// Coordinates outside the picture read its nearest edge and write nothing.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    void MakeOpaque();
    /// Half as wide and half as high, each pixel the mean of the four that it covers (a lone last row or column is
    /// dropped), as the driver makes a mip level; at least one pixel each way.
    Image Halved() const;

    uint8_t* Row(int y) { return _bytes.data() + RowOffset(y); }
    const uint8_t* Row(int y) const { return _bytes.data() + RowOffset(y); }

private:
    /// Pixels start as the zeros that the system hands out, unwritten: a large picture that is filled a part at a time,
    /// as a font's atlas is, keeps in memory only the pages written so far. The bytes are never grown in place, where
    /// a new element would keep what was there before.
    template <class T>
    struct ZeroedAllocator {
        using value_type = T;
        ZeroedAllocator() = default;
        template <class U>
        ZeroedAllocator(const ZeroedAllocator<U>&) {}
        T* allocate(size_t count) {
            if (void* bytes = std::calloc(count, sizeof(T))) return static_cast<T*>(bytes);
            throw std::bad_alloc();
        }
        void deallocate(T* bytes, size_t) { std::free(bytes); }
        template <class U>
        void construct(U*) noexcept {} // Zero already.
        template <class U, class... Arguments>
        void construct(U* place, Arguments&&... arguments) {
            ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
        }
        friend bool operator==(const ZeroedAllocator&, const ZeroedAllocator&) { return true; }
    };

    size_t RowOffset(int y) const { return static_cast<size_t>(y) * _width * BytesPerPixel(); }

    int _width = 0;
    int _height = 0;
    Format _format = Format::Rgba;
    std::vector<uint8_t, ZeroedAllocator<uint8_t>> _bytes;
};

} // namespace Tarvish
