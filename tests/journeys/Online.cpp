// The online test world: the game logs in to a scripted cluster through its title, and stands on its island.
#include "actors/control/LocalMotionUpdater.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "engine/window/Screen.h"
#include "journeys/Journey.h"
#include "net/Connections.h"
#include "net/messages/interaction/StatusEffects.h"
#include "net/messages/session/Replies.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"

namespace Tarvish::Testing {

// The landing fixture drives both the scripted world and the expected name: the first entry of its
// account's players must be the character standing on the island.
JOURNEY(online_landing) {
    Online::OnlineWorld world(Online::Fixture::Named("landing"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("standing on the online island");
    player.Expect(GameManager::ClusterMode == ClusterMode::Online, "cluster mode Online");
    player.Expect(PlayerController::Player().GetName() ==
                      world.Script().Account["players"].Elements().at(0)["player_name"].GetString(),
                  "the fixture's character");
    // A snapshot taken after the landing, so requests made later, such as during the walk, do not
    // count for the checks below.
    const auto heard = world.GatewayHeard();
    // Matching by the start alone lets a query or a file name follow: "GET /assets/" is met by a
    // request for any one asset.
    const auto asked = [&](std::string_view start) {
        return std::ranges::any_of(heard, [&](const std::string& line) { return line.starts_with(start); });
    };
    player.Expect(asked("GET /knock") && asked("POST /sessions") && asked("GET /admission") && asked("GET /entry") &&
                      asked("GET /assets/") && asked("GET /terrains/1"),
                  "the login's steps, the tables and the terrain to have come from the gateway");
    Road::Walk(player, 1);
    player.Look("online island");
    if (!WillStay()) Road::QuitFromMenu(player);
}

/// A minute without input dozes the character off and tells the server that the player is away; the press that wakes
/// the character tells it that the player is back.
JOURNEY(online_away) {
    Online::OnlineWorld world(Online::Fixture::Named("landing"));
    // The answer below fills this in order of arrival. Comparing the whole vector checks number
    // and order together: {true, false} is one notice of leaving and one of returning, while a
    // repeated {true, true} would never satisfy the second wait.
    std::vector<bool> told;
    world.Answer("ToggleStatusEffect", [&told](const Messages::RecordView& request) {
        const auto* toggle = request.As<Messages::ToggleStatusEffect>();
        // Toggles of other effects are passed over, though they get the same empty reply.
        if (toggle && toggle->Id == "away_from_keyboard") told.push_back(toggle->Toggle);
        return std::vector<Messages::AnyRecord>{};
    });
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("waiting for a minute");
    // Two seconds more than the minute after which the character dozes.
    player.Wait(62);
    player.Expect(PlayerController::MotionUpdater().IsSleep(), "the character to doze after a minute");
    player.WaitUntil("the server told that the player is away", [&] { return told == std::vector{true}; });
    player.Look("away");

    player.Step("waking up");
    // A point given as shares of the screen suits every window size: at 1280 by 720 it is (896,
    // 432).
    player.ClickAt({Screen::Width() * 0.7f, Screen::Height() * 0.6f});
    player.WaitUntil("the server told that the player is back", [&] { return told == std::vector{true, false}; });
    player.Expect(!PlayerController::MotionUpdater().IsSleep(), "a press to wake the character");
    if (!WillStay()) Road::QuitFromMenu(player);
}

JOURNEY(online_unexpected) {
    Online::OnlineWorld world(Online::Fixture::Named("landing"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("asking what the world was not told of");
    // Raised before the send and lowered once the error has arrived, so the allowance covers this
    // one request.
    player.ExpectsErrors = true;
    Connections::Frontend().Send(Messages::Null{});
    player.WaitUntil("the world to name the request", [&] { return !player.Errors.empty(); });
    player.ExpectsErrors = false;
    // The text stops after the record's name, so whatever the error prints behind it does not
    // matter.
    const bool named = player.Errors.front().find("unexpected request: <Null") != std::string::npos;
    player.Expect(named, "an error that names the record, not: " + player.Errors.front());
    // The error was wanted, so it is taken off the player's list before the journey goes on.
    player.Errors.clear();
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
