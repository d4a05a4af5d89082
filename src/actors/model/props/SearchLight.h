// A structure's beam that follows an enemy for a while. Its children are the visible parts of the light.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Tarvish {

class SearchLight : public Component {
    COMPONENT(SearchLight, Component)

public:
    /// Follows an enemy's body bone; null switches the light off.
    void SetTarget(Node* body);
    /// Follows the body of the fighter of that id, as combat knows it; empty, or one it does not know, switches off.
    void SetEnemy(const std::string& entityId);
    bool IsOn() const { return _lightOn; }

private:
    void OnStart() override { ShowParts(); }
    void OnUpdate() override;
    void Switch(bool on);
    void ShowParts();

    float _searchLightDuration = 5;
    Vector3 _fixBoneRotation{0, -90, -90};
    float _searchLightMaxDistance = 1000;
    float _searchLightDistanceRatio = 1;

    double _searchLightUntil = 0;
    Ref<Node> _targetTransform;
    bool _lightOn = false;
};

} // namespace Tarvish
