/*
 * Turns a run's start and a note's time key into yes-or-no window checks, and a grade into its
 * window, score, text and colour. Each time check reads the real-time clock anew and counts from
 * the StartTime of the status it is given, so moving that start shifts the whole chart at once.
 * Windows come from the chart asset and scores from the constants table, and both lookups have a
 * result ready when their table is not there.
 */
#include "logic/minigames/MiniGameDanceHelper.h"

#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "engine/base/Time.h"
#include "engine/scene/Routine.h"
#include "ui/toolkit/text/PresetColor.h"

namespace Tarvish::MiniGameDanceHelper {

namespace {

using Type = DanceNoteData::Type;

// The fallback serves both a constants table that is not there and a key it does not hold.
float Score(std::string_view key, float fallback) {
    const auto* constants = Yaml::Constants::Instance();
    if (!constants) return fallback;
    const auto found = constants->MiniGameDance.find(std::string(key));
    return found == constants->MiniGameDance.end() ? fallback : found->second;
}

} // namespace

double ElapsedTime() {
    return Time::Real();
}

float DeltaTime() {
    return Time::RealDelta();
}

// Without the asset, or for None, the range is 0, and IsInTimeRange then holds at no moment,
// because its start and end coincide.
float AccuracyToTimeRange(AccuracyType accuracy) {
    const auto* asset = MiniGameDanceAsset::Instance();
    if (!asset) return 0;
    switch (accuracy) {
    case AccuracyType::Normal: return asset->NormalTime;
    case AccuracyType::Great: return asset->GreatTime;
    case AccuracyType::Perfect: return asset->PerfectTime;
    default: return 0;
    }
}

// With StartTime 100, TimeKey 5 and range 0.15 this holds from 104.85 up to, but not at, 105.15.
bool IsInTimeRange(const MiniGameStatus& status, const DanceNoteData* note, float range) {
    if (!note) return false;
    const double moment = status.StartTime + note->TimeKey;
    const double now = ElapsedTime();
    return moment - range <= now && now < moment + range;
}

// At exactly the end of the window neither this nor IsInTimeRange holds; this one begins just
// after it.
bool IsOverTimeRange(const MiniGameStatus& status, const DanceNoteData* note, float range) {
    return note && ElapsedTime() > status.StartTime + note->TimeKey + range;
}

float AccuracyToScore(AccuracyType accuracy) {
    switch (accuracy) {
    case AccuracyType::Normal: return Score("good_score", 100);
    case AccuracyType::Great: return Score("great_score", 200);
    case AccuracyType::Perfect: return Score("perfect_score", 400);
    default: return 0;
    }
}

std::string AccuracyToText(AccuracyType accuracy) {
    switch (accuracy) {
    case AccuracyType::Normal: return L10N::T::_("GOOD");
    case AccuracyType::Great: return L10N::T::_("GREAT!");
    case AccuracyType::Perfect: return L10N::T::_("PERFECT!!");
    default: return {};
    }
}

Color AccuracyToColor(AccuracyType accuracy) {
    switch (accuracy) {
    case AccuracyType::Normal: return PresetColor::Starship;
    case AccuracyType::Great: return PresetColor::Shakespeare;
    case AccuracyType::Perfect: return PresetColor::Cerise;
    default: return Color{1, 1, 1, 1};
    }
}

// The length of the swipe does not matter, only which axis has the greatest positive dot product.
// For (3, -4) the values are Left -3, Up -4, Right 3 and Down 4, so Down wins. A zero vector never
// exceeds the initial 0 and stays None.
Type AnalyzeSwipeDirection(Vector2 direction) {
    static constexpr std::pair<Type, Vector2> directions[] = {
        {Type::Left, {-1, 0}}, {Type::Up, {0, 1}}, {Type::Right, {1, 0}}, {Type::Down, {0, -1}}};
    Type best = Type::None;
    float bestValue = 0;
    for (const auto& [type, axis] : directions) {
        const float value = glm::dot(direction, axis);
        if (value <= bestValue) continue;
        best = type;
        bestValue = value;
    }
    return best;
}

// Angles count from Right at 0, which Dot and None share through the default.
float GetRotation(Type direction) {
    switch (direction) {
    case Type::Left: return 180;
    case Type::Up: return 90;
    case Type::Down: return 270;
    default: return 0;
    }
}

// The status is held by reference and read at each check, so it has to outlive the wait.
Wait WaitForNode(const MiniGameStatus& status, float targetTime) {
    // The start may move while it waits, as the music's own clock corrects it.
    return Wait(Wait::Phase::Update, [&status, targetTime] { return ElapsedTime() >= status.StartTime + targetTime; });
}

} // namespace Tarvish::MiniGameDanceHelper
