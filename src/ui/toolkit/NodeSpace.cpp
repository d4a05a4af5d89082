/*
 * Converts points, boxes and draw order between the spaces of nodes, cameras and the screen.
 * Conversions that involve the screen look up the camera by the node's layer and pass through
 * world space, while node-to-node matrices are built by walking up the parents.
 */
#include "ui/toolkit/NodeSpace.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "ui/toolkit/TesselTools.h"

#include <algorithm>
#include <vector>

namespace Tarvish::NodeSpace {
namespace {

std::vector<const Node*> PathFromTop(const Node& node) {
    std::vector<const Node*> path;
    for (const Node* step = &node; step; step = step->Parent()) path.push_back(step);
    std::ranges::reverse(path);
    return path;
}

} // namespace

Matrix4 LocalMatrix(const Node& node) {
    return ComposeTransform(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
}

Matrix4 Between(const Node& from, const Node* to) {
    if (!to) return from.LocalToWorld();
    Matrix4 matrix(1);
    // `matrix` leads from `from` into the space of the node at hand. Reaching the parent of `to`
    // is enough, since undoing the local transform of `to` is then the one step left.
    for (const Node* step = &from; step; step = step->Parent()) {
        if (step == to) return matrix;
        if (step == to->Parent()) return glm::inverse(LocalMatrix(*to)) * matrix;
        matrix = step == &from ? LocalMatrix(*step) : LocalMatrix(*step) * matrix;
    }
    // The walk ran out above the top, so the matrix now leads to the world.
    return to->WorldToLocal() * matrix;
}

Box2 ViewBox(const Camera& camera, const Node* space) {
    // A perspective view widens with distance, so its box is taken halfway: Near 1 and Far 9 give
    // 5.
    const float depth = camera.Orthographic ? 0 : (camera.Near + camera.Far) / 2;
    const auto cornerAt = [&](float viewport) {
        const Vector3 world = camera.ViewportToWorld({viewport, viewport, depth});
        return Vector2(space ? space->ToLocal(world) : world);
    };
    return {cornerAt(0), cornerAt(1)};
}

Vector2 AsSeenFrom(const Node& target, const Node& viewer) {
    const Camera* targetCamera = TesselTools::FindCameraForLayer(target.Layer);
    const Camera* viewerCamera = TesselTools::FindCameraForLayer(viewer.Layer);
    Vector3 world = target.Position();
    if (targetCamera != viewerCamera) {
        // Without both cameras there is no shared pixel to go through, so the viewer's present
        // place is the answer.
        if (!targetCamera || !viewerCamera) return viewer.LocalPosition();
        world = viewerCamera->ScreenToWorld(targetCamera->WorldToScreen(world));
    }
    return viewer.Parent() ? viewer.Parent()->ToLocal(world) : world;
}

Vector2 FromScreen(const Node& node, Vector2 screenPosition) {
    const Camera* camera = TesselTools::FindCameraForLayer(node.Layer);
    if (!camera) return {};
    const Ray ray = camera->ScreenToRay(screenPosition);
    const Vector3 origin = node.ToLocal(ray.Origin);
    // The zero as fourth component keeps the node's translation out of a direction.
    const Vector3 direction = node.WorldToLocal() * Vector4(ray.Direction, 0);
    // Slides along the ray to z = 0: an origin at z -10 with a direction z of 2 moves 5 directions
    // on. A ray parallel to the plane keeps its origin.
    return direction.z == 0 ? origin : origin - direction * (origin.z / direction.z);
}

Vector2 ToScreen(const Node& node, Vector2 localPosition) {
    const Camera* camera = TesselTools::FindCameraForLayer(node.Layer);
    return camera ? Vector2(camera->WorldToScreen(node.ToWorld(Vector3(localPosition, 0)))) : Vector2();
}

bool Precedes(const Node& first, const Node& second) {
    const auto firstPath = PathFromTop(first);
    const auto secondPath = PathFromTop(second);
    const auto [left, right] = std::ranges::mismatch(firstPath, secondPath);
    // One path is the start of the other, so the ancestor comes first; a node does not precede
    // itself.
    if (left == firstPath.end() || right == secondPath.end()) return firstPath.size() < secondPath.size();
    return (*left)->SiblingIndex() < (*right)->SiblingIndex();
}

} // namespace Tarvish::NodeSpace
