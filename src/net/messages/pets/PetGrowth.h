// The records of a pet's milestones, skills and rank.
#pragma once

#include "core/shared/Ability.h"
#include "core/shared/Animal.h"
#include "core/values/Money.h"
#include "net/messages/pets/Pets.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

// ---- Requests ----

/// Answered by DrawSkillResult.
struct DrawActiveSkill {
    std::string PetId;
    RECORD(800101, PetId)
};

/// Accepts the milestone tag drawn for the pet. Answered by MilestoneResult.
struct AcceptMilestone {
    std::string PetId;
    RECORD(800015, PetId)
};

/// Answered by MilestoneCandidates.
struct GetMilestoneCandidate {
    std::string PetId;
    int MilestoneId = 0;
    RECORD(800010, PetId, MilestoneId)
};

struct AcceptPetRank {
    std::string PetId;
    RECORD(74016, PetId)
};

/// Draws a milestone tag for the pet. Answered by MilestoneResult.
struct PickMilestone {
    std::string PetId;
    RECORD(800012, PetId)
};

/// Answered by MilestoneResult.
struct PickMilestoneAgain {
    std::string PetId;
    bool WithVoucher = false;
    RECORD(800014, PetId, WithVoucher)
};

struct RedrawActiveSkill {
    std::string PetId;
    PetActiveSkill Skill;
    bool WithVoucher = false;
    RECORD(800102, PetId, Skill, WithVoucher)
};

/// Answered by RevertPetRankCandidate.
struct RevertPetRank {
    std::string PetId;
    RECORD(74014, PetId)
};

// ---- Answers and notices ----

/// The answer to DrawActiveSkill or RedrawActiveSkill.
struct DrawSkillResult {
    PetActiveSkill Skill;
    Money RetryCost;
    RECORD(800103, Skill, RetryCost)
};

/// The answer to GetMilestoneCandidate.
struct MilestoneCandidates {
    std::vector<std::pair<std::string, float>> Result;
    std::vector<std::pair<std::string, float>> Original;
    RECORD(800011, Result, Original)
};

/// The answer to PickMilestone, PickMilestoneAgain or AcceptMilestone.
struct MilestoneResult {
    std::string SelectedTagId;
    OrderedMap<Shared::Ability::Derived, float> OriginalStat;
    OrderedMap<Shared::Ability::Derived, float> NewStat;
    std::optional<std::string> RewardItemId;
    Money RetryCost;
    RECORD(800013, SelectedTagId, OriginalStat, NewStat, RewardItemId, RetryCost)
};

struct RevertPetRankCandidate {
    Shared::Animal::PetRank Rank{};
    std::optional<std::string> Tag;
    RECORD(74015, Rank, Tag)
};

} // namespace Tarvish::Messages
