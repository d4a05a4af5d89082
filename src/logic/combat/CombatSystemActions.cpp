// The battle actions of the combat system: the server's list, their slots, the placeholders that the equipment
// gives, and whether and how an action is used.
#include "actors/animation/PlayerAnimationClipManager.h"
#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "core/time/Times.h"
#include "data/items/Tags.h"
#include "logic/combat/CombatSystem.h"
#include "logic/equipment/EquipSystem.h"
#include "logic/input/InputSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/messages/combat/Combat.h"

#include <algorithm>

namespace Tarvish {
namespace {

using Action = Logic::Combat::BattleAction;

bool IsDeeperThanFoot(const PlayerBehavior& player) {
    return player.WaterDepthLevel.Value() > TerrainWater::WaterDepthLevel::Foot;
}

/// Whether the clip could take over from the player's motion now.
bool IsPlayableNow(std::string_view clipName) {
    const PlayerAnimationClipInfo* clip = PlayerAnimationClipManager::Instance()->GetPlayerAnimationClipInfo(clipName);
    return clip && PlayerController::MotionUpdater().IsPlayableMotion(*clip, false);
}

// An absent time means no deadline, so the other one counts: none and 50 give 50, 30 and 50 give
// 30.
std::optional<double> Earlier(std::optional<double> a, std::optional<double> b) {
    if (!a) return b;
    if (!b) return a;
    return std::min(*a, *b);
}

} // namespace

std::vector<CombatSystem::BattleActionPtr> CombatSystem::GetCurrentBattleActions() const {
    std::vector<BattleActionPtr> actions;
    for (const auto& [id, action] : _currentActions) actions.push_back(action);
    return actions;
}

CombatSystem::BattleActionPtr CombatSystem::GetBattleAction(const std::string& id) const {
    const auto found = _currentActions.find(id);
    return found == _currentActions.end() ? nullptr : found->second;
}

void CombatSystem::OnActions(const Messages::Actions& actions) {
    std::vector<BattleActionPtr> list;
    for (const Messages::ActionStatus& status : actions.BattleActions) {
        // An action already held keeps its object, and with it the cooldown, prohibition and
        // activation times that OnUsedAction has written; a new object would forget them. An id
        // without a data row is left out.
        BattleActionPtr action = GetBattleAction(status.Id);
        if (!action) {
            const Yaml::PlayerAction* row = Yaml::PlayerActions::Get(status.Id);
            if (!row) continue;
            action = std::make_shared<Action>(*row);
        }
        action->SetCooldown(status.Cooltime);
        action->SetStamina(static_cast<float>(status.Stamina));
        list.push_back(action);
    }
    SetCurrentBattleActions(list);
}

// Replaces the whole list, so actions missing from the new one are dropped. Null entries are
// skipped, and of two actions with one id the later stays.
void CombatSystem::SetCurrentBattleActions(const std::vector<BattleActionPtr>& actions) {
    _isDirtyPlaceholderActions = true;
    _currentActions.clear();
    for (const BattleActionPtr& action : actions)
        if (action) _currentActions[action->Data.Id] = action;
    RebuildSlots();
}

// Fills the slots from the current actions and sets the time of the next rebuild. It runs on a new
// list and once _actionSlotsDirtyAt has passed, so a slot whose action expires changes without a
// message from the server.
void CombatSystem::RebuildSlots() {
    _actionSlotsDirtyAt.reset();
    const double now = Times::ServerNow();
    int largest = -1;
    // Expired actions count here too, so the number of slots stays the same while activations come
    // and go. Slots 0 and 3 give a largest of 3 and four entries, of which 1 and 2 stay null.
    for (const auto& [id, action] : _currentActions)
        if (action->Data.Meta.Slot) largest = std::max({largest, 0, action->Data.Meta.Slot->Id});
    _actionSlots.clear();
    if (largest >= 0) {
        _actionSlots.resize(largest + 1);
        for (const auto& [id, action] : _currentActions) {
            // An unset time never expires; a set one that has passed, such as the 0 written after
            // use, keeps the action off its slot.
            if (action->ActivatedUntil && *action->ActivatedUntil < now) continue;
            const auto& slot = action->Data.Meta.Slot;
            if (!slot || slot->Id < 0) continue;
            BattleActionPtr& entry = _actionSlots[slot->Id];
            // The higher Order wins the slot, and equal ones leave the first in place. With Orders
            // 1 and 3 the second shows, and once it expires the next rebuild brings back the
            // first.
            if (entry && entry->Data.Meta.Slot->Order >= slot->Order) continue;
            entry = action;
        }
        std::optional<double> next;
        for (const BattleActionPtr& entry : _actionSlots) {
            if (!entry) continue;
            next = Earlier(Earlier(next, entry->GetDeactivateUntil()), entry->ActivatedUntil);
        }
        // The deadlines are in server time while OnUpdate compares with the engine clock, hence
        // the conversion. A time already past is not stored, as it would cause a rebuild in every
        // frame.
        if (next && *next > now) _actionSlotsDirtyAt = Times::UnixTimeToOmrekTime(*next);
    }
    PlayerActionsUpdated.Raise();
}

void CombatSystem::OnUsedAction(const BattleActionPtr& used, const DamageableEntity::Ptr&) {
    const double now = Times::ServerNow();
    _actionSlotsDirtyAt = 0;
    // Used at 100 with a cooldown of 8, the action is blocked until 108.
    if (used->Cooldown() > 0) {
        used->CooldownSince = now;
        used->CooldownUntil = now + used->Cooldown();
    }
    // Closes the activation window of the used action. This comes before the loop, so that an
    // action which activates itself can open a new window there.
    if (used->ActivatedUntil) used->ActivatedUntil = 0;
    const auto& prohibited = used->Data.Meta.ProhibitedTime;
    for (const auto& [id, action] : _currentActions) {
        // The prohibition goes by type and can reach the used action too: 1.5 seconds for its type
        // at 100 block it until 101.5.
        const auto time = prohibited.find(action->Data.Meta.ProhibitType);
        if (time != prohibited.end() && time->second > 0) action->ProhibitedUntil = now + time->second;
        if (action->IsActivatedBy(used->Data.Id))
            action->ActivatedUntil = now + action->Data.Meta.ActiveCondition->Duration;
    }
    BattleActionUsed.Raise(used);
}

bool CombatSystem::IsUsableAction(const BattleActionPtr& action) const {
    if (!action) return false;
    // Loss of control is measured on the engine clock, the action's own times below on the
    // server's; the two must not be mixed.
    if (const auto lost = _damagedProcesser.ControllLostUntil(); lost && Time::Now() < *lost) return false;
    const double now = Times::ServerNow();
    // Blocks only between start and end, so a server clock corrected to before the start does not
    // leave the action locked.
    if (action->CooldownUntil > now && now > action->CooldownSince) return false;
    if (now < action->ProhibitedUntil) return false;
    if (action->ActivatedUntil && now > *action->ActivatedUntil) return false;
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player) return false;
    if (IsDeeperThanFoot(*player)) return false;
    if (action->Stamina() > 0) {
        const Gauge& stamina = player->Stamina();
        if (!stamina.IsNone() && stamina.Get() < action->Stamina()) return false;
    }
    // The motion is checked only when the player is not riding and the clip is known; an action
    // without a motion or with an unknown clip stays usable.
    if (!player->IsRiding() && !action->Motion().empty() &&
        PlayerAnimationClipManager::Instance()->GetPlayerAnimationClipInfo(action->Motion()) &&
        !IsPlayableNow(action->Motion()))
        return false;
    return true;
}

bool CombatSystem::IsUsableTamingAction() {
    if (InputSystem::HasInstance() && InputSystem::Instance()->MoveLock()) return false;
    using enum Logic::Combat::UsingAction::State;
    const auto state = _usingAction.GetState();
    if (_usingAction.HasValue() && (state == Ready || state == Using || state == End)) return false;
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player || IsDeeperThanFoot(*player)) return false;
    const std::string_view saddle = Logic::Combat::UsingAction::TamingMotion;
    return !PlayerAnimationClipManager::Instance()->GetPlayerAnimationClipInfo(saddle) || IsPlayableNow(saddle);
}

void CombatSystem::UseBattleAction(const std::string& id) {
    UseBattleAction(id, _target.Value(), true);
}

void CombatSystem::UseBattleAction(const std::string& id, DamageableEntity::Ptr target, bool targetSelect) {
    const BattleActionPtr action = GetBattleAction(id);
    if (!IsUsableAction(action)) return;
    // An attack without a living target turns to the nearest living enemy; other actions keep the
    // target as given, even null. Squared distances sort like real ones, so no root is needed: an
    // offset of (3, 0, 4) gives 25 and loses to one of 16. If no enemy is found, the action is
    // still set, without a target.
    if (!action->Data.AttackInfo.empty() && (!IsPresent(target) || !target->IsAlive())) {
        target = nullptr;
        const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
        const Vector3 here = player ? player->CurrentPosition() : Vector3{};
        float best = 0;
        for (const auto& [enemyId, enemy] : _damageableEntities.GetEnemies()) {
            if (!IsPresent(enemy) || !enemy->IsAlive()) continue;
            const Vector3 offset = enemy->GetCurrentPosition() - here;
            const float distance = glm::dot(offset, offset);
            if (!target || distance < best) {
                target = enemy;
                best = distance;
            }
        }
    }
    if (targetSelect && target) SelectTarget(target);
    _usingAction.Set(action, target);
}

void CombatSystem::UseTamingAction(const DamageableEntity::Ptr& target, const std::shared_ptr<const ItemData>& tool) {
    if (IsUsableTamingAction()) _usingAction.SetTamingAction(tool, target);
}

const Yaml::PlayerAction* CombatSystem::GetPlaceholderAction(int index) {
    // Refilled on demand: equipment changes and new action lists only set the flag.
    if (_isDirtyPlaceholderActions) RefillPlaceholderActions();
    const auto found = _currentPlaceholderActions.find(index);
    return found == _currentPlaceholderActions.end() ? nullptr : found->second;
}

// Goes from the preset's items to their tags, from the tags to the actions they allow, and from
// those to the slots. An item not found in the inventory or a tag without a row is skipped;
// without a preset the map stays empty until the flag is set again.
void CombatSystem::RefillPlaceholderActions() {
    _isDirtyPlaceholderActions = false;
    _currentPlaceholderActions.clear();
    const EquipSystem& equip = *EquipSystem::Instance();
    const auto* preset = equip.GetEquipPreset(equip.CurrentEquipPreset);
    if (!preset) return;
    std::vector<std::string> tags;
    const auto addOnce = [](std::vector<std::string>& set, const std::string& id) {
        if (std::find(set.begin(), set.end(), id) == set.end()) set.push_back(id);
    };
    for (const auto& [slot, itemId] : preset->SlotItems) {
        const ItemData* item = InventorySystem::Instance()->FindItem(itemId);
        if (!item) continue;
        for (const TagData& tag : item->Tags()) addOnce(tags, tag.Id);
    }
    std::vector<std::string> ids;
    for (const std::string& tag : tags) {
        const Yaml::TagAllowAction* row = Yaml::TagAllowActions::Get(tag);
        if (!row) continue;
        for (const std::string& id : row->DefaultActions) addOnce(ids, id);
        for (const std::string& id : row->SkillActions) addOnce(ids, id);
    }
    for (const std::string& id : ids) {
        const Yaml::PlayerAction* row = Yaml::PlayerActions::Get(id);
        // A row without a slot has no button to stand in.
        if (!row || !row->Meta.Slot) continue;
        const auto held = _currentPlaceholderActions.find(row->Meta.Slot->Id);
        // Of rows that share a slot the lowest Order stays: a held 1 beats a 2, while a held 2
        // gives way to a 1 or to another 2.
        if (held != _currentPlaceholderActions.end() && held->second->Meta.Slot->Order < row->Meta.Slot->Order)
            continue;
        _currentPlaceholderActions[row->Meta.Slot->Id] = row;
    }
}

} // namespace Tarvish
