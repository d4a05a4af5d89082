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
    /// The local player's outline also draws a faint likeness of the figure over whatever stands in front of it, so
    /// that a player hidden by a house is still seen. Any other's is a rim alone, hidden by what stands before it, the
    /// player among them: a target's likeness would be drawn over the player's own figure.
    void SetSeenThrough(bool seenThrough);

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
    bool _seenThrough = false;
};

} // namespace Tarvish
