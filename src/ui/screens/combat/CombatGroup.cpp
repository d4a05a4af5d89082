/*
 * Runs the screen's battle mode, with BattleView as the state that the rest depends on: Normal,
 * Battle or Mount. Combat events, the attack interaction, the Back command and the player's death
 * lead to SetBattleView, which brings the camera, cursor, HUD, widgets and stance into line and
 * then tells listeners. Taps are read by the current view: in Battle they choose a target, in
 * Mount they throw from the catapult. The target itself belongs to CombatSystem; this class asks
 * for a change there and updates its marker, outline and widget when TargetChaged is called.
 */
#include "ui/screens/combat/CombatGroup.h"
#include "actors/pets/PetManager.h"

#include "actors/ImmovableBase.h"
#include "actors/ObjectIdentifier.h"
#include "actors/ObjectManager.h"
#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerManager.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/parts/Catapult.h"
#include "actors/vehicles/Driver.h"
#include "actors/vehicles/VehicleBase.h"
#include "app/GameManager.h"
#include "app/Preferences.h"
#include "audio/SoundManager.h"
#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "logic/combat/CombatSystem.h"
#include "logic/input/InputSystem.h"
#include "logic/input/TouchEvent.h"
#include "logic/interaction/InteractionData.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemUtil.h"
#include "logic/timers/Timer.h"
#include "net/Connections.h"
#include "net/messages/combat/Combat.h"
#include "render/camera/CameraController.h"
#include "render/camera/CameraShaker.h"
#include "render/camera/MainCamera.h"
#include "render/effects/InjuryEffectEmitter.h"
#include "render/particles/ParticleManager.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/framework/skin/UISound.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/combat/BattleActionButtons.h"
#include "ui/screens/combat/CatapultStateWidget.h"
#include "ui/screens/combat/CombatInspectors.h"
#include "ui/screens/combat/CombatTargetWidget.h"
#include "ui/screens/hud/cursor/GameCursorManager.h"
#include "ui/screens/hud/gauges/ActionProgressGauge.h"
#include "ui/screens/playguide/ToDoListGroupBase.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "world/terrain/Util.h"

namespace Tarvish {

DEFINE_COMPONENT(CombatGroup, _targetWidget, _cataplutStateWidget, _inspectors, _actionButtons, _selectEffect,
                 _dodgeEffect);

namespace {

using View = CombatGroup::BattleViewMode;
constexpr std::string_view BattleVisibleKey = "Battle";
constexpr float HudFadeIn = 0.2f;
constexpr float NormalMinZoom = 0.7f;
constexpr float NormalMaxZoom = 2.2f;
constexpr float NormalZoomTime = 0.3f;
constexpr float BattleZoomTime = 0.5f;
constexpr float MountZoom = 0.42f;
constexpr float SelectOutlineWidth = 4;
constexpr float TapReach = 1.5f;
constexpr std::string_view CatapultWarningKey = "CatapultWarning";
constexpr float CatapultWarningSeconds = 3;
constexpr auto CatapultClickSound = "ui_catapult_point_click";
constexpr auto CatapultUnavailableSound = "ui_catapult_unavailable";
constexpr float ShakeMin = 50;
constexpr float ShakeMax = 80;
const Color SelectRed{1, 0, 0, 1};

CombatSystem& Combat() {
    return *CombatSystem::Instance();
}

// Empty while there is no local player; OnDamage takes that as its sign to do nothing.
std::string LocalPlayerId() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    return player ? player->EntityId : std::string();
}

// Fights are the online world's and the prologue's raptor's; a local island has none.
bool HasFights() {
    return GameManager::ClusterMode == ClusterMode::Online || GameManager::IsPrologueMode;
}

// Where there are fights the screen follows them from the start; elsewhere it is made only if something asks for it.
const bool hooked = ScreenHooks::Add("CombatGroup", [](const Owner&) {
    if (HasFights()) UIManager::FindScript<CombatGroup>();
});

} // namespace

// Both are defined here, where InjuryEffectEmitter is a complete type, as destroying a unique_ptr
// to it requires.
CombatGroup::CombatGroup() = default;
CombatGroup::~CombatGroup() = default;

void CombatGroup::OnAwake() {
    UIBase::OnAwake();
    _battleZoom = Preferences::GetFloat(BattleZoomKey, DefaultBattleZoom);
}

void CombatGroup::OnStart() {
    UIBase::OnStart();
    if (!HasFights()) {
        // Set before the node is switched off, because OnDisable checks it to decide whether to
        // store the zoom.
        _switchedOff = true;
        GetNode()->SetActive(false);
        return;
    }
    // The stored value is read before the handler is added, so loading it does not write it
    // straight back.
    _battleModeLock = Preferences::GetBool(BattleModeLockKey, false);
    _battleModeLock.Changed.Add(this, [](bool locked) { Preferences::SetBool(BattleModeLockKey, locked); });
    ParticleManager::Cache(_selectEffect);
    HideAllUI();

    _actionButtons->ActionUsed.Add(this, &CombatGroup::UseBattleAction);
    _actionButtons->PetActionUsed.Add(this, &CombatGroup::UsePetAction);
    _actionButtons->TamingActionUsed.Add(this, &CombatGroup::UseTaming);
    _actionButtons->BattleLeaveClicked.Add(this, [this] { LeaveBattleView(); });
    _injuryEffectEmitter = std::make_unique<InjuryEffectEmitter>();

    CombatSystem& combat = Combat();
    combat.ChangedCombatMode.Add(this, &CombatGroup::OnChangeCombatMode);
    combat.DamagedProcesser().Damaged.Add(this, &CombatGroup::OnDamage);
    combat.BattleActionUsed.Add(this, &CombatGroup::OnBattleActionUsed);
    combat.BattleActionCanceled.Add(this, &CombatGroup::OnBattleActionCanceled);
    combat.DamageableEntities().Updated.Add(this, &CombatGroup::OnDamageableEntitiesUpdate);
    combat.GetTarget().Changed.Add(this, &CombatGroup::TargetChaged);
    // The player may already be here or may appear later, so it is watched now and again on each
    // appearance.
    WatchLocalPlayer();
    if (PlayerManager::HasInstance())
        PlayerManager::Instance()->PlayerAppeared.Add(this, [this](PlayerBehavior* player) {
            if (player && player->IsLocalPlayer()) WatchLocalPlayer();
        });

    _targetWidget->SetTarget(nullptr);
    if (GameManager::IsPrologueMode) {
        // Scaled to nothing instead of switched off, so the event handlers above can go on using
        // both widgets. The prologue leaves here, without the interaction, Back and to-do handlers
        // below.
        _targetWidget->GetNode()->SetLocalScale({});
        _inspectors->GetNode()->SetLocalScale({});
        return;
    }
    InteractionSystem& interaction = *InteractionSystem::Instance();
    interaction.InteractionTargetSelected.Add(this, [this](const InteractionObject*) { RefreshTargetWidget(); });
    // On a catapult a tap throws: it touches nothing.
    interaction.PreTouchTarget.Add(this, [this](const InteractionObject&, bool& vetoed) {
        if (BattleView == View::Mount) vetoed = true;
    });
    interaction.AddInteractionHandler(InteractionData::Interaction::Attack,
                                      {this, [this](InteractionObject* target) {
                                           // The view changes first, since SetBattleView drops the
                                           // interaction target; the enemy is then selected and
                                           // the action in the second slot used on it. With no
                                           // target given, the action is still used.
                                           SetBattleView(View::Battle);
                                           if (target)
                                               Combat().SelectTarget(ObjectIdentifier::GetEntityId(target->Target()));
                                           const auto& slots = Combat().ActionSlots();
                                           if (slots.size() > 1 && slots[1]) UseBattleAction(slots[1]->Data.Id);
                                       }});
    // The higher priority lets an open battle view take the Back press first.
    InputSystem::Instance()->On(InputCommand::Back, this, &CombatGroup::OnReceiveBackMessage,
                                InputSystem::Priority::Higher);
    // The action buttons keep clear of the to-do column while it stands open at the screen's right edge.
    if (auto* todo = UIManager::FindScript<ToDoListGroupBase>())
        todo->AddWidthOnChanged({this, &CombatGroup::FollowToDoList});
}

void CombatGroup::FollowToDoList(float widthRatio) {
    auto* buttons = UIUtility::NeededOn<UIRect>(_actionButtons->GetNode(), "to move the action buttons by");
    if (!buttons) return;
    // The column opens at the right, so the buttons' right edge moves in by what it covers, step by step with its
    // slide.
    const auto* todo = UIManager::FindScript<ToDoListGroupBase>();
    const int columnWidth = todo ? todo->ColumnWidth() : 0;
    // With a column of 300, a ratio of 1 gives 0 and a ratio of 0.25 gives -225.
    buttons->RightAnchor.Absolute = static_cast<int>((widthRatio - 1) * static_cast<float>(columnWidth));
    buttons->ResetAnchors();
}

void CombatGroup::WatchLocalPlayer() {
    if (PlayerBehavior* player = PlayerBehavior::LocalPlayer()) {
        // Removed before it is added, so watching the same player twice still leaves one handler.
        player->Died.Remove(this, &CombatGroup::OnLocalPlayerDied);
        player->Died.Add(this, &CombatGroup::OnLocalPlayerDied);
    }
}

void CombatGroup::OnLocalPlayerDied() {
    SetBattleView(View::Normal);
}

void CombatGroup::OnEnable() {
    UIBase::OnEnable();
    if (InputSystem::HasInstance())
        InputSystem::Instance()->On(InputCommand::TouchPicking, this, &CombatGroup::OnScreenTouch);
}

void CombatGroup::OnDisable() {
    // The zoom is stored here, not at each change. A screen switched off at the start had no
    // battle view, so it leaves the stored value alone.
    if (!_switchedOff) Preferences::SetFloat(BattleZoomKey, _battleZoom);
    if (InputSystem::HasInstance())
        InputSystem::Instance()->Off(InputCommand::TouchPicking, this, &CombatGroup::OnScreenTouch);
    UIBase::OnDisable();
}

// The one place where BattleView changes. Asking for the current mode does nothing, so callers
// need not check first, and listeners hear of real changes only.
void CombatGroup::SetBattleView(BattleViewMode mode) {
    if (mode == BattleView) return;
    const BattleViewMode previous = BattleView;
    // Assigned before the calls below, because RefreshTargetWidget reads it, both from here and
    // from TargetChaged when the target is cleared.
    BattleView = mode;
    InteractionSystem::Instance()->SetInteractionTarget(std::nullopt);
    if (mode == View::Normal) {
        _inspectors->Hide();
        Combat().ClearTarget();
        // The cursor's kind was held for the fight; it follows what lies under it again.
        GameCursorUtil::SetGameCursorLocked(false);
    } else if (previous == View::Normal) {
        // Locked only on leaving Normal; a change between Battle and Mount finds the lock already
        // held.
        GameCursorUtil::SetGameCursorLocked(true);
    }
    SetBattleViewZoom(previous, mode);
    RefreshTargetWidget();
    _cataplutStateWidget->GetNode()->SetActive(mode == View::Mount);
    if (mode != View::Normal) UIBase::CloseAllUI();
    const bool hide = mode != View::Normal;
    // The HUD goes at once but comes back over HudFadeIn.
    VisibleController::Hide(VisibleType::HideOnBattle, hide, std::string(BattleVisibleKey), hide ? 0 : HudFadeIn);
    if (PlayerController::HasInstance()) {
        LocalMotionUpdater& motion = PlayerController::MotionUpdater();
        motion.IsBattleStand = mode == View::Battle;
        // Only a standing player takes up the fighting stance; another motion in progress is not
        // cut off.
        if (mode == View::Battle && motion.IsState("Stand")) motion.Motion("Prepare");
    }
    // Raised last, so listeners such as CombatEffect find the mode, camera and widgets already
    // changed.
    BattleViewChanged.Raise(mode);
}

// Keeps two remembered zooms, one for Normal and one for Battle, and gives each view its own
// range. The prologue's camera is left alone.
void CombatGroup::SetBattleViewZoom(BattleViewMode previous, BattleViewMode mode) {
    if (GameManager::IsPrologueMode || !CameraController::HasInstance()) return;
    CameraController& camera = *CameraController::Instance();
    if (previous == View::Battle) _battleZoom = camera.CurrentZoom();
    // Written only on leaving Normal, so a detour keeps it: from Normal at 1.2 to Battle, to Mount
    // and back to Normal ends at 1.2. Both zooms must be read before the switch moves the camera.
    if (previous == View::Normal) _prevZoom = camera.CurrentZoom();
    switch (mode) {
    case View::Normal:
        camera.ZoomRange(NormalMinZoom, NormalMaxZoom, NormalZoomTime).Zoom(_prevZoom, NormalZoomTime);
        break;
    case View::Battle:
        camera.ZoomRange(BattleMinZoom, BattleMaxZoom, BattleZoomTime).Zoom(_battleZoom, BattleZoomTime);
        break;
    // Equal limits pin the zoom while on a catapult, and since _battleZoom is not written on
    // leaving Mount, this value never replaces the player's own.
    case View::Mount: camera.ZoomRange(MountZoom, MountZoom, BattleZoomTime).Zoom(MountZoom, BattleZoomTime); break;
    }
}

// Battle shows the combat target; Normal shows the interaction target if it can be fought and is
// no ally; Mount matches neither branch, so the null entry clears the widget.
void CombatGroup::RefreshTargetWidget() {
    DamageableEntity::Ptr shown;
    if (BattleView == View::Battle) {
        shown = _target;
    } else if (BattleView == View::Normal) {
        const InteractionObject* target = InteractionSystem::Instance()->Target();
        Node* object = target ? InteractionSystem::CombatTargetObjectFilter(target->Target()) : nullptr;
        if (object && !ObjectIdentifier::IsAlly(object))
            shown = Combat().DamageableEntities().Get(ObjectIdentifier::GetEntityId(object));
    }
    _targetWidget->SetTarget(shown);
}

void CombatGroup::HideAllUI() {
    _inspectors->Hide();
    _cataplutStateWidget->GetNode()->SetActive(false);
}

// Characters take the given colour and width; immovable objects are only told whether they are
// selected. A missing or inactive object is passed over.
void CombatGroup::EntitySelectEffect(Node* object, bool selected, Color outlineColor, float outlineWidth) {
    if (!object || !object->IsActive()) return;
    if (auto* immovable = object->Get<ImmovableBase>())
        immovable->Select(selected);
    else if (auto* character = object->Get<CharacterBehavior>())
        character->Select(selected, outlineColor, outlineWidth);
}

void CombatGroup::TargetChaged(const DamageableEntity::Ptr& target) {
    // The old outline goes before the new one is drawn, so being given the same target again still
    // leaves it outlined.
    if (IsPresent(_target)) EntitySelectEffect(_target->SceneObject(), false, SelectRed, SelectOutlineWidth);
    if (!IsPresent(target)) {
        if (_targetParticleId) ParticleManager::Stop(_targetParticleId, true);
        // An id of 0 means that no marker is playing.
        _targetParticleId = 0;
        _target = nullptr;
    } else {
        _target = target;
        EntitySelectEffect(target->SceneObject(), true, SelectRed, SelectOutlineWidth);
        // Kept aside because the next line overwrites the id, and the old marker still has to be
        // stopped by it.
        const int previous = _targetParticleId;
        _targetParticleId = ParticleManager::EmitFollow(_selectEffect, target->Transform());
        // The marker is red whatever its template's tint, as the outline is.
        ParticleManager::Instance()->RegisterAction(_targetParticleId,
                                                    {this, [](Node* effect) {
                                                         if (auto* particles = effect->Get<ParticleSystem>())
                                                             particles->StartColor = SelectRed;
                                                     }});
        if (previous) ParticleManager::Stop(previous, true);
    }
    RefreshTargetWidget();
    const CharacterBehavior* character =
        IsPresent(_target) ? _target->SceneObject()->Get<CharacterBehavior>() : nullptr;
    // A target that is not a character, such as a structure, gives the emitter null, just as
    // having no target does.
    _injuryEffectEmitter->SetTarget(const_cast<CharacterBehavior*>(character));
}

// Handles the local player as attacker and as victim in turn; damage to oneself passes through
// both parts.
void CombatGroup::OnDamage(const Messages::Damaged& damaged) {
    const std::string me = LocalPlayerId();
    if (me.empty()) return;
    if (damaged.AttackerId == me && damaged.Damage.Value > 0 && CameraShaker::HasInstance()) {
        // A critical hit shakes at full strength, 50 to 80 on each axis; another hit at half, 25
        // to 40. The two axes are drawn separately.
        const float power = HasFlag(damaged.Damage.Effects, Shared::Battle::DamageEffects::Critical) ? 1.0f : 0.5f;
        CameraShaker::Instance()->Shake(Random::Range(ShakeMin, ShakeMax) * power,
                                        Random::Range(ShakeMin, ShakeMax) * power, std::nullopt, power);
    }
    if (damaged.VictimId != me) return;
    // The attacker becomes the target only when there is none, so being hit does not replace the
    // player's own choice.
    if (BattleView == View::Battle && !IsPresent(_target)) Combat().SelectTarget(damaged.AttackerId);
    using enum Shared::Battle::DamageResult;
    const auto result = damaged.Damage.Result;
    if (result == Dodged || result == Evaded || result == AutoDodged) {
        if (const PlayerBehavior* player = PlayerBehavior::LocalPlayer())
            ParticleManager::EmitFollow(_dodgeEffect, player->Bip001Transform());
    }
}

void CombatGroup::OnBattleActionUsed(const std::shared_ptr<Logic::Combat::BattleAction>& action) {
    // Both ends are offsets from the moment of use: 0.2 to 1.0 for an action used at 50 runs the
    // bar from 50.2 to 51.0. An empty or reversed span means the action has no bar.
    const auto [start, end] = action->Data.Meta.CastingBar;
    if (start >= end) return;
    // The earlier cast's timer is stopped before its pointer is replaced; afterwards nothing here
    // could reach it.
    if (_actionCastingTimer) _actionCastingTimer->Stop(false);
    const float now = Logic::Timer::Timer::Now();
    _actionCastingTimer =
        std::make_shared<Logic::Timer::Timer>(now + start, now + end, Logic::Timer::InterruptCondition::All);
    if (auto* gauge = Logic::Timer::Timer::Play<ActionProgressGauge>(_actionCastingTimer))
        gauge->Set(action->Data.Meta.Icon);
}

void CombatGroup::OnBattleActionCanceled(const std::shared_ptr<Logic::Combat::BattleAction>&) {
    if (_actionCastingTimer) _actionCastingTimer->Stop(false);
}

// Entering combat leads to Battle even from Mount. Leaving it closes only the Battle view, and not
// while the battle mode lock is on; Mount stays until the player dismounts or dies.
void CombatGroup::OnChangeCombatMode(bool inCombat) {
    if (inCombat)
        SetBattleView(View::Battle);
    else if (BattleView == View::Battle && !_battleModeLock.Value())
        SetBattleView(View::Normal);
}

void CombatGroup::OnDamageableEntitiesUpdate() {
    auto& entities = Combat().DamageableEntities();
    _actionButtons->SetToggleButton(entities.HasEnemies());
    // In Normal the inspectors are hidden, so they are not filled.
    if (BattleView != View::Normal) UpdateCombatModeTargets();
}

void CombatGroup::UpdateCombatModeTargets() {
    auto& entities = Combat().DamageableEntities();
    // The lists are sent whole on each update, allies first, between the begin and end calls.
    _inspectors->BeginSetting();
    for (const auto& [id, ally] : entities.GetAllies()) _inspectors->AddAlly(ally);
    for (const auto& [id, enemy] : entities.GetEnemies()) _inspectors->AddEnemey(enemy);
    _inspectors->EndSetting();
}

void CombatGroup::OnScreenTouch(const InputCommandMessage& message) {
    // Normal view leaves taps to the interaction system. In the other views a tap that already
    // touched a tessel is dropped too, so it neither selects nor throws.
    if (BattleView == View::Normal || !message.PickingTouchEvent || message.PickingTouchEvent->IsTesselTouched) return;
    const Vector2 position = message.PickingTouchEvent->CurrentPos;
    if (BattleView == View::Mount)
        TouchScreenInMount(position);
    else
        TouchScreenInBattle(position);
}

// Picks the nearest enemy within reach of the tap, measured in tessel coordinates. If none is near
// enough, the current target stays.
void CombatGroup::TouchScreenInBattle(Vector2 screenPosition) {
    const Vector3 touch = MainCamera::ScreenPosToTesselPos(screenPosition);
    const float zoom = CameraController::HasInstance() ? CameraController::Instance()->CurrentZoom() : 1;
    const Node* current = IsPresent(_target) ? _target->SceneObject() : nullptr;
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    const Node* local = player ? player->GetNode() : nullptr;
    float best = 1'000'000;
    DamageableEntity::Ptr chosen;
    for (const auto& [id, enemy] : Combat().DamageableEntities().GetEnemies()) {
        const Node* object = IsPresent(enemy) ? enemy->SceneObject() : nullptr;
        // Skipping the current target lets a tap on two overlapping enemies pass to the other one.
        if (!object || object == current || object == local) continue;
        const Vector3 point = MainCamera::WorldToTesselPos(enemy->GetInteractionPosition());
        const Vector2 offset = Vector2(point) - Vector2(touch);
        const float squared = glm::dot(offset, offset);
        // The reach grows with the zoom and with the enemy's size: zoom 1, radius 2 and scale 1
        // give 3. A tap off by (1, 2) has a squared distance of 5, within 9, so it counts. Squares
        // are compared to spare the root.
        const float reach =
            zoom * TapReach * ObjectManager::GetBoundRadius(enemy->GetEntityTypeId()) * object->LocalScale().x;
        if (squared < best && squared <= reach * reach) {
            chosen = enemy;
            best = squared;
        }
    }
    if (chosen) Combat().SelectTarget(chosen);
}

// Checks the cooldown first and then the range, and sends the shot only if both allow it; each
// refusal has its own text.
void CombatGroup::TouchScreenInMount(Vector2 screenPosition) {
    const PlayerBehavior* me = PlayerBehavior::LocalPlayer();
    const Driver* driver = me ? me->Driver.Get() : nullptr;
    auto* vehicle = driver ? dynamic_cast<VehicleProp*>(driver->Vehicle()) : nullptr;
    Node* object = vehicle ? vehicle->GetArtifact() : nullptr;
    Artifact* structure = object ? object->Get<Artifact>() : nullptr;
    const Catapult* catapult = structure ? structure->GetArtifactComponent<Catapult>() : nullptr;
    // A null at any step above ends up here: no player, no driver, another kind of vehicle, or a
    // structure without a catapult.
    if (!catapult) return;
    // CoolingUntil is server time, so it is compared with the server's clock and not the engine's.
    if (Times::ServerNow() < catapult->LastProjectile.CoolingUntil) {
        ShowCatapultWarning(L10N::T::_("아직 발사할 수 없습니다."));
        return;
    }
    const auto& state = structure->ArtifactState.Catapult;
    if (!state) return;
    const Vector3 ground = MainCamera::ScreenPosToWorldPos(screenPosition);
    const Vector3 centre = structure->Center();
    // Measured along the ground from the structure's centre; a difference in height does not
    // count.
    const float distance = glm::length(Vector2(ground.x - centre.x, ground.z - centre.z));
    // Both limits are themselves allowed: with a range of 5 to 30, a distance of exactly 5 or 30
    // still fires.
    if (distance < state->AtkRangeMin) {
        ShowCatapultWarning(L10N::T::_("너무 가까워서 발사할 수 없습니다."));
        return;
    }
    if (distance > state->AtkRangeMax) {
        ShowCatapultWarning(L10N::T::_("너무 멀어서 발사할 수 없습니다."));
        return;
    }
    // The range is checked in client coordinates, but the message carries world coordinates, so
    // the point is converted only now.
    const Vector3 world = Terrain::Util::ClientPositionToWorldPosition(ground);
    Connections::Frontend().Send(Messages::FireProjectileFromVehicle{
        .EntityId = structure->EntityId, .Tile = structure->WorldTile, .TargetPosition = {world.x, world.z}});
    // This sound marks the request only. CatapultStateWidget starts its cooldown and plays its own
    // sound when VehicleProjectileFired arrives.
    SoundManager::PlayEvent(CatapultClickSound);
}

void CombatGroup::ShowCatapultWarning(const std::string& text) {
    UIManager::SystemMsg(std::string(CatapultWarningKey), text, CatapultWarningSeconds);
    SoundManager::PlayEvent(CatapultUnavailableSound);
}

void CombatGroup::OnReceiveBackMessage() {
    // In Normal view the press goes on to the other handlers. In Battle or Mount it stops here,
    // even when the fight cannot be left yet.
    if (LeaveBattleView()) InputSystem::Instance()->StopPropagation();
}

// Returns whether a battle view was open to take the request, not whether it has closed.
bool CombatGroup::LeaveBattleView() {
    switch (BattleView) {
    // Only the dismount is asked for; BattleView is not changed on this line.
    case View::Mount: PetManager::UnmountVehicle(); return true;
    case View::Battle:
        if (Combat().CombatMode()) {
            // During a fight the exit is requested only after the allowed time. The view stays for
            // now, and OnChangeCombatMode closes it when the combat mode ends, unless it is
            // locked.
            if (Combat().BattleLeaveAvailableAt().Value() < Time::Now()) CombatSystem::ExitBattle();
        } else {
            SetBattleView(View::Normal);
        }
        return true;
    case View::Normal: return false;
    }
    return false;
}

Node* CombatGroup::FindActionButton(int slot) const {
    return _actionButtons->GetButton(slot);
}

void CombatGroup::UseBattleAction(const std::string& id) {
    Combat().UseBattleAction(id);
}

void CombatGroup::UsePetAction(const std::string& id) {
    if (PetManager::HasInstance()) PetManager::Instance()->UsePetActiveSkill(id);
}

// Uses the highest-level capture tool the player carries on the current target, and does nothing
// without a target or a tool.
void CombatGroup::UseTaming() {
    if (!IsPresent(_target)) return;
    std::shared_ptr<const ItemData> tool;
    // The comparison is strict, so the first of equals wins: of levels 3, 5 and 5 it takes the
    // first 5.
    for (const auto& item : InventorySystem::Instance()->PlayerItemList())
        if (ItemUtil::IsCapturable(item.get()) && (!tool || item->Level > tool->Level)) tool = item;
    if (tool) Combat().UseTamingAction(_target, tool);
}

} // namespace Tarvish
