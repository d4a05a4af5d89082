/*
 * Turns events of the interaction, inventory, gathering, crafting and equipment systems into guide
 * interrupts. Each condition adds its handler in OnRegister and takes it away in OnUnregister,
 * after testing that the system still exists. Where items are filtered by tag, the handler asks
 * TagEval, which needs ItemData, so message records are converted first. NoItemCondition and
 * AcquiredReins ask about the state of the bag rather than about one event, and therefore also
 * test it while registering.
 */
#include "logic/playguide/conditions/ItemConditions.h"

#include "core/text/Strings.h"
#include "logic/crafting/CraftSystem.h"
#include "logic/equipment/EquipSystem.h"
#include "logic/gathering/GatheringSystem.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/items/ItemEvaluator.h"
#include "net/messages/crafting/Crafting.h"

namespace Tarvish::Logic::PlayGuide {

void InteractionCondition::OnRegister() {
    InteractionSystem::Instance()->OnTouchItemSucceed.Add(this, &InteractionCondition::OnTouched);
}

void InteractionCondition::OnUnregister() {
    if (InteractionSystem::HasInstance()) InteractionSystem::Instance()->OnTouchItemSucceed.RemoveAll(this);
}

void InteractionCondition::OnTouched(const std::string& kind) {
    // An empty Param accepts every kind; otherwise the whole name must match, regardless of case.
    if (Param.empty() || Strings::EqualsIgnoreCase(Param, kind)) Interrupt();
}

void NoItemCondition::OnRegister() {
    InventorySystem::Instance()->PlayerInventoryUpdated.Add(this, &NoItemCondition::Test);
    // The bag may lack the item already, and no update need follow to say so. The handler is added
    // before this test, so it is in place to be removed should the interrupt lead to
    // unregistering.
    Test();
}

void NoItemCondition::OnUnregister() {
    if (InventorySystem::HasInstance()) InventorySystem::Instance()->PlayerInventoryUpdated.RemoveAll(this);
}

// Counts afresh on every inventory update instead of tracking changes: when the last of two
// matching items goes, the count runs 2, 1, 0 and only the 0 interrupts.
void NoItemCondition::Test() {
    if (InventorySystem::Instance()->GetTaggedItemCount(&TagEval(), false) == 0) Interrupt();
}

void CollectItemCondition::OnRegister() {
    GatheringSystem::Instance()->ItemCollected.Add(this, &CollectItemCondition::OnCollected);
}

void CollectItemCondition::OnUnregister() {
    if (GatheringSystem::HasInstance()) GatheringSystem::Instance()->ItemCollected.RemoveAll(this);
}

void CollectItemCondition::OnCollected(const Messages::Item& record) {
    const auto item = InventorySystem::GetOrMakeItemData(record);
    // The conversion can yield nothing, in which case the record is passed over.
    if (item && TagEval().Evaluate(item.get())) Interrupt();
}

void CollectUnstableItemCondition::OnRegister() {
    GatheringSystem::Instance()->ItemCollected.Add(this, &CollectUnstableItemCondition::OnCollected);
}

void CollectUnstableItemCondition::OnUnregister() {
    if (GatheringSystem::HasInstance()) GatheringSystem::Instance()->ItemCollected.RemoveAll(this);
}

void CollectUnstableItemCondition::OnCollected(const Messages::Item& record) {
    // The flag is read straight from the record, so neither a conversion nor Param is involved.
    if (record.Unstable) Interrupt();
}

void UseItemCondition::OnRegister() {
    InventorySystem::Instance()->UseItemSucceed.Add(this, &UseItemCondition::OnUsed);
}

void UseItemCondition::OnUnregister() {
    if (InventorySystem::HasInstance()) InventorySystem::Instance()->UseItemSucceed.RemoveAll(this);
}

// The event already carries ItemData, so it goes to the evaluator without conversion.
void UseItemCondition::OnUsed(const ItemData& item) {
    if (TagEval().Evaluate(&item)) Interrupt();
}

void CraftItemCondition::OnRegister() {
    CraftSystem::Instance()->CraftSucceed.Add(this, &CraftItemCondition::OnCrafted);
}

void CraftItemCondition::OnUnregister() {
    if (CraftSystem::HasInstance()) CraftSystem::Instance()->CraftSucceed.RemoveAll(this);
}

void CraftItemCondition::OnCrafted(const std::string&, const Messages::Crafted& crafted) {
    // One craft can yield several items. The loop stops at the first that passes, so a craft
    // interrupts at most once; with no items it does nothing.
    for (const Messages::Item& record : crafted.Items) {
        const auto item = InventorySystem::GetOrMakeItemData(record);
        if (item && TagEval().Evaluate(item.get())) {
            Interrupt();
            return;
        }
    }
}

void CollectSkillNeededCondition::OnRegister() {
    GatheringSystem::Instance()->SkillNeeded.Add(this, &CollectSkillNeededCondition::OnSkillNeeded);
}

void CollectSkillNeededCondition::OnUnregister() {
    if (GatheringSystem::HasInstance()) GatheringSystem::Instance()->SkillNeeded.RemoveAll(this);
}

// The content is ignored: whichever skill is needed, the condition is met.
void CollectSkillNeededCondition::OnSkillNeeded(const Messages::SkillNeeded&) {
    Interrupt();
}

void EquipCondition::OnRegister() {
    EquipSystem::Instance()->EquipRequested.Add(this, &EquipCondition::OnRequested);
}

void EquipCondition::OnUnregister() {
    if (EquipSystem::HasInstance()) EquipSystem::Instance()->EquipRequested.RemoveAll(this);
}

void EquipCondition::OnRequested(const std::string&, bool equip) {
    // The same event reports unequip requests, with false. It tells of the request, so the
    // condition does not wait for the outcome.
    if (equip) Interrupt();
}

void AcquiredReins::OnRegister() {
    InventorySystem::Instance()->PlayerInventoryUpdated.Add(this, &AcquiredReins::Test);
    // Finds reins that were in the bag before the condition began to listen.
    Test();
}

void AcquiredReins::OnUnregister() {
    if (InventorySystem::HasInstance()) InventorySystem::Instance()->PlayerInventoryUpdated.RemoveAll(this);
}

void AcquiredReins::Test() {
    for (const auto& item : InventorySystem::Instance()->PlayerItemList()) {
        // Most items need not have reins data, so its presence is tested before it is read. The
        // first undomesticated reins settle the matter.
        if (item->Reins && !item->Reins->Domesticated) {
            Interrupt();
            return;
        }
    }
}

} // namespace Tarvish::Logic::PlayGuide
