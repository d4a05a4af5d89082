/*
 * Resolves a clip's text by loading the named model and looking the clip up in it.
 */
#include "actors/animation/elements/AnimationSequenceClip.h"

#include "engine/base/Strings.h"
#include "engine/render/model/Model.h"

#include <stdexcept>

namespace Tarvish {

MotionClip MotionClip::FromText(std::string_view text) {
    if (text.empty()) return {};
    const auto parts = Words(text, "#");
    // A wrong number of parts leaves the model null and ends in the same exception.
    const auto model = parts.size() == 2 ? Model::Load(parts[0]) : nullptr;
    auto clip = model ? model->FindClip(parts[1]) : nullptr;
    if (!clip) throw std::invalid_argument(Concat("there is no clip ", text));
    return {std::move(clip)};
}

} // namespace Tarvish
