// The base of a component that shows copies of a character's meshes, and can be hidden for several reasons at once.
#pragma once

#include "actors/model/IBoneMergedObserver.h"
#include "engine/scene/Component.h"
#include "render/materials/MeshCloner.h"

namespace Tarvish {

class VisibleObject : public Component, public IBoneMergedObserver {
    COMPONENT(VisibleObject, Component)
public:
    NESTED_FLAGS_ENUM(Mask, None = 0, Default = 1, Enabled = 2, Render = 4, Inside = 8);

    /// It is visible while no reason hides it.
    void SetVisible(bool visible, Mask reason = Mask::Default);
    bool IsVisible() const { return _visibleMask == Mask::None; }
    /// Call it after the character's meshes or bones have changed, or some have been switched on or off.
    void RefreshModel(bool updateMaterial = false) { _meshCloner.RefreshModel(updateMaterial); }

    virtual void Add(MeshCloner::Renderers renderers) = 0;
    virtual void Remove(MeshCloner::Renderers renderers) = 0;
    void OnAttached(MeshCloner::Renderers renderers) override { Add(renderers); }
    void OnDetached(MeshCloner::Renderers renderers) override { Remove(renderers); }

protected:
    /// Adds the skinned renderers below it.
    void OnStart() override;
    virtual void OnVisibleChanged(bool visible) {}

    MeshCloner _meshCloner;

private:
    Mask _visibleMask = Mask::None;
};

} // namespace Tarvish
