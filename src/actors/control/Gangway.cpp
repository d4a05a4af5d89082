#include "actors/control/Gangway.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(Gangway, _opening, _depth, _span);

namespace {

/// Half a body's breadth, and a little: a walk nearer the doorway's side than this grazes it.
constexpr float BodyRadius = 22;
/// How far from the wall's face a body stands before it steps through the doorway, clear of its corners.
constexpr float StandOff = 26;

} // namespace

std::vector<Vector3> Gangway::Plan(Vector3 from, Vector3 to) {
    const auto gangways = Scene::FindAll<Gangway>();
    for (const Gangway* gangway : gangways) to = gangway->StandingAt(to);
    std::vector<std::pair<float, std::vector<Vector3>>> detours;
    for (const Gangway* gangway : gangways)
        if (auto detour = gangway->Detour(from, to)) detours.push_back(std::move(*detour));
    std::ranges::stable_sort(detours, {}, &std::pair<float, std::vector<Vector3>>::first);
    std::vector<Vector3> way;
    for (const auto& [along, points] : detours) way.insert(way.end(), points.begin(), points.end());
    way.push_back(to);
    return way;
}

std::pair<Vector3, Vector3> Gangway::Axes() const {
    Vector3 through = GetNode()->Right(), across = GetNode()->Forward();
    through.y = across.y = 0;
    return {glm::normalize(through), glm::normalize(across)};
}

Vector3 Gangway::StandingAt(Vector3 point) const {
    const Vector3 middle = GetNode()->Position();
    const auto [through, across] = Axes();
    const float along = glm::dot(point - middle, through), aside = glm::dot(point - middle, across);
    const float face = _depth / 2;
    if (std::abs(along) >= face + BodyRadius || std::abs(aside) <= _opening / 2 - BodyRadius ||
        std::abs(aside) > _span / 2)
        return point;
    return point + through * ((along < 0 ? -1.0f : 1.0f) * (face + StandOff) - along);
}

std::optional<std::pair<float, std::vector<Vector3>>> Gangway::Detour(Vector3 from, Vector3 to) const {
    const Vector3 middle = GetNode()->Position();
    const auto [through, across] = Axes();
    // Distances along the way through the doorway, from its middle, and across it.
    const float fromAlong = glm::dot(from - middle, through), toAlong = glm::dot(to - middle, through);
    const float face = _depth / 2;
    // Which side of the wall a point is on: -1 or 1, 0 within the doorway.
    const auto sideOf = [face](float along) { return along > face ? 1 : along < -face ? -1 : 0; };
    const int fromSide = sideOf(fromAlong), toSide = sideOf(toAlong);
    if (fromSide == toSide) return std::nullopt;
    const auto shareAt = [&](float along) { return (along - fromAlong) / (toAlong - fromAlong); };
    const auto acrossAt = [&](float along) { return glm::dot(from + (to - from) * shareAt(along) - middle, across); };
    if (std::abs(acrossAt(0)) > _span / 2) return std::nullopt;
    // The faces of the wall that the way passes, where it must be within the doorway.
    std::vector<float> faces;
    if (fromSide != 0) faces.push_back(fromSide * face);
    if (toSide != 0) faces.push_back(toSide * face);
    const float free = _opening / 2 - BodyRadius;
    if (std::ranges::all_of(faces, [&](float along) { return std::abs(acrossAt(along)) <= free; })) return std::nullopt;
    // Before each face it stands in the doorway as near as it may to the end of the way on that side, which it then
    // walks on to, sliding along the wall where that end lies in its lee.
    std::vector<Vector3> points;
    for (const float along : faces) {
        const Vector3 end = along * fromAlong > 0 ? from : to;
        const float aside = std::clamp(glm::dot(end - middle, across), -free, free);
        Vector3 point = middle + through * (along + (along > 0 ? StandOff : -StandOff)) + across * aside;
        point.y = from.y;
        points.push_back(point);
    }
    return std::pair{shareAt(faces.front()), std::move(points)};
}

} // namespace Tarvish
