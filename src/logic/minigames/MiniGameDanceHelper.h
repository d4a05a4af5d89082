// The dance game's rules: its clock, its judging windows, the score, text and colour of each grade and the direction
// of a swipe.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "logic/minigames/MiniGameStatus.h"

#include <functional>

namespace Tarvish {

class Component;
class Wait;

namespace MiniGameDanceHelper {

using AccuracyType = MiniGameStatus::AccuracyType;

/// The real-time clock, whatever the game's time scale.
double ElapsedTime();
float DeltaTime();
float AccuracyToTimeRange(AccuracyType accuracy);
/// Each window holds its start and not its end.
bool IsInTimeRange(const MiniGameStatus& status, const DanceNoteData* note, float range);
bool IsOverTimeRange(const MiniGameStatus& status, const DanceNoteData* note, float range);
float AccuracyToScore(AccuracyType accuracy);
std::string AccuracyToText(AccuracyType accuracy);
Color AccuracyToColor(AccuracyType accuracy);
/// The nearest of left, up, right and down; ties go to the earlier of them, and nothing to None.
DanceNoteData::Type AnalyzeSwipeDirection(Vector2 direction);
/// Degrees about the forward axis.
float GetRotation(DanceNoteData::Type direction);
/// Lasts until that many seconds after the run's start.
Wait WaitForNode(const MiniGameStatus& status, float targetTime);

} // namespace MiniGameDanceHelper

} // namespace Tarvish
