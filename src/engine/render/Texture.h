// A picture that shaders can sample. It keeps its pixels in memory and uploads them when first drawn.
#pragma once

#include "engine/reflect/Enum.h"
#include "engine/reflect/Fields.h"
#include "engine/render/Image.h"
#include "engine/render/gl/GpuHandle.h"

#include <memory>
#include <string>
#include <string_view>

namespace Tarvish {

ENUM(TextureFilter, Point, Linear);
ENUM(TextureWrap, Clamp, Repeat, Mirror);

struct TextureSampling {
    TextureFilter Filter = TextureFilter::Linear;
    TextureWrap Wrap = TextureWrap::Clamp;
    bool Mipmaps = false;

    FIELDS(Filter, Wrap, Mipmaps)
    bool operator==(const TextureSampling&) const = default;
};

class Texture {
public:
    /// A PNG or JPEG of the content, whatever extension is written; one instance is shared by all who load it.
    /// Logs an error and returns null when there is none.
    static std::shared_ptr<Texture> Load(std::string_view path);
    /// As Load, but a missing picture is no error.
    static std::shared_ptr<Texture> TryLoad(std::string_view path);
    /// As Load, but throws.
    static std::shared_ptr<Texture> Require(std::string_view path);
    /// One pixel of "white", "black", "gray" or "clear".
    static const std::shared_ptr<Texture>& Plain(std::string_view name = "white");

    explicit Texture(Image pixels, TextureSampling sampling = {});
    virtual ~Texture() = default;

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// Empty for a render texture: read that with Graphics::ReadPixels.
    const Image& Pixels() const { return _pixels; }
    void SetPixels(Image pixels);
    /// The picture, for changes that keep its size. They are uploaded before the next draw.
    Image& EditPixels() { return EditRows(0, _height); }
    Image& EditRows(int firstRow, int rowCount);

    /// For the GL layer: binds the texture to the active unit, uploading what has changed.
    void Bind();

    std::string Name;
    TextureSampling Sampling;

protected:
    Texture(int width, int height) : _width(width), _height(height) {}

    /// Called with the texture bound; `isNew` when it has no storage yet. True when its contents have changed.
    virtual bool Refresh(bool isNew);
    void SwapStorage(Texture& other);
    unsigned GlName() const { return _handle.Name(); }

private:
    void ApplySampling();

    int _width;
    int _height;
    Image _pixels;
    int _firstChangedRow = 0;
    int _endOfChangedRows = 0;
    TextureSampling _appliedSampling;
    GpuHandle _handle{GpuHandle::Kind::Texture};
};

} // namespace Tarvish
