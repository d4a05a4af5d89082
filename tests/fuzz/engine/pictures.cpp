// Pictures that other players put on boards, read as a visiting game reads them: a PNG or an animated PNG reads within
// its bounds, whole, or as none.
#include "engine/render/AnimatedPng.h"
#include "fuzz/Fuzzer.h"

#include <stdexcept>

namespace Tarvish::Testing {

const std::string_view FuzzerName = "pictures";

void Fuzz(std::span<const uint8_t> input) {
    const std::string_view bytes(reinterpret_cast<const char*>(input.data()), input.size());
    constexpr AnimatedPng::Limits Board{.MaxBytes = 64 << 10, .MaxSide = 256, .MaxFrames = 8};
    const auto picture = AnimatedPng::Decode(bytes, Board);
    if (!picture) return;
    if (picture->Frames.empty() || std::ssize(picture->Frames) > Board.MaxFrames)
        throw std::logic_error("A picture came with no frame or with more than it may hold");
    for (const auto& frame : picture->Frames) {
        const Image& image = frame.Picture;
        if (image.Width() < 1 || image.Height() < 1 || image.Width() > Board.MaxSide || image.Height() > Board.MaxSide)
            throw std::logic_error("A frame is beyond the sides it may have");
        if (image.Width() != picture->Width() || image.Height() != picture->Height())
            throw std::logic_error("The frames of one picture differ in size");
    }
}

} // namespace Tarvish::Testing
