// The fixed panel of the selected combat target: its name and level, its portrait and its life in phases, with a
// warning while it aims at the local player.
#pragma once

#include "engine/scene/Component.h"
#include "logic/combat/DamageableEntity.h"

#include <optional>

namespace Tarvish {

class HyperGaugeViewer;
class UILabel;
class UISprite;
class UITexture;

class CombatTargetPortrait : public Component {
    COMPONENT(CombatTargetPortrait, Component)

public:
    void SetPortrait(const DamageableEntity::Ptr& entity);

private:
    Link<UITexture> _portraitPlayer;
    Link<UISprite> _imageEmblemBorder;
    Link<UITexture> _textureClanEmblem;
    Link<UISprite> _portraitAnimal;
    Link<UISprite> _portraitArtifact;
    DamageableEntity::Ptr _entity;
};

class CombatTargetWidget : public Component {
    COMPONENT(CombatTargetWidget, Component)

public:
    void SetTarget(const DamageableEntity::Ptr& target);
    void UpdateTargetGauge(bool removeTrail);
    void AggroAlert(bool show);
    void UpdateAggro();
    const DamageableEntity::Ptr& Target() const { return _target; }
    const UILabel& Name() const { return *_targetName; }

private:
    void OnLateUpdate() override;

    Link<HyperGaugeViewer> _targetHp;
    Link<UILabel> _targetName;
    Link<CombatTargetPortrait> _targetPortrait;
    Link<Node> _aggroObject;
    DamageableEntity::Ptr _target;
    int _targetGaugeUpdateFrame = 0;
    std::optional<bool> _aggroAlertOn;
    bool _everSet = false;
};

} // namespace Tarvish
