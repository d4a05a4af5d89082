#include "actors/control/ObstacleCorner.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ObstacleCorner, _length, _depth);

namespace {

/// Half a body's breadth, and a little: a walk nearer the obstacle than this grazes it.
constexpr float BodyRadius = 22;
/// How far from the end and the front a body stands as it rounds the corner.
constexpr float StandOff = 26;
/// How far into the end a body may seem to stand that is pressed against it.
constexpr float Pressed = 4;

} // namespace

std::vector<Vector3> ObstacleCorner::Plan(Vector3 from, std::vector<Vector3> way) {
    const auto corners = Scene::FindAll<ObstacleCorner>();
    if (corners.empty()) return way;
    std::vector<Vector3> planned;
    Vector3 at = from;
    for (const Vector3& next : way) {
        for (const ObstacleCorner* corner : corners) {
            if (const auto round = corner->Detour(at, next)) {
                planned.push_back(*round);
                break;
            }
        }
        planned.push_back(next);
        at = next;
    }
    return planned;
}

Vector3 ObstacleCorner::RoundPoint() const {
    Vector3 on = GetNode()->Right(), in = GetNode()->Forward();
    on.y = in.y = 0;
    return GetNode()->Position() + (glm::normalize(on) - glm::normalize(in)) * (BodyRadius + StandOff);
}

std::optional<Vector3> ObstacleCorner::Detour(Vector3 from, Vector3 to) const {
    const Vector3 corner = GetNode()->Position();
    Vector3 on = GetNode()->Right(), in = GetNode()->Forward();
    on.y = in.y = 0;
    on = glm::normalize(on);
    in = glm::normalize(in);
    // Distances past the end, and in from the front; a body's middle keeps BodyRadius from both.
    const float fromOn = glm::dot(from - corner, on), toOn = glm::dot(to - corner, on);
    const float fromIn = glm::dot(from - corner, in), toIn = glm::dot(to - corner, in);
    // It starts past the end, or pressed against it, and leads on to behind the end's line.
    if (fromOn < BodyRadius - Pressed || toOn >= std::min(fromOn, BodyRadius) || toOn < -_length) return std::nullopt;
    // Where it comes to the end's line: before the front, it passes the corner and meets the front, along which it
    // slides; beside the end, or a little behind, it runs into it.
    const float endOn = std::min(fromOn, BodyRadius);
    const float endIn = fromIn + (toIn - fromIn) * (fromOn - endOn) / (fromOn - toOn);
    if (endIn <= -BodyRadius || endIn >= _depth + BodyRadius) return std::nullopt;
    Vector3 round = RoundPoint();
    round.y = from.y;
    return round;
}

} // namespace Tarvish
