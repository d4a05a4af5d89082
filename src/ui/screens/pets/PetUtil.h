// What the pet screens show of pet records: ranked names, the ageing explanation, the info line, the taste text and
// where a pet stands on its milestones.
#pragma once

#include "net/messages/pets/Pets.h"

#include <optional>
#include <string>

namespace Tarvish {

class PetUtil {
public:
    static std::string GetRankedName(const std::string& name, Shared::Animal::PetRank rank);
    static std::string GetAgingTooltip();
    /// "Lv. 5 (20/50)  |  taste", without the experience when the pet needs none.
    static std::string GetPetInfoString(const Messages::Pet& pet);
    static std::string PetTasteToString(const std::string& taste);
    /// How many arrows a tag's predicted gain earns: 0 to 3.
    static int GetPetMilestoneDiffLevel(float difference);

    /// The milestone the pet works at now; -1 when it has none.
    static int GetCurrentPetMilestoneIndex(const Messages::Pet& pet);
    static std::optional<Messages::MilestoneInfo> GetCurrentPetMilestoneInfo(const Messages::Pet& pet);
    static int GetLatestAcquiredPetMilestoneIndex(const Messages::Pet& pet);
    static bool IsPetRemainMilestone(const Messages::Pet& pet);
    static bool HasAcquiredMilestone(const Messages::Pet& pet);
    static bool PetReadyToActiveSkill(const Messages::Pet& pet);
    static bool HasPetActiveSkill(const Messages::Pet& pet);
    static bool PetReadyToDrawActiveSkill(const Messages::Pet& pet);

    static bool IsCaged(const Messages::Pet& pet) { return pet.CageInfo && !pet.CageInfo->RegionId.empty(); }
    /// A pet without a life gauge counts as dead.
    static bool IsDead(const Messages::Pet& pet) { return pet.Stat.Life.IsNone() || pet.Stat.Life.Ratio() <= 0; }
    /// 0 when the pet lacks it.
    static float GetDerived(const Messages::Pet& pet, Shared::Ability::Derived ability);
};

} // namespace Tarvish
