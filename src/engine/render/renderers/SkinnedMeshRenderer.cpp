#include "engine/render/renderers/SkinnedMeshRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>

namespace Tarvish {
namespace {

/// How much further than in the bind pose a stretched limb may reach.
constexpr float ReachAllowance = 1.3f;
/// Below this, a flattening projection runs along its plane.
constexpr float MinFlatteningScale = 1e-3f;
/// Skinning matrices nearer than this in every entry freeze a mesh alike.
constexpr float SamePose = 1e-4f;
/// How tall a person of the figures' own units stands, upright.
constexpr float PersonHeight = 180;
/// Where a person standing at the mesh's place shows shorter on the screen than the first, it draws its lower detail;
/// shorter than the second, the lower detail's own; shorter than the third, as at the usual distance in a window 720
/// pixels high (some 110 to 150 pixels: the camera looks down on the island, and a person upright shows shorter than
/// seen level), the tiny detail below that, which draws nearly the same pixels there with a fifth fewer triangles. The
/// steps lie far enough apart that a zoom easing in or out passes each detail between them.
constexpr std::array LowerDetailHeights{180.f, 160.f, 140.f};
/// A renderer with `FinerDetail` steps at these instead: its lower detail under some 150 pixels, as at the usual
/// distance, its small one under 80, and never its tiny one.
constexpr std::array FinerDetailHeights{150.f, 80.f, 0.f};
/// A mesh keeps the detail it is drawn in until its pixel is this much past a step either way, so that one standing
/// or walking near a step, or under a camera zooming a little, does not flick between two details.
constexpr float DetailMargin = 1.07f;

} // namespace

DEFINE_COMPONENT(SkinnedMeshRenderer, Bones, RootBone, BoundsPadding);

Bounds SkinnedMeshRenderer::WorldBounds() const {
    // A still mesh, such as a frozen pose, moves only with its node: its box is kept until the node moves.
    const std::shared_ptr<Mesh>& mesh = GetMesh();
    const bool still = mesh && !mesh->IsSkinned();
    const StillBounds key{mesh, GetNode()->PlaceVersion(), mesh ? mesh->BoundsVersion() : 0};
    if (still && _stillBounds && _stillBounds->Shape.lock() == mesh && _stillBounds->Place == key.Place &&
        _stillBounds->MeshVersion == key.MeshVersion)
        return _stillBounds->Box;

    Bounds posed = PosedBounds();
    // The projection keeps w constant, so that divided by it, it moves points as an affine transform would. Light along
    // the plane would stretch the copy without bound: then the box stays around the figure.
    if (Flattening && std::abs((*Flattening)[3][3]) > MinFlatteningScale)
        posed = posed.Transformed(*Flattening / (*Flattening)[3][3]);
    const Bounds padded{posed.Min - BoundsPadding, posed.Max + BoundsPadding};
    if (still) {
        _stillBounds = key;
        _stillBounds->Box = padded;
    }
    return padded;
}

Bounds SkinnedMeshRenderer::PosedBounds() const {
    const Mesh* mesh = GetMesh().get();
    const auto root = std::ranges::find(Bones, RootBone.Get(), &Ref<Node>::Get);
    const size_t anchor = root == Bones.end() ? 0 : root - Bones.begin();
    if (!mesh || anchor >= std::min(Bones.size(), mesh->BindPoses().size()) || !Bones[anchor])
        return MeshRenderer::WorldBounds();

    const Bounds fromAnchor = mesh->LocalBounds().Transformed(mesh->BindPoses()[anchor]);
    const Matrix4& anchorToWorld = Bones[anchor]->LocalToWorld();
    const float reach = glm::length(glm::max(glm::abs(fromAnchor.Min), glm::abs(fromAnchor.Max)));
    const float radius = reach * ReachAllowance * glm::length(Vector3(anchorToWorld[1]));
    return Bounds::Around(anchorToWorld[3], Vector3(2 * radius));
}

void SkinnedMeshRenderer::FreezePose() {
    const std::shared_ptr<Mesh> mesh = GetMesh();
    if (!mesh || !mesh->IsSkinned()) return;
    const Matrix4 toLocal = glm::inverse(GetNode()->LocalToWorld());
    std::vector<Matrix4> skinning;
    for (size_t i = 0; i < mesh->BindPoses().size(); ++i) {
        const Node* bone = i < Bones.size() ? Bones[i].Get() : nullptr;
        // As in drawing, a missing bone leaves its vertices on this node.
        skinning.push_back(bone ? toLocal * bone->LocalToWorld() * mesh->BindPoses()[i] : Matrix4(1));
    }
    SetMesh(FrozenPoses().Find(mesh, skinning));
}

std::shared_ptr<Mesh> SkinnedMeshRenderer::PoseCache::Find(const std::shared_ptr<Mesh>& mesh,
                                                           const std::vector<Matrix4>& skinning) {
    std::erase_if(_poses, [](const Pose& pose) { return pose.Posed.expired() || pose.Source.expired(); });
    const auto same = [&](const Pose& pose) {
        return pose.Source.lock() == mesh && pose.Skinning.size() == skinning.size() &&
               std::ranges::equal(pose.Skinning, skinning, [](const Matrix4& first, const Matrix4& second) {
                   for (int column = 0; column < 4; ++column)
                       if (glm::any(glm::greaterThan(glm::abs(first[column] - second[column]), Vector4(SamePose))))
                           return false;
                   return true;
               });
    };
    if (const auto found = std::ranges::find_if(_poses, same); found != _poses.end()) return found->Posed.lock();
    std::shared_ptr<Mesh> posed = mesh->Posed(skinning);
    _poses.push_back({mesh, skinning, posed});
    return posed;
}

SkinnedMeshRenderer::PoseCache& SkinnedMeshRenderer::FrozenPoses() {
    static PoseCache cache;
    return cache;
}

float SkinnedMeshRenderer::UprightPixelSize(const Camera& camera, const Matrix4& toWorld) {
    // Measured where the node stands, which is near enough the figure and cheaper than its bounds; every part of a
    // figure stands on the same place, so they step together. A person's height upright there, as the camera sees it:
    // looking down, it is foreshortened.
    const Vector3 foot(toWorld[3]);
    const Vector3 head = foot + Vector3(toWorld[1]) * PersonHeight;
    const Vector3 low = camera.WorldToScreen(foot), high = camera.WorldToScreen(head);
    const float shown = glm::length(Vector2(high) - Vector2(low));
    // Behind the camera or seen end on, the level measure stands in.
    if (low.z <= camera.Near || high.z <= camera.Near || shown < 1)
        return camera.PixelSizeAt(foot) / glm::length(Vector3(toWorld[1]));
    return PersonHeight / shown;
}

Mesh* SkinnedMeshRenderer::DetailOn(const Camera& camera, const Matrix4& toWorld, Mesh* shape) {
    if (!shape || !shape->LowerDetail) return shape;
    std::array<Mesh*, LowerDetailHeights.size() + 1> details{shape};
    size_t levels = 0;
    for (Mesh* finer = shape; finer->LowerDetail && levels < LowerDetailHeights.size();
         finer = finer->LowerDetail.get())
        details[++levels] = finer->LowerDetail.get();
    const float pixelSize = UprightPixelSize(camera, toWorld);
    const auto& heights = FinerDetail ? FinerDetailHeights : LowerDetailHeights;
    const auto step = [&](size_t level) { return PersonHeight / heights[level]; };
    size_t level = 0;
    if (!_detail) {
        while (level < levels && pixelSize > step(level)) ++level;
    } else {
        level = std::min<size_t>(*_detail, levels);
        while (level < levels && pixelSize > step(level) * DetailMargin) ++level;
        while (level > 0 && pixelSize < step(level - 1) / DetailMargin) --level;
    }
    _detail = static_cast<uint8_t>(level);
    return details[level];
}

Renderer::Geometry SkinnedMeshRenderer::BuildGeometry(const Camera& camera) {
    Geometry geometry = MeshRenderer::BuildGeometry(camera);
    geometry.Shape = DetailOn(camera, geometry.ToWorld, geometry.Shape);
    if (!geometry.Shape || !geometry.Shape->IsSkinned()) return geometry;

    const std::vector<Matrix4>& bindPoses = geometry.Shape->BindPoses();
    _boneRows.clear();
    for (size_t i = 0; i < std::min<size_t>(bindPoses.size(), Mesh::MaxBones); ++i) {
        const Node* bone = i < Bones.size() ? Bones[i].Get() : nullptr;
        const Matrix4 rows = glm::transpose(bone ? bone->LocalToWorld() * bindPoses[i] : geometry.ToWorld);
        _boneRows.insert(_boneRows.end(), {rows[0], rows[1], rows[2]});
    }
    geometry.BoneRows = _boneRows;
    return geometry;
}

} // namespace Tarvish
