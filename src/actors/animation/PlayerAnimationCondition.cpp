/*
 * Turns a condition's type and value texts into numbers, then scores them against the player's
 * present state. Init must run first: it sets the number that GetContionValue switches on and, for
 * clip conditions, fills the list that the helpers compare with. A score below 0 means failure. A
 * new kind needs a case in GetContionValue, and one in ParseValues too unless its value is a
 * boolean.
 */
#include "actors/animation/PlayerAnimationCondition.h"

#include "core/enums/Enums.h"
#include "core/text/Strings.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {
namespace {

constexpr float Holds = 1;
constexpr float Neutral = 0;
constexpr float Fails = -1;
// Both enums read from names count up from 0, so this value keeps an unknown name from matching.
constexpr int NoSuchName = -1;
/// A speed this far from the wanted one scores nothing, and one farther fails.
constexpr float SpeedTolerance = 500;

template <class Enum>
std::vector<int> StringValueToEnumArray(std::string_view text) {
    std::vector<int> values;
    for (const std::string& name : Strings::Split(text, '|')) {
        const auto value = TryEnum<Enum>(name);
        values.push_back(value ? static_cast<int>(*value) : NoSuchName);
    }
    return values;
}

std::vector<int> StringValueToBoolean(std::string_view text) {
    return {Strings::TryBool(text).value_or(false)};
}

std::vector<int> StringValueToInt(std::string_view text) {
    return {Strings::ToInt(text)};
}

template <class Enum>
float CheckCondition(const std::vector<int>& values, std::optional<Enum> argument) {
    if (!argument) return Neutral;
    // One match is enough: "BOW|SLING" becomes {3, 4}, so SLING (4) scores 1 and LANCE (7) scores
    // -1.
    return std::ranges::count(values, static_cast<int>(*argument)) > 0 ? Holds : Fails;
}

// A value of false asks for the flag to be off. Text that is no boolean was read as false, and an
// empty list fails.
float CheckCondition(const std::vector<int>& values, bool flag) {
    return !values.empty() && flag == (values.front() != 0) ? Holds : Fails;
}

float CheckMoveSpeedCondition(const std::vector<int>& values, std::optional<int> speed) {
    if (!speed) return Neutral;
    if (values.empty()) return Fails;
    // With 300 wanted, a speed of 550 is 250 off and scores 0.5, 800 scores 0, and 801 fails.
    const float difference = std::abs(static_cast<float>(*speed) - static_cast<float>(values.front()));
    return difference <= SpeedTolerance ? 1 - difference / SpeedTolerance : Fails;
}

} // namespace

template <class Kind>
void PlayerAnimationCondition::Init() {
    const auto named = EnumFromName<Kind>(Type);
    _conditionType = named ? static_cast<int>(*named) : Strings::ToInt(Type);
    // Transition conditions keep an empty list; GetContionValue would take their number for a
    // StateClipCondition.
    if constexpr (std::same_as<Kind, StateClipCondition>) ParseValues();
}

template void PlayerAnimationCondition::Init<StateClipCondition>();
template void PlayerAnimationCondition::Init<TransitionCondition>();

void PlayerAnimationCondition::ParseValues() {
    using enum StateClipCondition;
    const auto type = static_cast<StateClipCondition>(_conditionType);
    // This only logs: a number without a name, such as 2, still has its value read as a boolean
    // and later scores 0.
    if (EnumName(type).empty()) Log::Error(Concat(_conditionType, "is not properly parsed!"));
    switch (type) {
    case Framework: _values = StringValueToEnumArray<WeaponFramework>(Value); break;
    case StandState: _values = StringValueToEnumArray<StandStateEnum>(Value); break;
    case MoveSpeed:
    case Random: _values = StringValueToInt(Value); break;
    default: _values = StringValueToBoolean(Value); break;
    }
}

float PlayerAnimationCondition::GetContionValue(const PlayerAnimationConditionArguments& arguments) const {
    using enum StateClipCondition;
    switch (static_cast<StateClipCondition>(_conditionType)) {
    case Framework: return CheckCondition(_values, arguments.Framework);
    case StandState: return CheckCondition(_values, arguments.StandState);
    case IsMoving: return CheckCondition(_values, arguments.IsMoving);
    case IsInWater: return CheckCondition(_values, arguments.IsInWater);
    case IsSwimming: return CheckCondition(_values, arguments.IsSwimming);
    case MoveSpeed: return CheckMoveSpeedCondition(_values, arguments.MoveSpeed);
    // The namespace is spelled out because the enumerator Random hides it here. Each call draws
    // anew, so equal arguments can lead to different scores.
    case Random: return _values.empty() ? Fails : Tarvish::Random::Value() * static_cast<float>(_values.front());
    case IsWaterCarried: return CheckCondition(_values, arguments.IsWaterCarried);
    case IsBushWhack: return CheckCondition(_values, arguments.IsBushWhack);
    case IsTired: return CheckCondition(_values, arguments.IsTired);
    case IsRoadRunning: return CheckCondition(_values, arguments.IsRoadRunning);
    case IsSleep: return CheckCondition(_values, arguments.IsSleep);
    case IsNovice: return CheckCondition(_values, arguments.IsNovice);
    }
    return Neutral;
}

} // namespace Tarvish
