// Sends crafts to the server one unit at a time, each only after the last one's answer, runs the player's predicted
// crafting timer, and tells the rest of the client how each unit went.
#pragma once

#include "app/GameSystem.h"
#include "core/maths/Point2.h"
#include "core/shared/Item.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "logic/crafting/CraftSlotContainer.h"
#include "logic/interaction/LowEnergyWarning.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace Tarvish {

namespace Logic::Timer {
class PredictTimer;
}
namespace Network {
class ReplyMessageHandlerRegistrar;
}
namespace Messages {
struct ActionInfo;
struct Crafted;
struct CraftEstimation;
struct CraftEstimationInfo;
struct EstimateCraft;
} // namespace Messages

class CraftSystem final : public GameSystem<CraftSystem> {
    COMPONENT(CraftSystem, GameSystem)

public:
    /// One unit of a craft: the items of each slot, the tool and the workbench.
    struct CraftQueueItem {
        Crafting::Recipe* Recipe = nullptr;
        CraftSlotContainer::MaterialItems Materials;
        std::shared_ptr<ItemData> Tool;
        Ref<Artifact> Workbench;

        OrderedMap<std::string, std::vector<std::string>> MakeMaterialIds() const;
        std::vector<std::string> CreateMaterialsTagIds() const;
    };

    /// Every answer but a big failure, which is CraftFailed.
    Event<const std::string&, const Messages::Crafted&> CraftSucceed;
    Event<> EntrustedCraftStarted;
    Event<const std::string&, const Messages::ActionInfo&> CraftFailed;
    /// The server took a tech support: the item as it was sent, which its next record reworks.
    Event<const ItemData&> TechSupportSucceed;
    /// The crafting timer started, whichever timer the present main scene has.
    Event<Logic::Timer::PredictTimer*> CraftingTimerStarted;

    CraftSystem();
    ~CraftSystem() override;

    CraftSlotContainer& SlotContainer() { return _slotContainer; }
    /// Null until the main scene has loaded.
    Logic::Timer::PredictTimer* CraftingTimer() const { return _craftingTimer.get(); }
    const CraftQueueItem& LastCraftData() const { return _lastCraftData; }
    /// Whether the crafting timer is running, so that a new craft must wait.
    bool IsCrafting() const;
    int QueuedCount() const { return static_cast<int>(_craftQueue.size()); }

    /// Queues as many units as the slot container's selection completes, up to its quantity, and sends the first.
    void Craft();
    /// Sends the tech support that the slot container holds: its target, the workbench and one unit of materials.
    void TechSupport();
    /// The server's estimate of dyeing, or with a decolorizer bleaching, that channel of the item; nothing without
    /// the channel's recipe. The callback gets the estimate, or nothing for a refusal or a time-out.
    static void DyeingEstimate(const Artifact& workbench, const ItemData& item, const ItemData& dye,
                               Shared::Item::ColorChannel channel,
                               Callback<void(const std::optional<Messages::CraftEstimation>&)> callback);
    /// Dyes or bleaches the channel as a craft of its recipe, with the item in the base slot and the dye in the others.
    void Dyeing(const Artifact& workbench, const ItemData& item, const ItemData& dye,
                Shared::Item::ColorChannel channel);
    /// Sends the request as it is; the callback gets the estimation, or nothing for any other answer.
    static void CraftEstimation(const Messages::EstimateCraft& request,
                                Callback<void(const std::optional<Messages::CraftEstimationInfo>&)> callback);
    /// Stops a craft running on a workbench; what was being made is lost.
    static void CancelCrafting(const std::string& entityId, Point2 tile, const std::string& craftingId,
                               Callback<void(bool succeeded)> onResult);
    /// Finishes a craft running on a workbench at once, for gems.
    static void SkipEntrustedCraft(const std::string& entityId, Point2 tile, const std::string& craftingId,
                                   Callback<void(bool succeeded)> onResult);

private:
    void OnAwake() override;
    void OnMainSceneLoaded();
    void DoNextCraftQueue();
    void RegisterPostCraftEvents(const Network::ReplyMessageHandlerRegistrar& reply, const std::string& recipeId);
    void OnLowEnergyAnswered(LowEnergyWarning::Result result);
    float GuessSeconds() const;

    CraftSlotContainer _slotContainer;
    std::deque<CraftQueueItem> _craftQueue;
    std::unique_ptr<Logic::Timer::PredictTimer> _craftingTimer;
    /// The low-energy question of the current craft is open.
    bool _askingLowEnergy = false;
    CraftQueueItem _lastCraftData;
};

} // namespace Tarvish
