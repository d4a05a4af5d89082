/*
 * Clones one template button for each configured slot and translates combat, pet and taming state
 * into the button's icon, timer and state. The clones are made in OnAwake; before that the slots
 * hold no button, and the setters return without doing anything. Presses of the clones are passed
 * on through three events, one for each kind of slot. The setters do not watch for changes: the
 * owner calls them again, and SetTameAction tells it when the next call is due.
 */
#include "ui/screens/combat/BattleActionButtonContainer.h"

#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/AnimalManager.h"
#include "actors/pets/PetManager.h"
#include "actors/pets/PetSkillStates.h"
#include "actors/player/PlayerBehavior.h"
#include "audio/SoundManager.h"
#include "core/time/Times.h"
#include "data/constants/Constants.h"
#include "data/pets/PetSkills.h"
#include "engine/base/Time.h"
#include "logic/combat/CombatSystem.h"
#include "logic/combat/TameableHelper.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemUtil.h"
#include "net/messages/pets/Pets.h"
#include "ui/screens/combat/BattleActionButton.h"
#include "ui/toolkit/text/PresetColor.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(BattleActionButtonContainer, _actionButtonBase, _playerActionSlots, _petActionSlot, _tameActinoSlot);

namespace {

using State = BattleActionButton::ButtonState;

constexpr auto CaptureReadySound = "ui_capture_button_click";

bool HasCapturableItem() {
    const auto& items = InventorySystem::Instance()->PlayerItemList();
    return std::ranges::any_of(items, [](const auto& item) { return ItemUtil::IsCapturable(item.get()); });
}

} // namespace

void BattleActionButtonContainer::OnAwake() {
    _actionButtonBase->GetNode()->SetActive(false);
    for (SlotArgument& slot : _playerActionSlots) InitializeButton(slot, PlayerActionPressed);
    InitializeButton(_petActionSlot, PetActionPressed);
    InitializeButton(_tameActinoSlot, TameActionPressed);
}

void BattleActionButtonContainer::InitializeButton(SlotArgument& slot, Event<BattleActionButton&, bool>& pressed) {
    Node* copy = _actionButtonBase->GetNode()->Clone(GetNode());
    copy->SetLocalPosition({slot.Position, 0});
    copy->SetLocalScale(Vector3(slot.Scale));
    auto* button = copy->Get<BattleActionButton>();
    // The event is captured by reference, so it has to live as long as the button's subscription;
    // the three passed in OnAwake are members of this component.
    button->Pressed.Add(this, [&pressed](BattleActionButton& source, bool press) { pressed.Raise(source, press); });
    button->ShowDelay = slot.ShowDelay;
    button->SetEmpty();
    // Activated last, since the button's OnEnable starts its animation with ShowDelay, which has
    // to be set by then.
    copy->SetActive(true);
    slot.Button = button;
}

// A running cool-down wins over deep water or lost control, and these win over a prohibited time;
// with none of them the button is clickable. A null action empties the slot, an index out of range
// is ignored.
void BattleActionButtonContainer::SetAction(int slot, const std::shared_ptr<Logic::Combat::BattleAction>& action) {
    BattleActionButton* button = GetActionButton(slot);
    if (!button) return;
    if (!action) {
        button->SetEmpty();
        return;
    }
    button->SetIcon(action->Data.Meta.Icon);
    const double now = Times::ServerNow();
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // This time is compared with the engine clock, unlike the cool-down and the prohibited time,
    // which are compared with server time.
    const auto lost = CombatSystem::Instance()->DamagedProcesser().ControllLostUntil();
    State state = State::Activate;
    if (action->CooldownSince <= now && now < action->CooldownUntil)
        state = State::Cooldown;
    else if ((player && player->WaterDepthLevel.Value() > TerrainWater::WaterDepthLevel::Foot) ||
             lost.value_or(0) > Time::Now())
        state = State::Unusable;
    else if (now < action->ProhibitedUntil)
        state = State::Prohibited;
    button->SetTimer(action->CooldownSince, action->CooldownUntil);
    button->Id = action->Data.Id;
    button->SetButtonState(state);
}

void BattleActionButtonContainer::SetPlaceholderAction(int slot, const Yaml::PlayerAction* action) {
    BattleActionButton* button = GetActionButton(slot);
    if (!button) return;
    button->SetIcon(action ? action->Meta.Icon : std::string());
    // An end of 0 lies in the past, so the fill is full and no cool-down of the slot's former
    // action goes on running.
    button->SetTimer(Times::ServerNow(), 0);
    // The id is kept though the slot is locked: the panel looks it up on a press to say which
    // skill is missing.
    button->Id = action ? action->Id : std::string();
    button->SetButtonState(State::Locked);
}

// Fills the taming slot and returns the engine time at which it may change by itself: the end of
// the cool-down, or the moment the target's life is due to reach the tameable rate. None means
// that only an outside change can alter it.
std::optional<double> BattleActionButtonContainer::SetTameAction(const DamageableEntity::Ptr& target) {
    BattleActionButton* button = TameButton();
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    const auto* constants = Yaml::Constants::Instance();
    if (!button || !player || !constants) return std::nullopt;
    // Up to and including the newbie level the slot stays empty, and nothing is scheduled.
    if (player->Level <= constants->NewbieLevel) {
        button->Set({}, State::Empty);
        return std::nullopt;
    }
    const bool hasTool = HasCapturableItem();
    const double since = CombatSystem::Instance()->UsingAction().TamingBeginAt().Value();
    const double until = since + constants->Taming.TamingCooltime;
    button->SetTimer(since, until);
    button->SetIcon(hasTool ? "act_capture_1" : "act_capture_x");
    const double now = Times::ServerNow();
    std::optional<double> result;
    // Locked stands for no living target, a missing capture item, a warp guard or too much life;
    // Sealed stands for a target whose type cannot be tamed.
    State state = State::Locked;
    bool lowEnough = false;
    if (since <= now && now < until) {
        state = State::Cooldown;
        // The cool-down is kept in server time, while the caller compares with the engine clock,
        // hence the conversion.
        result = Times::UnixTimeToOmrekTime(until);
    } else if (IsPresent(target) && target->IsAlive()) {
        state = State::Sealed;
        if (TameableHelper::Instance().IsTameableType(target->GetEntityTypeId())) {
            state = State::Locked;
            if (!IsWarpGuard(*target) && hasTool) {
                const Gauge life = target->GetLife();
                const float rate = constants->Taming.TamableHpRate;
                // Strictly below: at a rate of 0.3, a life of exactly 0.3 is still Locked.
                if (life.Ratio() < rate) {
                    state = State::Emphasis;
                    lowEnough = true;
                }
                const double current = life.CurrentTime();
                // The gauge has its own clock, so only the remaining span is carried over: due at
                // 53 with the gauge at 50 and the engine at 12 gives 15.
                if (const double when = life.When(rate, current); when > 0) result = Time::Now() + (when - current);
            }
        }
    }
    // Read before Set overwrites it; the sound is to play on entering Emphasis, not on each
    // refresh while the target stays weak.
    const State previous = button->State;
    button->Set({}, state);
    if (state != previous && lowEnough) SoundManager::PlayEvent(CaptureReadySound);
    return result;
}

// The slot is emptied when there is no skill, no table row, no pet manager or no state for the
// skill. A cool-down that still runs hides a reservation.
void BattleActionButtonContainer::SetPetAction(const std::optional<Messages::PetActiveSkill>& skill) {
    BattleActionButton* button = PetButton();
    if (!button) return;
    const auto* row = skill ? Yaml::PetActiveSkills::Get(skill->SkillId, skill->Rank) : nullptr;
    const auto* state =
        row && PetManager::HasInstance() ? PetManager::Instance()->SkillStates().GetState(skill->SkillId) : nullptr;
    if (!state) return button->SetEmpty();
    button->SetIcon(row->Icon, PresetColor::UIPet);
    const double now = Times::ServerNow();
    // Both stay 0 when no cool-down runs, which gives a full fill and keeps the state from being
    // Cooldown.
    double since = 0, until = 0;
    if (state->ReactivatedAt && *state->ReactivatedAt >= now) {
        since = state->UsedAt.value_or(0);
        until = *state->ReactivatedAt;
    }
    const State shown = since < now && now < until ? State::Cooldown
                        : state->ReservedAt        ? State::Reserved
                                                   : State::Activate;
    button->SetTimer(since, until);
    button->Set(skill->SkillId, shown);
}

bool BattleActionButtonContainer::HoldsCapturableItem() {
    return HasCapturableItem();
}

bool BattleActionButtonContainer::IsWarpGuard(const DamageableEntity& target) {
    const Node* object = target.SceneObject();
    const auto* animal = object ? object->Get<AnimalBehavior>() : nullptr;
    return animal && animal->Role == AnimalManager::WarpGuardRole;
}

BattleActionButton* BattleActionButtonContainer::GetActionButton(int slot) const {
    // PlayerActionSlotCount is the size of the configured list, so any index is accepted here,
    // negative ones included, and gives null outside it.
    if (slot < 0 || slot >= PlayerActionSlotCount()) return nullptr;
    return _playerActionSlots[slot].Button.Get();
}

// The first slot with that id wins. Empty slots carry an empty id, so an empty id finds the first
// of them.
BattleActionButton* BattleActionButtonContainer::GetActionButton(const std::string& id) const {
    for (const SlotArgument& slot : _playerActionSlots)
        if (slot.Button && slot.Button->Id == id) return slot.Button.Get();
    return nullptr;
}

} // namespace Tarvish
