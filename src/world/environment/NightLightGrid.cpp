#include "world/environment/NightLightGrid.h"

#include "world/environment/NightLight.h"

namespace Tarvish {

DEFINE_COMPONENT(NightLightGrid, LightMaskPrefab);

void NightLightGrid::AddNightLight(NightLight* light) {
    RemoveNightLight(light);
    _nightLights.push_back(light);
}

void NightLightGrid::RemoveNightLight(NightLight* light) {
    std::erase_if(_nightLights, [light](const NightLight* lit) { return !lit || lit == light; });
}

void NightLightGrid::OnLateUpdate() {
    for (NightLight* light : _nightLights) light->FollowAxis();
}

NightLight* NightLightGrid::GetNearestLight(Vector3 position) const {
    NightLight* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (NightLight* light : _nightLights) {
        const float distance = glm::distance(position, light->GetNode()->Position());
        if (distance > nearestDistance || !light->IsVisible() || !light->Reaches(position)) continue;
        nearest = light;
        nearestDistance = distance;
    }
    return nearest;
}

float NightLightGrid::GetRotationDegree(Vector3 position) const {
    const NightLight* light = GetNearestLight(position);
    if (!light) return 0;
    // In the plane: a lamp hangs above the characters it lights, and its height must not swing their shading, which
    // a heading taken from the slanted offset would do for anyone standing near due north of it.
    const Vector3 towards = light->GetNode()->Position() - position;
    return std::atan2(towards.x, towards.z);
}

} // namespace Tarvish
