// A structure's beam that follows an enemy for a while. Its children are the visible parts of the light.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

class SearchLight : public Component {
    COMPONENT(SearchLight, Component)

public:
    /// Follows an enemy's body bone; null switches the light off.
    // TODO(combat): add SetEnemy(entityId), which looks the body up among the damageable entities.
    void SetTarget(Node* body);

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
