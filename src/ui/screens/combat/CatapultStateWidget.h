// Shown while the local player mans a catapult: how many stones it holds ("투척물 3/10") and, after each shot, how
// long it cools down, with a tick for each second left and a sound when it can throw again.
#pragma once

#include "engine/scene/Component.h"

namespace Tarvish {

namespace Messages {
struct VehicleProjectileFired;
}

class Artifact;
class Catapult;
class UILabel;
class UISprite;

class CatapultStateWidget : public Component {
    COMPONENT(CatapultStateWidget, Component)

public:
    void OnCatapultStateChanged(Artifact* structure);
    void OnVehicleProjectileFired(const Messages::VehicleProjectileFired& fired);
    void SetBulletCount(int current, int max);
    /// On the engine's clock.
    void SetCooltime(double start, double end);

    const UILabel& BulletCount() const { return *_bulletCountLabel; }
    const UILabel& CooltimeLabel() const { return *_cooltimeLabel; }
    bool IsReady() const { return _readyToFireObject->IsActive(); }
    Catapult* Bound() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Link<UILabel> _bulletCountLabel;
    Link<Node> _readyToFireObject;
    Link<Node> _cooltimeObject;
    Link<UILabel> _cooltimeLabel;
    Link<UISprite> _cooltimeSprite;
    double _cooltimeStart = 0;
    double _cooltimeEnd = 0;
    int _cooltimePercent = -1;
    int _remainCooltime = -1;
    Ref<Artifact> _catapult;
};

} // namespace Tarvish
