// Publishes the projection that flattens things into their shadows, and holds the player's choice of shadows.
#pragma once

#include "core/scene/Singleton.h"

#include <map>
#include <memory>

namespace Tarvish {

class Material;
class Mesh;

/// A blob under the character, or its whole figure.
ENUM(ShadowOption, Simple, Normal);

class PlaneShadowManager : public Singleton<PlaneShadowManager> {
    COMPONENT(PlaneShadowManager, Singleton)
public:
    static inline Event<> OptionChanged;

    static ShadowOption Option();
    /// The prologue always has Normal.
    static void ChangeOption(ShadowOption option);
    /// Grows the bounds of the shadow-casting meshes below the object, so that no shadow is culled with its mesh.
    static void ExpandBound(Node& object);

    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    const Matrix4& ProjectionMatrix() const { return _projectionMatrix; }
    void UpdateShadowMatrix();
    void ApplyExpandedBounds(const std::shared_ptr<Mesh>& mesh, Quaternion rotation);

private:
    void OnStart() override { UpdateShadowMatrix(); }

    /// Its up is the plane's normal; the other's forward is the light's direction.
    Link<Node> _plane;
    Link<Node> _lightDir;
    std::shared_ptr<Material> _material;

    Matrix4 _projectionMatrix;
    std::map<std::weak_ptr<Mesh>, std::vector<Quaternion>, std::owner_less<>> _expandedMesh;
};

} // namespace Tarvish
