// The actions that a player can use in combat, and the areas that they hit.
#pragma once

#include "core/shared/Battle.h"
#include "core/text/Gettext.h"
#include "data/progress/SkillAddress.h"
#include "data/util/SingletonDict.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Messages {
struct AttackAlerted;
}

namespace Tarvish::Yaml {

struct ActionActiveCondition {
    Shared::Battle::ActiveType ActiveType{};
    std::string Value;
    float Duration = 0;
    SNAKE_FIELDS(ActiveType, Value, Duration)
};

struct PlayerActionSlot {
    int Id = 0;
    int Order = 0;
    SNAKE_FIELDS(Id, Order)
};

struct PlayerActionMeta {
    float ActionLength = 0;
    std::optional<ActionActiveCondition> ActiveCondition;
    float Cooldown = 0;
    Gettext Description;
    Shared::Battle::BattleActionType BattleActionType{};
    bool HideWhenDeactive = false;
    std::string Icon;
    std::string Motion;
    std::optional<float> PlaybackRate;
    Gettext Name;
    Shared::Battle::ProhibitType ProhibitType{};
    OrderedMap<Shared::Battle::ProhibitType, float> ProhibitedTime; ///< How long it blocks each kind of action.
    float Stamina = 0;
    std::optional<PlayerActionSlot> Slot;
    float UseRange = 0;
    std::pair<float, float> CastingBar; ///< Start and end; shown only when the start comes first.
    SNAKE_FIELDS(ActionLength, ActiveCondition, Keyed("cooltime", Cooldown), Description, BattleActionType,
                 HideWhenDeactive, Icon, Motion, PlaybackRate, Name, ProhibitType, ProhibitedTime, Stamina, Slot,
                 UseRange, CastingBar)
};

struct PlayerActionAttackInfo {
    Shared::Battle::DamageType DamageType{};
    float AttackTime = 0; ///< Seconds from the use of the action to the hit.
    float Radius = 0;
    std::pair<float, float> Angles; ///< Bounds of the sector; equal for a full circle.
    std::pair<float, float> Offset; ///< To the attacker's right, and forward.
    std::pair<float, float> RectHalfSize;
    float DamageAngle = 0;
    bool UseTargetOrigin = false;
    SNAKE_FIELDS(DamageType, AttackTime, Radius, Angles, Offset, RectHalfSize, DamageAngle, UseTargetOrigin)

    /// The attack's area in the form of the server's warnings; nothing for an unknown damage type.
    std::optional<Messages::AttackAlerted> MakeAlerted(float x, float y, float yaw, double usedAt) const;
};

struct PlayerAction {
    std::string Id; ///< Set from the table's key.
    PlayerActionMeta Meta;
    std::vector<PlayerActionAttackInfo> AttackInfo;
    SNAKE_FIELDS(Required(Meta), AttackInfo)

    /// The first skill level whose rewards grant this action. Searched once, then remembered with the row for as long
    /// as the skills and their rewards are the tables it was found in.
    std::optional<SkillAddress> GetParentSkill() const;

private:
    /// The skills and rewards that the remembered answer was found in; none before the first search.
    mutable std::pair<const void*, const void*> _parentSkillSearchedIn{};
    mutable std::optional<SkillAddress> _parentSkill;
};

struct PlayerActions : Util::SingletonDict<PlayerActions, std::string, PlayerAction> {
    void OnInitalized();
};

} // namespace Tarvish::Yaml
