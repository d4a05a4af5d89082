/*
 * Keeps the tech support estimates by item id and then by reform slot index. A request for all of
 * them empties the store, and the answer arrives through the handler registered in OnAwake, not
 * through the reply to the request. A new estimate for one slot comes as a direct reply and
 * overwrites just that slot. Screens learn of results through the events and read the values with
 * the getters.
 */
#include "logic/techsupport/TechSupportSystem.h"

#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/crafting/TechSupportTarget.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "net/Connections.h"
#include "net/Packet.h"
#include "net/messages/session/Replies.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(TechSupportSystem);

void TechSupportSystem::OnAwake() {
    Connections::Frontend().On<Messages::TechSupportEstimates>(this, &TechSupportSystem::OnEstimates);
}

void TechSupportSystem::OnEstimates(const Messages::TechSupportEstimates& record) {
    _estimatesDict = record.Estimates;
    // The store and the flag are set before the event, so its handlers can already read the
    // estimates.
    _estimatesLoaded = true;
    EstimatesLoadCompleted.Raise();
}

// Pointers from GetEstimateInfo don't outlive this call. The list of asked item ids stays.
void TechSupportSystem::ClearEstimates() {
    _estimatesDict.reset();
    _estimatesLoaded = false;
}

void TechSupportSystem::RequestAllEstimates(const Messages::PropKey& propKey) {
    // Old estimates go before anything is sent, so the flag reads false until the new answer
    // comes.
    ClearEstimates();
    _itemIds.clear();
    for (const auto& item : InventorySystem::Instance()->PlayerItemList())
        if (CanTechSupport(item.get())) _itemIds.push_back(item->Id);
    // With nothing to ask, loading counts as done at once. No event is raised on this path, so the
    // caller has to look at EstimatesLoaded after the call.
    if (_itemIds.empty()) {
        _estimatesLoaded = true;
        return;
    }
    // The estimates come to the connection's handler: the screen gives up on a refusal, which the player is told, or
    // when none came in the time that any answer is given.
    Connections::Frontend()
        .Send(
            Messages::GetTechSupportEstimates{.EntityId = propKey.EntityId, .Tile = propKey.Tile, .ItemIds = _itemIds})
        .Quiet()
        .Rest(this, [this, asked = ++_asked](const Network::Packet& reply) {
            // Three cases end here quietly: a success, since OnEstimates does the work; estimates
            // that have already come; and a request that a later one replaced. If request 1 fails
            // after request 2 was sent, asked is 1 and _asked is 2, so the screen keeps waiting
            // for the second.
            if (Network::Packet::IsSuccess(reply) || _estimatesLoaded || asked != _asked) return;
            if (reply.Is<Messages::TimedOut>()) Connections::Frontend().Handle(Messages::TimedOut{});
            EstimatesLoadFailed.Raise();
        });
}

// Null means no item in the target, nothing stored yet, or no entry for this item or slot. The
// pointer leads into the store, so read it before the estimates are cleared or replaced.
const Messages::TechSupportEstimateInfo*
TechSupportSystem::GetEstimateInfo(const Crafting::TechSupportTarget& target) const {
    if (!target.Item || !_estimatesDict) return nullptr;
    const auto item = _estimatesDict->find(target.Item->Id);
    if (item == _estimatesDict->end()) return nullptr;
    const auto slot = item->second.find(target.ReformSlotIndex);
    return slot == item->second.end() ? nullptr : &slot->second;
}

// Empty both when the slot has no entry and when its entry holds no estimate; use GetEstimateInfo
// to tell the two apart.
std::optional<Messages::TechSupportEstimate>
TechSupportSystem::GetEstimate(const Crafting::TechSupportTarget& target) const {
    const auto* info = GetEstimateInfo(target);
    return info ? info->Estimate : std::nullopt;
}

void TechSupportSystem::SetEstimate(const std::string& itemId, const Messages::TechSupportEstimateResult& result) {
    // A single estimate may arrive when the store is empty, for example after ClearEstimates. It
    // then makes the store itself but leaves _estimatesLoaded as it is.
    if (!_estimatesDict) _estimatesDict.emplace();
    (*_estimatesDict)[itemId][result.Estimate.Index] = {.Estimate = result.Estimate,
                                                        .RequestCount = result.RequestCount};
}

void TechSupportSystem::RequestNewEstimate(const Messages::PropKey& propKey, const Crafting::TechSupportTarget& target,
                                           std::vector<std::string> lockedTags) {
    if (!target.Item) return;
    // The id is copied because the reply comes later, when the target may be gone.
    const std::string itemId = target.Item->Id;
    Connections::Frontend()
        .Send(Messages::RequestTechSupportEstimate{.EntityId = propKey.EntityId,
                                                   .Tile = propKey.Tile,
                                                   .ItemId = itemId,
                                                   .ReformSlotIndex = target.ReformSlotIndex,
                                                   .TagsToLock = std::move(lockedTags)})
        .On<Messages::TechSupportEstimateResult>(this,
                                                 [this, itemId](const Messages::TechSupportEstimateResult& result) {
                                                     // Stored before the event, so a handler that calls
                                                     // GetEstimate sees the new value. The slot comes
                                                     // from the result's own index.
                                                     SetEstimate(itemId, result);
                                                     EstimateUpdated.Raise(itemId, result);
                                                 })
        .Rest(this, [this, itemId] { EstimateUpdated.Raise(itemId, std::nullopt); });
}

// Only an OK raises DecorationRemoved; no other reply is handled here. The stored estimates aren't
// touched.
void TechSupportSystem::RemoveDecoration(const Messages::PropKey& propKey, const Crafting::TechSupportTarget& target) {
    if (!target.Item) return;
    Connections::Frontend()
        .Send(Messages::RequestResetReformSlot{.EntityId = propKey.EntityId,
                                               .Tile = propKey.Tile,
                                               .ItemId = target.Item->Id,
                                               .ReformSlotIndex = target.ReformSlotIndex})
        .On<Messages::OK>(this, [this] { DecorationRemoved.Raise(); });
}

Crafting::RecipeReform* TechSupportSystem::GetReformRecipe(const std::optional<Messages::ReformSlot>& reformSlot) {
    // The slot and its recipe id are both optional, so each is checked before the lookup.
    if (!reformSlot || !reformSlot->RecipeId) return nullptr;
    return dynamic_cast<Crafting::RecipeReform*>(RecipeSystem::GetRecipe(*reformSlot->RecipeId));
}

bool TechSupportSystem::CanTechSupport(const ItemData* item) {
    // A null item gives false, and a slot whose recipe id is an empty string counts as unfilled.
    return item && std::ranges::any_of(item->ReformSlots(), [](const Messages::ReformSlot& slot) {
               return slot.RecipeId && !slot.RecipeId->empty();
           });
}

} // namespace Tarvish
