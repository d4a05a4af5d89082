#include "ui/screens/pets/PetUtil.h"

#include "actors/pets/PetExtension.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "core/text/LocalizeUtil.h"
#include "data/pets/Pets.h"

#include <algorithm>

namespace Tarvish {

std::string PetUtil::GetRankedName(const std::string& name, Shared::Animal::PetRank rank) {
    return PetExtension::GetRankedName(name, rank);
}

std::string PetUtil::GetAgingTooltip() {
    return L10N::T::_(
        "모든 동물들은 수명이 정해져있습니다. 수명 한계를 넘으면 노화되어 능력치가 현저히 낮아지며, 생산 및 "
        "훈련을 진행할 수 없습니다. 동물 영약을 통해 노화를 되돌릴 수 있습니다.");
}

std::string PetUtil::PetTasteToString(const std::string& taste) {
    return LocalizeSystem::Get(L10N::T::Format("#pet_taste_{0}", taste));
}

std::string PetUtil::GetPetInfoString(const Messages::Pet& pet) {
    const std::string level = LocalizeUtil::FormatLevel(pet.Statistics.Level);
    const auto* row = Yaml::Pets::Get(pet.EntityType);
    const std::string taste = row ? PetTasteToString(row->Type) : std::string();
    if (pet.Statistics.RequiredExp < 1) return L10N::T::Format("{0}  <bar/>  {1}", level, taste);
    return L10N::T::Format("{0} <weak>({1}/{2})</weak>  <bar/>  {3}", level, pet.Statistics.Exp,
                           pet.Statistics.RequiredExp, taste);
}

int PetUtil::GetPetMilestoneDiffLevel(float difference) {
    if (difference > 0.15f) return 3;
    if (difference > 0.1f) return 2;
    return difference > 0 ? 1 : 0;
}

int PetUtil::GetLatestAcquiredPetMilestoneIndex(const Messages::Pet& pet) {
    const auto& milestones = pet.Statistics.MilestonesInformation;
    for (int index = int(milestones.size()) - 1; index >= 0; --index) {
        if (milestones[index].Acquired) return index;
    }
    return -1;
}

int PetUtil::GetCurrentPetMilestoneIndex(const Messages::Pet& pet) {
    const auto& milestones = pet.Statistics.MilestonesInformation;
    if (milestones.empty()) return -1;
    const int acquired = GetLatestAcquiredPetMilestoneIndex(pet);
    if (acquired < 0) return 0;
    return pet.Stat.LastMilestoneAccepted ? std::min(acquired + 1, int(milestones.size()) - 1) : acquired;
}

std::optional<Messages::MilestoneInfo> PetUtil::GetCurrentPetMilestoneInfo(const Messages::Pet& pet) {
    const int index = GetCurrentPetMilestoneIndex(pet);
    if (index < 0) return std::nullopt;
    return pet.Statistics.MilestonesInformation[index];
}

bool PetUtil::IsPetRemainMilestone(const Messages::Pet& pet) {
    const int current = GetCurrentPetMilestoneIndex(pet);
    return current != -1 && current != GetLatestAcquiredPetMilestoneIndex(pet);
}

bool PetUtil::HasAcquiredMilestone(const Messages::Pet& pet) {
    return GetLatestAcquiredPetMilestoneIndex(pet) >= 0;
}

bool PetUtil::PetReadyToActiveSkill(const Messages::Pet& pet) {
    const auto& milestones = pet.Statistics.MilestonesInformation;
    return !milestones.empty() && milestones.back().Acquired && pet.Stat.LastMilestoneAccepted;
}

bool PetUtil::HasPetActiveSkill(const Messages::Pet& pet) {
    return !pet.Statistics.AvailableActiveSkill.empty();
}

bool PetUtil::PetReadyToDrawActiveSkill(const Messages::Pet& pet) {
    return PetReadyToActiveSkill(pet) && !HasPetActiveSkill(pet);
}

float PetUtil::GetDerived(const Messages::Pet& pet, Shared::Ability::Derived ability) {
    const auto found = pet.Statistics.DerivedAbilities.find(ability);
    return found == pet.Statistics.DerivedAbilities.end() ? 0 : found->second;
}

} // namespace Tarvish
