/*
 * Drives guide cards from inventory, gathering, equipment, crafting, interaction and hunting
 * events. The cards about a lasting state, what the bag holds or what is equipped, are tested once
 * when added and again after each update; the others count only what happens while they are
 * subscribed. Counting kinds report their whole total through CallProgressChange, the rest call
 * CallComplete. Removal does not reset the running counters, so a card that is added again goes on
 * from its old total.
 */
#include "logic/playguide/todos/ItemToDos.h"

#include "actors/animals/AnimalBehavior.h"
#include "actors/player/PlayerBehavior.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "data/pets/Animals.h"
#include "logic/crafting/CraftSystem.h"
#include "logic/equipment/EquipSystem.h"
#include "logic/gathering/GatheringSystem.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemEvaluator.h"
#include "logic/items/TagData.h"
#include "net/messages/crafting/Crafting.h"
#include "ui/screens/crafting/RecipeSelectorGroup.h"

namespace Tarvish::Logic::PlayGuide {
namespace {

// An empty tag gives null, which the kinds read differently: GetItemToDo turns to its filters,
// EquipToDo accepts any item, and UseItemToDo and CraftToDo accept none.
std::shared_ptr<const IItemEvaluator> Evaluator(const std::string& tag) {
    return tag.empty() ? nullptr : std::make_shared<TagEvaluator>(tag);
}

} // namespace

GetItemToDo::GetItemToDo(const std::string& tag, const std::vector<std::string>& filters) : _tag(Evaluator(tag)) {
    // With a tag expression the filters are not stored at all, so RequiredTags stays empty.
    if (_tag) return;
    for (const std::string& id : filters) RequiredTags.emplace_back(id, 0);
}

void GetItemToDo::OnAddItem() {
    InventorySystem::Instance()->PlayerInventoryUpdated.Add(this, &GetItemToDo::Count);
    Count();
}

void GetItemToDo::OnRemoveItem() {
    if (InventorySystem::HasInstance()) InventorySystem::Instance()->PlayerInventoryUpdated.RemoveAll(this);
}

// The bag is counted anew each time, so progress can fall as well as rise: with 5 matching items
// it reports 5, and after 2 are used up, 3. With neither a tag nor filters it reports 0.
void GetItemToDo::Count() {
    const auto& inventory = *InventorySystem::Instance();
    int count = 0;
    if (_tag)
        count = inventory.GetTaggedItemCount(_tag.get(), false);
    else if (!RequiredTags.empty())
        count = inventory.GetFilteredItemCount(RequiredTags, false);
    CallProgressChange(count);
}

void GatherItemToDo::OnAddItem() {
    GatheringSystem::Instance()->ItemCollected.Add(this, &GatherItemToDo::OnCollected);
}

void GatherItemToDo::OnRemoveItem() {
    if (GatheringSystem::HasInstance()) GatheringSystem::Instance()->ItemCollected.RemoveAll(this);
}

// One event counts as one, whatever the item record says, so the record is not read.
void GatherItemToDo::OnCollected(const Messages::Item&) {
    CallProgressChange(++_gatherCount);
}

UseItemToDo::UseItemToDo(const std::string& tag) : _tag(Evaluator(tag)) {
    LocalText = TagData::GetTagName(tag);
}

void UseItemToDo::OnAddItem() {
    InventorySystem::Instance()->UseItemSucceed.Add(this, &UseItemToDo::OnUsed);
}

void UseItemToDo::OnRemoveItem() {
    if (InventorySystem::HasInstance()) InventorySystem::Instance()->UseItemSucceed.RemoveAll(this);
}

void UseItemToDo::OnUsed(const ItemData& item) {
    if (_tag && _tag->Evaluate(&item)) CallProgressChange(++_useCount);
}

EquipToDo::EquipToDo(const std::string& slots, const std::string& tag) : _tag(Evaluator(tag)) {
    // Empty parts are dropped and the order is kept, which Test relies on. If no slot remains,
    // Test has nothing to look at and the card does not complete.
    for (std::string& slot : Strings::SplitAndTrim(slots, '|'))
        if (!slot.empty()) _slots.push_back(std::move(slot));
}

void EquipToDo::OnAddItem() {
    EquipSystem::Instance()->EquipmentsUpdated.Add(this, &EquipToDo::Test);
    Test();
}

void EquipToDo::OnRemoveItem() {
    if (EquipSystem::HasInstance()) EquipSystem::Instance()->EquipmentsUpdated.RemoveAll(this);
}

void EquipToDo::Test() {
    const auto& equipment = *EquipSystem::Instance();
    // Only the first filled slot of the list is looked at: a matching item in a later slot does not count.
    for (const std::string& slot : _slots) {
        const ItemData* item = equipment.FindEquippedItem(equipment.CurrentEquipPreset, {slot});
        // Only an empty slot passes the search on to the next one; a filled slot ends it, match or
        // not.
        if (!item) continue;
        if (!_tag || _tag->Evaluate(item)) CallComplete();
        return;
    }
}

CraftToDo::CraftToDo(const std::string& tag, std::string recipeId) : _tag(Evaluator(tag)), _id(std::move(recipeId)) {
    LocalText = L10N::T::_("<link>{0}</link> 제작", TagData::GetTagName(tag));
}

void CraftToDo::OnAddItem() {
    CraftSystem::Instance()->CraftSucceed.Add(this, &CraftToDo::OnCrafted);
}

void CraftToDo::OnRemoveItem() {
    if (CraftSystem::HasInstance()) CraftSystem::Instance()->CraftSucceed.RemoveAll(this);
}

bool CraftToDo::OnClicked() {
    RecipeSelectorGroup::OpenRecipeOrLearnableUI(RecipeSelectorGroup::RecipeType::Crafting, _id);
    return true;
}

void CraftToDo::OnCrafted(const std::string& recipeId, const Messages::Crafted& crafted) {
    if (!_id.empty() && recipeId != _id) return;
    for (const Messages::Item& record : crafted.Items) {
        // The evaluator works on ItemData, so the message's record is turned into one first.
        // `item` keeps it alive during the test, and a record that gives none is skipped.
        const auto item = InventorySystem::GetOrMakeItemData(record);
        if (item && _tag && _tag->Evaluate(item.get())) {
            CallComplete();
            // One matching item is enough; without this return, a craft that yields two of them
            // would complete the card twice.
            return;
        }
    }
}

InteractToDo::InteractToDo(std::string targetType, int count) : _targetType(std::move(targetType)) {
    // A count of zero or less is raised to 1, so the card needs at least one touch.
    TargetProgress = std::max(count, 1);
}

void InteractToDo::OnAddItem() {
    InteractionSystem::Instance()->OnTouchItemSucceed.Add(this, &InteractToDo::OnTouched);
}

void InteractToDo::OnRemoveItem() {
    if (InteractionSystem::HasInstance()) InteractionSystem::Instance()->OnTouchItemSucceed.RemoveAll(this);
}

void InteractToDo::OnTouched(const std::string& kind) {
    if (!_targetType.empty()) {
        if (kind == _targetType) CallProgressChange(++_interactedCount);
        return;
    }
    // Without a target the size of the set is the progress: touching "A", "A" and "B" reports 1, 1
    // and 2. With the target "A" the same touches report 1 and 2, since repeats count there.
    _interactedList.insert(kind);
    CallProgressChange(static_cast<int>(_interactedList.size()));
}

HuntToDo::HuntToDo(std::string animalType) : _id(std::move(animalType)) {
    LocalText = L10N::T::_("<em>{0}</em> 사냥", Yaml::AnimalYaml::GetName(Strings::ToInt(_id)));
}

void HuntToDo::OnAddItem() {
    // The character is remembered so that OnRemoveItem unsubscribes from the same one, even if the
    // local player is another by then. With no local player at this moment, the card hears of no
    // kills until it is added again.
    _hunter = PlayerBehavior::LocalPlayer();
    if (_hunter) _hunter->KilledAnimal.Add(this, &HuntToDo::OnKilled);
}

void HuntToDo::OnRemoveItem() {
    if (_hunter) _hunter->KilledAnimal.RemoveAll(this);
    _hunter = nullptr;
}

void HuntToDo::OnKilled(AnimalBehavior* animal) {
    if (!animal) return;
    // The ids are compared as text, so type 12 matches "12" but not "012".
    if (_id.empty() || Strings::EqualsIgnoreCase(std::to_string(animal->EntityTypeId), _id)) CallComplete();
}

} // namespace Tarvish::Logic::PlayGuide
