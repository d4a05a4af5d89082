/*
 * Decodes PNG and JPEG bytes into pixels stored bottom row first, encodes them again, and offers
 * pixel access and halving. Both file formats run from the top down, so the codecs turn the rows
 * over, PNG with a negative stride and JPEG by counting rows downwards; ReadPngRows instead hands
 * on rows as the file has them. Errors from libjpeg and from row-wise PNG reading arrive by
 * longjmp. The functions that call setjmp therefore borrow the objects that need cleaning up from
 * their callers, which destroy them on success and failure alike.
 */
#include "engine/render/Image.h"

#include "engine/io/Files.h"
#include "engine/render/PngRows.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace Tarvish {
namespace {

constexpr float ByteRange = 255;

// Clamps before scaling, so 1.2 gives 255, and rounds to nearest: 0.5 gives 127.5, which becomes
// 128.
uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * ByteRange));
}

std::optional<Image> DecodePng(std::string_view bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    // Tested before the pixels are allocated, so a header that claims a huge size costs no memory.
    // The reader has to be freed here because png_image_finish_read, which otherwise does it, is
    // not reached.
    if (png.width > Image::MaxSide || png.height > Image::MaxSide) {
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    // A negative stride tells libpng that the buffer holds the bottom row first; the pointer
    // passed is still the start of the buffer.
    const int bottomUpStride = -image.Width() * image.BytesPerPixel();
    if (!png_image_finish_read(&png, nullptr, image.Row(0), bottomUpStride, nullptr)) return std::nullopt;
    return image;
}

/// The bytes that libpng has yet to read.
struct PngSource {
    std::string_view Bytes;
};

void ReadPngBytes(png_structp png, png_bytep into, png_size_t count) {
    auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
    // png_error does not return, so the copy below cannot run past the end of the bytes.
    if (source.Bytes.size() < count) png_error(png, "cut short");
    std::memcpy(into, source.Bytes.data(), count);
    source.Bytes.remove_prefix(count);
}

// The line buffer belongs to the caller, since a longjmp back here would not run destructors for
// objects made after setjmp. A false result can follow rows that were already handed out, as
// damage shows only when it is reached.
bool ReadPngRowByRow(png_structp png, png_infop info, std::vector<uint8_t>& line,
                     const std::function<void(int, const uint8_t*)>& row) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    // An interlaced file spreads its rows over several passes, so no row would be finished until
    // the last of them.
    if (width > Image::MaxSide || height > Image::MaxSide || png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
        return false;
    // To eight bits of red, green, blue and alpha, as Decode gives them.
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    // Confirms that the conversions above come to four bytes a pixel, which is what the line
    // buffer is sized for.
    if (png_get_rowbytes(png, info) != size_t{width} * 4) return false;
    line.resize(size_t{width} * 4);
    for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(png, line.data(), nullptr);
        // The same buffer serves each row, so the callback must copy whatever it wants to keep.
        row(static_cast<int>(y), line.data());
    }
    png_read_end(png, nullptr);
    return true;
}

/// libjpeg reports a failure by calling a function that must not return.
struct JpegErrors : jpeg_error_mgr {
    // Deriving from jpeg_error_mgr lets the handler cast the library's err pointer back and find
    // Escape. Each function that calls the library must set Escape first, and its frame must still
    // be running when the jump comes.
    JpegErrors() {
        jpeg_std_error(this);
        error_exit = [](j_common_ptr jpeg) { std::longjmp(static_cast<JpegErrors*>(jpeg->err)->Escape, 1); };
        output_message = [](j_common_ptr) {};
    }

    std::jmp_buf Escape;
};

bool ReadJpegHeader(jpeg_decompress_struct& jpeg, JpegErrors& errors, std::string_view bytes) {
    if (setjmp(errors.Escape)) return false;
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return jpeg_read_header(&jpeg, TRUE) == JPEG_HEADER_OK;
}

// The caller owns the decompressor and destroys it, so the early returns here leave nothing
// behind. The image may be partly filled when the result is false.
bool ReadJpeg(jpeg_decompress_struct& jpeg, JpegErrors& errors, std::string_view bytes, Image& image) {
    if (setjmp(errors.Escape)) return false;
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    if (jpeg.image_width > Image::MaxSide || jpeg.image_height > Image::MaxSide) return false;
    // An extension of libjpeg-turbo: four bytes a pixel with the alpha set to opaque. It has to be
    // chosen before decompression starts.
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    image = Image(static_cast<int>(jpeg.output_width), static_cast<int>(jpeg.output_height));
    // Scanlines come from the top down, so the first goes to the highest row: with a height of 3
    // the order is 2, 1, 0.
    for (int y = image.Height() - 1; y >= 0; --y) {
        JSAMPROW row = image.Row(y);
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    return errors.num_warnings == 0; // A file cut short is only a warning to libjpeg.
}

std::optional<Image> DecodeJpeg(std::string_view bytes) {
    JpegErrors errors;
    jpeg_decompress_struct jpeg{};
    jpeg.err = &errors;
    jpeg_create_decompress(&jpeg);
    Image image;
    const bool complete = ReadJpeg(jpeg, errors, bytes, image);
    jpeg_destroy_decompress(&jpeg);
    // A picture that was cut short is dropped whole, not returned with its lower part blank.
    return complete ? std::optional(std::move(image)) : std::nullopt;
}

bool WriteJpeg(jpeg_compress_struct& jpeg, JpegErrors& errors, const Image& image, int quality) {
    if (setjmp(errors.Escape)) return false;
    jpeg.image_width = image.Width();
    jpeg.image_height = image.Height();
    jpeg.input_components = image.BytesPerPixel();
    // The colour space is set before jpeg_set_defaults, which picks the file's own colour space
    // from it. Alpha is not stored, while a Coverage picture is written as greys.
    jpeg.in_color_space = image.PixelFormat() == Image::Format::Rgba ? JCS_EXT_RGBA : JCS_GRAYSCALE;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = image.Height() - 1; y >= 0; --y) {
        // libjpeg's row type is not const, though the compressor only reads from it.
        JSAMPROW row = const_cast<uint8_t*>(image.Row(y));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    return true;
}

} // namespace

// Negative sides become 0, which gives an empty picture. RowOffset reads the width and the format,
// so _bytes must stay declared after both.
Image::Image(int width, int height, Format format)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _format(format), _bytes(RowOffset(_height)) {}

Image::Image(int width, int height, const Color& fill) : Image(width, height) {
    // The delegated constructor makes an Rgba picture, so the four bytes here match its pixel
    // size.
    const uint8_t pixel[] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (size_t i = 0; i < _bytes.size(); i += sizeof pixel) std::memcpy(&_bytes[i], pixel, sizeof pixel);
}

// The first bytes choose the codec; a file name plays no part.
std::optional<Image> Image::Decode(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return DecodePng(bytes);
    if (bytes.starts_with("\xff\xd8")) return DecodeJpeg(bytes);
    return std::nullopt;
}

bool ReadPngRows(std::string_view bytes, const std::function<void(int fromTop, const uint8_t* rgba)>& row) {
    if (!bytes.starts_with("\x89PNG")) return false;
    // The error handler jumps to the setjmp in ReadPngRowByRow, so calls that may fail while
    // reading belong in that function. Warnings are swallowed.
    png_structp png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp failed, png_const_charp) { png_longjmp(failed, 1); },
        [](png_structp, png_const_charp) {});
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    PngSource source{bytes};
    std::vector<uint8_t> line;
    png_set_read_fn(png, &source, ReadPngBytes);
    // A failed info allocation counts as a failed read, and the destroy call below still runs.
    const bool read = info && ReadPngRowByRow(png, info, line, row);
    png_destroy_read_struct(&png, &info, nullptr);
    return read;
}

// Pixels are not decoded, so damage after the header goes unnoticed here and shows up only in
// Decode.
std::optional<Image::Size> Image::ReadSize(std::string_view bytes) {
    std::optional<Size> size;
    if (bytes.starts_with("\x89PNG")) {
        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
        size = Size{static_cast<int>(png.width), static_cast<int>(png.height)};
        png_image_free(&png);
    } else if (bytes.starts_with("\xff\xd8")) {
        JpegErrors errors;
        jpeg_decompress_struct jpeg{};
        jpeg.err = &errors;
        jpeg_create_decompress(&jpeg);
        if (ReadJpegHeader(jpeg, errors, bytes))
            size = Size{static_cast<int>(jpeg.image_width), static_cast<int>(jpeg.image_height)};
        jpeg_destroy_decompress(&jpeg);
    }
    if (size && (size->Width > MaxSide || size->Height > MaxSide)) return std::nullopt;
    return size;
}

std::string Image::EncodePng() const {
    if (IsEmpty()) return {};
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = _width;
    png.height = _height;
    png.format = _format == Format::Rgba ? PNG_FORMAT_RGBA : PNG_FORMAT_GRAY;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the file. The write replaces it with the real length, to which the string
    // is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, Row(0), -_width * BytesPerPixel(), nullptr)) return {};
    bytes.resize(size);
    return bytes;
}

std::string Image::EncodeJpeg(int quality) const {
    if (IsEmpty()) return {};
    JpegErrors errors;
    jpeg_compress_struct jpeg{};
    jpeg.err = &errors;
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    std::string bytes;
    if (WriteJpeg(jpeg, errors, *this, quality)) bytes.assign(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&jpeg);
    std::free(buffer);
    return bytes;
}

bool Image::SavePng(const std::filesystem::path& file) const {
    const std::string bytes = EncodePng();
    // The result of Files::Write is negated: a value that tests false counts as success. An empty
    // picture writes no file and gives false.
    return !bytes.empty() && !Files::Write(file, bytes);
}

Color Image::Pixel(int x, int y) const {
    if (IsEmpty()) return {0, 0, 0, 0};
    const uint8_t* pixel = Row(std::clamp(y, 0, _height - 1)) + std::clamp(x, 0, _width - 1) * BytesPerPixel();
    if (_format == Format::Coverage) return {1, 1, 1, pixel[0] / ByteRange};
    return {pixel[0] / ByteRange, pixel[1] / ByteRange, pixel[2] / ByteRange, pixel[3] / ByteRange};
}

void Image::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    const uint8_t rgba[] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    // Copies the last bytes of the four: all of them for Rgba, and just the alpha for Coverage.
    std::copy(std::end(rgba) - BytesPerPixel(), std::end(rgba), Row(y) + x * BytesPerPixel());
}

void Image::MakeOpaque() {
    const size_t step = BytesPerPixel();
    // Alpha is the last byte of a pixel in both formats: bytes 3, 7, 11 for Rgba, and each byte
    // for Coverage.
    for (size_t alpha = step - 1; alpha < _bytes.size(); alpha += step) _bytes[alpha] = UINT8_MAX;
}

Image Image::Halved() const {
    Image half(std::max(_width / 2, 1), std::max(_height / 2, 1), _format);
    const int step = BytesPerPixel();
    for (int y = 0; y < half._height; ++y) {
        // The clamp matters when a side is 1, where the same row or column is taken twice. At
        // width 5 the half is 2 wide and reads columns 0 to 3, leaving out column 4.
        const uint8_t* below = Row(std::min(2 * y, _height - 1));
        const uint8_t* above = Row(std::min(2 * y + 1, _height - 1));
        uint8_t* out = half.Row(y);
        for (int x = 0; x < half._width; ++x) {
            const int left = std::min(2 * x, _width - 1) * step, right = std::min(2 * x + 1, _width - 1) * step;
            for (int channel = 0; channel < step; ++channel) {
                const int sum =
                    below[left + channel] + below[right + channel] + above[left + channel] + above[right + channel];
                // Adding 2 rounds to nearest: 10, 11, 11 and 11 sum to 43, and 45 / 4 gives 11
                // where 43 / 4 would give 10.
                out[x * step + channel] = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

} // namespace Tarvish
