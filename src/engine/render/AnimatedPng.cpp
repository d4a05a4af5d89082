/*
 * Reads a PNG or animated PNG into finished full-size pictures, and writes equal-sized pictures as
 * an animated PNG. Both ways work by repackaging: decoding splits the input into chunks, gathers
 * each frame's compressed data behind its control, rebuilds that as a small PNG for Image::Decode
 * and draws the result on a running canvas. Encoding runs the other way, taking apart the PNG that
 * Image makes of each frame and relabelling its data. The chunks are views, so the bytes they came
 * from must outlive them.
 */
#include "engine/render/AnimatedPng.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Tarvish {
namespace {

constexpr std::string_view Signature("\x89PNG\r\n\x1a\n", 8);
// A frame control is a sequence number (4), size and offset (16), a delay as a fraction (4) and
// two operation bytes (2), 26 in all.
constexpr size_t HeaderSize = 13, FrameControlSize = 26;
// The numbers are those the format stores, so the order must stay.
enum Dispose : uint8_t { DisposeNone, DisposeBackground, DisposePrevious };
enum Blend : uint8_t { BlendSource, BlendOver };

uint32_t ReadU32(std::string_view bytes, size_t at) {
    // Goes through uint8_t because a plain char may be signed, and a byte such as 0x89 would then
    // fill the upper bits with ones. Callers check that the four bytes exist.
    const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

uint16_t ReadU16(std::string_view bytes, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) << 8 | static_cast<uint8_t>(bytes[at + 1]));
}

void AppendU32(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift & 0xff));
}

void AppendChunk(std::string& out, std::string_view type, std::string_view data) {
    AppendU32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.append(type).append(data);
    // The address is taken after the appends, which may move the buffer. The sum covers type and
    // data but not the length.
    const auto* typed = reinterpret_cast<const Bytef*>(out.data() + start);
    AppendU32(out, static_cast<uint32_t>(crc32(0, typed, static_cast<uInt>(out.size() - start))));
}

struct Chunk {
    std::string_view Type;
    std::string_view Data;
};

/// None when a chunk runs past the end or fails its sum.
std::optional<std::vector<Chunk>> SplitChunks(std::string_view bytes) {
    std::vector<Chunk> chunks;
    size_t at = Signature.size();
    while (at + 12 <= bytes.size()) {
        const size_t length = ReadU32(bytes, at);
        // Twelve bytes hold length, type and sum. The loop has made sure they are there, so the
        // subtraction cannot wrap.
        if (length > bytes.size() - at - 12) return std::nullopt;
        // The frames are decoded from chunks written anew, so their sums are checked here.
        const auto* typed = reinterpret_cast<const Bytef*>(bytes.data() + at + 4);
        if (crc32(0, typed, static_cast<uInt>(length + 4)) != ReadU32(bytes, at + 8 + length)) return std::nullopt;
        chunks.push_back({bytes.substr(at + 4, 4), bytes.substr(at + 8, length)});
        at += 12 + length;
        // Whatever follows IEND is ignored, and a file that ends without one is refused below.
        if (chunks.back().Type == "IEND") return chunks;
    }
    return std::nullopt;
}

struct FrameControl {
    uint32_t Width = 0, Height = 0, X = 0, Y = 0;
    float Seconds = 0;
    uint8_t DisposeOp = DisposeNone, BlendOp = BlendSource;
    std::string Data;
};

std::optional<FrameControl> ReadFrameControl(std::string_view data) {
    if (data.size() < FrameControlSize) return std::nullopt;
    FrameControl control{
        .Width = ReadU32(data, 4), .Height = ReadU32(data, 8), .X = ReadU32(data, 12), .Y = ReadU32(data, 16)};
    const uint16_t numerator = ReadU16(data, 20), denominator = ReadU16(data, 22);
    // A denominator of 0 stands for hundredths: 5 over 0 is 0.05 seconds.
    control.Seconds = static_cast<float>(numerator) / (denominator == 0 ? 100.0f : denominator);
    control.DisposeOp = static_cast<uint8_t>(data[24]);
    control.BlendOp = static_cast<uint8_t>(data[25]);
    return control;
}

/// A frame's picture alone, as a PNG of its own size with the file's palette and colour chunks.
std::optional<Image> DecodeFrame(std::string_view header, const std::vector<Chunk>& shared, const FrameControl& frame) {
    std::string file(Signature);
    // Depth, colour type and the other trailing bytes stay as in the file; the first eight are
    // replaced, so a width of 300 is written as 00 00 01 2c.
    std::string ownHeader(header);
    for (int i = 0; i < 4; ++i) {
        ownHeader[i] = static_cast<char>(frame.Width >> (24 - 8 * i) & 0xff);
        ownHeader[4 + i] = static_cast<char>(frame.Height >> (24 - 8 * i) & 0xff);
    }
    AppendChunk(file, "IHDR", ownHeader);
    for (const Chunk& chunk : shared) AppendChunk(file, chunk.Type, chunk.Data);
    AppendChunk(file, "IDAT", frame.Data);
    AppendChunk(file, "IEND", {});
    return Image::Decode(file);
}

/// Rows of an Image run from the bottom; a frame's offset counts from the top.
void Compose(Image& canvas, const Image& picture, const FrameControl& frame) {
    for (uint32_t row = 0; row < frame.Height; ++row) {
        // With a canvas 10 high and a frame offset of 2, the frame's top row goes to row 7. Decode
        // has refused frames that reach past the canvas, and the offsets are not checked again
        // here.
        uint8_t* to = canvas.Row(canvas.Height() - 1 - static_cast<int>(frame.Y + row)) + 4 * frame.X;
        const uint8_t* from = picture.Row(picture.Height() - 1 - static_cast<int>(row));
        if (frame.BlendOp == BlendSource) {
            // Alpha is copied as well, so clear pixels of the frame make the canvas clear.
            std::memcpy(to, from, 4 * frame.Width);
            continue;
        }
        for (uint32_t x = 0; x < frame.Width; ++x, to += 4, from += 4) {
            const float alpha = from[3] / 255.0f, keep = 1 - alpha;
            const float outAlpha = alpha + to[3] / 255.0f * keep;
            for (int channel = 0; channel < 3; ++channel) {
                // Colours are not premultiplied, so the weighted sum is divided by the resulting
                // alpha: 200 at alpha 128 over an opaque 100 gives 150. Where both are clear the
                // result is 0, which avoids dividing by 0.
                const float mixed =
                    outAlpha <= 0 ? 0 : (from[channel] * alpha + to[channel] * (to[3] / 255.0f) * keep) / outAlpha;
                to[channel] = static_cast<uint8_t>(std::clamp(mixed + 0.5f, 0.0f, 255.0f));
            }
            // Written last, as the colour loop above still needs the old alpha.
            to[3] = static_cast<uint8_t>(std::clamp(outAlpha * 255 + 0.5f, 0.0f, 255.0f));
        }
    }
}

void Clear(Image& canvas, const FrameControl& frame) {
    for (uint32_t row = 0; row < frame.Height; ++row)
        std::memset(canvas.Row(canvas.Height() - 1 - static_cast<int>(frame.Y + row)) + 4 * frame.X, 0,
                    4 * frame.Width);
}

void AppendU16(std::string& out, uint16_t value) {
    out.push_back(static_cast<char>(value >> 8));
    out.push_back(static_cast<char>(value & 0xff));
}

/// What a frame control says: the whole picture, at the corner, shown so long (in hundredths, a half to the even
/// neighbour), replacing what was there and cleared away before the next frame, so that no frame builds on another.
std::string FrameControlData(uint32_t sequence, const Image& picture, float seconds) {
    std::string data;
    AppendU32(data, sequence);
    AppendU32(data, static_cast<uint32_t>(picture.Width()));
    AppendU32(data, static_cast<uint32_t>(picture.Height()));
    AppendU32(data, 0);
    AppendU32(data, 0);
    constexpr uint16_t Hundredths = 100;
    // 0.125 seconds is 12.5 and becomes 12; negative times become 0, and 655.35 seconds is the
    // longest that fits.
    AppendU16(data, static_cast<uint16_t>(std::clamp(std::lrint(seconds * Hundredths), 0L, 65535L)));
    AppendU16(data, Hundredths);
    data.push_back(static_cast<char>(DisposeBackground));
    data.push_back(static_cast<char>(BlendSource));
    return data;
}

} // namespace

std::string AnimatedPng::Encode(std::span<const Image> frames, float secondsPerFrame) {
    if (frames.empty()) return {};
    if (frames.size() == 1) return frames[0].EncodePng();
    // Each frame is written as a PNG of its own, whose header and data are then laid out as the frames of one file.
    std::string out(Signature);
    // Controls and fdAT chunks share one count. With one data chunk per frame, three frames give
    // control 0, IDAT, control 1, fdAT 2, control 3, fdAT 4.
    uint32_t sequence = 0;
    for (size_t index = 0; index < frames.size(); ++index) {
        const Image& frame = frames[index];
        // One IHDR speaks for all frames, so size and pixel format must agree.
        if (frame.Width() != frames[0].Width() || frame.Height() != frames[0].Height() ||
            frame.PixelFormat() != Image::Format::Rgba)
            return {};
        const std::string file = frame.EncodePng();
        const auto chunks = file.empty() ? std::nullopt : SplitChunks(file);
        if (!chunks || chunks->empty() || (*chunks)[0].Type != "IHDR") return {};
        if (index == 0) {
            AppendChunk(out, "IHDR", (*chunks)[0].Data);
            std::string control;
            AppendU32(control, static_cast<uint32_t>(frames.size()));
            AppendU32(control, 0); // for ever
            AppendChunk(out, "acTL", control);
        }
        AppendChunk(out, "fcTL", FrameControlData(sequence++, frame, secondsPerFrame));
        for (const Chunk& chunk : *chunks) {
            if (chunk.Type != "IDAT") continue;
            // The first frame stays plain IDAT without a number, so a reader that knows no
            // animation still shows it.
            if (index == 0) {
                AppendChunk(out, "IDAT", chunk.Data);
                continue;
            }
            std::string data;
            AppendU32(data, sequence++);
            data.append(chunk.Data);
            AppendChunk(out, "fdAT", data);
        }
    }
    AppendChunk(out, "IEND", {});
    return out;
}

std::optional<AnimatedPng> AnimatedPng::Decode(std::string_view bytes, const Limits& limits) {
    if (bytes.size() > limits.MaxBytes || !bytes.starts_with(Signature)) return std::nullopt;
    const auto chunks = SplitChunks(bytes);
    if (!chunks || chunks->empty() || (*chunks)[0].Type != "IHDR" || (*chunks)[0].Data.size() != HeaderSize)
        return std::nullopt;
    const std::string_view header = (*chunks)[0].Data;
    const uint32_t width = ReadU32(header, 0), height = ReadU32(header, 4);
    if (width == 0 || height == 0 || width > static_cast<uint32_t>(limits.MaxSide) ||
        height > static_cast<uint32_t>(limits.MaxSide))
        return std::nullopt;

    // Palette and colour chunks go with every frame; the frames' data is gathered behind their controls.
    std::vector<Chunk> shared;
    std::vector<FrameControl> frames;
    std::string stillData;
    bool animated = false, seenData = false;
    for (const Chunk& chunk : *chunks) {
        if (chunk.Type == "acTL") {
            if (chunk.Data.size() < 8 || ReadU32(chunk.Data, 0) > static_cast<uint32_t>(limits.MaxFrames))
                return std::nullopt;
            animated = true;
        } else if (chunk.Type == "fcTL") {
            auto control = ReadFrameControl(chunk.Data);
            // Counts the controls themselves, since the number declared in acTL may be smaller
            // than what follows.
            if (!control || frames.size() >= static_cast<size_t>(limits.MaxFrames)) return std::nullopt;
            // The offset is tested first so that the subtractions cannot wrap. Adding instead
            // could: an X of 4294967295 and a width of 2 would sum to 1.
            if (control->Width == 0 || control->Height == 0 || control->X > width || control->Y > height ||
                control->Width > width - control->X || control->Height > height - control->Y)
                return std::nullopt;
            frames.push_back(std::move(*control));
        } else if (chunk.Type == "IDAT") {
            seenData = true;
            stillData.append(chunk.Data);
            // Only when a control came first is the default picture also the first frame.
            if (frames.size() == 1) frames[0].Data.append(chunk.Data);
        } else if (chunk.Type == "fdAT") {
            if (chunk.Data.size() < 4 || frames.empty()) return std::nullopt;
            // The first four bytes are the sequence number, not image data.
            frames.back().Data.append(chunk.Data.substr(4));
        } else if (!seenData && (chunk.Type == "PLTE" || chunk.Type == "tRNS" || chunk.Type == "gAMA" ||
                                 chunk.Type == "sRGB" || chunk.Type == "cHRM" || chunk.Type == "sBIT")) {
            shared.push_back(chunk);
        }
    }
    // Without acTL, well-formed controls are ignored and the file is read as a still, with a time
    // of 0 seconds.
    if (!animated || frames.empty()) {
        auto still = Image::Decode(bytes);
        if (!still) return std::nullopt;
        AnimatedPng picture;
        picture.Frames.push_back({std::move(*still), 0});
        return picture;
    }

    AnimatedPng picture;
    Image canvas(static_cast<int>(width), static_cast<int>(height));
    for (const FrameControl& frame : frames) {
        if (frame.Data.empty()) return std::nullopt;
        const auto part = DecodeFrame(header, shared, frame);
        if (!part || part->Width() != static_cast<int>(frame.Width) || part->PixelFormat() != Image::Format::Rgba)
            return std::nullopt;
        // Saved before the frame is drawn, and copied only when it will be put back.
        const Image before = frame.DisposeOp == DisposePrevious ? canvas : Image();
        Compose(canvas, *part, frame);
        // Kept before disposal, which prepares the canvas for the next frame and must not show in
        // this one.
        picture.Frames.push_back({canvas, frame.Seconds});
        if (frame.DisposeOp == DisposeBackground) Clear(canvas, frame);
        if (frame.DisposeOp == DisposePrevious) canvas = before;
    }
    return picture;
}

} // namespace Tarvish
