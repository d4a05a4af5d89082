/*
 * Turns pet, cage and item records into the texts, colours, filters and ordered lists that pet
 * screens need. The functions are static and keep no state of their own; they read the given
 * records, the data tables and, for cages, the predicted server time. The milestone functions
 * build on the latest acquired index, and the cage texts and colours on a CageStatus derived from
 * the record. Skill candidates are filtered by pet type and tags, then sorted by a comparison
 * shared with tag candidates.
 */
#include "ui/screens/pets/PetUtil.h"

#include "actors/pets/PetExtension.h"
#include "actors/pets/PetManager.h"
#include "actors/structures/Artifact.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/text/LocalizeSystem.h"
#include "core/text/LocalizeUtil.h"
#include "data/constants/Constants.h"
#include "data/items/Tags.h"
#include "data/pets/PetSkills.h"
#include "data/pets/Pets.h"
#include "logic/items/ItemData.h"
#include "net/Connection.h"
#include "net/Connections.h"
#include "ui/toolkit/text/PresetColor.h"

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

// The taste becomes part of a localization key, so a new taste needs a matching "#pet_taste_"
// entry.
std::string PetUtil::PetTasteToString(const std::string& taste) {
    return LocalizeSystem::Get(L10N::T::Format("#pet_taste_{0}", taste));
}

// A pet type without a table row still gets its level, with an empty taste after the bar.
std::string PetUtil::GetPetInfoString(const Messages::Pet& pet) {
    const std::string level = LocalizeUtil::FormatLevel(pet.Statistics.Level);
    const auto* row = Yaml::Pets::Get(pet.EntityType);
    const std::string taste = row ? PetTasteToString(row->Type) : std::string();
    if (pet.Statistics.RequiredExp < 1) return L10N::T::Format("{0}  <bar/>  {1}", level, taste);
    return L10N::T::Format("{0} <weak>({1}/{2})</weak>  <bar/>  {3}", level, pet.Statistics.Exp,
                           pet.Statistics.RequiredExp, taste);
}

// The limits are exclusive: 0.16 gives 3, exactly 0.15f gives 2, exactly 0.1f gives 1, and zero or
// a loss gives 0.
int PetUtil::GetPetMilestoneDiffLevel(float difference) {
    if (difference > 0.15f) return 3;
    if (difference > 0.1f) return 2;
    return difference > 0 ? 1 : 0;
}

// Searches from the end, so a gap does not stop it: with milestones 0 and 2 acquired the result is
// 2. It is -1 when none is acquired or the list is empty.
int PetUtil::GetLatestAcquiredPetMilestoneIndex(const Messages::Pet& pet) {
    const auto& milestones = pet.Statistics.MilestonesInformation;
    for (int index = int(milestones.size()) - 1; index >= 0; --index) {
        if (milestones[index].Acquired) return index;
    }
    return -1;
}

// An acquired milestone stays current until it is accepted. With three milestones and 1 as the
// latest acquired, the result is 1 before acceptance and 2 after it. Once the last is accepted,
// the minimum holds the index at 2, inside the list. With none acquired it is 0.
int PetUtil::GetCurrentPetMilestoneIndex(const Messages::Pet& pet) {
    const auto& milestones = pet.Statistics.MilestonesInformation;
    if (milestones.empty()) return -1;
    const int acquired = GetLatestAcquiredPetMilestoneIndex(pet);
    if (acquired < 0) return 0;
    return pet.Stat.LastMilestoneAccepted ? std::min(acquired + 1, int(milestones.size()) - 1) : acquired;
}

// Returns a copy, so the result does not depend on the pet record staying alive.
std::optional<Messages::MilestoneInfo> PetUtil::GetCurrentPetMilestoneInfo(const Messages::Pet& pet) {
    const int index = GetCurrentPetMilestoneIndex(pet);
    if (index < 0) return std::nullopt;
    return pet.Statistics.MilestonesInformation[index];
}

// True while the current milestone is still to be acquired. It is also false while the latest one
// waits for acceptance, because both indices are then the same.
bool PetUtil::IsPetRemainMilestone(const Messages::Pet& pet) {
    const int current = GetCurrentPetMilestoneIndex(pet);
    return current != -1 && current != GetLatestAcquiredPetMilestoneIndex(pet);
}

bool PetUtil::HasAcquiredMilestone(const Messages::Pet& pet) {
    return GetLatestAcquiredPetMilestoneIndex(pet) >= 0;
}

// Looks at the last milestone alone, without checking that the earlier ones are acquired, and also
// needs its acceptance.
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

namespace {

double Now() {
    return Connections::Frontend().GetPredictedServerTime();
}

/// A pet's skill condition asks for tags; with several, the first unmet one ends the walk and at least one must have
/// been met before it.
bool MeetsTagCondition(const Messages::Pet& pet, const OrderedMap<std::string, int>& condition) {
    // An empty condition suits any pet. For a condition of a at 2 and then b at 3, a pet with a at
    // 2 and b at 1 passes, while one with a at 1 fails at once, whatever its b is. The order of
    // the map therefore matters.
    if (condition.empty()) return true;
    bool met = false;
    for (const auto& [tag, level] : condition) {
        const auto found = pet.Stat.Tags.find(tag);
        if (found == pet.Stat.Tags.end() || found->second < level) break;
        met = true;
    }
    return met;
}

// A requirement counts only when its flag is set; a condition with both flags needs a pet that is
// both ridable and fightable.
bool SuitsPetType(const Yaml::Pet& row, const Yaml::PetActiveSkillCondition& condition) {
    return !(condition.ForRidable && !row.IsRidable) && !(condition.ForFightable && !row.IsFightable);
}

/// Smaller keys first; for equal keys the larger weight first, and 0 for a tie so that a stable sort keeps the order.
int CompareByKeyThenWeight(int firstKey, float firstWeight, int secondKey, float secondWeight) {
    // The keys are subtracted, so they must stay small enough for the difference to fit an int.
    if (firstKey != secondKey) return firstKey - secondKey;
    if (firstWeight == secondWeight) return 0;
    return firstWeight > secondWeight ? -1 : 1;
}

} // namespace

// Domesticated outranks the other fields. The step from InProgress to Complete comes from the
// clock alone, so the same record can give a different status on a later call.
CageStatus PetUtil::ConverInfoToStatus(const Messages::DomesticationInfo& info) {
    if (info.Domesticated) return CageStatus::Domesticated;
    if (!info.DomesticationInProgress) return CageStatus::Wild;
    return Now() < info.DomesticateUntil ? CageStatus::InProgress : CageStatus::Complete;
}

float PetUtil::ConvertInfoToRatio(const Messages::DomesticationInfo& info) {
    if (info.Domesticated) return 1;
    const double now = Now();
    if (now >= info.DomesticateUntil) return 1;
    if (!info.DomesticationInProgress || info.TotalTime <= 0) return 0;
    return std::clamp(static_cast<float>((info.DomesticateUntil - now) / info.TotalTime), 0.f, 1.f);
}

std::string PetUtil::ConvertInfoToRemainingTime(const Messages::DomesticationInfo& info, int scope,
                                                const std::string& granuality) {
    switch (ConverInfoToStatus(info)) {
    case CageStatus::InProgress: return TimedeltaFormatter::Format(info.DomesticateUntil - Now(), scope, granuality);
    // No countdown runs yet for a wild animal, so the full taming time is shown.
    case CageStatus::Wild: return TimedeltaFormatter::Format(info.TotalTime, scope, granuality);
    default: return {};
    }
}

std::string PetUtil::ConverStatusToSrpite(CageStatus status) {
    switch (status) {
    case CageStatus::Wild:
    case CageStatus::InProgress: return "animal_emoticon_angry";
    case CageStatus::Complete:
    case CageStatus::Domesticated: return "animal_emoticon_happy";
    default: return {};
    }
}

Color PetUtil::ConverStatusToColor(CageStatus status) {
    switch (status) {
    case CageStatus::Wild: return PresetColor::UIRed;
    case CageStatus::InProgress: return PresetColor::UIDarkOrange;
    case CageStatus::Complete:
    case CageStatus::Domesticated: return PresetColor::UIYellow;
    default: return Color{1, 1, 1, 1};
    }
}

// Only InProgress has two different ends, running from its own colour to that of Complete; the
// other states repeat one colour.
std::pair<Color, Color> PetUtil::ConverStatusToGradient(CageStatus status) {
    switch (status) {
    case CageStatus::Wild: return {ConverStatusToColor(status), ConverStatusToColor(status)};
    case CageStatus::InProgress:
        return {ConverStatusToColor(CageStatus::InProgress), ConverStatusToColor(CageStatus::Complete)};
    case CageStatus::Complete:
    case CageStatus::Domesticated:
        return {ConverStatusToColor(CageStatus::Complete), ConverStatusToColor(CageStatus::Complete)};
    default: return {Color{1, 1, 1, 1}, Color{1, 1, 1, 1}};
    }
}

std::string PetUtil::GetDomesticPetStatusText(CageStatus status) {
    switch (status) {
    case CageStatus::Wild: return L10N::T::_("야생 상태");
    case CageStatus::InProgress: return L10N::T::_("길들이는 중");
    case CageStatus::Complete: return L10N::T::_("길들임 완료");
    case CageStatus::Domesticated: return L10N::T::_("보관 중");
    default: return {};
    }
}

// Empty for a null artifact and for a cage state of another type. The record is copied, so it does
// not follow later changes of the artifact.
std::optional<Messages::GrowCage> PetUtil::GetGrowCage(const Artifact* artifact) {
    if (!artifact) return std::nullopt;
    const auto* cage = artifact->ArtifactState.Cage.As<Messages::GrowCage>();
    return cage ? std::optional(*cage) : std::nullopt;
}

std::optional<Messages::Cage> PetUtil::GetCage(const Artifact* artifact) {
    if (!artifact) return std::nullopt;
    const auto* cage = artifact->ArtifactState.Cage.As<Messages::Cage>();
    return cage ? std::optional(*cage) : std::nullopt;
}

PetUtil::ItemFilter PetUtil::GetAnimalFoodFilter(const std::vector<std::string>& eatableTags) {
    if (eatableTags.empty()) {
        return [](const ItemData& item) { return item.GetPerformanceData(PetFoodPerformance) != nullptr; };
    }
    // The tags are captured by value, so the filter may outlive the caller's list.
    return [eatableTags](const ItemData& item) {
        if (!item.GetPerformanceData(PetFoodPerformance)) return false;
        return std::ranges::any_of(
            item.Tags(), [&](const auto& tag) { return std::ranges::find(eatableTags, tag.Id) != eatableTags.end(); });
    };
}

// Wraps the food filter and then looks for a positive taming attribute. The constants are read
// when an item is tested, not when the filter is made; without them no item passes.
PetUtil::ItemFilter PetUtil::GetDomesticationFoodFilter(const std::vector<std::string>& eatableTags) {
    return [food = GetAnimalFoodFilter(eatableTags)](const ItemData& item) {
        if (!food(item)) return false;
        const auto* constants = Yaml::Constants::Instance();
        if (!constants) return false;
        const auto& pet = constants->Pet;
        for (const auto& parameter : pet.GetDomesticationParameters()) {
            const auto found = pet.PerformanceReference.find(parameter);
            // A parameter with no listed attributes is passed over, so the others can still let
            // the item through.
            if (found == pet.PerformanceReference.end()) continue;
            for (const auto& attribute : found->second) {
                // One positive attribute is enough; the amounts are not added up.
                if (item.GetFloatAttribute(attribute) > 0) return true;
            }
        }
        return false;
    };
}

// Takes the first number present: vigor of the pet food, then energy of the food, then the
// default. Presence decides, not size, so a vigor of 0 is returned as 0 even when the item has an
// energy of 20.
float PetUtil::GetPetFoodEnergy(const ItemData& item) {
    const auto number = [](const Messages::Performance* performance, const char* key) -> std::optional<float> {
        if (!performance) return std::nullopt;
        const auto found = performance->Nums.find(key);
        return found == performance->Nums.end() ? std::nullopt : std::optional(found->second);
    };
    if (auto vigor = number(item.GetPerformanceData(PetFoodPerformance), "vigor")) return *vigor;
    if (auto energy = number(item.GetPerformanceData("food"), "energy")) return *energy;
    const auto* constants = Yaml::Constants::Instance();
    return constants ? constants->Pet.DefaultFeedEnergy : 0;
}

float PetUtil::GetPetFoodRejuvenatingDays(const ItemData& item) {
    return item.GetFloatAttribute("rejuvenating_days");
}

// Walks the skills and ranks in the table and keeps those whose conditions the pet meets. One
// skill can appear at several ranks. An unknown pet type gives an empty list.
std::vector<PetUtil::SkillCandidate> PetUtil::GetActiveSkillCandidates(const Messages::Pet& pet) {
    std::vector<SkillCandidate> candidates;
    const auto* row = Yaml::Pets::Get(pet.EntityType);
    if (!row) return candidates;
    for (const auto& [skillId, ranks] : Yaml::PetActiveSkillConditions::All()) {
        for (const auto& [rank, condition] : ranks) {
            if (!SuitsPetType(*row, condition)) continue;
            // An empty type list means that the condition is open to pets of any type.
            if (!condition.EntityType.empty() &&
                std::ranges::find(condition.EntityType, int(pet.EntityType)) == condition.EntityType.end()) {
                continue;
            }
            if (!MeetsTagCondition(pet, condition.TagCondition)) continue;
            candidates.push_back({Messages::PetActiveSkill{skillId, rank}, condition.Weight});
        }
    }
    // The sort must be stable, because the comparison returns 0 for equal rank and weight and the
    // table's order then has to remain.
    std::ranges::stable_sort(candidates, [](const auto& first, const auto& second) {
        return ActiveSkillCandidateComparison(first, second) < 0;
    });
    return candidates;
}

// Unlike GetActiveSkillCandidates, this ignores tag conditions and weights and does not sort. It
// appends without clearing, so a reused vector keeps its earlier entries.
void PetUtil::FindLearnableSkills(std::vector<Messages::PetActiveSkill>& result, int petType,
                                  bool includeNonConditionSkill) {
    const auto* row = Yaml::Pets::Get(petType);
    if (!row) return;
    for (const auto& [skillId, ranks] : Yaml::PetActiveSkillConditions::All()) {
        for (const auto& [rank, condition] : ranks) {
            if (!SuitsPetType(*row, condition)) continue;
            const bool named = std::ranges::find(condition.EntityType, petType) != condition.EntityType.end();
            // Skills that name no pet type are added only on request; those that name types must
            // include this one.
            if (condition.EntityType.empty() ? includeNonConditionSkill : named) result.push_back({skillId, rank});
        }
    }
}

// An entry without a skill id gets key 10000 and so sorts behind ranks below that. Between two
// entries of rank 2 with weights 0.3 and 0.5, the one with 0.5 comes first.
int PetUtil::ActiveSkillCandidateComparison(const SkillCandidate& first, const SkillCandidate& second) {
    const auto key = [](const Messages::PetActiveSkill& skill) {
        return skill.SkillId.empty() ? 10000 : int(skill.Rank);
    };
    return CompareByKeyThenWeight(key(first.first), first.second, key(second.first), second.second);
}

int PetUtil::TagCandidateComparison(const TagCandidate& first, const TagCandidate& second) {
    return CompareByKeyThenWeight(GetTagCandidateSortPriority(first.first), first.second,
                                  GetTagCandidateSortPriority(second.first), second.second);
}

// An empty id goes behind grades below 10000, while an id missing from the table gets -1 and comes
// before grades of 0 and up.
int PetUtil::GetTagCandidateSortPriority(const std::string& tagId) {
    if (tagId.empty()) return 10000;
    const auto* tag = Yaml::TagYaml::Get(tagId);
    return tag ? int(tag->Grade) : -1;
}

// Null also when there is no pet manager, the player's pet is not found, or the table has no entry
// for that skill at the pet's rank.
const Yaml::PetActiveSkill* PetUtil::GetPlayerPetSkill(const std::string& skillId) {
    if (!PetManager::HasInstance()) return nullptr;
    const auto pet = PetManager::Instance()->GetPet(PetManager::Instance()->GetPlayerPetId());
    if (!pet) return nullptr;
    for (const auto& skill : pet->Statistics.AvailableActiveSkill) {
        if (skill.SkillId == skillId) return Yaml::PetActiveSkills::Get(skill.SkillId, skill.Rank);
    }
    return nullptr;
}

float PetUtil::GetDerived(const Messages::Pet& pet, Shared::Ability::Derived ability) {
    const auto found = pet.Statistics.DerivedAbilities.find(ability);
    return found == pet.Statistics.DerivedAbilities.end() ? 0 : found->second;
}

} // namespace Tarvish
