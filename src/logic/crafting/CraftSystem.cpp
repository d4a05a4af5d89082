/*
 * Sends crafts to the server one unit at a time and runs the player's crafting timer around them.
 * Craft cuts the slot container's choice into a queue of single units; DoNextCraftQueue sends the
 * front one, and RegisterPostCraftEvents calls it again when that unit is crafted or handed to a
 * workbench. Dyeing shares this reply handling but goes past the queue, while tech support,
 * estimates and workbench requests handle their own replies. The timer is made when the main scene
 * has loaded, so its users test for it first.
 */
#include "logic/crafting/CraftSystem.h"

#include "actors/structures/Artifact.h"
#include "app/GameManager.h"
#include "logic/crafting/Recipe.h"
#include "logic/crafting/RecipeSystem.h"
#include "logic/crafting/TechSupportBaseSlotInfo.h"
#include "logic/items/ItemData.h"
#include "logic/items/RecipeToolInfo.h"
#include "logic/timers/PredictTimer.h"
#include "logic/timers/TimerSystem.h"
#include "net/Connections.h"
#include "net/messages/crafting/Crafting.h"
#include "net/messages/interaction/Timers.h"
#include "net/messages/items/TechSupport.h"
#include "net/messages/session/Replies.h"

namespace Tarvish {

DEFINE_COMPONENT(CraftSystem);

namespace {

constexpr std::string_view CraftingSubject = "item_crafting";
/// Added to the ping for the guessed length of a craft, until the server says how long it takes.
constexpr float GuessedSeconds = 10;

} // namespace

OrderedMap<std::string, std::vector<std::string>> CraftSystem::CraftQueueItem::MakeMaterialIds() const {
    OrderedMap<std::string, std::vector<std::string>> ids;
    for (const auto& [slotId, items] : Materials) {
        // Indexing makes the entry even when the slot has no items, so such a slot appears with an
        // empty list.
        auto& slotIds = ids[slotId];
        for (const auto& item : items) slotIds.push_back(item->Id);
    }
    return ids;
}

std::vector<std::string> CraftSystem::CraftQueueItem::CreateMaterialsTagIds() const {
    // Tags are not merged: one carried by two items is listed twice.
    std::vector<std::string> tags;
    for (const auto& [slotId, items] : Materials) {
        for (const auto& item : items) {
            for (const auto& tag : item->Tags()) tags.push_back(tag.Id);
        }
    }
    return tags;
}

CraftSystem::CraftSystem() = default;
CraftSystem::~CraftSystem() = default;

void CraftSystem::OnAwake() {
    if (GameManager::HasInstance()) GameManager::Instance()->MainSceneLoaded.Add(this, &CraftSystem::OnMainSceneLoaded);
}

void CraftSystem::OnMainSceneLoaded() {
    // Loading the main scene again replaces the timer with one for the id the player has then. The
    // listener is attached to the new timer as well, so those who listen to CraftingTimerStarted
    // need not know that it changed.
    _craftingTimer = std::make_unique<Logic::Timer::PredictTimer>(GameManager::PlayerId, std::string(CraftingSubject));
    _craftingTimer->Started.Add(this, [this](Logic::Timer::PredictTimer* timer) { CraftingTimerStarted.Raise(timer); });
}

bool CraftSystem::IsCrafting() const {
    // Before the main scene has loaded there is no timer, and the answer is no.
    return _craftingTimer && !_craftingTimer->GetTimer()->IsStop;
}

float CraftSystem::GuessSeconds() const {
    // With a ping of 0.2 the guess is 10.2 seconds.
    return Connections::Frontend().Ping() + GuessedSeconds;
}

void CraftSystem::Craft() {
    // Units of an earlier craft that were not sent yet are dropped.
    _craftQueue.clear();
    for (int unit = 0; unit < _slotContainer.Quantity(); ++unit) {
        auto materials = _slotContainer.CreateMaterialItemsDictionary(unit, true);
        // The first unit that cannot be given materials ends the loop: with a quantity of 3 and
        // materials for two, two units are queued.
        if (!materials) break;
        // Each unit carries its own copy of the choice, so later changes in the slot container do
        // not reach units already queued. A craft that needs no tool stores null, which is sent as
        // an empty id.
        _craftQueue.push_back(
            {.Recipe = _slotContainer.Recipe,
             .Materials = std::move(*materials),
             .Tool = _slotContainer.ToolRequired() ? _slotContainer.Tool().GetSelectedItem() : nullptr,
             .Workbench = _slotContainer.Workbench});
    }
    DoNextCraftQueue();
}

void CraftSystem::TechSupport() {
    const TechSupportBaseSlotInfo* base = _slotContainer.TechSupportBaseSlot();
    const Artifact* workbench = _slotContainer.Workbench.Get();
    // Tech support needs both its base place and a workbench; with either missing nothing is sent.
    if (!base || !workbench) return;
    const Crafting::TechSupportTarget target = base->Target();
    if (!target.Item) return;
    const auto materials = _slotContainer.CreateMaterialItemsDictionary(0, true);
    if (!materials) return;
    // This unit never enters the queue; it only serves to turn the chosen items into ids.
    const CraftQueueItem unit{.Materials = *materials};
    // The item is captured with the reply handler, so the event names the item that was sent even
    // if another has been chosen since.
    Connections::Frontend()
        .Send(Messages::RequestTechSupport{.EntityId = workbench->EntityId,
                                           .Tile = workbench->WorldTile,
                                           .ItemId = target.Item->Id,
                                           .ReformSlotIndex = target.ReformSlotIndex,
                                           .Materials = unit.MakeMaterialIds()})
        .On<Messages::OK>(this, [this, item = target.Item] { TechSupportSucceed.Raise(*item); });
}

namespace {

// The tag on the dye decides between bleaching and dyeing. The result can be null, and callers
// must test it.
Crafting::Recipe* DyeRecipe(const ItemData& dye, Shared::Item::ColorChannel channel) {
    return dye.HasTag("decolorizer") ? RecipeSystem::GetBleachingRecipe(channel)
                                     : RecipeSystem::GetDyeingRecipe(channel);
}

OrderedMap<std::string, std::vector<std::string>> DyeMaterials(const Crafting::Recipe& recipe, const ItemData& item,
                                                               const ItemData& dye) {
    OrderedMap<std::string, std::vector<std::string>> materials;
    // The base slot takes the item to be coloured and the other slots take the dye, one id for
    // each slot.
    for (const auto& slot : recipe.Slots) materials[slot.Id] = {slot.IsBase() ? item.Id : dye.Id};
    return materials;
}

} // namespace

void CraftSystem::DyeingEstimate(const Artifact& workbench, const ItemData& item, const ItemData& dye,
                                 Shared::Item::ColorChannel channel,
                                 Callback<void(const std::optional<Messages::CraftEstimation>&)> callback) {
    const Crafting::Recipe* recipe = DyeRecipe(dye, channel);
    // Without a recipe nothing is sent and the callback is not called.
    if (!recipe) return;
    Connections::Frontend()
        .Send(Messages::EstimateCraft{
            .RecipeId = recipe->Id, .Materials = DyeMaterials(*recipe, item, dye), .Workbench = workbench.GetPropKey()})
        .On<Messages::CraftEstimationInfo>(Instance().Get(),
                                           [callback](const Messages::CraftEstimationInfo& info) {
                                               if (callback) callback(info.CraftEstimation);
                                           })
        // A refusal or a time-out, which the connection tells the player, is no estimate.
        .Rest(Instance().Get(), [callback] {
            if (callback) callback(std::nullopt);
        });
}

void CraftSystem::Dyeing(const Artifact& workbench, const ItemData& item, const ItemData& dye,
                         Shared::Item::ColorChannel channel) {
    // The reply handler goes on with the queue after a success, so crafts left in it would be sent
    // once the dyeing is done.
    _craftQueue.clear();
    Crafting::Recipe* recipe = DyeRecipe(dye, channel);
    if (!recipe) return;
    auto materials = DyeMaterials(*recipe, item, dye);
    // Dyeing does not pass through DoNextCraftQueue, which normally fills this record, so it is
    // filled here. The items are copied because the caller lends them by reference only.
    _lastCraftData = {.Recipe = recipe};
    for (const auto& slot : recipe->Slots)
        _lastCraftData.Materials[slot.Id] = {std::make_shared<ItemData>(slot.IsBase() ? item : dye)};
    // Bleaching and dyeing differ only in the message; their replies are handled alike.
    const auto reply =
        dye.HasTag("decolorizer")
            ? Connections::Frontend().Send(Messages::Bleach{
                  .Channel = channel, .Materials = std::move(materials), .Workbench = workbench.GetPropKey()})
            : Connections::Frontend().Send(Messages::Dye{
                  .Channel = channel, .Materials = std::move(materials), .Workbench = workbench.GetPropKey()});
    RegisterPostCraftEvents(reply, recipe->Id);
}

void CraftSystem::DoNextCraftQueue() {
    // An empty queue ends the chain of units.
    if (_craftQueue.empty()) return;
    // The unit is moved out before its place is popped, and stays here as the last craft while its
    // reply is awaited.
    _lastCraftData = std::move(_craftQueue.front());
    _craftQueue.pop_front();
    if (!_lastCraftData.Recipe) return;
    std::optional<Messages::PropKey> workbench;
    if (_lastCraftData.Workbench) workbench = _lastCraftData.Workbench->GetPropKey();
    const auto reply = Connections::Frontend().Send(Messages::Craft{
        .RecipeId = _lastCraftData.Recipe->Id,
        .Materials = _lastCraftData.MakeMaterialIds(),
        .ToolItemId = _lastCraftData.Tool ? _lastCraftData.Tool->Id : std::string(),
        .Workbench = workbench,
    });
    RegisterPostCraftEvents(reply, _lastCraftData.Recipe->Id);
}

void CraftSystem::RegisterPostCraftEvents(const Network::ReplyMessageHandlerRegistrar& reply,
                                          const std::string& recipeId) {
    // The timer starts on sending, with the guessed length, and does not wait for the server.
    // Where there is no timer the replies are still handled.
    if (_craftingTimer) {
        _craftingTimer->Play(GuessSeconds());
        // The timer system stops it once its time has run out, shown or not.
        TimerSystem::Instance()->Register(_craftingTimer->GetTimer());
    }
    reply
        .On<Messages::Timer>(this,
                             [this](const Messages::Timer& timer) {
                                 // The server's length replaces the guess only while the timer
                                 // runs, so a late reply does not start a stopped timer again.
                                 if (IsCrafting()) _craftingTimer->Play(timer.Duration);
                             })
        .On<Messages::CraftStartedOnWorkbench>(this,
                                               [this] {
                                                   // The bench crafts on its own now: the player's hands are free.
                                                   if (_craftingTimer) _craftingTimer->Stop(true);
                                                   // Listeners are told before the next unit goes out,
                                                   // because sending it overwrites _lastCraftData.
                                                   EntrustedCraftStarted.Raise();
                                                   DoNextCraftQueue();
                                               })
        .On<Messages::Crafted>(this,
                               [this, recipeId](const Messages::Crafted& crafted) {
                                   // Only a big failure counts as failed; other results go to
                                   // CraftSucceed with the whole message. Either way the next unit
                                   // follows.
                                   if (crafted.Result == Shared::Item::Result::BigFailure)
                                       CraftFailed.Raise(recipeId, crafted.ActionInfo);
                                   else
                                       CraftSucceed.Raise(recipeId, crafted);
                                   DoNextCraftQueue();
                               })
        .On<Messages::EnergyWarning>(this,
                                     [this](const Messages::EnergyWarning&, const Network::PacketHeader& header) {
                                         // The timer stands still while the question is open, and
                                         // the flag tells the last handler below that there is a
                                         // question to take down.
                                         if (_craftingTimer) _craftingTimer->Pause();
                                         _askingLowEnergy = true;
                                         // The question answers the server; going on re-arms the timer.
                                         LowEnergyWarning::Show(header, {this, [this](LowEnergyWarning::Result result) {
                                                                             _askingLowEnergy = false;
                                                                             OnLowEnergyAnswered(result);
                                                                         }});
                                     })
        .Rest(this, [this] {
            // Replies not named above end here. The exchange lowers the flag and hides the
            // question only if it was still open. No next unit is sent, so a refusal stops the run
            // of units.
            if (std::exchange(_askingLowEnergy, false)) LowEnergyWarning::Hide();
            if (_craftingTimer) _craftingTimer->Stop(true);
        });
}

void CraftSystem::OnLowEnergyAnswered(LowEnergyWarning::Result result) {
    if (!_craftingTimer) return;
    // Going on starts a fresh guess, but only if the timer was not stopped while the question was
    // open. Other answers stop it.
    if (result == LowEnergyWarning::Result::IgnoreWarning && IsCrafting())
        _craftingTimer->Play(GuessSeconds());
    else
        _craftingTimer->Stop(true);
}

void CraftSystem::CraftEstimation(const Messages::EstimateCraft& request,
                                  Callback<void(const std::optional<Messages::CraftEstimationInfo>&)> callback) {
    // Without a callback the request is still sent, and its reply is not looked at.
    if (!callback) {
        Connections::Frontend().Send(request);
        return;
    }
    Connections::Frontend()
        .Send(request)
        .On<Messages::CraftEstimationInfo>(Instance().Get(),
                                           [callback](const Messages::CraftEstimationInfo& info) {
                                               if (callback) callback(info);
                                           })
        .Rest(Instance().Get(), [callback] {
            // An empty value tells the caller that no estimate came, so a waiting screen gets an
            // answer in this case too.
            if (callback) callback(std::nullopt);
        });
}

namespace {

/// Sends a request about a craft on a workbench and tells whether the server agreed.
template <class Request>
void SendForWorkbench(Request request, Callback<void(bool)> onResult) {
    // One handler takes whatever reply comes, and the packet is reduced to success or not. The
    // callback may be empty.
    Connections::Frontend()
        .Send(std::move(request))
        .All(CraftSystem::Instance().Get(), [onResult](const Network::Packet& packet) {
            if (onResult) onResult(Network::Packet::IsSuccess(packet));
        });
}

} // namespace

// The craft is named by workbench, tile and crafting id. The local queue and timer are left alone,
// since they belong to crafts in the player's own hands.
void CraftSystem::CancelCrafting(const std::string& entityId, Point2 tile, const std::string& craftingId,
                                 Callback<void(bool)> onResult) {
    SendForWorkbench(Messages::CancelCrafting{.EntityId = entityId, .Tile = tile, .CraftingId = craftingId},
                     std::move(onResult));
}

void CraftSystem::SkipEntrustedCraft(const std::string& entityId, Point2 tile, const std::string& craftingId,
                                     Callback<void(bool)> onResult) {
    // Takes the same way as a cancel, so onResult is told of agreement or refusal in the same
    // form.
    SendForWorkbench(Messages::SkipEntrustedCraft{.EntityId = entityId, .Tile = tile, .CraftingId = craftingId},
                     std::move(onResult));
}

} // namespace Tarvish
