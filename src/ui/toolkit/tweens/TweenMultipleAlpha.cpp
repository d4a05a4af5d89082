/*
 * Fades through a list of materials looked up on first use; the first one speaks for all when the
 * value is read.
 */
#include "ui/toolkit/tweens/TweenMultipleAlpha.h"

#include "engine/math/Scalar.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"

namespace Tarvish {

DEFINE_COMPONENT(TweenMultipleAlpha, From, To);

const std::vector<std::shared_ptr<Material>>& TweenMultipleAlpha::Materials() const {
    // An empty list is kept as well, so a renderer added later is not picked up.
    if (!_materials) {
        Renderer* renderer = GetNode()->Get<Renderer>();
        _materials = renderer ? renderer->OwnMaterials() : std::vector<std::shared_ptr<Material>>();
        // The users of the list dereference its entries unchecked.
        std::erase(*_materials, nullptr);
    }
    return *_materials;
}

float TweenMultipleAlpha::GetValue() const {
    return Materials().empty() ? 1 : Materials().front()->MainColor().a;
}

void TweenMultipleAlpha::SetValue(const float& value) {
    for (const auto& material : Materials()) material->SetMainColor(material->MainColor().WithAlpha(Clamp01(value)));
}

} // namespace Tarvish
