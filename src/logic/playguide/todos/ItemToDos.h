// The kinds that watch the player's items: holding, gathering, using, equipping and crafting them, and hunting.
#pragma once

#include "engine/base/Ref.h"
#include "logic/items/TagFilter.h"
#include "logic/playguide/ToDoBase.h"

#include <algorithm>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Tarvish {
class AnimalBehavior;
class CharacterBehavior;
class IItemEvaluator;
class ItemData;
} // namespace Tarvish

namespace Tarvish::Messages {
struct Crafted;
struct Item;
} // namespace Tarvish::Messages

namespace Tarvish::Logic::PlayGuide {

/// Counts the unlocked items of the bag that a tag expression, or a list of tags, accepts.
class GetItemToDo : public ToDoBase {
public:
    /// The tag expression wins over the filters' keys.
    GetItemToDo(const std::string& tag, const std::vector<std::string>& filters);
    void OnAddItem() override;
    void OnRemoveItem() override;

    std::vector<SingularTagFilter> RequiredTags;

private:
    void Count();

    std::shared_ptr<const IItemEvaluator> _tag;
};

/// Counts every yield of gathering since it was made.
class GatherItemToDo : public ToDoBase {
public:
    explicit GatherItemToDo(int count) { TargetProgress = std::max(count, 1); }
    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    void OnCollected(const Messages::Item& item);

    int _gatherCount = 0;
};

/// Completes on the first successful use of an item that the tag accepts.
class UseItemToDo : public ToDoBase {
public:
    explicit UseItemToDo(const std::string& tag);
    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    void OnUsed(const ItemData& item);

    std::shared_ptr<const IItemEvaluator> _tag;
    int _useCount = 0;
};

/// Completes when the first filled slot of the list, in the current preset, holds an item that the tag accepts.
class EquipToDo : public ToDoBase {
public:
    /// `slots` are slot names separated by "|"; an empty tag accepts any item.
    EquipToDo(const std::string& slots, const std::string& tag);
    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    void Test();

    std::vector<std::string> _slots;
    std::shared_ptr<const IItemEvaluator> _tag;
};

/// Completes when a craft of the recipe, or of any recipe for an empty id, yields an item that the tag accepts.
class CraftToDo : public ToDoBase {
public:
    CraftToDo(const std::string& tag, std::string recipeId);
    void OnAddItem() override;
    void OnRemoveItem() override;
    bool OnClicked() override;

private:
    void OnCrafted(const std::string& recipeId, const Messages::Crafted& crafted);

    std::shared_ptr<const IItemEvaluator> _tag;
    std::string _id;
};

/// Counts touches of one kind ("PC", a collectible, a prototype or an entity type), or of distinct kinds.
class InteractToDo : public ToDoBase {
public:
    InteractToDo(std::string targetType, int count);
    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    void OnTouched(const std::string& kind);

    std::string _targetType;
    int _interactedCount = 0;
    std::set<std::string> _interactedList;
};

/// Completes when the local player kills an animal of that entity type, or any animal for an empty id.
class HuntToDo : public ToDoBase {
public:
    explicit HuntToDo(std::string animalType);
    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    void OnKilled(AnimalBehavior* animal);

    std::string _id;
    /// The character that it listens to, from its addition to its removal.
    Ref<CharacterBehavior> _hunter;
};

} // namespace Tarvish::Logic::PlayGuide
