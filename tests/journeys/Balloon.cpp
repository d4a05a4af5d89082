// The hot-air balloon on the online test world: a ride bought at a port with a ticket, after which the server puts the
// player in a balloon, which climbs to its flight altitude, where the context bar offers a picture of the view; flown
// by keys out over water it offers no landing, and back over the land it does again, where the player gets off.
#include "actors/player/PlayerBehavior.h"
#include "actors/vehicles/Driver.h"
#include "actors/vehicles/VehicleAirBalloon.h"
#include "core/maths/Maths.h"
#include "core/text/L10N.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "logic/input/InputSystem.h"
#include "logic/input/InputTouch.h"
#include "logic/interaction/InteractionSystem.h"
#include "net/messages/players/Appearance.h"
#include "net/messages/players/Entities.h"
#include "net/messages/players/Mounts.h"
#include "net/messages/session/Replies.h"
#include "render/screen/CustomColorCorrectionEffect.h"
#include "support/client/journey/ContextBar.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/player/AirballoonHudControl.h"
#include "ui/screens/hud/player/PlayerHudGroupBase.h"
#include "ui/screens/map/ScreenCaptureGroup.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/Util.h"
#include "world/terrain/chunk/TerrainChunkBase.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;
// Compared with a tolerance of 1, so an altitude of 1499 already counts as reached.
constexpr float FlightAltitude = 1500;
/// Half the basket's side, with its rim.
constexpr float BasketHalfWidth = 52;
constexpr uint16_t HarbourType = 6063;
// Reaches this many tiles to each side of the player, so a search covers a square of 29 by 29
// tiles.
constexpr int SearchTiles = 14;

/// The crosshair under the hovering balloon, while the HUD shows it.
const UISprite* CrossHair() {
    // Null while the HUD or its balloon control does not exist, so the journey can poll for the
    // crosshair. It is looked up on each call and not kept.
    const auto* hud = UIManager::FindScript<PlayerHudGroupBase>();
    const auto* control = hud ? hud->GetNode()->GetInChildren<AirballoonHudControl>() : nullptr;
    return control ? control->GetNode()->Find("Aim")->Get<UISprite>() : nullptr;
}

// Null without a local player or driver, when not riding, and when riding some other vehicle. The
// journey uses it both to wait for boarding and, by its null, to wait for the end of a ride.
VehicleAirBalloon* Balloon() {
    const PlayerBehavior* me = PlayerBehavior::LocalPlayer();
    return me && me->Driver && me->Driver->IsRiding() ? dynamic_cast<VehicleAirBalloon*>(me->Driver->Vehicle())
                                                      : nullptr;
}

/// The nearest loaded tile of water, or of land, to the player.
std::optional<Vector3> Nearest(bool water) {
    const TerrainBase& terrain = *TerrainBase::Instance();
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    std::optional<Vector3> best;
    float bestDistance = 0;
    for (int dx = -SearchTiles; dx <= SearchTiles; ++dx) {
        for (int dy = -SearchTiles; dy <= SearchTiles; ++dy) {
            const Vector3 world = Terrain::Util::TilePositionToWorldPosition(here + Point2(dx, dy), true);
            const auto biome = terrain.GetTileBiome(world);
            // A tile without a valid biome is neither water nor land here; without the first test
            // it could be taken for one of them.
            if (biome == Shared::Region::Biome::Invalid || Terrain::Util::IsWater(biome) != water) continue;
            // Measured in tiles from the player: an offset of 3 and 4 gives 5. On a tie the tile
            // found first stays, since only a smaller distance replaces it.
            const float distance = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
            if (!best || distance < bestDistance) {
                // Kept as a client position, because the steering below compares it with the
                // position of the balloon's node.
                best = Terrain::Util::WorldPositionToClientPosition(world);
                bestDistance = distance;
            }
        }
    }
    // Empty when no tile in the square matches, so callers check it before they read it.
    return best;
}

CustomColorCorrectionEffect& Grading() {
    return *CustomColorCorrectionEffect::Instance();
}

} // namespace

JOURNEY(balloon) {
    Online::OnlineWorld world(Online::Fixture::Named("balloon"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("buying a ride at the port, with the ticket rather than the coins");
    // The first player to appear in the script is taken as the journey's own. Its display is
    // copied so that a push changes the boarding fields and leaves the looks as they are.
    const auto* me = std::ranges::find_if(world.Script().Entering, [](const auto& record) {
                         return record.template As<Messages::AppearPlayer>() != nullptr;
                     })->As<Messages::AppearPlayer>();
    Messages::PlayerDisplay display = me->Display;
    display.BoardingOn = Shared::Display::BoardingOn::AirBalloon;
    // Fifteen minutes, or 900 seconds, from this moment and not from boarding. The handler below
    // captures the display by value, so the end of the ride is fixed here.
    display.BoardingTime.Until = Time::Unix() + 15 * 60;
    // The server puts the player in a balloon once the ride is paid for, here with the ticket held; a ride asked for
    // in coins is refused, as the world refuses what it is not told to grant.
    auto boarding = std::make_shared<std::optional<Messages::MountAirBalloon>>();
    // The handler and the journey share the stored request: the handler fills it in, and a wait
    // below reads it. A granted ride is answered with two records, the acknowledgement and then
    // the display that puts the player aboard.
    world.Answer("MountAirBalloon", [boarding, display](const Messages::RecordView& request) {
        if (const auto* mount = request.As<Messages::MountAirBalloon>()) *boarding = *mount;
        if (!boarding->has_value() || boarding->value().WithVoucher != true)
            return std::vector{Online::RefusalOf("MountAirBalloon")};
        return std::vector<Messages::AnyRecord>{
            Messages::AnyRecord(Messages::OK::CompiledType(), std::make_shared<const Messages::OK>()),
            Messages::AnyRecord(Messages::PlayerDisplay::CompiledType(),
                                std::make_shared<const Messages::PlayerDisplay>(display))};
    });
    // The port must exist in the world before its ring of interactions can be opened and the ride
    // chosen from it.
    const Artifact& port = StructureRing::PushBeside(player, world, "balloon-port", HarbourType, "harbour", {2, 2});
    StructureRing::Choose(player, port, Interaction::RideBalloon, "balloon_port_ring");
    player.WaitFor("MessageBox/Box");
    player.Expect(player.Read("MessageBox").find(L10N::T::_("열기구에 탑승하시겠습니까?")) != std::string::npos,
                  Concat("the ride's question, not ", player.Read("MessageBox")));
    // The one ticket held is what the ride takes, so the question names no price in coins.
    player.Expect(player.Read("MessageBox/Box").find("500") == std::string::npos,
                  Concat("the ride's price in tickets, not ", player.Read("MessageBox/Box")));
    player.Wait(0.4);
    player.Look("balloon_ticket");
    player.Click("MessageBox/Box/Content/Button");
    // A request for coins would be stored too, so this shows only that a ride was asked for. That
    // the ticket paid shows in the next step, because the handler gives the balloon for nothing
    // else.
    player.WaitUntil("the ride asked for", [&] { return boarding->has_value(); });

    player.Step("boarding the balloon that the server gives for the ticket");
    player.WaitUntil("the player to be in a balloon", [] { return Balloon() != nullptr; }, 10);
    player.Wait(1);
    player.Look("balloon_boarded");
    player.WaitUntil("the balloon at its altitude", [] { return Balloon()->Altitude() >= FlightAltitude - 1; }, 12);
    // The state remains TakeOff once the climb is over, so hovering is asked about separately.
    player.Expect(Balloon()->IsHovering() && Balloon()->State() == VehicleAirBalloon::AirBalloonState::TakeOff,
                  "the balloon to hover");
    player.Expect(InputSystem::Instance()->Touch->IgnoreTouchPicking, "taps on the world far below picking nothing");
    // The haze grows with the climb; a ratio of 1 is its full strength, and the waits after each
    // ride expect it back at 0.
    player.WaitUntil("the haze of the altitude over the world", [] { return Grading().AtmosphereRatio() == 1; });
    player.WaitUntil("the crosshair under it, and the time left", [&] {
        // The ride was given 900 seconds, and some have passed, so 14 whole minutes are left until
        // fewer than 840 seconds remain.
        return CrossHair() && player.Read("PlayerHudGroup/Balloon/Timer").find("14") != std::string::npos;
    });
    player.Look("balloon_flying");

    player.Step("taking a picture from the balloon");
    Road::AwaitContextButton(player, Road::Interaction::CaptureScreenShot);
    Road::ClickContextButton(player, Road::Interaction::CaptureScreenShot);
    // The same screen object is asked first whether it has opened and later whether it has closed.
    auto& capture = *UIManager::FindScript<ScreenCaptureGroup>();
    player.WaitUntil("the screenshot screen", [&] { return capture.IsOpened(); });
    player.WaitFor("ScreenCaptureGroup/Top/Close");
    player.Wait(0.5);
    player.Look("balloon_screenshot");
    player.Click("ScreenCaptureGroup/Top/Close");
    player.WaitUntil("the screenshot screen to close", [&] { return !capture.IsOpened(); });

    player.Step("flying out over the water");
    // Searched once, before setting off, from the tile where the player is now.
    const auto water = Nearest(true);
    player.Expect(water.has_value(), "water within sight of the landing");
    // The position is read again for each step, so the course corrects itself. The loop ends as
    // soon as landing is no longer offered, which keeps the balloon near the shore; after 60 steps
    // it gives up, and the expectation below then fails.
    for (int step = 0; step < 60 && Balloon()->OnLandingArea; ++step)
        Road::StepToward(player, Balloon()->GetNode()->Position(), *water, 0.25);
    // The balloon is left alone for a moment before the check, so the answer must hold after the
    // steering has ended and not just for one frame.
    player.Wait(0.5);
    player.Expect(!Balloon()->OnLandingArea, "no landing over water");
    // Both channels matter: a white crosshair would pass the test for red but fail the one for
    // green.
    player.Expect(CrossHair() && CrossHair()->GetColor().r > 0.9f && CrossHair()->GetColor().g < 0.1f,
                  "a red crosshair over the water");
    player.Expect(Balloon()->Altitude() >= FlightAltitude - 1,
                  Concat("the balloon at 1,500, not ", Balloon()->Altitude()));
    player.Look("balloon_over_water");

    player.Step("flying back over the land");
    // Searched again from over the water, so the goal is the shore nearest to the balloon now and
    // not the place where it took off.
    const auto land = Nearest(false);
    player.Expect(land.has_value(), "land within sight");
    // Dry land alone may not do, since a landing place must also be free, so the loop goes by the
    // balloon's own answer and not by the distance to the goal.
    for (int step = 0; step < 60 && !Balloon()->OnLandingArea; ++step)
        Road::StepToward(player, Balloon()->GetNode()->Position(), *land, 0.25);
    player.Wait(0.5);
    player.Expect(Balloon()->OnLandingArea, "a landing place over free, dry ground");

    player.Step("getting off over the land");
    Road::ClickContextButton(player, Interaction::DismountAirBalloon);
    player.WaitFor("MessageBox/Box");
    const std::string question =
        L10N::T::_("열기구에서 한 번 내리면 다시 탈 수 없습니다.\n현재 위치에서 내리겠습니까?");
    // Only the sentence before the line break is looked for. If a translation has no break, find
    // gives npos and substr keeps the whole text, so the check still works.
    player.Expect(player.Read("MessageBox").find(question.substr(0, question.find('\n'))) != std::string::npos,
                  Concat("the question before getting off for good, not ", player.Read("MessageBox")));
    player.Wait(0.4);
    player.Look("balloon_getting_off");
    // The basket comes down where the player hovers, and the player held still while it lands.
    const Vector3 basket = Maths::Make2D(PlayerBehavior::LocalPlayer()->CurrentPosition());
    player.Click("MessageBox/Box/Content/Button");
    // Both must hold: the player has left the balloon, and the server has been told exactly once.
    // The long limit leaves time for the descent from the flight altitude.
    player.WaitUntil(
        "the player out of the balloon, and the server told",
        [&] { return Balloon() == nullptr && std::ranges::count(world.FrontendHeard(), "UnmountAirBalloon") == 1; },
        30);
    // Both positions are flattened first, so the height lost in landing does not count as distance
    // from the basket.
    const float out = glm::length(Maths::Make2D(PlayerBehavior::LocalPlayer()->CurrentPosition()) - basket);
    // Had the player been left at the basket's middle, the distance would be near 0; anything up
    // to 52 fails.
    player.Expect(out > BasketHalfWidth, Concat("the player stepped out beside the basket, not ", out, " from it"));
    player.WaitUntil("the haze to lift once on the ground", [] { return Grading().AtmosphereRatio() == 0; }, 5);
    player.Expect(!InputSystem::Instance()->Touch->IgnoreTouchPicking, "taps picking again on the ground");
    player.Look("balloon_landed");

    player.Step("a ride whose time runs out in the air");
    // The display is pushed without a purchase this time. The ride's end is played by a second
    // push that says the player is boarding nothing, so the fifteen minutes need not pass.
    world.Push(display);
    player.WaitUntil("the player in a balloon again", [] { return Balloon() && Balloon()->IsHovering(); }, 10);
    // A copy that differs only in what the player rides, so the looks and the boarding time stay
    // as they were.
    Messages::PlayerDisplay grounded = display;
    grounded.BoardingOn = Shared::Display::BoardingOn::None;
    world.Push(grounded);
    player.WaitUntil("the player out of the balloon", [] { return Balloon() == nullptr; }, 10);
    player.WaitUntil("the haze to lift", [] { return Grading().AtmosphereRatio() == 0; }, 10);
    // This ride ends without the question or a landing chosen by the player, so what boarding
    // switched off must be restored on this path too: picking by touch, and the world's
    // interactions.
    player.Expect(!InputSystem::Instance()->Touch->IgnoreTouchPicking, "taps picking the world again");
    player.Expect(!InteractionSystem::Instance()->IsIgnoreInteraction(), "the world's interactions offered again");
    player.Wait(1);
    player.Look("balloon_ride_ended");
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
