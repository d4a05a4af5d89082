// An estate marker against the online test world: standing in the player's tribe's protected estate it flies the
// tribe's emblem and runs the protection's gauge; when the protection ends the banner says so; when an enemy tribe
// takes the estate the banner says it was lost, the flourish plays, and the marker flies the new owner's emblem; when
// a third tribe takes it from the enemy, the banner names that tribe. The
// world map flies the holding tribe's flag where the marker stands, and a tap on it shows the tribe's card.
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/parts/Landowner.h"
#include "app/GameManager.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "journeys/Journey.h"
#include "journeys/MapSteps.h"
#include "journeys/StructureSteps.h"
#include "logic/clan/Clan.h"
#include "logic/estates/EstateSystem.h"
#include "logic/timers/Timer.h"
#include "net/Connections.h"
#include "net/messages/estates/Estate.h"
#include "net/messages/structures/Artifacts.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/clan/ClanInfoPopup.h"
#include "ui/screens/map/MapContext.h"
#include "ui/screens/map/MapFlagIndicator.h"
#include "ui/screens/map/MapIndicators.h"
#include "ui/screens/map/WorldMapGroup.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish::Testing {
namespace {

using namespace StructureSteps;
using State = Landowner::State;
using Side = Landowner::Owner;

// The structure and its flag on the world map are both looked up by this one id, so the pushed
// entity must carry it.
constexpr const char* MarkerId = "marker";
constexpr const char* EstateId = "estate-cove";

// Builds the message that puts a finished marker one tile wide and deep on that tile. It says
// nothing of who holds the land: that comes separately, from Held.
Messages::AppearArtifact Marker(Point2 tile) {
    Messages::AppearArtifact appear{
        .EntityId = MarkerId, .EntityType = 6220, .IsAlive = true, .Tile = tile, .Size = {1, 1}, .Height = 1};
    // The states and the display are records of their own inside the message, so each repeats the
    // entity's id.
    appear.States.EntityId = MarkerId;
    appear.States.BuildingState = Shared::Building::BuildingState::Completed;
    appear.Display.EntityId = MarkerId;
    appear.Display.Parts = {{"common", "estate_marker"}};
    return appear;
}

/// The estate round the marker, held by that tribe, protected until then if at all.
Messages::EstateGrids Held(Point2 tile, const std::string& clan, std::optional<double> protectedUntil) {
    Messages::EstateGrids grids;
    // Estates are laid out in units of four tiles: tile (41, 42) gives unit (10, 10), and the
    // licence's Tile below becomes (40, 40).
    const Point2 unit = tile / 4;
    // Three by three units with the marker's in the middle, agreeing with the licence's Size of 9.
    // The ring of neighbours also keeps the player inside: with the marker on (40, 40) the player
    // on (39, 39) is in unit 9, not 10.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) grids.Cells[Messages::BytePoint2(unit + Point2(dx, dy))] = EstateId;
    }
    // Each push names the same estate, so a different OwnerId reads as the land changing hands and
    // a missing ProtectedUntil as its protection being over.
    grids.EstateLicenses.push_back({.EstateId = EstateId,
                                    .Type = Shared::Estate::OwnerType::ClanEstate,
                                    .OwnerId = clan,
                                    .ActivatedAt = 1700000000,
                                    .Size = 9,
                                    .RegionId = "1",
                                    .Tile = unit * 4,
                                    .ProtectedUntil = protectedUntil});
    return grids;
}

// Looked up afresh on each call and null until the marker has arrived, so the waits test it before
// use; the plain expectations follow a wait that has already found it.
Landowner* PartOf() {
    Artifact* marker = Find(MarkerId);
    return marker ? marker->GetArtifactComponent<Landowner>() : nullptr;
}

// Null when the indicators do not exist yet, when none is held for the marker, or when the one
// found is of another class.
MapFlagIndicator* Flag() {
    return MapIndicators::HasInstance() ? dynamic_cast<MapFlagIndicator*>(MapIndicators::Instance()->GetIndicator(
                                              MarkerId, Logic::Map::IndicatorType::ClanFlag))
                                        : nullptr;
}

WorldMapGroup& WorldMap() {
    return *UIManager::FindScript<WorldMapGroup>();
}

// A card that exists but is hidden counts as no card, so waiting on this waits for it to be really
// shown.
UI::ClanInfoPopup* ClanCard() {
    auto* popup = UIManager::Popup()->FindTooltip<UI::ClanInfoPopup>();
    return popup && popup->IsVisible() ? popup : nullptr;
}

/// On the world map, zoomed in until flags show, the tribe's flag is tapped and its card comes.
void TapTheFlag(Player& player) {
    player.Step("the tribe's flag on the world map, and its card");
    player.Click("MinimapGroup/Frame");
    player.WaitUntil("the world map", [] { return WorldMap().IsOpened(); });
    player.Wait(0.4);
    // Zooms only as far as needed, six times at most. If the flag is still missing or hidden then,
    // the wait below is what fails.
    for (int tries = 0; tries < 6 && (!Flag() || Flag()->IsHidden); ++tries) MapSteps::ZoomIn(player);
    // Expects the player's own tribe, c2, in the colour kept for it; an enemy's flag is checked
    // against ClanFlag later in the journey.
    player.WaitUntil("the flag shown, green and with the emblem", [] {
        MapFlagIndicator* flag = Flag();
        return flag && !flag->IsHidden && flag->ClanId() == "c2" && flag->ShowsEmblem() &&
               flag->GetNode()->FindDescendant("Sprite")->Get<UISprite>()->GetColor() == PresetColor::PlayerClanFlag;
    });
    player.Wait(0.4);
    player.Look("map_flag");
    // The flag can be dereferenced here because the wait above ended with it present and shown.
    player.ClickAt(Player::CenterOf(*Flag()->GetNode()));
    player.WaitUntil("the tribe's card", [] { return ClanCard() && ClanCard()->Clan()->Id == "c2"; });
    player.Wait(0.4);
    player.Look("map_flag_card");
    player.Expect(player.Read().find("Coral Reef") != std::string::npos, "the tribe's name on its card");
    // The card goes first and then the map, so that the next step starts with neither of them
    // open.
    ClanCard()->Hide();
    player.Click("WorldMapGroup/Close");
    player.WaitUntilGone("WorldMapGroup/Close");
}

// False both when there is no marker and when its emblem is not drawn, which is why the first wait
// for the marker asks PartOf() as well.
bool FliesEmblem() {
    Landowner* part = PartOf();
    return part && part->DrawContainer() && part->DrawContainer()->IsEnabled();
}

} // namespace

JOURNEY(online_estate_marker) {
    Online::OnlineWorld world(Online::Fixture::Named("estate_marker"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    // Every later expectation of Ally or Enemy rests on the player belonging to c2, so this is
    // settled before anything is pushed.
    player.WaitUntil("the player in the Coral Reef", [] {
        const PlayerBehavior* local = PlayerBehavior::LocalPlayer();
        return local && local->ClanId() == "c2";
    });

    player.Step("a marker in the tribe's protected estate");
    const Point2 tile = PlayerBehavior::LocalPlayer()->CurrentTile() + Point2(1, 1);
    // The marker is pushed before the estate, so it is first seen without an emblem and the
    // emblem's later appearance can be put down to the estate.
    world.Push(Marker(tile));
    player.WaitUntil("the marker", [] { return PartOf() && FliesEmblem() == false; });
    // Protection is reckoned on the server's predicted time, not the machine's clock. The value is
    // read once and used again for the last takeover.
    const double now = Connections::Frontend().GetPredictedServerTime();
    world.Push(Held(tile, "c2", now + 1800));
    player.WaitUntil("the marker on the tribe's side, protected", [] {
        const Landowner* part = PartOf();
        return part && part->CurrentOwner() == Side::Ally && part->CurrentState() == State::Protected;
    });
    player.Expect(PartOf()->ProtectedTimer() && !PartOf()->ProtectedTimer()->IsStop, "the protection's gauge");
    player.WaitUntil("the tribe's emblem on the banner", FliesEmblem);
    player.Wait(1);
    player.Look("marker_protected");
    TapTheFlag(player);

    player.Step("the protection ends");
    // The owner stays c2 and only the protection is dropped, so the change from Protected to War
    // has a single cause and needs no waiting for the timer to run out.
    world.Push(Held(tile, "c2", std::nullopt));
    player.WaitUntil("the marker at war on the tribe's side", [] {
        const Landowner* part = PartOf();
        return part && part->CurrentOwner() == Side::Ally && part->CurrentState() == State::War;
    });
    player.WaitFor("War/ProtectedEnded");
    // The timer must be gone altogether, not merely stopped.
    player.Expect(!PartOf()->ProtectedTimer(), "no protection any more");
    player.Look("marker_protection_ended");

    player.Step("an enemy tribe takes the estate");
    // Now only the owner changes: the state stays War while the side turns from Ally to Enemy.
    world.Push(Held(tile, "c3", std::nullopt));
    player.WaitUntil("the marker on the enemy's side, at war", [] {
        const Landowner* part = PartOf();
        return part && part->CurrentOwner() == Side::Enemy && part->CurrentState() == State::War;
    });
    player.WaitFor("War/Unoccupied");
    player.Wait(0.4);
    player.Look("marker_taken");
    player.WaitUntil("the enemy's emblem on the banner", FliesEmblem);
    // The flag is read from the indicators without opening the map, so unlike in TapTheFlag it is
    // not asked whether it is hidden.
    player.WaitUntil("the flag of the enemy's colour on the map", [] {
        MapFlagIndicator* flag = Flag();
        return flag && flag->ClanId() == "c3" &&
               flag->GetNode()->FindDescendant("Sprite")->Get<UISprite>()->GetColor() == PresetColor::ClanFlag;
    });

    player.Step("another tribe takes the estate from the enemy");
    // From c3 to c4 the land passes between two tribes that are both enemies, so the side cannot
    // tell the change; the OtherOccupied banner and the name on it do.
    world.Push(Held(tile, "c4", now + 1800));
    player.WaitFor("War/OtherOccupied");
    player.Expect(PartOf()->CurrentOwner() == Side::Enemy, "the marker still on the enemy's side");
    player.Expect(player.Read("War/OtherOccupied").find("Tidewater") != std::string::npos,
                  "the banner names the tribe that took it");
    player.Wait(0.4);
    player.Look("marker_taken_by_another");
}

} // namespace Tarvish::Testing
