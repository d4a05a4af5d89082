// The rim around a selected character. It starts hidden, and fades in and out.
#pragma once

#include "engine/math/Color.h"
#include "render/materials/VisibleObject.h"

namespace Tarvish {

class Outline : public VisibleObject {
    COMPONENT(Outline, VisibleObject)
public:
    Outline();

    /// The colour's alpha is ignored: the fade gives it.
    void SetColor(Color color);
    void SetWidth(float width);
    void SetRendererQueueOffset(int offset);

    float CurrentAlpha() const { return _currentAlpha; }
    void SetCurrentAlpha(float alpha);
    float TargetAlpha = 0;
    void SkipFade() { SetCurrentAlpha(TargetAlpha); }

    void Add(MeshCloner::Renderers renderers) override;
    void Remove(MeshCloner::Renderers renderers) override { _meshCloner.Remove(renderers); }

private:
    void OnUpdate() override;
    void OnVisibleChanged(bool visible) override { TargetAlpha = visible ? 1 : 0; }
    const std::shared_ptr<Material>& OwnMaterial();

    /// The stock outline when the template gives none.
    std::shared_ptr<Material> _material;
    std::shared_ptr<Material> _ownMaterial;
    float _currentAlpha = 0;
};

} // namespace Tarvish
