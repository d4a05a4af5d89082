// Draws one sprite of a collection in its node's x-y plane.
#pragma once

#include "engine/math/Color.h"
#include "engine/render/renderers/MeshRenderer.h"

namespace Tarvish {

struct SpriteDefinition;

class SpriteView : public MeshRenderer {
    COMPONENT(SpriteView, MeshRenderer)
public:
    /// In white. Where the material's thinning out around the player would change no pixel of it, it draws with the
    /// plain one instead, if there is one: the same picture for less.
    void Show(const SpriteDefinition& definition, std::shared_ptr<Material> material,
              std::shared_ptr<Material> plain = nullptr);

    Color GetColor() const { return _color; }
    void SetColor(Color color);

    /// Draws with the thinning material wherever it stands, as a sample that readies its shader must.
    bool AlwaysThinsOut = false;

private:
    void ChooseMaterial(const Camera& camera);

    Color _color = Colors::White;
    std::shared_ptr<Material> _thinning, _plain;
    bool _choosing = false;
};

} // namespace Tarvish
