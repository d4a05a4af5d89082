/*
 * Runs libjpeg's compressor across several calls and gathers the file in a string. Create sets up
 * and starts the encoder, AddRow feeds it a row at a time, and Finish closes the file and hands it
 * over once the row count equals the height. The library writes into a fixed chunk, which State's
 * callbacks append to the string. Failures come back by longjmp through the one Escape buffer, so
 * each method that drives the encoder sets it afresh.
 */
#include "engine/render/JpegCompressor.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <utility>
#include <vector>

#include <jpeglib.h>

namespace Tarvish {
namespace {

/// The largest side that the format's headers can name.
constexpr int MostSide = 65500;
// The encoder fills this much before a piece is appended to the file.
constexpr std::size_t ChunkBytes = 64 * 1024;

} // namespace

/// The encoder's state, and a destination of our own that collects the file in a string: the library's memory
/// destination moves its buffer as it grows, so that one abandoned half-way cannot be freed safely.
struct JpegCompressor::State : jpeg_destination_mgr {
    jpeg_compress_struct Jpeg{};
    jpeg_error_mgr Errors{};
    std::jmp_buf Escape;
    char Message[JMSG_LENGTH_MAX] = {};
    std::vector<JOCTET> Chunk = std::vector<JOCTET>(ChunkBytes);
    std::string File;
    std::vector<std::uint8_t> Row;
    // Tells whether Jpeg needs destroying; AddRow and Finish also refuse to work without it.
    bool Created = false;
    bool Finished = false;

    // State is itself the destination manager, so the library's dest pointer leads back to it in
    // Of.
    State() : jpeg_destination_mgr{} {
        init_destination = [](j_compress_ptr jpeg) { Of(jpeg).Restart(); };
        empty_output_buffer = [](j_compress_ptr jpeg) -> boolean {
            State& state = Of(jpeg);
            // The whole chunk is taken whatever free_in_buffer says, as libjpeg requires of this
            // callback. Returning TRUE lets the encoder carry on at once.
            state.File.append(reinterpret_cast<const char*>(state.Chunk.data()), state.Chunk.size());
            state.Restart();
            return TRUE;
        };
        term_destination = [](j_compress_ptr jpeg) {
            State& state = Of(jpeg);
            // The last chunk is usually part full: with 65000 of its 65536 bytes free, 536 are
            // appended.
            state.File.append(reinterpret_cast<const char*>(state.Chunk.data()),
                              state.Chunk.size() - state.free_in_buffer);
        };
    }

    ~State() { Destroy(); }

    static State& Of(j_compress_ptr jpeg) { return *static_cast<State*>(jpeg->dest); }

    void Restart() {
        next_output_byte = Chunk.data();
        free_in_buffer = Chunk.size();
    }

    void Destroy() {
        // Clearing the flag along with the test makes a repeated call harmless, as when the
        // destructor runs after Release.
        if (std::exchange(Created, false)) jpeg_destroy_compress(&Jpeg);
        File.clear();
        File.shrink_to_fit();
    }
};

JpegCompressor::JpegCompressor() : _state(std::make_unique<State>()) {}

JpegCompressor::~JpegCompressor() = default;

std::unique_ptr<JpegCompressor> JpegCompressor::Create(int width, int height, int quality, int smoothingFactor,
                                                       bool simpleProgressive) {
    if (width < 1 || height < 1 || width > MostSide || height > MostSide) {
        Log::Error("JpegCompressor.Create() failed: a picture of " + std::to_string(width) + " x " +
                   std::to_string(height) + " pixels");
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<JpegCompressor> compressor(new JpegCompressor());
    compressor->_width = width;
    compressor->_height = height;
    State& state = *compressor->_state;
    state.Jpeg.err = jpeg_std_error(&state.Errors);
    // libjpeg reports a failure by calling a function that must not return; its text is kept for the log.
    state.Errors.error_exit = [](j_common_ptr jpeg) {
        auto& failed = *static_cast<State*>(jpeg->client_data);
        (*jpeg->err->format_message)(jpeg, failed.Message);
        std::longjmp(failed.Escape, 1);
    };
    state.Errors.output_message = [](j_common_ptr) {};
    state.Jpeg.client_data = &state;
    // Comes before the first library call that may fail. On the way out the unique_ptr destroys
    // State, which destroys the encoder if it was created.
    if (setjmp(state.Escape)) {
        Log::Error(std::string("JpegCompressor.Create() failed: ") + state.Message);
        return nullptr;
    }
    jpeg_create_compress(&state.Jpeg);
    state.Created = true;
    // Set after jpeg_create_compress, which zeroes the structure apart from err and client_data.
    state.Jpeg.dest = &state;
    state.Jpeg.image_width = static_cast<JDIMENSION>(width);
    state.Jpeg.image_height = static_cast<JDIMENSION>(height);
    state.Jpeg.input_components = BytesPerPixel;
    state.Jpeg.in_color_space = JCS_RGB;
    // Needs the input colour space already set, and resets the other parameters, so smoothing,
    // quality and progression have to follow it.
    jpeg_set_defaults(&state.Jpeg);
    state.Jpeg.smoothing_factor = std::clamp(smoothingFactor, 0, 100);
    jpeg_set_quality(&state.Jpeg, quality, TRUE);
    if (simpleProgressive) jpeg_simple_progression(&state.Jpeg);
    // Parameters are fixed from here on, and output into the chunk begins.
    jpeg_start_compress(&state.Jpeg, TRUE);
    state.Row.resize(static_cast<std::size_t>(width) * BytesPerPixel);
    return compressor;
}

bool JpegCompressor::AddRow(std::span<const std::uint8_t> bytes, std::size_t startIndex) {
    State& state = *_state;
    // startIndex is compared with the size first so that the subtraction cannot wrap. With 5760
    // bytes and rows of 1920, a start of 3840 leaves exactly enough and 3841 is refused.
    if (!state.Created || state.Finished || _addRowCount >= _height || startIndex > bytes.size() ||
        bytes.size() - startIndex < state.Row.size()) {
        Log::Error("JpegCompressor.AddRow() failed: row " + std::to_string(_addRowCount + 1) + " of " +
                   std::to_string(_height) + " has no room or too few bytes");
        return false;
    }
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(startIndex), state.Row.size(), state.Row.begin());
    // The jump target set in Create belongs to a call that has returned, so it must be set again
    // before the encoder runs.
    if (setjmp(state.Escape)) {
        Log::Error(std::string("JpegCompressor.AddRow() failed: ") + state.Message);
        return false;
    }
    JSAMPROW row = state.Row.data();
    jpeg_write_scanlines(&state.Jpeg, &row, 1);
    ++_addRowCount;
    return true;
}

std::optional<std::string> JpegCompressor::Finish() {
    State& state = *_state;
    // Too few rows end the job as well: the encoder is released and the rows given so far are
    // lost.
    if (!state.Created || state.Finished || _addRowCount != _height) {
        Release();
        return std::nullopt;
    }
    if (setjmp(state.Escape)) {
        Log::Error(std::string("JpegCompressor.Finish() failed: ") + state.Message);
        Release();
        return std::nullopt;
    }
    jpeg_finish_compress(&state.Jpeg);
    state.Finished = true;
    // Moved out before Release, which empties the string.
    std::string file = std::move(state.File);
    Release();
    return file;
}

void JpegCompressor::Release() {
    _state->Destroy();
}

} // namespace Tarvish
