/*
 * Holds one yield of the touched collectible and picks what to gather it with. Set takes over the
 * server's record and clears the choice, so FindBestTool has to run after it. Until then the
 * performance is 0 and the yield counts as unavailable.
 */
#include "logic/gathering/GatheringData.h"

#include "logic/items/ItemData.h"
#include "logic/items/TagData.h"

namespace Tarvish {

void GatheringData::Set(const Messages::Generator& generator, bool critical) {
    GeneratorId = generator.Id;
    Name = generator.Name;
    Icon = generator.Icon;
    Level = generator.Level;
    Amount = generator.Amount;
    Effort = generator.Effort;
    Duration = generator.Duration;
    RequiredTools = generator.ToolRequirements;
    Enabled = generator.Enabled;
    BestPerformance = 0;
    BestTool = nullptr;
    IsCritical = critical;
    IsValid = true;
    DurationChanged.Clear();
}

void GatheringData::FindBestTool(const std::vector<std::shared_ptr<ItemData>>& items) {
    BestTool = nullptr;
    BestPerformance = 0;
    std::shared_ptr<ItemData> fallback, equipped;
    int fallbackLevel = 0, equippedLevel = 0;
    for (const auto& item : items) {
        if (!item || item->IsDestroyed()) continue;
        for (const auto& [tagId, required] : RequiredTools) {
            const TagData* tag = item->GetTagData(tagId);
            if (!tag) continue;
            const int level = tag->Level;
            if (level < required) {
                // Too weak for this requirement: the strongest such item is remembered, the
                // earlier one winning a tie.
                if (!fallback || level > fallbackLevel) {
                    fallback = item;
                    fallbackLevel = level;
                }
                continue;
            }
            if (item->IsEquipments) {
                equipped = item;
                equippedLevel = level;
            }
            // An unlocked item displaces a locked one whatever the levels: after a locked tool of
            // level 5, an unlocked one of level 2 takes over. With equal locks the higher level
            // wins, and a tie goes to the later item.
            const bool replaces = !BestTool || (BestTool->Locked() && !item->Locked()) ||
                                  (BestTool->Locked() == item->Locked() && level >= BestPerformance);
            if (replaces) {
                BestTool = item;
                BestPerformance = level;
            }
        }
    }
    // The worn item wins even over a higher level, unless it is locked and the best one found is
    // not.
    if (equipped) {
        if (!(equipped->Locked() && BestTool && !BestTool->Locked())) {
            BestTool = equipped;
            BestPerformance = equippedLevel;
        }
    } else if (!BestTool) {
        // Performance stays 0, so a tool is named although gathering remains unavailable.
        BestTool = fallback;
        BestPerformance = 0;
    }
    // Bare hands step in where no tool qualified, and they push out the fallback as well.
    if (BestPerformance == 0) {
        if (const auto bare = RequiredTools.find(BarehandKey); bare != RequiredTools.end()) {
            BestTool = nullptr;
            BestPerformance = bare->second;
        }
    }
}

std::optional<std::string> GatheringData::CanGateringWithThisTool(const ItemData* item) const {
    if (!item) return std::nullopt;
    for (const auto& [tagId, required] : RequiredTools) {
        const TagData* tag = item->GetTagData(tagId);
        if (tag && tag->Level >= required) return tagId;
    }
    return std::nullopt;
}

} // namespace Tarvish
