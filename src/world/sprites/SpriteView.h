// Draws one sprite of a collection in its node's x-y plane.
#pragma once

#include "engine/math/Color.h"
#include "engine/render/renderers/MeshRenderer.h"

namespace Tarvish {

struct SpriteDefinition;

class SpriteView : public MeshRenderer {
    COMPONENT(SpriteView, MeshRenderer)
public:
    /// In white.
    void Show(const SpriteDefinition& definition, std::shared_ptr<Material> material);

    Color GetColor() const { return _color; }
    void SetColor(Color color);

private:
    Color _color = Colors::White;
};

} // namespace Tarvish
