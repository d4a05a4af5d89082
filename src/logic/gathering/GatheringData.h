// One thing that the touched collectible yields, with the tool from the bag that gathers it best.
#pragma once

#include "engine/base/Event.h"
#include "net/messages/crafting/Gathering.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class ItemData;

class GatheringData {
public:
    /// The requirement that bare hands fulfil.
    static constexpr const char* BarehandKey = "bare_hands";

    GatheringData(const Messages::Generator& generator, bool critical) { Set(generator, critical); }

    /// Takes the generator's fields afresh, forgets the tool and drops the listeners.
    void Set(const Messages::Generator& generator, bool critical);
    /// The tool of the highest level among those that qualify, preferring unlocked and worn ones.
    void FindBestTool(const std::vector<std::shared_ptr<ItemData>>& items);
    /// The first requirement that the item reaches, in the requirements' order; none for no item.
    std::optional<std::string> CanGateringWithThisTool(const ItemData* item) const;
    bool IsAvailableForGathering() const { return Enabled && BestPerformance > 0; }

    Event<float> DurationChanged;
    std::string GeneratorId;
    std::string Name;
    std::string Icon;
    int Level = 0;
    int Amount = 0;
    float Effort = 0;
    float Duration = 0;
    OrderedMap<std::string, int> RequiredTools;
    bool Enabled = false;
    /// The chosen tool's level for the requirement, or the bare hands' value; 0 when nothing qualifies.
    int BestPerformance = 0;
    std::shared_ptr<ItemData> BestTool;
    bool IsCritical = false;
    bool IsValid = false;
};

} // namespace Tarvish
