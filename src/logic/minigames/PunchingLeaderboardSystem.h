// The three boards of a punching machine: the island's recent punches, its best, and the best of all islands, with the
// player's own score. It has every listed player's information at hand before it tells the screens.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Event.h"
#include "net/messages/progression/MiniGames.h"

#include <array>
#include <optional>
#include <vector>

namespace Tarvish {

class Artifact;

class PunchingLeaderboardSystem : public GameSystem<PunchingLeaderboardSystem> {
    COMPONENT(PunchingLeaderboardSystem, GameSystem)

public:
    NESTED_ENUM(Category, Recently, Region, Global);

    /// The boards were replaced.
    Event<> LeaderboardsUpdated;
    /// The boards asked for were refused, or not answered in time.
    Event<> LeaderboardsFailed;
    std::optional<Messages::LeaderboardContent> MyScore;

    /// Asks for the machine's boards; they arrive as PunchMachineLeaderboards, or LeaderboardsFailed is raised.
    void UpdateLeaderboards(const Artifact& machine);
    /// Empty until the first answer.
    const std::vector<Messages::LeaderboardContent>& GetLeaderboard(Category category) const;

private:
    void OnAwake() override;
    void OnLeaderboards(const Messages::PunchMachineLeaderboards& boards);

    std::array<std::vector<Messages::LeaderboardContent>, 3> _leaderboards;
    /// The number of the last request for boards, and of the last that boards came after.
    int _asked = 0;
    int _answered = 0;
};

} // namespace Tarvish
