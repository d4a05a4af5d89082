// People of the island, against the online world. Castaways found collapsed: the exhausted one is fed from the ring,
// gets up when the server takes it off its tile, says thanks and walks off, as does one brought round by chest
// compressions; the dead one is simply gone. A raider that
// the server shows nearby is announced as an enemy found.
#include "actors/animals/AnimalManager.h"
#include "actors/animals/HumanBehavior.h"
#include "actors/model/costume/CostumableModel.h"
#include "actors/naturals/RescueTarget.h"
#include "actors/player/PlayerBehavior.h"
#include "core/text/L10N.h"
#include "data/terrain/TileRecords.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/window/Screen.h"
#include "journeys/Bubbles.h"
#include "journeys/Journey.h"
#include "journeys/StructureSteps.h"
#include "logic/combat/CombatSystem.h"
#include "net/messages/players/Entities.h"
#include "net/messages/world/Terrain.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/combat/CPRGroup.h"
#include "ui/screens/combat/CombatGroup.h"
#include "ui/screens/combat/CombatTargetWidget.h"
#include "ui/screens/hud/gauges/IconProgressGauge.h"
#include "ui/screens/hud/gauges/ProgressGaugeGroup.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/text/UILabel.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"

#include <glm/geometric.hpp>

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;
// LayOn and AwaitCastaway send these as the entity type. The journey then expects 10034 to give
// ActType::Exausted and 10035 to give ActType::Dead.
constexpr uint16_t Exhausted = 10034, Dead = 10035;
// The greatest tile depth that still counts as dry. The test uses greater-than, so a depth of
// exactly 0.1 passes.
constexpr float DryEnough = 0.1f;

/// As the server tells of a natural that lies on a tile now.
void LayOn(Online::OnlineWorld& world, Point2 tile, uint16_t type) {
    // The casts need a tile with no negative coordinate: -1 would wrap round to 65535 and lay the
    // natural on another tile.
    const NaturalInfo natural{{static_cast<uint16_t>(tile.x), static_cast<uint16_t>(tile.y)}, type};
    // Whole-number division finds the chunk that holds the tile. Were a chunk 16 tiles wide, tile
    // x 35 would fall in chunk x 2.
    const Point2 chunk(tile.x / Terrain::Util::NumTilesInChunkX, tile.y / Terrain::Util::NumTilesInChunkY);
    world.Push(Messages::GardenDiff{.Chunk = chunk, ._GardenDiff = NaturalInfo::ToBytes({&natural, 1})});
}

/// Dry ground in view with nothing on it or beside it, which would hide the figure or take the tap.
Point2 ClearTileNear(Player& player, Point2 around) {
    // The terrain is dereferenced without a check, so this can run only once the island is loaded.
    const TerrainBase& terrain = *TerrainBase::Instance();
    const auto clear = [&](Point2 tile) {
        for (const Point2 step : {Point2(0, 0), Point2(1, 0), Point2(-1, 0), Point2(0, 1), Point2(0, -1)}) {
            // A tile without a TileObject counts as not clear, so a place is refused when it or
            // one of its four edge neighbours is unknown to the terrain. Diagonal neighbours are
            // not looked at.
            const TileObject* object = terrain.GetTileObject(tile + step);
            if (!object || object->GetArtifact() || object->NaturalObject) return false;
            // A hit means that a piece of the interface covers that spot and would take the tap in
            // place of the figure.
            if (EventCamera::Raycast(StructureSteps::ScreenOf(tile + step))) return false;
        }
        // Wet sand will do; water will not.
        if (terrain.GetTileDepth(tile.ToVector2()) > DryEnough) return false;
        // The figure lies up to its height away from its tile's middle; a narrow upright screen leaves it less room
        // beside it, in parts of its width.
        const Vector2 onScreen = StructureSteps::ScreenOf(tile);
        const bool upright = Screen::Width() < Screen::Height();
        // On an upright screen 1080 wide the middle of the tile must lie between 162 and 810; on a
        // wide screen of 1920, between 480 and 1248.
        const float left = upright ? 0.15f : 0.25f, right = upright ? 0.75f : 0.65f;
        return onScreen.x > Screen::Width() * left && onScreen.x < Screen::Width() * right &&
               onScreen.y > Screen::Height() * 0.25f && onScreen.y < Screen::Height() * 0.62f;
    };
    // The search goes outwards ring by ring, so the nearest clear tile wins. It starts at 1, which
    // means that the tile passed in is not a candidate itself, and gives up after ring 9.
    for (int reach = 1; reach < 10; ++reach) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                // The larger of the two offsets is the ring number, so this keeps the rim and
                // skips tiles that smaller rings have tried. With reach 2, (2, -1) is tested and
                // (1, -1) is not.
                if (std::max(std::abs(dx), std::abs(dy)) == reach && clear(around + Point2(dx, dy)))
                    return around + Point2(dx, dy);
            }
        }
    }
    // Reaching this point means that none of the nine rings had a clear tile, which fails the
    // journey here with the place named, not later with a castaway that can't be tapped.
    player.Expect(false, Concat("clear ground in view near ", around.ToString()));
    return around;
}

// Null is an ordinary answer here, as the waits call this over and over: it stands for no tile
// object, for a natural of another kind or none, and for a castaway whose node is switched off.
RescueTarget* LyingOn(Point2 tile) {
    const TileObject* object = TerrainBase::Instance()->GetTileObject(tile);
    auto* target = object ? dynamic_cast<RescueTarget*>(object->NaturalObject.Get()) : nullptr;
    return target && target->GetNode()->IsActive() ? target : nullptr;
}

// The caller must pass a clear tile. The reference returned is good while the castaway exists, so
// a caller that watches it disappear also holds a Ref and tests that.
RescueTarget& AwaitCastaway(Player& player, Online::OnlineWorld& world, Point2 tile, uint16_t type,
                            const std::string& id) {
    LayOn(world, tile, type);
    // This wait must come before the one for the id, whose condition dereferences LyingOn without
    // a null check.
    player.WaitUntil(Concat("a castaway lying on ", tile.ToString()), [&] { return LyingOn(tile) != nullptr; });
    // Its id comes once the server knows that the client has it.
    world.Push(Messages::AppearNatural{.EntityId = id, .EntityType = type, .IsAlive = true, .Tile = tile});
    player.WaitUntil(Concat("the castaway's id ", id), [&] { return LyingOn(tile)->EntityId == id; });
    return *LyingOn(tile);
}

using Bubbles::BubbleOf;

} // namespace

JOURNEY(online_castaways) {
    Online::OnlineWorld world(Online::Fixture::Named("castaways"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();

    player.Step("an exhausted castaway lying near the player, dressed by the tile");
    const Point2 tile = ClearTileNear(player, here);
    RescueTarget& castaway = AwaitCastaway(player, world, tile, Exhausted, "castaway-1");
    // The Ref can be asked later whether the castaway still exists, which the plain reference
    // can't tell.
    const Ref<RescueTarget> rescued(&castaway);
    auto* person = castaway.GetNode()->Get<HumanBehavior>();
    player.Expect(castaway.GetActType() == RescueTarget::ActType::Exausted, "an exhausted castaway");
    player.WaitUntil("the castaway lying still in a fallen pose", [&] {
        // The pose is matched by the shape of its name: "Barehand_Die" and "Barehand_Die_Back"
        // would pass, "Barehand_Died" would not.
        const std::string& motion = person->LastMotionName();
        return motion.ends_with("_Die") || motion.find("_Die_") != std::string::npos;
    });
    player.WaitUntil("the castaway dressed", [&] {
        // The model may not be there yet in the first frames, and it counts as dressed only when
        // its body costume has a name.
        const CostumableModel* model = person->GetCostumableModel();
        return model && !model->GetCostumeName(CostumeType::Body).empty();
    });
    player.Wait(1);
    player.Look("castaway_lying");

    player.Step("feeding the castaway from the ring");
    StructureSteps::Use(player, *castaway.GetNode(), Interaction::RescueWithFood, "castaway_ring");
    // Waiting for the gauge to appear has to come first. The next wait is for its absence, which
    // would be true at once if the feeding had not begun.
    player.WaitUntil("the rescue under its gauge", [] {
        const auto* group = UIManager::FindScript<ProgressGaugeGroup>();
        return group && group->GetNode()->GetInChildren<IconProgressGauge>();
    });
    player.Look("castaway_feeding");
    player.WaitUntil(
        "the gauge to run out",
        [] {
            // A missing group counts as a finished gauge too, so it does not matter whether the
            // group is closed or just emptied.
            const auto* group = UIManager::FindScript<ProgressGaugeGroup>();
            return !group || !group->GetNode()->GetInChildren<IconProgressGauge>();
        },
        10);

    player.Step("the server takes the castaway off its tile: up, thanks, and away");
    // Taken before the server's message goes out, because the castaway moves once it is up and the
    // distance walked is measured from here.
    const Vector3 lay = person->CurrentPosition();
    world.Push(Messages::DisappearEntityOnTile{.EntityId = "castaway-1", .Tile = tile});
    player.WaitUntil("the castaway to get up", [&] { return castaway.IsBeingRescued(); });
    player.WaitUntil("the castaway's thanks", [] { return BubbleOf("castaway-1") != nullptr; }, 8);
    player.Expect(person->LastMotionName() == "Barehand_Walk_Tired", "the castaway to trudge off");
    player.Wait(0.5);
    player.Look("castaway_thanks");
    // The clock starts after the thanks, a half-second pause and a picture, when the walk is
    // already under way. A walk of ten seconds therefore reads as 9.5 or less, which the lower
    // bound of 8 allows for.
    const double leftAt = Time::Now();
    // Either a destroyed castaway or a node switched off counts as gone. The limit of 20 lies well
    // above the 12.5 accepted below, so a walk that is somewhat too long fails there, with its
    // time in the message.
    player.WaitUntil("the castaway to have gone", [&] { return !rescued || !rescued->GetNode()->IsActive(); }, 20);
    const double walked = Time::Now() - leftAt;
    player.Expect(walked > 8 && walked < 12.5, Concat("about ten seconds of walking, not ", walked));
    const float distance = glm::length(person->CurrentPosition() - lay);
    // The distance is a straight line, so a bend in the path would shorten it. 1,800 units in ten
    // seconds is a pace of about 180 a second.
    player.Expect(distance > 1400 && distance < 2000, Concat("about 1,800 units walked, not ", distance));

    player.Step("another castaway is brought round by chest compressions");
    const Point2 third = ClearTileNear(player, PlayerBehavior::LocalPlayer()->CurrentTile());
    RescueTarget& fainted = AwaitCastaway(player, world, third, Exhausted, "castaway-3");
    StructureSteps::Use(player, *fainted.GetNode(), Interaction::RescueWithCpr);
    // IsShow is awaited first on and then off, for the same reason as the gauge: waiting for off
    // alone could pass before the compressions start.
    player.WaitUntil("the compressions", [] { return CPRGroup::IsShow; }, 10);
    player.Wait(0.5);
    player.Look("castaway_cpr");
    player.WaitUntil("the compressions to end with the server's timer", [] { return !CPRGroup::IsShow; }, 10);
    // The castaway is saved, and goes, only when the server took the compressions.
    player.WaitUntil("the rescue granted", [&] { return world.TimesGranted("ContactReactingProp") == 2; });
    // The count of two just awaited runs over the whole journey: one grant for the feeding and one
    // for these compressions. Another rescue put in before this step would change the number.
    world.Push(Messages::DisappearEntityOnTile{.EntityId = "castaway-3", .Tile = third});
    player.WaitUntil("the castaway's thanks", [] { return BubbleOf("castaway-3") != nullptr; }, 8);

    player.Step("a dead castaway is simply gone when the server takes it away");
    // The search is centred two tiles from the player in x, so its first ring covers the columns
    // from 3 to 1 tiles to that side.
    const Point2 other = ClearTileNear(player, PlayerBehavior::LocalPlayer()->CurrentTile() + Point2(-2, 0));
    RescueTarget& body = AwaitCastaway(player, world, other, Dead, "castaway-2");
    const Ref<RescueTarget> gone(&body);
    player.Expect(body.GetActType() == RescueTarget::ActType::Dead, "a dead castaway");
    world.Push(Messages::DisappearEntityOnTile{.EntityId = "castaway-2", .Tile = other});
    // The limit of three seconds is part of the test: a body that got up and walked for ten
    // seconds like the others would overrun it.
    player.WaitUntil("the body to vanish at once", [&] { return !gone || !gone->GetNode()->IsActive(); }, 3);
    // Checked after the body has vanished, so that a bubble raised by its going would be there to
    // find.
    player.Expect(!BubbleOf("castaway-2"), "no word from the dead");
}

JOURNEY(online_raider) {
    Online::OnlineWorld world(Online::Fixture::Named("raiders"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("a raider comes near, dressed by his id, and is announced as an enemy found");
    // Positions in the messages are in the server's world coordinates, while the player's own is a
    // client position, hence the conversion. Its x and z serve as the ground plane.
    const Vector3 here = Terrain::Util::ClientPositionToWorldPosition(PlayerBehavior::LocalPlayer()->CurrentPosition());
    // The same id has to stand in the record itself and in its Display, Move and Survival parts,
    // as they describe one raider.
    Messages::AppearAnimal raider{.EntityId = "raider-1",
                                  .EntityType = 2005,
                                  .IsAlive = true,
                                  .Display = {.EntityId = "raider-1", .BaseScale = 1},
                                  .Level = 7};
    // The path has a single point, so the raider stands still and the point tapped later stays on
    // him. Offsets of 260 and 40 put him about 263 units from the player.
    raider.Move = {.EntityId = "raider-1",
                   .Movements = {{.MotionName = "Barehand_Stand",
                                  .Path = {{.Position = {here.x + 260, here.z + 40}, .Yaw = 270}}}}};
    raider.Survival = {.EntityId = "raider-1", .Life = Gauge::Constant(100, 0, 100)};
    world.Push(raider);
    player.WaitUntil("the raider", [] { return AnimalManager::Instance()->GetAnimal("raider-1") != nullptr; }, 10);
    // The cast gives null for an animal that is not a person, and the check that follows must come
    // before the pointer is used.
    auto* person = dynamic_cast<HumanBehavior*>(AnimalManager::Instance()->GetAnimal("raider-1"));
    player.Expect(person != nullptr, "the raider to be a person");
    player.WaitUntil("the raider dressed",
                     [&] { return !person->GetCostumableModel()->GetCostumeName(CostumeType::Body).empty(); });
    player.WaitUntil("an enemy found", [] { return Road::Announces(L10N::T::_("새로운 적 발견")); }, 10);
    // Exactly one report is expected, so a discovery sent twice fails as well as one not sent.
    player.Expect(std::ranges::count(world.FrontendHeard(), std::string("DiscoverAnimal")) == 1, "one report");
    Road::AwaitWholeMessage(player, L10N::T::_("새로운 적 발견"));
    player.Look("raider_found");

    player.Step("a tap on the raider makes him the target, by name and level");
    const BoxCollider* body = person->GetNode()->GetInChildren<BoxCollider>();
    // The tap goes to the middle of the collider, taken from the node's own space to the world and
    // then to the screen, so it meets the body and not the ground at its feet.
    const Vector2 onScreen(MainCamera::WorldToScreenPos(body->GetNode()->ToWorld(body->Center)));
    const Node* over = EventCamera::Raycast(onScreen);
    // Without this check a covered raider would show up just as a target that does not come; here
    // the message gives the path of what lies over him.
    player.Expect(over == nullptr, Concat("nothing of the interface over the raider, not ", over ? over->Path() : ""));
    player.ClickAt(onScreen);
    player.WaitUntil("the raider targeted", [] {
        // The target is tested for presence before its id is read, since none is set until the tap
        // has been handled.
        const auto& target = UIManager::FindScript<CombatGroup>()->TargetWidget().Target();
        return IsPresent(target) && target->GetEntityId() == "raider-1";
    });
    player.WaitUntil("the widget to read his name and level", [] {
        // The digit looked for is the Level of 7 sent with the raider, so the two must be changed
        // together.
        const std::string text = UIManager::FindScript<CombatGroup>()->TargetWidget().Name().GetText();
        return text.find(L10N::T::_("약탈자")) != std::string::npos && text.find('7') != std::string::npos;
    });
    player.Look("raider_targeted");
}

} // namespace Tarvish::Testing
