// The lamps that are lit, and from which side their light falls on a place.
#pragma once

#include "core/scene/Singleton.h"
#include "engine/templates/Templates.h"

namespace Tarvish {

class NightLight;

class NightLightGrid : public Singleton<NightLightGrid> {
    COMPONENT(NightLightGrid, Singleton)
public:
    TemplateRef LightMaskPrefab;

    void AddNightLight(NightLight* light);
    void RemoveNightLight(NightLight* light);

    /// Among those in view that reach the position, or null.
    NightLight* GetNearestLight(Vector3 position) const;
    /// The heading towards that light, in radians from +z through +x; 0 without one.
    float GetRotationDegree(Vector3 position) const;

private:
    void OnLateUpdate() override;

    std::vector<Ref<NightLight>> _nightLights;
};

} // namespace Tarvish
