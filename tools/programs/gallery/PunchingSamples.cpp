// The punching machine's boards: the island's best punches, ranked, with the player's own score pinned below.
#include "SampleGateway.h"
#include "Samples.h"

#include "data/util/Loader.h"
#include "engine/scene/Frame.h"
#include "net/Connections.h"
#include "net/messages/progression/MiniGames.h"
#include "ui/screens/minigames/PunchingLeaderboardGroup.h"

namespace Tarvish::Gallery {

namespace {

// Shows the punching leaderboard by handing the frontend connection a message with all the boards,
// then choosing the region category. Board gives the same five rows to each of the three boards,
// with times counted back from one shared now. The top two tie at 1260 damage but punched at
// different times, so equal scores are on show too.
Messages::Leaderboard Board(double now) {
    return {.Contents = {{.UserId = "sample_hana", .At = now - 120, .Damage = 1260},
                         {.UserId = "sample_friday", .At = now - 3600, .Damage = 1260},
                         {.UserId = "sample_turtle", .At = now - 7200, .Damage = 980},
                         {.UserId = "sample_mira", .At = now - 86400, .Damage = 640},
                         {.UserId = "sample_oskar", .At = now - 200000, .Damage = 310}}};
}

void Best(Node& screen) {
    Yaml::Util::Loader::Load();
    SamplePlayers players;
    const double now = Connections::Frontend().GetPredictedServerTime();
    // The player's own score repeats the third row, 980 damage 7200 seconds ago, so the pinned
    // line agrees with the list.
    Connections::Frontend().Handle(Messages::PunchMachineLeaderboards{
        .RegionRecentLeaderboard = Board(now),
        .RegionTotalLeaderboard = Board(now),
        .GlobalLeaderboard = Board(now),
        .MyScore = Messages::LeaderboardContent{.UserId = "sample_turtle", .At = now - 7200, .Damage = 980}});
    SamplePlayers::Await();
    screen.Get<PunchingLeaderboardGroup>()->SelectCategory(PunchingLeaderboardSystem::Category::Region);
    Frame::Step(0.3);
}

const bool registered = AddSample("ui/screens/minigames/PunchingLeaderboardGroup", Best);

} // namespace

} // namespace Tarvish::Gallery
