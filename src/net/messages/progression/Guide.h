// The records of the learning guide's advisor and the help for new and returning players.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/Etc.h"
#include "core/shared/Guide.h"
#include "core/shared/Skill.h"
#include "net/messages/progression/Skills.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

// ---- Requests ----

struct GetAdvisorTargets {
    RECORD(3708)
};

/// Answered by TargetEntityPosition.
struct FindTargetEntityPosition {
    uint16_t EntityType = 0;
    Shared::Etc::ReasonFindTarget ReasonFindTarget{};
    RECORD(3950, EntityType, ReasonFindTarget)
};

struct GetNomadInfo {
    RECORD(100000)
};

/// Claims the reward of an advisor title.
struct ReceiveAdvisorReward {
    std::string TitleId;
    RECORD(3908, TitleId)
};

struct RequestReturnerGuideAction {
    Shared::Guide::ReturnerGuideAction Action{};
    RECORD(3450984, Action)
};

struct GetReturnerInfo {
    RECORD(3450983)
};

/// Selects the target title of the learning guide.
struct SelectTargetTitle {
    std::string TitleId;
    RECORD(3900, TitleId)
};

/// Drops the learning guide's target title. Answered by OK.
struct CancelTargetTitle {
    RECORD(3901)
};

/// Asks for the learning guide's target title.
struct GetTargetTitle {
    RECORD(3906)
};

// ---- Answers and notices ----

struct AdvisorTargets {
    OrderedMap<std::string, float> Titles;
    std::vector<std::string> RemainingRewards;
    RECORD(3709, Titles, RemainingRewards)
};

struct NomadInfo {
    bool IsNomad = false;
    int NomadCount = 0;
    RECORD(100001, IsNomad, NomadCount)
};

/// The answer to GetReturnerInfo.
struct ReturnerInfo {
    bool IsReturner = false;
    double Since = 0;
    double Until = 0;
    int ReturnerCount = 0;
    RECORD(9439833, IsReturner, Since, Until, ReturnerCount)
};

/// The answer to FindTargetEntityPosition.
struct TargetEntityPosition {
    std::optional<Point2> Tile;
    RECORD(3951, Tile)
};

struct TargetTitle {
    std::optional<std::string> TitleId;
    RECORD(3907, TitleId)
};

// ---- Part of the protocol, but not used by this client ----

struct AdvisorRewardPoint {
    int Point = 0;
    RECORD(3902, Point)
};

struct GuideProgress {
    uint8_t Seq = 0;
    RECORD(702, Seq)
};

struct ReceiveAdvisorPoint {
    std::optional<std::vector<Skill>> Skills;
    std::optional<std::vector<Shared::Skill::Category>> SkillCategories;
    RECORD(3905, Skills, SkillCategories)
};

struct GetSkillAdvisorPoint {
    Messages::Skill Skill;
    RECORD(3903, Skill)
};

struct GetSkillCategoryAdvisorPoint {
    Shared::Skill::Category SkillCategory{};
    RECORD(3904, SkillCategory)
};

struct UpdateAdvisorProgress {
    std::pair<int, int> Progress;
    RECORD(3505, Progress)
};

} // namespace Tarvish::Messages
