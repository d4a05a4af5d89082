/*
 * Bends the shrub by moving its sprite's vertices, either from a sine while it is shaken or from
 * the wind's curve during a gust. Shaking wins: a running gust keeps its time but leaves the mesh
 * alone.
 */
#include "actors/naturals/ShrubComponent.h"

#include "engine/base/Time.h"
#include "world/environment/WindManager.h"
#include "world/sprites/Sprite.h"
#include "world/sprites/SpriteManager.h"
#include "world/terrain/TerrainBase.h"

namespace Tarvish {
namespace {

/// A gust reaches the player this long after it has risen, at this speed.
constexpr float GustDelay = 1, GustSpeed = 1000;

} // namespace

DEFINE_COMPONENT(ShrubComponent);

void ShrubComponent::Shake(bool shake) {
    const bool wasShaking = std::exchange(_isShaking, shake);
    const SpriteManager& settings = *SpriteManager::Instance();
    // Straightened just once when shaking ends, so later calls with false do not disturb a gust.
    if (shake)
        Lean(settings.BushWhackAmplitude * float(std::sin(Time::Now() * settings.BushWhackFrequency)));
    else if (wasShaking)
        Lean(0);
}

void ShrubComponent::Sway(float windTime) {
    if (!_sway.IsRunning() && !_isShaking) _sway = StartRoutine(SwayWithGust(windTime));
}

Routine ShrubComponent::SwayWithGust(float windTime) {
    // A shrub 500 further along x than the player waits 1.5 seconds; one 2000 behind gets -1 and
    // starts a second into the gust.
    const float delay = GustDelay + (Position().x - TerrainBase::Instance()->PlayerPosition.x) / GustSpeed;
    for (float seconds = -delay;; seconds += Time::Delta()) {
        if (seconds >= 0 && !_isShaking) Lean(WindManager::Instance()->GetWindValue(seconds / windTime));
        if (seconds >= windTime) break;
        co_await NextFrame();
    }
}

void ShrubComponent::Lean(float lean) {
    // Starts from the base shape, so leans never add up. A lean of 0.1 shifts a vertex at height
    // 200 by 20.
    std::vector<Vector3> vertices = GetSprite().GetBaseVertices();
    for (Vector3& vertex : vertices) vertex.x += lean * std::max(vertex.y, 0.0f);
    GetSprite().SetMeshVertices(vertices);
}

} // namespace Tarvish
