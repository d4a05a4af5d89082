// A line or grid of status-effect icons of one kind: the local player's own, the event buffs, or a target's. Effects
// of one group share an icon with a count.
#pragma once

#include "engine/scene/Component.h"
#include "logic/status/StatusEffects.h"
#include "ui/framework/popups/TooltipBase.h"

#include <deque>
#include <vector>

namespace Tarvish {

class StatusEffectIcon;
class UIBase;

class StatusEffectsControl : public Component {
    COMPONENT(StatusEffectsControl, Component)

public:
    NESTED_ENUM(StatusType, Player, Target, EventBuff);
    NESTED_ENUM(Direction, Left, Right);

    const std::vector<StatusEffectIcon*>& StatusEffectIcons() const { return _statusEffectIcons; }
    virtual void RefreshStatusEffect(Logic::StatusEffects* effects);
    virtual void RefreshStatusEffect(bool instant);
    /// The top-left corner of a slot, from the control's origin.
    Vector3 SlotPosition(int index) const;

    Event<> ListUpdated;

private:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void Offer(const Logic::StatusEffect& effect, Color color, int& index, bool flyIn);
    StatusEffectIcon* TakeIcon();
    void ReturnIcon(StatusEffectIcon* icon);
    void ClearIcons();
    void OnFadeFinished(StatusEffectIcon* icon);
    void ShowStatusEffectDescription(StatusEffectIcon* icon, float duration);
    void OnClickIcon(Node* node);
    void EndSelection();

    StatusType _statusType = StatusType::Player;
    Link<StatusEffectIcon> _statusEffectBase;
    int _countPerLine = 0;
    float _alertRemainTime = 10;
    bool _alwaysShowDescription = false;
    Direction _positionDirection = Direction::Right;
    float _zoomScale = 1.4f;
    bool _widgetResizing = false;
    TooltipBase::TriggerType _tooltipTriggerType = TooltipBase::TriggerType::Click;

    std::vector<StatusEffectIcon*> _statusEffectIcons;
    std::deque<StatusEffectIcon*> _statusEffectPool;
    Ref<StatusEffectIcon> _selectedIcon;
    Ref<UIBase> _parent;
    std::string _target;
};

} // namespace Tarvish
