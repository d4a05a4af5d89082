// What a building hides from the camera: the lines of sight that its walls or its roof stop.
//
// A line from the eye to a point of a box behind or inside the building either enters the box of its walls from above,
// through the plane of their tops, or through one of the sides turned to the eye, or misses it. Projected from the eye
// onto a plane, the box's points fill the hull of its corners' projections, so the corners alone tell where all of its
// lines cross the planes of the sides.
#include "actors/structures/model/ModelComponent.h"
#include "actors/structures/modular/ModularArtifact.h"
#include "engine/base/Strings.h"
#include "engine/math/Bounds.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Node.h"
#include "world/terrain/Util.h"

#include <array>

namespace Tarvish {
namespace {

constexpr float TileSize = 200;
constexpr float StoreyHeight = 200;

std::array<Vector3, 8> CornersOf(const Bounds& box) {
    std::array<Vector3, 8> corners;
    for (int index = 0; index < 8; ++index)
        corners[index] = {index & 1 ? box.Max.x : box.Min.x, index & 2 ? box.Max.y : box.Min.y,
                          index & 4 ? box.Max.z : box.Min.z};
    return corners;
}

/// Where the line from the eye through the point crosses the plane on which the axis has that value, if it does beyond
/// the eye.
std::optional<Vector3> Crossing(Vector3 eye, Vector3 point, int axis, float value) {
    const float along = point[axis] - eye[axis];
    if (along == 0) return std::nullopt;
    const float share = (value - eye[axis]) / along;
    if (share <= 0) return std::nullopt;
    return eye + (point - eye) * share;
}

/// The highest point of what the category draws.
std::optional<float> TopOf(ModelComponent& models) {
    std::optional<float> top;
    for (int index = 0; index < models.Count(); ++index) {
        const Node* object = models.Item(index).GetObject();
        if (!object) continue;
        for (const Renderer* renderer : object->GetAllInChildren<Renderer>())
            top = std::max(top.value_or(renderer->WorldBounds().Max.y), renderer->WorldBounds().Max.y);
    }
    return top;
}

} // namespace

bool ModularArtifact::Hides(Vector3 eye, const Bounds& box) {
    if (!ShowsWhole()) return false;
    ModelComponent* roof = Models().GetCategory(Roof, false);
    const std::optional<float> roofTop = roof ? TopOf(*roof) : std::nullopt;
    const Vector3 corner = Terrain::Util::TilePositionToClientPosition(Artifact->WorldTile);
    const Vector3 opposite = Terrain::Util::TilePositionToClientPosition(Artifact->WorldTile + Artifact->Size);
    const float ground = Artifact->GetNode()->Position().y;
    const Bounds walls{{std::min(corner.x, opposite.x), ground, std::min(corner.z, opposite.z)},
                       {std::max(corner.x, opposite.x), ground + static_cast<float>(Stories()) * StoreyHeight,
                        std::max(corner.z, opposite.z)}};
    if (!roofTop || *roofTop <= walls.Max.y || eye.y <= walls.Max.y || box.Max.y >= walls.Max.y || box.Min.y < ground)
        return false;
    // The sides turned to the eye, each by the axis across it and its place on it.
    std::vector<std::pair<int, float>> near;
    for (const int axis : {0, 2}) {
        if (eye[axis] < walls.Min[axis]) near.emplace_back(axis, walls.Min[axis]);
        if (eye[axis] > walls.Max[axis]) near.emplace_back(axis, walls.Max[axis]);
    }
    const std::array<Vector3, 8> corners = CornersOf(box);
    // Each corner's line enters the walls' box, from above or through a near side, and so does every line between
    // them, the lines that meet a box being the hull of some. One from above has passed the roof, whose slopes come
    // down past the walls' tops and whose ends close its gables.
    for (const Vector3& point : corners) {
        const Vector3 onTop = *Crossing(eye, point, 1, walls.Max.y);
        const bool fromAbove =
            onTop.x >= walls.Min.x && onTop.x <= walls.Max.x && onTop.z >= walls.Min.z && onTop.z <= walls.Max.z;
        const bool throughSide = std::ranges::any_of(near, [&](const std::pair<int, float>& side) {
            const auto [axis, value] = side;
            const int across = 2 - axis;
            const std::optional<Vector3> at = Crossing(eye, point, axis, value);
            return at && glm::dot(*at - eye, point - eye) <= glm::dot(point - eye, point - eye) && at->y >= ground &&
                   at->y <= walls.Max.y && (*at)[across] >= walls.Min[across] && (*at)[across] <= walls.Max[across];
        });
        if (!fromAbove && !throughSide) return false;
    }
    // Where a line to the box crosses a near side's plane lies within the span of the corners' crossings: each storey
    // and slot of it that a line may enter must be walled whole.
    for (const auto& [axis, value] : near) {
        const int across = 2 - axis;
        float lowest = INFINITY, highest = -INFINITY, first = INFINITY, last = -INFINITY;
        for (const Vector3& point : corners) {
            const std::optional<Vector3> at = Crossing(eye, point, axis, value);
            if (!at) return false;
            lowest = std::min(lowest, at->y), highest = std::max(highest, at->y);
            first = std::min(first, (*at)[across]), last = std::max(last, (*at)[across]);
        }
        // A line descends from the eye to the box, so none crosses a side lower than the box's foot; above the walls
        // it meets the roof.
        lowest = std::max(lowest, ground);
        highest = std::min(highest, walls.Max.y - 1);
        first = std::max(first, walls.Min[across]), last = std::min(last, walls.Max[across]);
        if (first >= last || highest < lowest) continue;
        const int tiles = static_cast<int>(std::lround((walls.Max[across] - walls.Min[across]) / TileSize));
        const int fromTile = static_cast<int>((first - walls.Min[across]) / TileSize);
        const int toTile = std::min(static_cast<int>((last - walls.Min[across]) / TileSize), tiles - 1);
        for (int storey = static_cast<int>((lowest - ground) / StoreyHeight);
             storey <= static_cast<int>((highest - ground) / StoreyHeight); ++storey) {
            for (int tile = fromTile; tile <= toTile; ++tile)
                if (!WalledWholeAt(storey, axis, value == walls.Max[axis], tile)) return false;
        }
    }
    return true;
}

bool ModularArtifact::WalledWholeAt(int storey, int axis, bool farEnd, int tile) {
    if (storey < 0 || storey >= Stories()) return false;
    // Turned, a side's slots and walls are not those of its place: it must be walled whole all round.
    if (Artifact->Rotation != Shared::Etc::Rotation::None) return WalledAllRound(storey);
    const int w = Size().x, h = Size().y, slots = 2 * (w + h);
    // Unturned, the sides at the lower ends of x and z are those named "South" (a closed storey may draw the others
    // clear, which hides nothing on this side of them).
    ModelComponent* walls = Models().GetCategory(Wall, false);
    const ModelComponent* walled =
        walls ? walls->GetCategory(Concat(storey, farEnd ? "/North" : "/South"), false) : nullptr;
    if (!walled || !walled->GetActive() || walled->GetColor().a < 1 || walled->Count() != w + h) return false;
    // Along x runs the building's tile x, along z its tile y (see WallIndexToPos).
    const int slot = axis == 0 ? (farEnd ? w + tile : slots - 1 - tile) : (farEnd ? 2 * w + h - 1 - tile : tile);
    return std::ranges::none_of(
        _addons.All(), [&](const ModularAddon& addon) { return addon.Index == slots * storey + slot && Opens(addon); });
}

} // namespace Tarvish
