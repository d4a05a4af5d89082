// A character's shadow: its meshes flattened onto the ground, or a blob, as the settings say.
#pragma once

#include "render/materials/VisibleObject.h"
#include "render/shadows/PlaneShadowManager.h"

namespace Tarvish {

class PlaneShadows : public VisibleObject {
    COMPONENT(PlaneShadows, VisibleObject)
public:
    static constexpr auto SimpleShadowPath = "Models/Effect/character_ao.prefab";

    /// The local player always has the full shadow: call this when a character becomes that.
    void RefreshOption(bool force = false);
    void Clear();
    void RefreshVisiblility();

    void Add(MeshCloner::Renderers renderers) override;
    void Remove(MeshCloner::Renderers renderers) override;

private:
    void OnStart() override;
    void OnVisibleChanged(bool) override { RefreshVisiblility(); }
    void OnOptionUpdated(ShadowOption previous, ShadowOption current);
    void CloneMeshes();
    void RequestBlob();
    void PlaceBlob(Node& blob);

    ShadowOption _option = ShadowOption::Simple;
    Ref<Node> _simpleShadow;
    std::vector<Ref<SkinnedMeshRenderer>> _skinnedMeshRenderers;
};

} // namespace Tarvish
