// The combat screen of the main scene: the battle views (normal play, battle, a mounted catapult) with their zoom,
// tap-to-target, the target widget, the inspectors and the action panel, and the feedback of hits and dodges.
#pragma once

#include "core/values/Observable.h"
#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/reflect/Enum.h"
#include "logic/combat/DamageableEntity.h"
#include "render/particles/ParticleType.h"
#include "ui/framework/screens/UIBase.h"

#include <memory>
#include <optional>
#include <string>

namespace Tarvish {

namespace Logic::Combat {
class BattleAction;
}
namespace Logic::Timer {
class Timer;
}
namespace Messages {
struct Damaged;
}

// Names alone are enough for these types here, as the class holds or passes them only through
// links, pointers and references. Code that calls their members has to include their own headers.
class BattleActionButtons;
class CatapultStateWidget;
class CombatInspectors;
class CombatTargetWidget;
class InjuryEffectEmitter;
struct InputCommandMessage;

// Other code reads the mode, the target and the widgets through the public members, and can hear
// of changes through BattleViewChanged and the observable lock.
class CombatGroup : public UIBase {
    COMPONENT(CombatGroup, UIBase)

public:
    NESTED_ENUM(BattleViewMode, Normal, Battle, Mount);
    static constexpr float BattleMinZoom = 0.42f;
    static constexpr float BattleMaxZoom = 1.32f;
    // Has to stay between the two limits above. It is nine tenths of the maximum (1.32 * 0.9 =
    // 1.188), but written as a number of its own, so it does not follow when BattleMaxZoom
    // changes.
    static constexpr float DefaultBattleZoom = 1.188f;
    static constexpr std::string_view BattleModeLockKey = "BattleModeLock";
    static constexpr std::string_view BattleZoomKey = "BattleZoom";

    CombatGroup();
    // Must be defined where InjuryEffectEmitter is a complete type, because destroying the
    // unique_ptr member deletes it; a body written here would not compile in files that know only
    // the name.
    ~CombatGroup() override;

    Event<BattleViewMode> BattleViewChanged;
    // A plain field: assigning to it raises no BattleViewChanged by itself, so a change of view
    // goes through SetBattleView.
    BattleViewMode BattleView = BattleViewMode::Normal;
    // Hands out the member itself and not a copy, so a caller can both watch the lock and change
    // it.
    Observable<bool>& BattleModeLock() { return _battleModeLock; }

    virtual void SetBattleView(BattleViewMode mode);
    /// Leaves the view as far as it can; true for the battle and mount views.
    bool LeaveBattleView();
    Node* FindActionButton(int slot) const;
    // This and the next three accessors dereference their links, so they may be called only once
    // the links are bound.
    BattleActionButtons& ActionButtons() const { return *_actionButtons; }
    CombatTargetWidget& TargetWidget() const { return *_targetWidget; }
    CatapultStateWidget& CatapultWidget() const { return *_cataplutStateWidget; }
    CombatInspectors& Inspectors() const { return *_inspectors; }
    // A reference to the member, which shows the next target as soon as that is set. A caller that
    // needs the same entity for longer copies the pointer; it may hold none, so test it with
    // IsPresent.
    const DamageableEntity::Ptr& Target() const { return _target; }

    static void EntitySelectEffect(Node* object, bool selected, Color outlineColor, float outlineWidth);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetBattleViewZoom(BattleViewMode previous, BattleViewMode mode);
    void RefreshTargetWidget();
    void HideAllUI();
    void UpdateCombatModeTargets();
    void TargetChaged(const DamageableEntity::Ptr& target);
    void OnDamage(const Messages::Damaged& damaged);
    void OnBattleActionUsed(const std::shared_ptr<Logic::Combat::BattleAction>& action);
    void OnBattleActionCanceled(const std::shared_ptr<Logic::Combat::BattleAction>& action);
    void OnChangeCombatMode(bool inCombat);
    void OnDamageableEntitiesUpdate();
    void OnScreenTouch(const InputCommandMessage& message);
    void OnReceiveBackMessage();
    void UseBattleAction(const std::string& id);
    void UsePetAction(const std::string& id);
    void UseTaming();
    void TouchScreenInBattle(Vector2 screenPosition);
    void TouchScreenInMount(Vector2 screenPosition);
    void ShowCatapultWarning(const std::string& text);
    void WatchLocalPlayer();
    /// The action buttons' right edge follows the to-do column: 0 while it stands in place, 1 while it is away.
    void FollowToDoList(float widthRatio);
    void OnLocalPlayerDied();

    Link<CombatTargetWidget> _targetWidget;
    Link<CatapultStateWidget> _cataplutStateWidget;
    Link<CombatInspectors> _inspectors;
    Link<BattleActionButtons> _actionButtons;
    ParticleType _selectEffect;
    ParticleType _dodgeEffect;
    int _targetParticleId = 0;
    DamageableEntity::Ptr _target;
    std::unique_ptr<InjuryEffectEmitter> _injuryEffectEmitter;
    std::shared_ptr<Logic::Timer::Timer> _actionCastingTimer;
    float _battleZoom = DefaultBattleZoom;
    float _prevZoom = 0;
    Observable<bool> _battleModeLock;
    bool _switchedOff = false;
};

} // namespace Tarvish
