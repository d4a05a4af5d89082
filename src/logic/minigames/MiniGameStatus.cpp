/*
 * Keeps the notes within reach and the score of one run. UpdatePressibleNotes regrades or drops
 * the entries of PressibleNotes against the clock, GetPressbieNote picks from what is left, and
 * AddToScore records the hit by time key so that the same note is not picked again. A returned
 * grade is therefore only as fresh as the last regrading.
 */
#include "logic/minigames/MiniGameStatus.h"

#include "audio/SoundEventInstance.h"
#include "audio/SoundManager.h"
#include "engine/base/Random.h"
#include "logic/minigames/MiniGameDanceHelper.h"

#include <cmath>

namespace Tarvish {

void MiniGameStatus::Init() {
    IsSuccessfullySwiped = IsPressed = IsPlaying = IsSwipeTried = false;
    PressibleNotes.clear();
    _pressedNote.clear();
    TotalScore = 0;
    AccuracyAccumulatedCount = 0;
    // Cleared before the asset is looked up, so the name stays empty when there is no track to
    // choose.
    PlayingMusicName.clear();
    const auto* asset = MiniGameDanceAsset::Instance();
    if (!asset || asset->MusicNames.empty()) return;
    const int chosen = Random::Range(0, static_cast<int>(asset->MusicNames.size()));
    PlayingMusicName = asset->MusicNames[chosen];
}

MiniGameStatus::PressibleNote MiniGameStatus::GetPressbieNote() const {
    PressibleNote closest{nullptr, AccuracyType::None};
    double nearest = 0;
    const double now = MiniGameDanceHelper::ElapsedTime();
    for (const PressibleNote& entry : PressibleNotes) {
        if (_pressedNote.contains(entry.first->TimeKey)) continue;
        const double distance = std::abs(StartTime + entry.first->TimeKey - now);
        // The first candidate is taken whatever its distance; at equal distances the earlier entry
        // stays.
        if (closest.first && distance >= nearest) continue;
        closest = entry;
        nearest = distance;
    }
    return closest;
}

float MiniGameStatus::AddToScore(float timeKey, AccuracyType accuracy) {
    TotalScore += MiniGameDanceHelper::AccuracyToScore(accuracy);
    // The count grows only the first time a time key is inserted, while the score is added at
    // every call.
    if (_pressedNote.insert(timeKey).second) ++AccuracyAccumulatedCount;
    return TotalScore;
}

void MiniGameStatus::UpdatePressibleNotes(MiniGameStatus& status) {
    // Walks from the back, so erasing an entry moves only those already visited.
    for (auto entry = status.PressibleNotes.size(); entry-- > 0;) {
        auto& [note, grade] = status.PressibleNotes[entry];
        bool graded = false;
        // Narrowest first, since a wide window also contains the narrow ones: with the default
        // ranges a note 0.12 away misses Perfect (0.09) and stops at Great (0.15).
        for (const AccuracyType accuracy : {AccuracyType::Perfect, AccuracyType::Great, AccuracyType::Normal}) {
            if (!MiniGameDanceHelper::IsInTimeRange(status, note, MiniGameDanceHelper::AccuracyToTimeRange(accuracy)))
                continue;
            grade = accuracy;
            graded = true;
            break;
        }
        if (!graded) status.PressibleNotes.erase(status.PressibleNotes.begin() + static_cast<std::ptrdiff_t>(entry));
    }
}

float MiniGameStatus::GetDuration() const {
    const auto* instance = SoundManager::GetSoundInstance(MusicInstanceId);
    if (!instance) return ShortestRunSeconds;
    // Duration is divided down to seconds before the comparison: 95000 gives 95, and 12000 gives
    // the minimum of 30.
    return std::max(instance->Duration / 1000, ShortestRunSeconds);
}

} // namespace Tarvish
