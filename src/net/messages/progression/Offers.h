// The records of the learning guide's offers, their goals and steps.
#pragma once

#include "core/shared/Etc.h"
#include "core/shared/Guide.h"
#include "core/shared/Skill.h"
#include "net/messages/progression/Skills.h"
#include "net/wire/AnyOf.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

struct BuildGoal {
    std::string BlueprintId;
    Shared::Skill::Category Category{};
    RECORD(3511, BlueprintId, Category)
};

struct BuildTodo {
    std::string BlueprintId;
    RECORD(3521, BlueprintId)
};

struct CraftGoal {
    std::string RecipeId;
    Shared::Skill::Category Category{};
    RECORD(3510, RecipeId, Category)
};

struct CraftTodo {
    std::string RecipeId;
    RECORD(3520, RecipeId)
};

// Holds the target but no running count. UseActionTodo has the same four fields and adds Count.
struct HuntGoal {
    int TargetEntityType = 0;
    std::string SkillRewardId;
    LocalizedText ActionName;
    int RequiredCount = 0;
    RECORD(2513, TargetEntityType, SkillRewardId, ActionName, RequiredCount)
};

struct LearnSkillTodo {
    // The type is written with its namespace because the field has the same name; a bare "Skill
    // Skill" would change what Skill means inside the struct, which compilers may reject.
    Messages::Skill Skill;
    RECORD(3522, Skill)
};

struct SkillGoal {
    Messages::Skill Skill;
    float Progress = 0;
    RECORD(3512, Skill, Progress)
};

struct GetSlotItemTodo {
    std::string SlotId;
    LocalizedText SlotName;
    OrderedMap<std::string, int> RequiredTags;
    OrderedMap<std::string, int> RequiredMaterials;
    int Count = 0;
    RECORD(3523, SlotId, SlotName, RequiredTags, RequiredMaterials, Count)
};

struct GetToolTodo {
    OrderedMap<std::string, int> RequiredTags;
    RECORD(3524, RequiredTags)
};

/// The step of a learning-guide offer that asks for an action.
struct UseActionTodo {
    int TargetEntityType = 0;
    int Count = 0;
    int RequiredCount = 0;
    std::string SkillRewardId;
    LocalizedText ActionName;
    RECORD(3526, TargetEntityType, Count, RequiredCount, SkillRewardId, ActionName)
};

/// The template of a learning-guide offer.
struct TodoTemplate {
    Shared::Guide::TemplateType Type{};
    AnyOf<HuntGoal, CraftGoal, BuildGoal, SkillGoal> Goal;
    // Nothing in the types ties this step to the alternative held by Goal, so a reader has to
    // check the two separately. A new kind of step must be declared above and added to this list.
    AnyOf<CraftTodo, BuildTodo, LearnSkillTodo, GetSlotItemTodo, GetToolTodo, UseActionTodo> CurrentTodo;
    int Progress = 0;
    Shared::Etc::Difficulty Difficulty{};
    int Point = 0;
    bool Monitoring = false;
    NESTED_RECORD(Type, Goal, CurrentTodo, Progress, Difficulty, Point, Monitoring)
};

// ---- Part of the protocol, but not used by this client ----

struct MonitorOffer {
    Shared::Guide::OfferType OfferType{};
    bool Monitoring = false;
    RECORD(3504, OfferType, Monitoring)
};

struct OfferCompleted {
    Shared::Guide::OfferType OfferType{};
    TodoTemplate Offer;
    // Can be empty, so check it before replacing the completed Offer.
    std::optional<TodoTemplate> NewOffer;
    RECORD(3501, OfferType, Offer, NewOffer)
};

struct GetOffers {
    RECORD(3498)
};

struct Offers {
    std::optional<std::string> TargetTitleId;
    std::pair<int, int> Progress;
    // Keyed by type, as an offer has no id of its own: ReissueOffer, UpdateOffer and MonitorOffer
    // also name it by OfferType alone.
    OrderedMap<Shared::Guide::OfferType, TodoTemplate> _Offers;
    RECORD(3499, TargetTitleId, Progress, _Offers)
};

struct ReissueOffer {
    Shared::Guide::OfferType OfferType{};
    RECORD(3502, OfferType)
};

struct Todo {
    NESTED_RECORD()
};

struct TodoGoal {
    NESTED_RECORD()
};

struct UpdateOffer {
    Shared::Guide::OfferType OfferType{};
    TodoTemplate Offer;
    RECORD(3500, OfferType, Offer)
};

} // namespace Tarvish::Messages
