// One ranking document of the warp rush: its top rows, and the player's own place when the player has one.
#pragma once

#include "core/shared/Season2.h"
#include "engine/reflect/Fields.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Logic::WarpRush {

/// Scores hold three numbers: the Bravo stones, the Alpha stones, and one the screens do not show.
struct Record {
    std::string EntityId;
    int Freq = 0;
    std::string Name;
    std::vector<int> Scores;
    FIELDS(EntityId, Freq, Name, Scores)

    std::string GetScoreText(bool emphasised) const;
};

struct MyRecord {
    int Rank = 0;
    std::vector<int> Scores;
    FIELDS(Rank, Scores)

    int GetResource(Shared::Season2::ResourceType stone) const;
    std::string GetScoreText() const;
};

struct RankingInfo {
    double At = 0;
    std::vector<Record> HighScores;
    std::string RevisionId;
    std::optional<WarpRush::MyRecord> MyRecord;
    FIELDS(At, HighScores, RevisionId, MyRecord)

    /// The Alpha and the Bravo stones with their icons; empty unless there are exactly three numbers.
    static std::string ScoreToText(const std::vector<int>* scores, bool emphasised);
};

} // namespace Tarvish::Logic::WarpRush
