// The flow conditions that watch the player's items: touching, holding, gathering, using, crafting and equipping.
#pragma once

#include "logic/playguide/FlowCondition.h"

namespace Tarvish {
class ItemData;
}
namespace Tarvish::Messages {
struct Crafted;
struct Item;
struct SkillNeeded;
} // namespace Tarvish::Messages

namespace Tarvish::Logic::PlayGuide {

/// A touch succeeds on the kind that `Param` names, or on anything.
class InteractionCondition : public FlowCondition {
protected:
    void OnRegister() override;
    void OnUnregister() override;

private:
    void OnTouched(const std::string& kind);
};

/// The bag holds no unlocked item that `Param`'s tag expression accepts.
class NoItemCondition : public FlowCondition {
protected:
    void OnRegister() override;
    void OnUnregister() override;

private:
    void Test();
};

/// A gathered item passes `Param`'s tag expression.
class CollectItemCondition : public FlowCondition {
protected:
    void OnRegister() override;
    void OnUnregister() override;

private:
    void OnCollected(const Messages::Item& item);
};

/// A gathered item is unstable.
class CollectUnstableItemCondition : public FlowCondition {
protected:
    void OnRegister() override;
    void OnUnregister() override;

private:
    void OnCollected(const Messages::Item& item);
};

/// An item that passes `Param`'s tag expression was used.
class UseItemCondition : public FlowCondition {
protected:
    void OnRegister() override;
    void OnUnregister() override;

private:
    void OnUsed(const ItemData& item);
};

/// A craft of any recipe yielded an item that passes `Param`'s tag expression.
class CraftItemCondition : public FlowCondition {
protected:
    void OnRegister() override;
    void OnUnregister() override;

private:
    void OnCrafted(const std::string& recipeId, const Messages::Crafted& crafted);
};

/// The server answered a gathering attempt that a skill is needed.
class CollectSkillNeededCondition : public FlowCondition {
protected:
    void OnRegister() override;
    void OnUnregister() override;

private:
    void OnSkillNeeded(const Messages::SkillNeeded& record);
};

/// An equip request, not an unequip one, went out.
class EquipCondition : public FlowCondition {
protected:
    void OnRegister() override;
    void OnUnregister() override;

private:
    void OnRequested(const std::string& slot, bool equip);
};

/// The bag holds reins of a pet or a vehicle that is not yet domesticated.
class AcquiredReins : public FlowCondition {
protected:
    void OnRegister() override;
    void OnUnregister() override;

private:
    void Test();
};

} // namespace Tarvish::Logic::PlayGuide
