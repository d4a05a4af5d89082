#include "ui/screens/combat/BattleActionButtonContainer.h"

#include "actors/player/PlayerBehavior.h"
#include "core/time/Times.h"
#include "data/constants/Constants.h"
#include "logic/combat/CombatSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemUtil.h"
#include "ui/screens/combat/BattleActionButton.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(BattleActionButtonContainer, _actionButtonBase, _playerActionSlots, _petActionSlot, _tameActinoSlot);

namespace {

using State = BattleActionButton::ButtonState;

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
    button->Pressed.Add(this, [&pressed](BattleActionButton& source, bool press) { pressed.Raise(source, press); });
    button->ShowDelay = slot.ShowDelay;
    button->SetEmpty();
    copy->SetActive(true);
    slot.Button = button;
}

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
    button->SetTimer(Times::ServerNow(), 0);
    button->Id = action ? action->Id : std::string();
    button->SetButtonState(State::Locked);
}

std::optional<double> BattleActionButtonContainer::SetTameAction(const DamageableEntity::Ptr& target) {
    BattleActionButton* button = TameButton();
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    const auto* constants = Yaml::Constants::Instance();
    if (!button || !player || !constants) return std::nullopt;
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
    State state = State::Locked;
    if (since <= now && now < until) {
        state = State::Cooldown;
        result = Times::UnixTimeToOmrekTime(until);
    } else if (IsPresent(target) && target->IsAlive()) {
        state = State::Sealed;
        // TODO(skills): a type that a learned skill makes tameable leaves the slot Locked, and turns it Emphasis, with
        // the capture sound, below the taming life ratio when the player holds a tool (not for a "warp_guard").
    }
    button->Set({}, state);
    return result;
}

BattleActionButton* BattleActionButtonContainer::GetActionButton(int slot) const {
    if (slot < 0 || slot >= PlayerActionSlotCount()) return nullptr;
    return _playerActionSlots[slot].Button.Get();
}

BattleActionButton* BattleActionButtonContainer::GetActionButton(const std::string& id) const {
    for (const SlotArgument& slot : _playerActionSlots)
        if (slot.Button && slot.Button->Id == id) return slot.Button.Get();
    return nullptr;
}

} // namespace Tarvish
