// What the pet screens show of pet records: ranked names, the ageing explanation, the info line, the taste text,
// cage states and taming progress, pet food, where a pet stands on its milestones and the special actions it may draw.
#pragma once

#include "core/shared/Pet.h"
#include "engine/math/Color.h"
#include "net/messages/pets/PetCages.h"
#include "net/messages/pets/Pets.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

class Artifact;
class ItemData;

namespace Yaml {
struct PetActiveSkill;
}

/// Where an animal of a taming cage stands.
enum class CageStatus { None = 0, Wild = 1, InProgress = 2, Complete = 3, Domesticated = 4 };

class PetUtil {
public:
    /// The performance that marks an item as pet food.
    static constexpr const char* PetFoodPerformance = "pet_food";

    using ItemFilter = std::function<bool(const ItemData&)>;
    using SkillCandidate = std::pair<Messages::PetActiveSkill, float>;
    using TagCandidate = std::pair<std::string, float>;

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

    // Taming cages.
    static CageStatus ConverInfoToStatus(const Messages::DomesticationInfo& info);
    /// How far the taming has come, 0 to 1.
    static float ConvertInfoToRatio(const Messages::DomesticationInfo& info);
    /// The time the taming still takes; empty once it is over.
    static std::string ConvertInfoToRemainingTime(const Messages::DomesticationInfo& info, int scope,
                                                  const std::string& granuality);
    static std::string ConverStatusToSrpite(CageStatus status);
    static Color ConverStatusToColor(CageStatus status);
    static std::pair<Color, Color> ConverStatusToGradient(CageStatus status);
    static std::string GetDomesticPetStatusText(CageStatus status);
    static std::optional<Messages::GrowCage> GetGrowCage(const Artifact* artifact);
    static std::optional<Messages::Cage> GetCage(const Artifact* artifact);

    // Food.
    /// Pet food, of one of the tags when any are given.
    static ItemFilter GetAnimalFoodFilter(const std::vector<std::string>& eatableTags);
    /// Pet food that also speeds a taming up.
    static ItemFilter GetDomesticationFoodFilter(const std::vector<std::string>& eatableTags);
    static float GetPetFoodEnergy(const ItemData& item);
    static float GetPetFoodRejuvenatingDays(const ItemData& item);

    // Special actions.
    /// What the pet may draw with their weights, by rank and then the heavier first; ties keep the table's order.
    static std::vector<SkillCandidate> GetActiveSkillCandidates(const Messages::Pet& pet);
    /// Appends the actions that a pet type can learn at all.
    static void FindLearnableSkills(std::vector<Messages::PetActiveSkill>& result, int petType,
                                    bool includeNonConditionSkill);
    /// Negative when the first comes first; 0 for a tie.
    static int ActiveSkillCandidateComparison(const SkillCandidate& first, const SkillCandidate& second);
    static int TagCandidateComparison(const TagCandidate& first, const TagCandidate& second);
    static int GetTagCandidateSortPriority(const std::string& tagId);
    /// The local player's pet's action of that id at the rank it has; null without one.
    static const Yaml::PetActiveSkill* GetPlayerPetSkill(const std::string& skillId);

    static bool IsCaged(const Messages::Pet& pet) { return pet.CageInfo && !pet.CageInfo->RegionId.empty(); }
    /// A pet without a life gauge counts as dead.
    static bool IsDead(const Messages::Pet& pet) { return pet.Stat.Life.IsNone() || pet.Stat.Life.Ratio() <= 0; }
    /// 0 when the pet lacks it.
    static float GetDerived(const Messages::Pet& pet, Shared::Ability::Derived ability);
};

} // namespace Tarvish
