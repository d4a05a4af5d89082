// Publishes "_WorldLightVector", a light direction that circles the camera's axis once in an island's day.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class LightSetter : public Component {
    COMPONENT(LightSetter, Component)
public:
    NESTED_ENUM(LightPreset, Any, CharacterCreation);

    /// The main camera's unless another has been given.
    Node& CamTransform();
    void ChangeCamTransform(Node* camera);
    void RefreshMidNightLight();
    /// Ignored unless the preset in force is `from` or Any. The new cone shows after the next refresh.
    void TransposePreset(LightPreset from, LightPreset to);

private:
    void OnStart() override { RefreshMidNightLight(); }
    void OnLateUpdate() override;

    /// Degrees off the camera's axis, and around it.
    float _directionalLightConeAngle = 45;
    float _directionalLightRotation = 0;
    float _prologueLightConeAngle = 60;
    float _prologueLightRotation = -342.2f;
    LightPreset _currentPreset = LightPreset::Any;
    Ref<Node> _camTransform;
    Vector3 _midNightLight;
};

} // namespace Tarvish
