#include "logic/minigames/PunchingLeaderboardSystem.h"

#include "actors/structures/Artifact.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "logic/social/PlayerInfoManager.h"
#include "net/Connections.h"
#include "net/Packet.h"
#include "net/messages/session/Replies.h"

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
    // The boards come to the connection's handler, as the answer or as a record of their own: the screen gives up on a
    // refusal, which the player is told, or when none came in the time that any answer is given.
    const int asked = ++_asked;
    Connections::Frontend()
        .Send(Messages::GetPunchMachineLeaderboard{.EntityId = machine.EntityId, .Tile = machine.WorldTile})
        .Quiet()
        .Rest(this, [this, asked](const Network::Packet& reply) {
            if (Network::Packet::IsSuccess(reply) || asked != _asked || _answered >= asked) return;
            if (reply.Is<Messages::TimedOut>()) Connections::Frontend().Handle(Messages::TimedOut{});
            LeaderboardsFailed.Raise();
        });
}

const std::vector<Messages::LeaderboardContent>& PunchingLeaderboardSystem::GetLeaderboard(Category category) const {
    static const std::vector<Messages::LeaderboardContent> empty;
    const auto index = static_cast<std::size_t>(category);
    return index < _leaderboards.size() ? _leaderboards[index] : empty;
}

void PunchingLeaderboardSystem::OnLeaderboards(const Messages::PunchMachineLeaderboards& boards) {
    _answered = _asked;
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
