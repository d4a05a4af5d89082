// The pixel-art editor's kept work, as the editor reads it back: a record reads whole and writes back to the same
// bytes, or reads as none.
#include "fuzz/Fuzzer.h"
#include "ui/screens/pixelart/DrawPixelAutoSave.h"

#include <stdexcept>

namespace Tarvish::Testing {

const std::string_view FuzzerName = "drawings";

void Fuzz(std::span<const uint8_t> input) {
    const std::string_view bytes(reinterpret_cast<const char*>(input.data()), input.size());
    const auto save = UI::DrawPixelAutoSave::Decode(bytes);
    if (!save) return;
    if (save->Pixels.size() > UI::DrawPixelAutoSave::MostFrames) throw std::logic_error("Too many frames were kept");
    for (const auto& frame : save->Pixels)
        if (frame.size() > UI::DrawPixelAutoSave::FrameBytes(save->Width, save->Height))
            throw std::logic_error("A frame is larger than its picture");
    const auto again = UI::DrawPixelAutoSave::Decode(save->Encode());
    if (!again || again->Pixels != save->Pixels || again->EntityId != save->EntityId)
        throw std::logic_error("A record read back differently");
}

} // namespace Tarvish::Testing
