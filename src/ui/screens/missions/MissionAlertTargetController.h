// The HUD's markers over the structures that matter to faction missions: the radio station while a mission waits to
// be picked up there, and the camp storage while a mission's step is a delivery.
#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "logic/factions/FactionSystem.h"

#include <string>
#include <vector>

namespace Tarvish {

class Artifact;
class MapIndicator;
class UISprite;

class MissionAlertTargetWidget : public Component {
    COMPONENT(MissionAlertTargetWidget, Component)

public:
    using MissionState = FactionSystem::MissionState;

    void Set(MissionState state);
    void Refresh();
    void InitArtifact(const Artifact& artifact);
    bool IsInitedArtifact() const { return _initedArtifact; }
    const std::string& Component() const { return _component; }
    void Release() { _initedArtifact = false; }
    void UpdateIndicator();
    MissionState State() const { return _currentState; }
    /// Follows its target on the screen.
    void Follow();

private:
    void OnAwake() override;
    void Show();
    void Idle();
    void Hide();
    void RemoveMapCircle();
    void UpdateSprite(bool active);

    Link<UISprite> _icon;
    Link<Node> _idleIcon;
    Link<UISprite> _border;
    Link<UISprite> _arrow;
    Link<UISprite> _bg;
    std::string _component;
    Vector2 _offset{0, 0};
    MissionState _currentState = MissionState::Disabled;
    Vector3 _targetPos{};
    Ref<MapIndicator> _indicator;
    bool _initedArtifact = false;
};

class MissionAlertTargetController : public Component {
    COMPONENT(MissionAlertTargetController, Component)

public:
    enum class Target { RadioStation, Delivery };

    MissionAlertTargetWidget* Widget(Target type) const;
    /// Ready while some faction's current step is a delivery.
    static FactionSystem::MissionState DeliveryState();

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnArtifactAdded(Artifact* artifact);

    std::vector<Link<MissionAlertTargetWidget>> _widgets;
};

} // namespace Tarvish
