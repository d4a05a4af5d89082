// Changes how one renderer is drawn without touching the material that other copies of its model share: the first
// change gives it a material of its own, and a reset gives the shared one back.
#pragma once

#include "core/colors/ThreeColor.h"
#include "engine/base/Ref.h"
#include "render/materials/BlendUtil.h"

#include <memory>

namespace Tarvish {

class Renderer;
class Texture;

class RendererSet {
public:
    /// One for each colour, shared by all sets.
    static std::shared_ptr<Material> GetOutlineMaterial(Color color);

    /// The renderer must have a material. An animal ages where other things are damaged.
    RendererSet(Renderer& renderer, bool isAnimal);

    /// Null once it has been destroyed, after which the set must not be used.
    Renderer* GetRenderer() const { return _renderer; }
    const std::shared_ptr<Material>& BaseMaterial() const { return _baseMaterial; }
    /// The material of its own, which the renderer draws with from then on.
    Material& GetMaterial();
    /// Uses a material that similar sets share in place of one of its own.
    void SetMaterialToBeShared(std::shared_ptr<Material> material);
    void SetMaterial(std::shared_ptr<Material> material);

    /// An opaque material blends while the alpha is below 1.
    void SetColor(Color color);
    void SetSubColor(Color color);
    void SetThreeColor(const ThreeColor& colors);
    void SetTransition(std::shared_ptr<Texture> texture, float transition);
    void SetPatternTex(std::shared_ptr<Texture> texture);
    void SetDamaged(float ratio);
    /// Black is none.
    void SetRimLight(Color color);
    /// Clear is none.
    void SetOutline(Color color);
    void ResetMaterial(bool resetSubColor, bool resetThreeColor);

private:
    Ref<Renderer> _renderer;
    bool _isAnimal;
    bool _hasOutline = false;
    std::shared_ptr<Material> _baseMaterial;
    std::shared_ptr<Material> _material;
    BlendMode _baseBlendMode;
};

} // namespace Tarvish
