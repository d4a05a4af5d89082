// The conditions under which a state of the player's animation picks one of its clips.
#pragma once

#include "engine/reflect/Enum.h"
#include "engine/reflect/Fields.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

/// The family of motions that goes with the held weapon.
ENUM(WeaponFramework, BAREHAND, ONEHAND, TWOHAND, BOW, SLING, CROSSBOW, SHIELD, LANCE, CHAINSAW, SCARED, NONE);
ENUM(StandStateEnum, None, Stand, BattleStand, Hiding, Cold, Hot);

ENUM(StateClipCondition, Framework = 0, StandState = 1, IsMoving = 3, IsInWater = 5, IsSwimming, MoveSpeed, Random,
     IsWaterCarried, IsBushWhack, IsTired, IsRoadRunning, IsSleep, IsNovice);
ENUM(TransitionCondition, OnFinished);

/// The player's present conditions. A value left out makes the conditions on it neutral.
struct PlayerAnimationConditionArguments {
    std::optional<WeaponFramework> Framework;
    std::optional<StandStateEnum> StandState;
    bool IsInWater = false;
    bool IsMoving = false;
    bool IsSwimming = false;
    bool IsWaterCarried = false;
    bool IsBushWhack = false;
    bool IsTired = false;
    bool IsRoadRunning = false;
    bool IsSleep = false;
    bool IsNovice = false;
    std::optional<int> MoveSpeed;
};

class PlayerAnimationCondition {
public:
    PlayerAnimationCondition() = default;
    PlayerAnimationCondition(std::string type, std::string value) : Type(std::move(type)), Value(std::move(value)) {}

    /// Turns the texts into numbers, for `Kind` = StateClipCondition or TransitionCondition.
    template <class Kind>
    void Init();

    int GetConditionType() const { return _conditionType; }
    const std::vector<int>& GetValues() const { return _values; }

    /// Positive when it holds, negative when it fails, 0 when it does not apply.
    float GetContionValue(const PlayerAnimationConditionArguments& arguments) const;

    std::string Type;
    std::string Value;

    FIELDS(Type, Value)

private:
    void ParseValues();

    int _conditionType = 0;
    std::vector<int> _values;
};

} // namespace Tarvish
