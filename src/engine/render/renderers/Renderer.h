// A component that cameras draw: the base of everything visible.
#pragma once

#include "engine/base/Event.h"
#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"

#include <memory>
#include <span>
#include <vector>

namespace Tarvish {

class Camera;
class Material;
class Mesh;
class Texture;

/// In a template: `material="materials/a"`, several separated by "|". A subclass that overrides OnEnable or OnDisable
/// must call its base's.
class Renderer : public Component {
    COMPONENT(Renderer, Component)
public:
    /// What to draw for one camera.
    struct Geometry {
        Mesh* Shape = nullptr;
        Matrix4 ToWorld{1};
        std::span<const Vector4> BoneRows;
        Texture* MainTexture = nullptr;
    };

    /// The enabled renderers of active nodes, in no order.
    static const std::vector<Renderer*>& All();

    /// Material i draws sub-mesh i; those beyond the sub-meshes draw the whole mesh again.
    const std::vector<std::shared_ptr<Material>>& Materials() const { return _materials; }
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { _materials = std::move(materials); }
    /// The first material as it is, or null: changing it changes all who draw with it.
    std::shared_ptr<Material> SharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }
    /// Replaces the first material.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// The first material, after replacing it by a copy for this renderer alone unless that has been done. Or null.
    std::shared_ptr<Material> OwnMaterial();
    const std::vector<std::shared_ptr<Material>>& OwnMaterials();

    /// Whether a camera had it in view when the last frame was rendered, with or without a display.
    bool IsVisible() const { return _visible; }
    /// Whether some of it lay within a camera's picture when the last frame was rendered: a skinned one by the box of
    /// its pose, not by the looser box that culls it, so that one just beyond the edge of the view is not taken for
    /// shown. Without a display, as IsVisible.
    bool IsShown() const { return _shown; }
    virtual Bounds WorldBounds() const = 0;
    virtual Geometry BuildGeometry(const Camera& camera) = 0;

    /// Raised for each camera that has it in view, before anything is drawn.
    Event<Camera&> WillRender;
    /// Raised after the frame's cameras, when it has come into or gone out of view.
    Event<bool> VisibilityChanged;

    /// Among transparent things a higher order is drawn later, whatever their queues and distances.
    int SortingOrder = 0;
    /// Added to its distance from the camera when sorting.
    float SortingBias = 0;
    /// Sorts by the node's position in place of the centre of the bounds.
    bool SortsByOrigin = false;
    bool CastsShadow = true;
    /// One of its materials that the cameras leave out, since something else draws what it would: the shadows of many
    /// still things, laid down together once.
    const Material* DrawnElsewhere = nullptr;
    /// A camera that leaves it out, since something solid stands between that camera and all of it (a figure behind a
    /// house). Its copies, its shadow among them, still draw.
    const Camera* HiddenFrom = nullptr;
    /// What it draws stands over figures in the world (a name over a head), and so changes whenever they or the camera
    /// move: the interface's kept picture takes its draws as changing from their first frame (see CameraLayer).
    bool FollowsTheWorld = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraPass;

    void MakeOwn(std::shared_ptr<Material>& material);

    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<std::shared_ptr<Material>> _ownMaterials;
    int _slot = -1;       ///< In All.
    unsigned _serial = 0; ///< Breaks ties in sorting: who was enabled later is drawn later.
    bool _visible = false;
    bool _seenThisFrame = false;
    bool _shown = false;
    bool _shownThisFrame = false;
};

} // namespace Tarvish
