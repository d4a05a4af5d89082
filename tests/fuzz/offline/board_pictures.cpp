// Drawings that players send to the host's boards. Whatever the bytes, the host keeps only a picture that every client
// then reads as one of exactly the board's canvas, with no more frames than the board shows.
#include "data/structures/ArtifactPrototypes.h"
#include "engine/render/AnimatedPng.h"
#include "fuzz/Fuzzer.h"
#include "offline/world/BoardPicture.h"

#include <stdexcept>

namespace Tarvish::Testing {

const std::string_view FuzzerName = "board_pictures";

void Fuzz(std::span<const uint8_t> input) {
    const std::string_view bytes(reinterpret_cast<const char*>(input.data()), input.size());
    for (const Yaml::ScribbleCanvasStruct canvas : {Yaml::ScribbleCanvasStruct{32, 32, 1}, {64, 32, 4}, {16, 8, 0}}) {
        if (!Offline::BoardPicture::Fits(bytes, canvas)) continue;
        const auto picture = AnimatedPng::Decode(bytes, {.MaxSide = 512, .MaxFrames = 16});
        if (!picture) throw std::logic_error("The host kept a picture that a client cannot read");
        if (picture->Width() != canvas.width || picture->Height() != canvas.height ||
            std::ssize(picture->Frames) > std::max(canvas.frame, 1))
            throw std::logic_error("The host kept a picture beyond the board's canvas");
    }
}

} // namespace Tarvish::Testing
