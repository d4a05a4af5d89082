// Asks a workbench for the estimates of tech support, the new tags that each reform slot of the player's items would
// get, keeps them, asks for new ones with some tags locked, and clears a reform slot.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "net/messages/items/TechSupport.h"
#include "net/messages/structures/PropKey.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class ItemData;
namespace Crafting {
class RecipeReform;
struct TechSupportTarget;
} // namespace Crafting

class TechSupportSystem final : public GameSystem<TechSupportSystem> {
    COMPONENT(TechSupportSystem, GameSystem)

public:
    using SlotEstimates = OrderedMap<int, Messages::TechSupportEstimateInfo>;
    using Estimates = OrderedMap<std::string, SlotEstimates>;

    /// The estimates of every item asked about have come.
    Event<> EstimatesLoadCompleted;
    /// The estimates were refused, or not answered in time: nothing will load them now.
    Event<> EstimatesLoadFailed;
    /// A new estimate came for the item, or none when the server refused it.
    Event<const std::string&, const std::optional<Messages::TechSupportEstimateResult>&> EstimateUpdated;
    Event<> DecorationRemoved;

    bool EstimatesLoaded() const { return _estimatesLoaded; }
    const std::vector<std::string>& AskedItemIds() const { return _itemIds; }

    void ClearEstimates();
    /// Asks for the estimates of every item of the bag that can take tech support; with none there is nothing to ask.
    void RequestAllEstimates(const Messages::PropKey& propKey);
    const Messages::TechSupportEstimateInfo* GetEstimateInfo(const Crafting::TechSupportTarget& target) const;
    std::optional<Messages::TechSupportEstimate> GetEstimate(const Crafting::TechSupportTarget& target) const;
    void RequestNewEstimate(const Messages::PropKey& propKey, const Crafting::TechSupportTarget& target,
                            std::vector<std::string> lockedTags);
    void RemoveDecoration(const Messages::PropKey& propKey, const Crafting::TechSupportTarget& target);

    /// The reform recipe that fills the slot; null without a slot or for a recipe of another kind.
    static Crafting::RecipeReform* GetReformRecipe(const std::optional<Messages::ReformSlot>& reformSlot);
    /// Some reform slot of it has a recipe.
    static bool CanTechSupport(const ItemData* item);

private:
    void OnAwake() override;
    void OnEstimates(const Messages::TechSupportEstimates& record);
    void SetEstimate(const std::string& itemId, const Messages::TechSupportEstimateResult& result);

    std::vector<std::string> _itemIds;
    std::optional<Estimates> _estimatesDict;
    bool _estimatesLoaded = false;
    /// The number of the last request for all the estimates: only its failure is the screen's.
    int _asked = 0;
};

} // namespace Tarvish
