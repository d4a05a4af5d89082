#include "logic/minigames/PunchingLeaderboardSystem.h"

#include "actors/structures/Artifact.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "logic/social/PlayerInfoManager.h"
#include "net/Connections.h"

#include <memory>

namespace Tarvish {

DEFINE_COMPONENT(PunchingLeaderboardSystem);

namespace {

const bool named = L10N::T::NameEnumerators({{PunchingLeaderboardSystem::Category::Recently, "최근"},
                                             {PunchingLeaderboardSystem::Category::Region, "섬"},
                                             {PunchingLeaderboardSystem::Category::Global, "전체"}});

} // namespace

void PunchingLeaderboardSystem::OnAwake() {
    Connections::Frontend().On<Messages::PunchMachineLeaderboards>(this, &PunchingLeaderboardSystem::OnLeaderboards);
}

void PunchingLeaderboardSystem::UpdateLeaderboards(const Artifact& machine) {
    Connections::Frontend().Send(
        Messages::GetPunchMachineLeaderboard{.EntityId = machine.EntityId, .Tile = machine.WorldTile});
}

const std::vector<Messages::LeaderboardContent>& PunchingLeaderboardSystem::GetLeaderboard(Category category) const {
    static const std::vector<Messages::LeaderboardContent> empty;
    const auto index = static_cast<std::size_t>(category);
    return index < _leaderboards.size() ? _leaderboards[index] : empty;
}

void PunchingLeaderboardSystem::OnLeaderboards(const Messages::PunchMachineLeaderboards& boards) {
    // Each record gathers its own ids, so that one arriving during another's wait keeps apart from it.
    std::vector<std::string> ids;
    for (const auto* board :
         {&boards.RegionRecentLeaderboard, &boards.RegionTotalLeaderboard, &boards.GlobalLeaderboard})
        for (const auto& entry : board->Contents) ids.push_back(entry.UserId);
    ids.push_back(GameManager::PlayerId);
    auto kept = std::make_shared<Messages::PunchMachineLeaderboards>(boards);
    PlayerInfoManager::Instance()->RequestPlayerInfos(ids, {this, [this, kept](const auto&) {
                                                                _leaderboards = {kept->RegionRecentLeaderboard.Contents,
                                                                                 kept->RegionTotalLeaderboard.Contents,
                                                                                 kept->GlobalLeaderboard.Contents};
                                                                MyScore = kept->MyScore;
                                                                LeaderboardsUpdated.Raise();
                                                            }});
}

} // namespace Tarvish
