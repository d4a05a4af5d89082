// Draws a mesh deformed by the nodes of a skeleton. Any shader will do.
#pragma once

#include "engine/render/renderers/MeshRenderer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Tarvish {

class SkinnedMeshRenderer : public MeshRenderer {
    COMPONENT(SkinnedMeshRenderer, MeshRenderer)
public:
    /// A box around the root bone that holds the mesh in any pose, so culling need not look at the other bones.
    Bounds WorldBounds() const override;
    /// The mesh's lower detail where it is small on the camera's picture, if it has one.
    Geometry BuildGeometry(const Camera& camera) override;
    /// Holds the pose that the bones give the mesh now: the mesh becomes a still copy of itself so posed, which draws
    /// as cheaply as any still mesh. For a figure that never moves again; a skinned mesh set later is drawn skinned.
    void FreezePose();
    /// How many of a mesh's own units one pixel covers along a person standing upright at its node's place, as the
    /// camera sees them: its detail is chosen by that.
    static float UprightPixelSize(const Camera& camera, const Matrix4& toWorld);

    /// In the order of the mesh's bind poses. The vertices of a missing bone stay put on this node.
    std::vector<Ref<Node>> Bones;
    Ref<Node> RootBone;
    /// Grows the bounds, for a shader that moves the vertices further.
    float BoundsPadding = 0;
    /// For a copy that its shader flattens onto a plane with this projection, such as a shadow: the bounds are then
    /// those of the flattened figure. Set it, and the padding, before the renderer is drawn.
    std::optional<Matrix4> Flattening;
    /// Draws finer details than its size on the screen alone would give (at the usual distance the lower one, two
    /// finer than another figure's), for a figure that the player looks at all the time, such as their own, and copies
    /// that must cover it exactly, such as its outline's.
    bool FinerDetail = false;

private:
    /// Figures frozen alike, such as a row of mannequins in one look, share one still mesh.
    class PoseCache {
    public:
        std::shared_ptr<Mesh> Find(const std::shared_ptr<Mesh>& mesh, const std::vector<Matrix4>& skinning);

    private:
        struct Pose {
            std::weak_ptr<Mesh> Source;
            std::vector<Matrix4> Skinning;
            std::weak_ptr<Mesh> Posed;
        };
        std::vector<Pose> _poses;
    };
    static PoseCache& FrozenPoses();

    struct StillBounds {
        std::weak_ptr<Mesh> Shape;
        uint32_t Place = 0, MeshVersion = 0;
        Bounds Box;
    };

    /// Before padding and flattening.
    Bounds PosedBounds() const;
    /// The shape, or the coarsest of its lower details that is fine enough for how small it stands on the screen. A
    /// detail once drawn is kept until the mesh is clearly past the step to the next.
    Mesh* DetailOn(const Camera& camera, const Matrix4& toWorld, Mesh* shape);

    std::vector<Vector4> _boneRows;
    /// How many steps coarser than its mesh it was last drawn, once it has been.
    std::optional<uint8_t> _detail;
    mutable std::optional<StillBounds> _stillBounds;
};

} // namespace Tarvish
