// The slot buttons of the battle action panel, made from one template: the player's action slots, the pet's battle
// skill and taming. It fills each from the combat system's state.
#pragma once

#include "engine/base/Event.h"
#include "engine/math/Vector.h"
#include "engine/reflect/Fields.h"
#include "engine/scene/Component.h"
#include "logic/combat/DamageableEntity.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

namespace Logic::Combat {
class BattleAction;
}
namespace Messages {
struct PetActiveSkill;
}
namespace Yaml {
struct PlayerAction;
}

class BattleActionButton;

class BattleActionButtonContainer : public Component {
    COMPONENT(BattleActionButtonContainer, Component)

public:
    struct SlotArgument {
        Vector2 Position;
        float Scale = 1;
        /// Seconds before the button's start animation.
        float ShowDelay = 0;
        Ref<BattleActionButton> Button;
        FIELDS(Position, Scale, ShowDelay)
    };

    Event<BattleActionButton&, bool> PlayerActionPressed;
    Event<BattleActionButton&, bool> PetActionPressed;
    Event<BattleActionButton&, bool> TameActionPressed;

    int PlayerActionSlotCount() const { return static_cast<int>(_playerActionSlots.size()); }
    void SetAction(int slot, const std::shared_ptr<Logic::Combat::BattleAction>& action);
    void SetPlaceholderAction(int slot, const Yaml::PlayerAction* action);
    /// The engine time at which the taming slot needs another look; none when it does not.
    /// The pet's fighting skill, or none for an empty slot.
    void SetPetAction(const std::optional<Messages::PetActiveSkill>& skill);
    std::optional<double> SetTameAction(const DamageableEntity::Ptr& target);
    static bool HoldsCapturableItem();
    /// An animal that guards a warp hole, which nobody tames.
    static bool IsWarpGuard(const DamageableEntity& target);
    BattleActionButton* GetActionButton(int slot) const;
    BattleActionButton* GetActionButton(const std::string& id) const;
    BattleActionButton* TameButton() const { return _tameActinoSlot.Button.Get(); }
    BattleActionButton* PetButton() const { return _petActionSlot.Button.Get(); }

private:
    void OnAwake() override;
    void InitializeButton(SlotArgument& slot, Event<BattleActionButton&, bool>& pressed);

    Link<BattleActionButton> _actionButtonBase;
    std::vector<SlotArgument> _playerActionSlots;
    SlotArgument _petActionSlot;
    SlotArgument _tameActinoSlot;
};

} // namespace Tarvish
