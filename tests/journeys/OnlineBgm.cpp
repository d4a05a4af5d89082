// The island's music against the online test world: the island's own piece after the first pause, a fight's the
// moment a fight begins, the island's again a pause after it ends, a warphole's at once in a tribe's warphole at war,
// and the balloon's while the player flies one.
#include "actors/player/PlayerBehavior.h"
#include "actors/vehicles/Driver.h"
#include "app/GameManager.h"
#include "audio/music/BgmManager.h"
#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "journeys/Journey.h"
#include "logic/estates/EstateSystem.h"
#include "logic/explore/Region.h"
#include "net/Connections.h"
#include "net/messages/combat/Combat.h"
#include "net/messages/estates/Estate.h"
#include "net/messages/players/Appearance.h"
#include "net/messages/players/Entities.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

/// The island music's events as they start, with the game time of each.
struct Pieces {
    // Kept in the order the events were posted, so a search from the front finds the earliest
    // start.
    std::vector<std::pair<std::string, double>> Started;

    // A start exactly at the given time counts. Passing the moment a fight ended leaves out the
    // island's pieces from before it, which would otherwise satisfy the wait at once.
    bool Has(std::string_view prefix, double since = 0) const {
        return std::ranges::any_of(
            Started, [&](const auto& piece) { return piece.first.starts_with(prefix) && piece.second >= since; });
    }
};

} // namespace

JOURNEY(online_bgm) {
    Online::OnlineWorld world(Online::Fixture::Named("landing"));
    world.ServeDuringFrames();
    Pieces pieces;
    // Listening starts before the login, so a piece that begins during the landing is recorded
    // too. The listener refers to the local record and is registered under the player's address,
    // by which the last line removes it.
    Audio::Posted().Add(&player, [&](std::string_view event) {
        if (event.starts_with("bgm_")) pieces.Started.emplace_back(std::string(event), Time::Now());
    });
    Road::ReachOnlineIsland(player, world);

    player.Step("hearing the island's own piece");
    player.WaitUntil("the island's piece after its pause", [&] { return pieces.Has("bgm_island_"); }, 60);
    player.Expect(!pieces.Has("bgm_combat_"), "no fight's music before a fight");

    player.Step("a fight begins");
    // Taken before the push, so music started in reply to it cannot carry an earlier time.
    const double fightAt = Time::Now();
    world.Push(Messages::BattleBegun{.EntityId = GameManager::PlayerId, .EventAt = fightAt});
    player.WaitUntil("the fight's music at once", [&] { return pieces.Has("bgm_combat_", fightAt); }, 5);
    // Stricter than the wait above: music after 3 seconds would end that wait within its 5, but
    // fail here.
    player.Expect(Time::Now() - fightAt < 2, "the fight's music without the pause");
    player.Expect(BgmManager::Instance()->CurrentState() == BgmManager::State::Combat, "the music in its fight state");
    player.Expect(Audio::State("battle") == "on", "the battle state on");

    player.Step("the fight ends");
    const double endAt = Time::Now();
    world.Push(Messages::BattleEnded{.EntityId = GameManager::PlayerId, .EventAt = endAt});
    player.WaitUntil("the battle state off", [] { return Audio::State("battle") == "off"; }, 5);
    player.WaitUntil("the island's piece again", [&] { return pieces.Has("bgm_island_", endAt); }, 60);
    // The result is used without a check for the end, because the wait just before has found a
    // piece by the same condition.
    const double again = std::ranges::find_if(pieces.Started, [&](const auto& piece) {
                             return piece.first.starts_with("bgm_island_") && piece.second >= endAt;
                         })->second;
    // One second of slack on the pause: 14.6 seconds pass, 13.9 do not.
    player.Expect(again - endAt >= 14, Concat("a pause of fifteen seconds first, not ", again - endAt));

    player.Step("standing in a tribe's warphole at war");
    const Point2 tile = PlayerBehavior::LocalPlayer()->CurrentTile();
    const double warAt = Time::Now();
    // The estate's dates are reckoned on the predicted server clock, while the pieces are timed by
    // the game's own clock; the two must not be mixed.
    const double serverNow = Connections::Frontend().GetPredictedServerTime();
    Messages::EstateGrids grids;
    // The cell under the player is tied to the licence below by the shared estate id, so both must
    // name the same one.
    grids.Cells.emplace(Messages::BytePoint2(tile / EstateSystem::EstateGridSize), "warphole-rivals");
    // The term runs from a day ago to a day ahead and the protection ended a minute ago. With a
    // server time of 1,000,000 that is 913,600 to 1,086,400, protected until 999,940.
    grids.EstateLicenses.push_back({.EstateId = "warphole-rivals",
                                    .Type = Shared::Estate::OwnerType::ClanWarphole,
                                    .OwnerId = "clan-rivals",
                                    .ActivatedAt = serverNow - 86400,
                                    .ExpiresAt = serverNow + 86400,
                                    .Size = 1,
                                    .RegionId = GameManager::Region->Id,
                                    .Tile = tile,
                                    .ProtectedUntil = serverNow - 60});
    // The estate's banner names the owning tribe and shows its emblem.
    world.SetWeb("/clans/clan-rivals",
                 JsonValue::Parse(R"({"id": "clan-rivals", "name": "Stonefang", "level": 9, "capacity": 40})"));
    world.SetWeb("/clans/clan-rivals/emblem.png", JsonValue::Parse(R"({"png": "ui/emblems/stonefang.png"})"));
    // Pushed after both web replies are set, so the banner finds its tribe and emblem as soon as
    // it asks.
    world.Push(grids);
    player.WaitUntil("the warphole's music at once", [&] { return pieces.Has("bgm_warphole", warAt); }, 5);
    player.Expect(BgmManager::Instance()->CurrentState() == BgmManager::State::ClanWarphole,
                  "the music in its warphole state");

    player.Step("flying a balloon");
    // The fixture must hold the player's own entering record, as the result is used unchecked.
    // Copying its display keeps the look the player came in with and changes the boarding alone.
    const auto* me = std::ranges::find_if(world.Script().Entering, [](const auto& record) {
                         return record.template As<Messages::AppearPlayer>() != nullptr;
                     })->As<Messages::AppearPlayer>();
    Messages::PlayerDisplay display = me->Display;
    display.BoardingOn = Shared::Display::BoardingOn::AirBalloon;
    // Fifteen minutes are 900 seconds, more than the 20 and 400 that the waits below may take
    // together, so the ride does not run out while the music is awaited.
    display.BoardingTime.Until = Time::Unix() + 15 * 60;
    world.Push(display);
    // Player and driver may both be absent for a while, which counts as not hovering.
    const auto hovering = [] {
        const PlayerBehavior* self = PlayerBehavior::LocalPlayer();
        return self && self->Driver && self->Driver->IsHovering();
    };
    player.WaitUntil("the balloon in the air", hovering, 20);
    const double flyingAt = Time::Now();
    // The island's piece plays to its end first, and the pause follows.
    player.WaitUntil("the balloon's music", [&] { return pieces.Has("bgm_balloon", flyingAt); }, 400);
    // Hovering is asked again, since minutes may have passed since the balloon rose.
    player.Expect(hovering() && BgmManager::Instance()->CurrentState() == BgmManager::State::AirBalloon,
                  "the balloon's music while it flies");
    Audio::Posted().RemoveAll(&player);
}

} // namespace Tarvish::Testing
