#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/base/WorkerPool.h"
#include "engine/io/Content.h"
#include "engine/io/Files.h"
#include "engine/render/AssetLoading.h"
#include "engine/render/PngRows.h"
#include "engine/render/gl/DriverCensus.h"
#include "engine/scene/Frame.h"
#include "engine/templates/XmlBinder.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

namespace Tarvish {
namespace {

/// Gives each row of a picture's file to `mark`, from the bottom up, as Texture's rows run, without decoding the whole
/// picture; false when the file is not of that size or cannot be read so.
bool ReadClearRows(const std::string& file, int width, int height,
                   const std::function<void(int row, const uint8_t* pixels, int stride)>& mark) {
    const std::string bytes = Content::Read(file).value_or("");
    const std::optional<Image::Size> size = Image::ReadSize(bytes);
    if (!size || size->Width != width || size->Height != height) return false;
    constexpr int RgbaBytes = 4;
    return ReadPngRows(bytes, [&](int fromTop, const uint8_t* rgba) { mark(height - 1 - fromTop, rgba, RgbaBytes); });
}

const bool registered = RegisterAssetParser<Texture>(Texture::Require);

/// Enough of a file for the size of any picture that the bake makes.
constexpr std::size_t HeadBytes = 64 * 1024;

std::optional<std::string> FindPicture(std::string_view path) {
    return FindAssetFile(path, {".ktx", ".png", ".jpg"});
}

std::optional<Image::Size> ReadPictureSize(std::string_view bytes) {
    return BlockPicture::IsKtx(bytes) ? BlockPicture::ReadSize(bytes) : Image::ReadSize(bytes);
}

/// From the .texture file beside the picture, else from its folder's.
TextureSampling ReadSampling(std::filesystem::path picture) {
    TextureSampling sampling;
    for (const std::string name : {picture.replace_extension(".texture"), picture.parent_path() / "folder.texture"}) {
        if (Content::Exists(name) && ReadXml(name, sampling)) break;
    }
    return sampling;
}

std::optional<Image> Reduced(std::optional<Image> image, int levels) {
    for (int level = 0; image && level < levels; ++level) image = image->Halved();
    return image;
}

/// The picture with that many halvings left out, and with every mip level below it down to a pixel if asked for.
std::optional<DecodedPicture> Prepared(std::optional<Image> image, int levels, bool mipLevels) {
    image = Reduced(std::move(image), levels);
    if (!image) return std::nullopt;
    DecodedPicture decoded{.Picture = std::move(*image)};
    for (const Image* above = &decoded.Picture; mipLevels && (above->Width() > 1 || above->Height() > 1);
         above = &decoded.Smaller.back())
        decoded.Smaller.push_back(above->Halved());
    return decoded;
}

/// As Prepared, from the bytes or else from the file; a block-compressed one keeps the blocks of its levels from the
/// first that is uploaded, which hold the mip levels below it.
std::optional<DecodedPicture> PreparedFile(std::string_view bytes, const std::filesystem::path& file, int levels,
                                           bool mipLevels) {
    const bool fromFile = !file.empty();
    constexpr size_t KindBytes = 16;
    if (!BlockPicture::IsKtx(fromFile ? Files::ReadStart(file, KindBytes).value_or("") : bytes))
        return Prepared(Image::Decode(fromFile ? Files::Read(file).value_or("") : bytes), levels, mipLevels);
    std::optional<BlockPicture> blocks =
        fromFile ? BlockPicture::ReadFile(file, levels) : BlockPicture::Read(bytes, levels);
    if (!blocks) return std::nullopt;
    return DecodedPicture{.Blocks = std::move(blocks)};
}

/// Whether the driver samples the blocks as they are. Asked on the GL's thread.
bool DriverOffersBlocks() {
    static const bool offers = epoxy_has_gl_extension("GL_EXT_texture_compression_s3tc");
    return offers && Texture::SamplesBlocks;
}

/// The size of a picture with that many halvings left out, as the driver sizes mip levels.
Image::Size ReducedSize(int width, int height, int levels) {
    return {std::max(width >> levels, 1), std::max(height >> levels, 1)};
}

/// Every live texture, for the census.
struct Living {
    std::mutex Lock;
    std::set<const Texture*> Textures;
};

Living& LivingTextures() {
    static auto* living = new Living; // Outlives the textures that other statics hold.
    return *living;
}

const bool sweeps = [] {
    Frame::On(Frame::Phase::Present).Add(Forever(), [] {
        static double lastSwept = 0;
        if (Time::Real() - lastSwept < 1) return;
        lastSwept = Time::Real();
        Texture::LetGoOfWaitingPictures();
    });
    return true;
}();

void Enrol(const Texture* texture) {
    Living& living = LivingTextures();
    std::lock_guard lock(living.Lock);
    living.Textures.insert(texture);
}

} // namespace

std::shared_ptr<Texture> Texture::Require(std::string_view path) {
    // Weak, so that a picture nobody shows any more leaves memory.
    static std::map<std::string, std::weak_ptr<Texture>> loaded;
    const std::optional<std::string> name = FindPicture(path);
    if (!name) throw MissingAsset("picture", path);
    std::weak_ptr<Texture>& cached = loaded[AssetCacheKey(*name)];
    if (std::shared_ptr<Texture> texture = cached.lock()) return texture;

    // The start of the file tells the picture's size; the rest of a large one is read by the job that decodes it,
    // beside this thread. Should the start not tell it, the whole file is read here.
    const std::filesystem::path file = Content::Locate(*name).value_or("");
    std::string bytes = Files::ReadStart(file, HeadBytes).value_or("");
    bool whole = bytes.size() < HeadBytes;
    std::optional<Image::Size> size = ReadPictureSize(bytes);
    if (!size && !whole) {
        bytes = Files::Read(file).value_or("");
        size = ReadPictureSize(bytes);
        whole = true;
    }
    if (!size) throw std::runtime_error(Concat("the picture \"", *name, "\" is damaged"));
    std::shared_ptr<Texture> texture(new Texture(FromFile{}, *name, *size, ReadSampling(*name)));
    texture->Name = std::filesystem::path(*name).stem();
    if (!texture->Sampling.DecodeWhenUsed) texture->StartDecoding(whole ? std::move(bytes) : "", whole ? "" : file);
    cached = texture;
    return texture;
}

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
    return LoadOrLog(Require, path);
}

std::shared_ptr<Texture> Texture::TryLoad(std::string_view path) {
    return FindPicture(path) ? Load(path) : nullptr;
}

const std::shared_ptr<Texture>& Texture::Plain(std::string_view name) {
    const auto make = [](Color color) {
        return std::make_shared<Texture>(Image(1, 1, color), TextureSampling{.Filter = TextureFilter::Point});
    };
    static const std::map<std::string_view, std::shared_ptr<Texture>> plain{{"white", make(Colors::White)},
                                                                            {"black", make(Colors::Black)},
                                                                            {"gray", make(Colors::Gray)},
                                                                            {"clear", make(Colors::Clear)}};
    return plain.at(name);
}

Texture::Texture(Image pixels, TextureSampling sampling)
    : Sampling(sampling), _width(pixels.Width()), _height(pixels.Height()), _pixels(std::move(pixels)) {
    Enrol(this);
}

Texture::Texture(FromFile, std::string file, Image::Size size, TextureSampling sampling)
    : Sampling(sampling), _width(size.Width), _height(size.Height), _file(std::move(file)) {
    Enrol(this);
}

Texture::Texture(int width, int height) : _width(width), _height(height) {
    Enrol(this);
}

Texture::~Texture() {
    Living& living = LivingTextures();
    std::lock_guard lock(living.Lock);
    living.Textures.erase(this);
}

std::vector<Texture::Holding> Texture::Census() {
    std::vector<Holding> holdings;
    {
        Living& living = LivingTextures();
        std::lock_guard lock(living.Lock);
        for (const Texture* texture : living.Textures) {
            const Image& held = texture->_pixels;
            const size_t bytesPerPixel = held.IsEmpty() ? 4 : held.BytesPerPixel();
            const auto bytes = [&](Image::Size size) { return size_t(size.Width) * size.Height * bytesPerPixel; };
            const Image::Size full{texture->_width, texture->_height};
            const size_t pixelBytes = !held.IsEmpty()    ? bytes({held.Width(), held.Height()})
                                      : texture->_blocks ? texture->_blocks->BytesFrom(0)
                                      : texture->_decoding.valid()
                                          ? bytes(ReducedSize(full.Width, full.Height, texture->_decodingLevels))
                                          : 0;
            // A full chain of mip levels adds a third.
            const size_t uploaded = texture->_uploadedBlockBytes != 0
                                        ? texture->_uploadedBlockBytes
                                        : bytes(ReducedSize(full.Width, full.Height, texture->_uploadedLevels)) *
                                              (texture->_appliedSampling.Mipmaps ? 4 : 3) / 3;
            const bool decoding = texture->_decoding.valid() && !texture->_decoding.IsReady();
            holdings.push_back({.Name = texture->_file.empty() ? texture->Name : texture->_file,
                                .Width = texture->_width,
                                .Height = texture->_height,
                                .PixelBytes = pixelBytes,
                                .UploadedBytes = texture->_handle.Name() != 0 ? uploaded : 0,
                                .Decoding = decoding,
                                .FramesSinceDrawn = texture->_lastBoundFrame
                                                        ? std::optional(Time::FrameCount() - *texture->_lastBoundFrame)
                                                        : std::nullopt});
        }
    }
    std::ranges::stable_sort(holdings, std::greater{},
                             [](const Holding& holding) { return holding.PixelBytes + holding.UploadedBytes; });
    return holdings;
}

void Texture::LetGoOfWaitingPictures(double waitedSeconds) {
    Living& living = LivingTextures();
    std::lock_guard lock(living.Lock);
    for (const Texture* held : living.Textures) {
        auto* texture = const_cast<Texture*>(held);
        const bool waits = !texture->_file.empty() && !texture->_keepsPixels && texture->_handle.Name() == 0 &&
                           texture->HoldsPixels() && Time::Real() - texture->_waitingSince >= waitedSeconds;
        // One still decoding is left to finish, and let go of at a later sweep.
        if (!waits || (texture->_decoding.valid() && !texture->_decoding.IsReady())) continue;
        texture->_decoding = {};
        texture->_pixels = Image();
        texture->_blocks.reset();
        texture->_smallerLevels.clear();
        texture->_pixelLevels = 0;
        texture->_letGo = true;
    }
}

bool Texture::IsDecodedAgain() {
    // Read or changed since, it has its pixels already; a small one is decoded again at once, by the upload, and so
    // is one that must not show blank, which waits for a decoding under way.
    constexpr int64_t LargePixels = 512 * 1024;
    const bool small = int64_t{_width} * _height < LargePixels;
    if (!_pixels.IsEmpty() || _blocks || _file.empty() || DecodesAgainAtOnce || (!_decoding.valid() && small)) {
        _letGo = false;
        return true;
    }
    if (!_decoding.valid()) StartDecodingFile();
    if (!_decoding.IsReady()) return false;
    _letGo = false;
    return true;
}

void Texture::StartDecoding(std::string bytes, std::filesystem::path file) {
    _waitingSince = Time::Real();
    _decodingLevels = UploadedLevelsLeftOut();
    _decodingMipLevels = Sampling.Mipmaps;
    _decoding = WorkerPool::Shared().RunTakeable(
        [bytes = std::move(bytes), file = std::move(file), levels = _decodingLevels, mipLevels = _decodingMipLevels] {
            return PreparedFile(bytes, file, levels, mipLevels);
        });
}

void Texture::StartDecodingFile() {
    StartDecoding({}, Content::Locate(_file).value_or(""));
}

int Texture::UploadedLevelsLeftOut() const {
    return _file.empty() ? 0 : _levelsLeftOut;
}

void Texture::LeaveOutLevels(int levels) {
    _levelsLeftOut = std::max(levels, 0);
    const bool addsMipLevels = Sampling.Mipmaps && !_decodingMipLevels;
    if (!_decoding.valid() || (_decodingLevels >= _levelsLeftOut && !addsMipLevels)) return;
    // Jobs start in order, so the decoding has begun by the time a worker waits for it; one that a thread takes back
    // does the decoding first.
    auto decoding = std::make_shared<TakeableJob<std::optional<DecodedPicture>>>(std::move(_decoding));
    const int more = std::max(_levelsLeftOut - _decodingLevels, 0);
    _decoding = WorkerPool::Shared().RunTakeable([decoding, more, mipLevels = Sampling.Mipmaps] {
        std::optional<DecodedPicture> decoded = decoding->get();
        if (decoded && decoded->Blocks) return decoded;
        return Prepared(decoded ? std::optional(std::move(decoded->Picture)) : std::nullopt, more, mipLevels);
    });
    _decodingLevels = std::max(_decodingLevels, _levelsLeftOut);
    _decodingMipLevels = Sampling.Mipmaps;
}

std::shared_ptr<Texture> Texture::Prefetched(std::shared_ptr<Texture> texture) {
    if (texture) texture->Prefetch();
    return texture;
}

void Texture::Prefetch() {
    if (_file.empty() || _decoding.valid() || HoldsPixels() || _handle.Name() != 0) return;
    StartDecodingFile();
}

const Image& Texture::Pixels() const {
    ResolvePixels(0);
    _keepsPixels = true;
    return _pixels;
}

void Texture::Resolve(int levels) const {
    int decodedLevels = _decodingLevels;
    std::optional<DecodedPicture> decoded;
    if (_decoding.valid()) decoded = _decoding.get();
    const bool held = (!_pixels.IsEmpty() && _pixelLevels == levels) || HoldsBlocksFor(levels);
    if (_file.empty() || (!decoded && held) || TakeBlocks(decoded, levels)) return;
    if (!decoded || decodedLevels != levels) {
        decoded = PreparedFile({}, Content::Locate(_file).value_or(""), levels, false);
        decodedLevels = levels;
        if (TakeBlocks(decoded, levels)) return;
    }
    const Image::Size size = ReducedSize(_width, _height, decodedLevels);
    if (decoded && decoded->Picture.Width() == size.Width && decoded->Picture.Height() == size.Height) {
        _pixels = std::move(decoded->Picture);
        _smallerLevels = std::move(decoded->Smaller);
    } else {
        _smallerLevels.clear();
        Log::Error(Concat("The picture \"", _file, "\" is damaged"));
        _pixels = Image(size.Width, size.Height, Colors::Clear);
    }
    _pixelLevels = decodedLevels;
}

bool Texture::HoldsBlocksFor(int levels) const {
    return _blocks && _blocks->FirstLevel() <= std::min(levels, _blocks->LevelCount() - 1);
}

bool Texture::TakeBlocks(std::optional<DecodedPicture>& decoded, int levels) const {
    if (!decoded || !decoded->Blocks) return false;
    if (decoded->Blocks->Width() != _width || decoded->Blocks->Height() != _height) {
        decoded.reset();
        return false;
    }
    // Read for fewer levels than are wanted now, it is read again.
    if (decoded->Blocks->FirstLevel() > std::min(levels, decoded->Blocks->LevelCount() - 1)) return false;
    _blocks = std::move(decoded->Blocks);
    _pixels = Image();
    _smallerLevels.clear();
    return true;
}

void Texture::ResolvePixels(int levels) const {
    Resolve(levels);
    if (!_blocks || (!_pixels.IsEmpty() && _pixelLevels == levels)) return;
    const int kept = std::min(levels, _blocks->LevelCount() - 1);
    _pixels = Reduced(_blocks->Decoded(kept), levels - kept).value();
    _smallerLevels.clear();
    for (int level = levels + 1; Sampling.Mipmaps && level < _blocks->LevelCount(); ++level)
        _smallerLevels.push_back(_blocks->Decoded(level));
    if (!_blocks->HasEveryMipLevel()) _smallerLevels.clear();
    _pixelLevels = levels;
}

bool Texture::UploadsBlocks(int levels) const {
    return HoldsBlocksFor(levels) && !_file.empty() && levels < _blocks->LevelCount() &&
           (!Sampling.Mipmaps || _blocks->HasEveryMipLevel());
}

void Texture::UploadBlocks(int levels) {
    const int last = Sampling.Mipmaps ? _blocks->LevelCount() - 1 : levels;
    const bool asTheyAre = DriverOffersBlocks();
    _uploadedBlockBytes = 0;
    for (int level = levels; level <= last; ++level) {
        const Image::Size size = _blocks->LevelSize(level);
        if (asTheyAre) {
            const std::string_view blocks = _blocks->Level(level);
            glCompressedTexImage2D(GL_TEXTURE_2D, level - levels, _blocks->GlFormat(), size.Width, size.Height, 0,
                                   static_cast<GLsizei>(blocks.size()), blocks.data());
            _uploadedBlockBytes += blocks.size();
        } else {
            glTexImage2D(GL_TEXTURE_2D, level - levels, GL_RGBA8, size.Width, size.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         _blocks->Decoded(level).Row(0));
        }
    }
    _uploadedLevels = levels;
    _uploadedMipLevels = Sampling.Mipmaps;
}

bool Texture::IsClearAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return true;
    if (_clearTexels.empty()) {
        _clearTexels.assign((static_cast<size_t>(_width) * _height + 63) / 64, 0);
        const auto markRow = [&](int row, const uint8_t* pixels, int stride) {
            // The alpha byte is the last of each pixel, in either format.
            const uint8_t* alpha = pixels + stride - 1;
            for (int column = 0; column < _width; ++column, alpha += stride) {
                if (*alpha != 0) continue;
                const size_t bit = static_cast<size_t>(row) * _width + column;
                _clearTexels[bit / 64] |= uint64_t{1} << (bit % 64);
            }
        };
        const bool held = HoldsPixels();
        // A large sheet of pictures stays on the driver's side only, as before, and is read from its file a row at a
        // time: decoded whole beside the driver's copy, a sheet of sprites held megabytes more for the moment.
        if (held || _keepsPixels || _file.empty() || !ReadClearRows(_file, _width, _height, markRow)) {
            std::ranges::fill(_clearTexels, 0);
            ResolvePixels(0);
            for (int row = 0; row < _height && !_pixels.IsEmpty(); ++row)
                markRow(row, _pixels.Row(row), _pixels.BytesPerPixel());
            if (!held && !_keepsPixels && !_file.empty()) {
                _pixels = Image();
                _blocks.reset();
            }
        }
    }
    const size_t bit = static_cast<size_t>(y) * _width + x;
    return (_clearTexels[bit / 64] >> (bit % 64)) & 1;
}

void Texture::ReleasePixels() {
    _smallerLevels.clear();
    _blocks.reset();
    if (!_keepsPixels && !_file.empty()) _pixels = Image();
}

void Texture::SetPixels(Image pixels) {
    const Image::Format format = _file.empty() ? _pixels.PixelFormat() : Image::Format::Rgba;
    if (pixels.Width() != _width || pixels.Height() != _height || pixels.PixelFormat() != format) _handle.Release();
    _decoding = {};
    _blocks.reset();
    _smallerLevels.clear();
    _pixelLevels = 0;
    _file.clear();
    _width = pixels.Width();
    _height = pixels.Height();
    _pixels = std::move(pixels);
    _clearTexels.clear();
    _firstChangedRow = 0;
    _endOfChangedRows = _height;
    MarkChanged();
}

Image& Texture::EditRows(int firstRow, int rowCount) {
    ResolvePixels(0);
    MarkChanged();
    _blocks.reset();
    _smallerLevels.clear();
    _file.clear();
    _clearTexels.clear();
    const bool unchanged = _firstChangedRow >= _endOfChangedRows;
    _firstChangedRow = std::max(unchanged ? firstRow : std::min(_firstChangedRow, firstRow), 0);
    _endOfChangedRows = std::min(std::max(_endOfChangedRows, firstRow + rowCount), _height);
    return _pixels;
}

void Texture::Bind() {
    _lastBoundFrame = Time::FrameCount();
    if (_letGo && _handle.Name() == 0 && !IsDecodedAgain()) {
        // Drawn as clear until its pixels are back, when it is drawn again.
        MarkChanged();
        return Plain("clear")->Bind();
    }
    // Blocks cannot be made into mip levels by the driver: asked for later, they are uploaded again from the file.
    const bool wantsMipLevels = _uploadedBlockBytes != 0 && Sampling.Mipmaps && !_appliedSampling.Mipmaps;
    if (_handle.Name() != 0 && (UploadedLevelsLeftOut() != _uploadedLevels || wantsMipLevels)) _handle.Release();
    const bool isNew = _handle.Ensure();
    glBindTexture(GL_TEXTURE_2D, _handle.Name());
    // Before the first upload: the driver sizes a texture's storage by its filters then, and under the default, which
    // mipmaps, it leaves room for every level whether they are ever made or not.
    const bool samplingChanged = isNew || Sampling != _appliedSampling;
    if (samplingChanged) ApplySampling();
    const bool changed = Refresh(isNew);
    const bool hasMipLevels = std::exchange(_uploadedMipLevels, false);
    if (Sampling.Mipmaps && (changed || samplingChanged) && !hasMipLevels) {
        const DriverCensus::Watch census;
        glGenerateMipmap(GL_TEXTURE_2D);
        census.Note([this] { return "mipmaps " + Name; });
    }
    // The driver has its own copy now.
    if (changed) ReleasePixels();
}

bool Texture::Refresh(bool isNew) {
    const int first = std::exchange(_firstChangedRow, 0);
    const int count = std::exchange(_endOfChangedRows, 0) - first;
    const int levels = isNew ? UploadedLevelsLeftOut() : 0;
    // Pixels that something has read stay whole, and the driver is given a smaller copy of them.
    if (isNew || count > 0) Resolve(_keepsPixels ? 0 : levels);
    if (isNew && UploadsBlocks(levels)) {
        UploadBlocks(levels);
        return true;
    }
    if (isNew || count > 0) ResolvePixels(_keepsPixels ? 0 : levels);
    const std::optional<Image> reduced =
        isNew && _pixelLevels < levels ? Reduced(_pixels, levels - _pixelLevels) : std::nullopt;
    const Image& uploaded = reduced ? *reduced : _pixels;
    const bool coverage = _pixels.PixelFormat() == Image::Format::Coverage;
    const GLenum format = coverage ? GL_RED : GL_RGBA;
    if (isNew) {
        _uploadedBlockBytes = 0;
        _uploadedLevels = reduced ? levels : _pixelLevels;
        const GLint inside = coverage ? GL_R8 : GL_RGBA8;
        glTexImage2D(GL_TEXTURE_2D, 0, inside, uploaded.Width(), uploaded.Height(), 0, format, GL_UNSIGNED_BYTE,
                     uploaded.Row(0));
        // Made beside the decoding, they spare this thread the driver's making them.
        _uploadedMipLevels = Sampling.Mipmaps && !reduced && !_smallerLevels.empty();
        for (size_t level = 0; _uploadedMipLevels && level < _smallerLevels.size(); ++level) {
            const Image& smaller = _smallerLevels[level];
            glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level + 1), inside, smaller.Width(), smaller.Height(), 0,
                         format, GL_UNSIGNED_BYTE, smaller.Row(0));
        }
        if (coverage) {
            for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
                glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        }
    } else if (count > 0) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, _width, count, format, GL_UNSIGNED_BYTE, _pixels.Row(first));
    }
    return isNew || count > 0;
}

void Texture::SwapStorage(Texture& other) {
    MarkChanged();
    other.MarkChanged();
    _handle.Swap(other._handle);
    std::swap(_appliedSampling, other._appliedSampling);
}

void Texture::ApplySampling() {
    constexpr GLint MostMipLevels = 1000; // GL's own default: as many as the size has.
    constexpr GLint Wraps[] = {GL_CLAMP_TO_EDGE, GL_REPEAT, GL_MIRRORED_REPEAT};
    const bool smooth = Sampling.Filter == TextureFilter::Linear;
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    // Blending two mip levels would double the cost of every read on a software rasteriser.
    const GLint mipFilter = smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, Sampling.Mipmaps ? mipFilter : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, Sampling.Mipmaps ? MostMipLevels : 0);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, Wraps[static_cast<int>(Sampling.Wrap)]);
    _appliedSampling = Sampling;
}

} // namespace Tarvish
