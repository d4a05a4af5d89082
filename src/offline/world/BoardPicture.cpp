#include "offline/world/BoardPicture.h"

#include "data/structures/ArtifactPrototypes.h"
#include "engine/render/AnimatedPng.h"
#include "offline/Limits.h"

#include <algorithm>

namespace Tarvish::Offline::BoardPicture {

bool Fits(std::string_view bytes, const Yaml::ScribbleCanvasStruct& canvas) {
    if (canvas.width < 1 || canvas.height < 1) return false;
    // A board shows one frame at the least, as its part does when the table names none.
    const AnimatedPng::Limits bounds{.MaxBytes = Limits::LargeRequest,
                                     .MaxSide = std::max(canvas.width, canvas.height),
                                     .MaxFrames = std::max(canvas.frame, 1)};
    const auto picture = AnimatedPng::Decode(bytes, bounds);
    return picture && picture->Width() == canvas.width && picture->Height() == canvas.height;
}

} // namespace Tarvish::Offline::BoardPicture
