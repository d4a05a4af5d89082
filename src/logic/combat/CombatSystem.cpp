/*
 * Takes the server's battle messages and turns them into combat mode, targets, action lists and
 * queued hits, raising events on the way. A hit waits in the damage processer, and once played it
 * pushes out the time from which the battle may be left, if the local player dealt or took it. The
 * selected target travels the other way: setting it leads to a report to the server. Losing
 * control, dying or starting to move clears the action in progress. Each frame updates fighters,
 * hits and the action first, then rebuilds the slots if that is due.
 */
#include "logic/combat/CombatSystem.h"
#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/AnimalManager.h"
#include "actors/pets/PetAI.h"
#include "actors/pets/PetManager.h"

#include "actors/ObjectIdentifier.h"
#include "actors/ObjectManager.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/projectiles/PlayerProjectiles.h"
#include "actors/projectiles/ProjectileController.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/parts/Catapult.h"
#include "app/GameManager.h"
#include "core/colors/ColorExtensions.h"
#include "data/player/PlayerEntities.h"
#include "logic/equipment/EquipSystem.h"
#include "logic/explore/Region.h"
#include "logic/options/OptionSystem.h"
#include "net/Connections.h"
#include "net/messages/combat/Combat.h"
#include "ui/framework/display/OrientationController.h"
#include "ui/framework/screens/UIManager.h"

namespace Tarvish {

DEFINE_COMPONENT(CombatSystem);

namespace {

constexpr float TensionNoticeSeconds = 4;

std::string LocalPlayerEntityId() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    return player ? player->EntityId : std::string();
}

} // namespace

CombatSystem::CombatSystem() = default;
CombatSystem::~CombatSystem() = default;

void CombatSystem::OnAwake() {
    Network::Connection& frontend = Connections::Frontend();
    frontend.On<Messages::BattleBegun>(this, &CombatSystem::OnBattleBegun);
    frontend.On<Messages::Damaged>(this, &CombatSystem::OnDamaged);
    frontend.On<Messages::BattleEnded>(this, &CombatSystem::OnBattleEnded);
    frontend.On<Messages::AttackAlerted>(this,
                                         [this](const Messages::AttackAlerted& alert) { AttackAlerted.Raise(alert); });
    frontend.On<Messages::TensionChanged>(this, &CombatSystem::OnTensionChanged);
    frontend.On<Messages::Actions>(this, &CombatSystem::OnActions);
    frontend.On<Messages::TargetChanged>(this, &CombatSystem::OnTargetChanged);
    frontend.On<Messages::BattleScenario>(this, &CombatSystem::OnBattleScenario);
    frontend.On<Messages::VehicleProjectileFired>(this, &CombatSystem::OnVehicleProjectileFired);

    GameManager::Instance()->MainSceneLoaded.Add(this, &CombatSystem::OnMainSceneLoaded);
    EquipSystem::Instance()->EquipmentsUpdated.Add(this, [this] { _isDirtyPlaceholderActions = true; });

    _usingAction.UsedAction.Add(this, &CombatSystem::OnUsedAction);
    // Zero is a time already past, so the next OnUpdate rebuilds the slots; an empty value would
    // mean that no rebuild is due.
    _usingAction.ActionFinished.Add(this, [this](const BattleActionPtr&) { _actionSlotsDirtyAt = 0; });
    _usingAction.ActionCanceled.Add(this,
                                    [this](const BattleActionPtr& action) { BattleActionCanceled.Raise(action); });
    _damagedProcesser.ControllLost.Add(this, [this](float) {
        _actionSlotsDirtyAt = 0;
        _usingAction.Clear();
    });
    _damagedProcesser.Damaged.Add(this, &CombatSystem::OnDamagePlayed);
    _target.Changed.Add(this, &CombatSystem::OnTargetReport);
    GameManager::Instance()->AddOnReady(this, &CombatSystem::OnReady);
}

void CombatSystem::OnReady() {
    // Fights are an online server's; a local island has no actions to list.
    if (GameManager::ClusterMode != ClusterMode::Online) return;
    Connections::Frontend().Send(Messages::GetActions{}, true);
}

void CombatSystem::OnMainSceneLoaded() {
    if (PlayerBehavior* player = PlayerBehavior::LocalPlayer()) {
        player->Died.Add(this, [this](CharacterBehavior*, bool) {
            _usingAction.Clear();
            SetCombatMode(false);
        });
    }
    if (PlayerController::HasInstance())
        PlayerController::Instance()->MoveStarted.Add(this, [this] { _usingAction.Clear(); });
    _damageableEntities.SetEnabled(true);
}

void CombatSystem::OnUpdate() {
    _damageableEntities.Update();
    _damagedProcesser.Update();
    _usingAction.Update();
    // Comes last so that a rebuild asked for by the hits or the action above can be served in the
    // same frame.
    if (_actionSlotsDirtyAt && *_actionSlotsDirtyAt < Time::Now()) RebuildSlots();
}

// The seconds to wait before a battle may be left; zero when there is no table of player entities,
// so leaving is open at once.
float CombatSystem::RetreatTime() {
    const auto* table = Yaml::PlayerEntities::Instance();
    return table ? table->player.battle_retreat_time : 0;
}

// Both the server's messages and the player's death lead here, so a repeated call with the same
// mode must do nothing: entering twice would restart the wait for leaving. Listeners hear of the
// change last, when the rotation lock, the targets and the leave time already fit the new mode.
void CombatSystem::SetCombatMode(bool combatMode) {
    if (_combatMode == combatMode) return;
    _combatMode = combatMode;
    if (combatMode) {
        OrientationController::LockRotation(OrientationController::RotationLock::Battle);
        _battleLeaveAvailableAt = static_cast<float>(Time::Now() + RetreatTime());
    } else {
        OrientationController::UnlockRotation(OrientationController::RotationLock::Battle);
        _damageableEntities.ClearTargets();
        if (PlayerBehavior* me = PlayerBehavior::LocalPlayer()) PlayerProjectiles::Of(*me).ForceRemoveUnfiredArrow();
        _battleLeaveAvailableAt = 0;
    }
    ChangedCombatMode.Raise(combatMode);
}

void CombatSystem::OnBattleBegun(const Messages::BattleBegun& begun) {
    // Both records are told apart by the signed-in character's id, which the avatar that stands for it shares.
    if (begun.EntityId == GameManager::PlayerId) {
        SetCombatMode(true);
        return;
    }
    if (PetAI* pet = PetManager::HasInstance() ? PetManager::Instance()->GetPetObject(begun.EntityId) : nullptr)
        pet->BattleBegin();
}

void CombatSystem::OnBattleEnded(const Messages::BattleEnded& ended) {
    if (ended.EntityId == GameManager::PlayerId) {
        SetCombatMode(false);
        return;
    }
    if (PetAI* pet = PetManager::HasInstance() ? PetManager::Instance()->GetPetObject(ended.EntityId) : nullptr)
        pet->BattleEnd();
}

void CombatSystem::OnDamaged(const Messages::Damaged& damaged) {
    _damagedProcesser.Add(damaged);
}

// The test for an empty id keeps a missing local player from matching a hit that names no attacker
// or victim.
void CombatSystem::OnDamagePlayed(const Messages::Damaged& damaged) {
    const std::string me = LocalPlayerEntityId();
    if (me.empty() || (damaged.AttackerId != me && damaged.VictimId != me)) return;
    const float leaveAt = static_cast<float>(Time::Now() + RetreatTime());
    // The time only moves later: with 110 stored and a wait of 10, a hit at 105 makes it 115,
    // while a wait that ends at 108 leaves 110.
    _battleLeaveAvailableAt = std::max(_battleLeaveAvailableAt.Value(), leaveAt);
}

void CombatSystem::OnTargetChanged(const Messages::TargetChanged& changed) {
    // The entity learns its new target first, so listeners of TargetChanged can already read it
    // there.
    _damageableEntities.TargetChange(changed);
    TargetChanged.Raise(changed);
}

void CombatSystem::OnTensionChanged(const Messages::TensionChanged& changed) {
    AnimalBehavior* animal =
        AnimalManager::HasInstance() ? AnimalManager::Instance()->GetAnimal(changed.EntityId) : nullptr;
    if (!animal) return;
    UIManager::SystemMsg(changed.TensionChangedText, TensionNoticeSeconds);
    if (const auto color = changed.RenderEffects.find("color"); color != changed.RenderEffects.end())
        animal->ApplyTensionColor(Strings::ToColor(color->second));
}

void CombatSystem::OnBattleScenario(const Messages::BattleScenario& scenario) {
    Network::Connection& frontend = Connections::Frontend();
    // Feeds the moves and hits back through the connection's handlers, so each takes the same path
    // as a message that came alone; the hits reach OnDamaged. The moves go first, so they are
    // handled before any hit is queued.
    for (const Messages::Move& move : scenario.Moves) frontend.Handle(move);
    for (const Messages::Damaged& damaged : scenario.Damages) frontend.Handle(damaged);
}

void CombatSystem::OnVehicleProjectileFired(const Messages::VehicleProjectileFired& fired) {
    Artifact* structure = ArtifactManager::HasInstance() ? ArtifactManager::Instance()->Find(fired.EntityId) : nullptr;
    if (auto* catapult = structure ? structure->GetArtifactComponent<Catapult>() : nullptr)
        catapult->FireProjectile(fired);
    // Raised even when no catapult was found, so listeners must not count on one.
    VehicleProjectileFired.Raise(fired);
}

void CombatSystem::SelectTarget(const DamageableEntity::Ptr& target) {
    _target = target;
}

void CombatSystem::SelectTarget(const std::string& entityId) {
    if (entityId.empty()) {
        ClearTarget();
        return;
    }
    bool isAlly = false;
    // Get can make an entry for an object that the search has not listed yet. An ally never
    // becomes the target, and an id without an object gives null, which empties the selection as
    // well.
    DamageableEntity::Ptr entity = _damageableEntities.Get(entityId, isAlly);
    if (isAlly)
        ClearTarget();
    else
        SelectTarget(entity);
}

// When the target is cleared or gone the report still goes out, with its id and tile left unset.
void CombatSystem::OnTargetReport(const DamageableEntity::Ptr& target) {
    Messages::SelectBattleTarget report;
    if (IsPresent(target)) {
        report.EntityId = target->GetEntityId();
        report.Tile = target->GetTile();
    }
    Connections::Frontend().Send(report, true);
}

void CombatSystem::ExitBattle() {
    Connections::Frontend().Send(Messages::ExitBattle{}, true);
}

bool CombatSystem::IsPvPEnabled() {
    const auto& region = GameManager::Region;
    if (!region) return false;
    // The region comes first: outside an outpost or a PvP island the player's own option has no
    // effect.
    if (region->Role() != Shared::Region::Role::Outpost && !region->IsPvpIsland()) return false;
    return OptionSystem::GetBattlePvPEnabled();
}

bool CombatSystem::IsHostilePlayer(const PlayerBehavior* otherPlayer) {
    // The local player is never hostile to itself, and with PvP off nobody is; otherwise whoever
    // is not an ally counts as hostile.
    if (!otherPlayer || otherPlayer->EntityId == LocalPlayerEntityId()) return false;
    if (!IsPvPEnabled()) return false;
    return !ObjectIdentifier::IsAlly(otherPlayer);
}

} // namespace Tarvish
