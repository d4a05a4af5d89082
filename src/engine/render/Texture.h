// A picture that shaders can sample. It uploads its pixels when first drawn.
//
// A picture of the content is decoded by the worker pool from the moment it is loaded, so that the pictures of a scene
// decode side by side; the first draw or read waits for it, or decodes it then if no worker has begun it. Once
// uploaded, its pixels are let go of unless something has read them (Pixels, EditPixels), and are decoded from the file
// again should the GL context be made anew. A picture whose .texture file says `decode-when-used` waits for its first
// use instead. A decoded picture that no draw has wanted for `WaitingSeconds` is let go of: such are the sheets of far
// parts of the island, loaded ahead of view. Its next draw decodes a large one again beside the game, the texture
// sampling as clear until that is done, and a small one, such as a ground's tile, which would show as a hole, at once,
// as it does one that says `DecodesAgainAtOnce`.
#pragma once

#include "engine/base/WorkerPool.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Fields.h"
#include "engine/render/BlockPicture.h"
#include "engine/render/Image.h"
#include "engine/render/Revision.h"
#include "engine/render/gl/GpuHandle.h"

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvish {

ENUM(TextureFilter, Point, Linear);
ENUM(TextureWrap, Clamp, Repeat, Mirror);

struct TextureSampling {
    TextureFilter Filter = TextureFilter::Linear;
    TextureWrap Wrap = TextureWrap::Clamp;
    bool Mipmaps = false;
    /// For pictures that a scene may well never show: decoded only once drawn, read or prefetched.
    bool DecodeWhenUsed = false;

    FIELDS(Filter, Wrap, Mipmaps, DecodeWhenUsed)
    bool operator==(const TextureSampling&) const = default;
};

/// A picture as the worker pool decodes it, with its mip levels below it when it has them made there; or a
/// block-compressed one as its file holds it, every level that it has.
struct DecodedPicture {
    Image Picture;
    std::vector<Image> Smaller;
    std::optional<BlockPicture> Blocks;
};

class Texture {
public:
    /// What one live texture holds, for whoever looks for where memory goes.
    struct Holding {
        std::string Name;
        int Width = 0;
        int Height = 0;
        /// Decoded pixels kept in this process's memory.
        size_t PixelBytes = 0;
        /// The driver's copy, mip levels included; zero until first drawn.
        size_t UploadedBytes = 0;
        /// A worker is decoding its file still.
        bool Decoding = false;
        /// Frames since a draw last read it (a render target drawn into but never read: since it was made); none if
        /// nothing has.
        std::optional<int> FramesSinceDrawn;
    };
    /// Every texture alive now, the largest holder first.
    static std::vector<Holding> Census();

    /// A block-compressed KTX, PNG or JPEG of the content, whatever extension is written (a KTX file beside a PNG of
    /// that name is taken first); one instance is shared by all who load it.
    /// Logs an error and returns null when there is none.
    static std::shared_ptr<Texture> Load(std::string_view path);
    /// As Load, but a missing picture is no error.
    static std::shared_ptr<Texture> TryLoad(std::string_view path);
    /// As Load, but throws.
    static std::shared_ptr<Texture> Require(std::string_view path);
    /// One pixel of "white", "black", "gray" or "clear".
    static const std::shared_ptr<Texture>& Plain(std::string_view name = "white");

    explicit Texture(Image pixels, TextureSampling sampling = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// Empty for a render texture: read that with Graphics::ReadPixels. A picture that has been read keeps its
    /// pixels in memory from then on.
    const Image& Pixels() const;
    /// Whether the texel lets what lies behind show through (no coverage at all); outside the picture, true. Read from
    /// a mask of one bit a texel, made once from the picture, which is not kept in memory for it.
    bool IsClearAt(int x, int y) const;
    /// Whether the pixels are in memory now, decoded or not.
    bool HoldsPixels() const { return !_pixels.IsEmpty() || _blocks || _decoding.valid(); }
    void SetPixels(Image pixels);
    /// The picture, for changes that keep its size. They are uploaded before the next draw.
    Image& EditPixels() { return EditRows(0, _height); }
    Image& EditRows(int firstRow, int rowCount);

    /// Starts decoding a picture that waits to be used, so that it decodes beside others and its first draw waits
    /// less. Does nothing for one that is decoded, decoding or uploaded.
    void Prefetch();
    /// The texture, prefetched; null stays null.
    static std::shared_ptr<Texture> Prefetched(std::shared_ptr<Texture> texture);

    /// For the GL layer: binds the texture to the active unit, uploading what has changed.
    void Bind();
    /// Changes whenever what a draw would read of it may have (and while it reads as clear, waiting for its pixels):
    /// for whoever keeps a picture that it was drawn into. No two textures share a number.
    uint64_t Revision() const { return _revision; }

    /// How long a decoded picture of the content may wait for its first draw before its pixels are let go of.
    static constexpr double WaitingSeconds = 10;
    /// Lets go of the pixels of every picture that has waited that long undrawn and that nothing has read. The frame
    /// does this every second; a landing, whose first drawings of the island have shown what is in view, does it at
    /// once for every picture that they did not draw.
    static void LetGoOfWaitingPictures(double waitedSeconds = WaitingSeconds);

    /// Whether a block-compressed picture goes to the driver as it is, where the driver offers its format. Off, it is
    /// decoded to RGBA first, as it is for a driver that does not.
    static inline bool SamplesBlocks = true;

    std::string Name;
    TextureSampling Sampling;
    /// Drawn once its pixels have been let go of, it decodes them again at once, as a small picture does, rather than
    /// reading as clear until a worker has: for a large picture whose blank would be plain to see, such as a sheet of
    /// the interface's icons that a popup opened late draws for the first time.
    bool DecodesAgainAtOnce = false;
    /// Leaves that many halvings of a content picture out of the driver's copy, for one that the screen never draws
    /// larger than that: each saves three quarters of the memory, and the look is that of the mip level it starts at.
    /// A change uploads the picture again; a decoding under way is halved as it ends, off this thread. Pixels() and
    /// IsClearAt() still read the whole picture.
    void LeaveOutLevels(int levels);
    int LevelsLeftOut() const { return _levelsLeftOut; }

protected:
    Texture(int width, int height);

    /// Called with the texture bound; `isNew` when it has no storage yet. True when its contents have changed.
    virtual bool Refresh(bool isNew);
    void SwapStorage(Texture& other);
    /// What a draw reads of it is about to change.
    void MarkChanged() { _revision = NextRevision(); }
    unsigned GlName() const { return _handle.Name(); }

private:
    struct FromFile {};
    Texture(FromFile, std::string file, Image::Size size, TextureSampling sampling);
    /// From the bytes, or else from the file, read beside this thread.
    void StartDecoding(std::string bytes, std::filesystem::path file = {});
    void StartDecodingFile();
    /// For a picture let go of while it waited: starts decoding it again, and says whether it can be uploaded now.
    bool IsDecodedAgain();

    void ApplySampling();
    /// Brings the pixels into memory: waits for their decoding, or decodes the file again.
    /// With that many halvings left out.
    void Resolve(int levels) const;
    /// As Resolve, and decodes a block-compressed picture's level to pixels.
    void ResolvePixels(int levels) const;
    /// Takes the decoding's blocks, if it gave any and they hold that level; false when it gave pixels instead.
    bool TakeBlocks(std::optional<DecodedPicture>& decoded, int levels) const;
    bool HoldsBlocksFor(int levels) const;
    /// Whether it goes to the driver from its blocks, from that level down: as they are, or else decoded level by
    /// level.
    bool UploadsBlocks(int levels) const;
    void UploadBlocks(int levels);
    int UploadedLevelsLeftOut() const;
    void ReleasePixels();

    int _width;
    int _height;
    mutable Image _pixels;
    /// A block-compressed picture's levels as its file holds them, until uploaded.
    mutable std::optional<BlockPicture> _blocks;
    /// What the driver's copy takes when it was given blocks; zero when it was given pixels.
    size_t _uploadedBlockBytes = 0;
    /// A picture that a worker has not yet begun when it is needed is decoded on the spot.
    mutable TakeableJob<std::optional<DecodedPicture>> _decoding;
    /// The mip levels below the pixels, made beside them off this thread; when there are none, the driver makes them.
    mutable std::vector<Image> _smallerLevels;
    bool _decodingMipLevels = false;
    bool _uploadedMipLevels = false;
    /// The halvings left out of the pictures being decoded, held and uploaded.
    int _levelsLeftOut = 0;
    int _decodingLevels = 0;
    mutable int _pixelLevels = 0;
    int _uploadedLevels = 0;
    /// The content file that the pixels come from; empty when they were made or changed in memory.
    std::string _file;
    mutable bool _keepsPixels = false;
    /// When the pixels began to decode, for a picture that waits for its first draw.
    double _waitingSince = 0;
    bool _letGo = false;
    /// The frame of its last binding, for the census.
    std::optional<int> _lastBoundFrame;
    /// One bit a texel, row by row: set where the texel is fully transparent. Empty until first asked for.
    mutable std::vector<uint64_t> _clearTexels;
    int _firstChangedRow = 0;
    int _endOfChangedRows = 0;
    TextureSampling _appliedSampling;
    GpuHandle _handle{GpuHandle::Kind::Texture};
    uint64_t _revision = NextRevision();
};

} // namespace Tarvish
