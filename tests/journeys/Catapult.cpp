// A catapult and a watch tower against the online world: the player mans the catapult, sees its reach on the ground
// and its stones on the screen, is told where it cannot throw, throws a stone that lands when the server's damage
// does, and leaves it; the tower shoots a bolt into an enemy when the server says it hit.
#include "actors/structures/parts/Catapult.h"
#include "actors/ObjectManager.h"
#include "actors/model/props/SearchLight.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/projectiles/ProjectileController.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/parts/CatapultMagazine.h"
#include "actors/structures/parts/Defensive.h"
#include "actors/vehicles/Driver.h"
#include "actors/vehicles/VehicleCatapult.h"
#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "data/structures/Blueprints.h"
#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "journeys/Fighters.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "logic/interaction/InteractionData.h"
#include "logic/inventory/InventorySystem.h"
#include "net/Connections.h"
#include "net/messages/combat/Combat.h"
#include "render/camera/CameraController.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/items/PopupItemSelector.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/combat/CatapultStateWidget.h"
#include "ui/screens/combat/CombatGroup.h"
#include "ui/screens/combat/alerts/CatapultRangeView.h"
#include "ui/toolkit/text/UILabel.h"
#include "world/terrain/Util.h"

#include <algorithm>

namespace Tarvish::Testing {
namespace {

using Interaction = InteractionData::Interaction;
using View = CombatGroup::BattleViewMode;

// The pushed messages, the look-ups and the scripted answer to the throw share these ids, which
// ties them to the same objects.
constexpr auto CatapultId = "catapult-1";
constexpr auto TowerId = "tower-1";
constexpr auto EnemyId = "online-wren";
// The server's state carries these limits and the test clicks are worked out from them.
// ThrowDistance must stay between the two: 300 < 900 < 1400.
constexpr float RangeMin = 300, RangeMax = 1400;
/// How far from the catapult the stone is thrown.
constexpr float ThrowDistance = 900;

// The group is dereferenced without a check, so callers need the combat screen to be up.
CombatGroup& Screen() {
    return *UIManager::FindScript<CombatGroup>();
}

// Builds the complete state and not a change to it, so a new count of stones is sent with the same
// ranges, radius and cool-down. The count should stay within the maximum of 10.
Messages::CatapultState Loaded(int stones) {
    return {.RequiredProjectileTags = {"stone"},
            .Atk = 40,
            .AtkRangeMin = RangeMin,
            .AtkRangeMax = RangeMax,
            .DmgRadius = 150,
            .Cooltime = 4,
            .RemainedProjectilesSize = stones,
            .MaxProjectilesSize = 10};
}

// Gives null for an unknown id. The waits rely on that, and code that dereferences the result runs
// after a wait has seen the structure.
Artifact* Find(const std::string& id) {
    return ArtifactManager::Instance()->Find(id);
}

// Null comes back at whichever stage is missing, be it the structure, its Catapult part or the
// vehicle, so this can be polled while the catapult is still being built up.
VehicleCatapult* TheCatapult() {
    const Artifact* structure = Find(CatapultId);
    const auto* part = structure ? structure->GetArtifactComponent<Catapult>() : nullptr;
    return part ? part->Vehicle() : nullptr;
}

// What was heard is kept from the start of the journey, so this stays true once a record has come
// in. To tell a second request from the first, use Times.
bool Heard(const Online::OnlineWorld& world, std::string_view record) {
    return std::ranges::count(world.FrontendHeard(), record) > 0;
}
// The function does not get in the way of Times::ServerNow() below: a name before :: is looked up
// among namespaces and types, and functions are passed over.
long Times(const Online::OnlineWorld& world, std::string_view record) {
    return std::ranges::count(world.FrontendHeard(), record);
}

/// The way the catapult throws in this journey: south-east, towards the open beach.
const Vector3 Downrange = glm::normalize(Vector3(1, 0, -1));

/// Where on the screen a point of the ground so far from the catapult lies, downrange or in another way.
Vector2 GroundFromCatapult(float distance, Vector3 way = Downrange) {
    // The way must be a unit vector for the distance to be true. Downrange is about (0.71, 0,
    // -0.71), so 900 units along it move the point some 636 in x and -636 in z.
    const Vector3 centre = Find(CatapultId)->Center();
    return Vector2(MainCamera::WorldToScreenPos(centre + way * distance));
}

} // namespace

JOURNEY(catapult) {
    Online::OnlineWorld world(Online::Fixture::Named("catapult"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("a catapult with three stones beside the player");
    Messages::AppearArtifact catapult = StructureRing::Completed(CatapultId, 6100, "catapult_01", {2, 2}, {2, 1});
    // This message is kept after it is sent: the later states are copied from its States, with
    // just the Catapult part replaced.
    catapult.States.Catapult = Loaded(3);
    catapult.Display.Yaw = 90;
    world.Push(catapult);
    // The vehicle can exist before its model is ready, so the magazine is waited for as well.
    player.WaitUntil("the catapult's model", [] { return TheCatapult() && TheCatapult()->Magazine(); }, 20);
    player.Wait(0.5);
    player.Expect(TheCatapult()->RemainedProjectiles() == 3, "three stones counted");

    player.Step("putting a stone into its pouch");
    StructureRing::Choose(player, *Find(CatapultId), Interaction::AddProjectileToVehicle, "catapult_ring");
    // The pouch is looked up anew at each call, because it is null until the popup has opened and
    // no pointer is kept across frames.
    const auto pouch = [] { return UIManager::Popup()->FindTooltip<PopupItemSelector>(); };
    player.WaitUntil("the pouch", [&] { return pouch() && pouch()->IsVisible() && pouch()->Grid(); });
    player.WaitUntil("a stone to choose", [&] { return pouch()->Grid()->FindIcon("stone-2") != nullptr; });
    player.Click("PopupItemSelector/Title");
    // The format joins a list of names with commas. With the one name given here no comma appears,
    // so the text says that stones alone fit.
    const std::string only =
        L10N::T::_("투척기에는 {0:l:{}|, }만 들어갈 수 있습니다.", std::vector<std::string>{L10N::T::_("돌")});
    const auto help = [] { return UIManager::Popup()->FindTooltip<WidgetTooltipControl>(); };
    player.WaitUntil("what the pouch takes", [&] { return help() && help()->IsVisible(); });
    player.Wait(0.3);
    player.Look("catapult_pouch_help");
    // The whole sentence is compared, so a further kind of projectile in the list would fail the
    // check.
    player.Expect(std::ranges::any_of(help()->GetNode()->GetAllInChildren<UILabel>(),
                                      [&](const UILabel* label) { return label->GetText() == only; }),
                  "the pouch to take stones only");
    player.ClickAt(Player::CenterOf(*pouch()->Grid()->FindIcon("stone-2")->GetNode()));
    player.Wait(0.5);
    player.Look("catapult_pouch");
    // The click chose the stone; this key confirms the choice, and the stone leaves the bag after
    // it.
    player.Press(KeyCode::Space);
    player.WaitUntil("the stone gone from the bag into the pouch",
                     [] { return !InventorySystem::Instance()->FindItem("stone-2"); });
    Messages::ArtifactState loaded = catapult.States;
    // The catapult's count follows the server's state, so the fourth stone is counted when this
    // arrives. The copy leaves the first message with its three.
    loaded.Catapult = Loaded(4);
    world.Push(loaded);
    player.WaitUntil("four stones counted", [] { return TheCatapult()->RemainedProjectiles() == 4; });

    player.Step("manning the catapult");
    // Declared ahead of the listener, whose callback writes to it by reference. Locals are
    // destroyed in reverse order, so the list outlives the owner.
    std::vector<std::string> sounds;
    const Owner listening;
    // Listening starts here, before the catapult is manned, so the counts of sounds below cover
    // the time from this line to the end of the journey.
    Audio::Posted().Add(&listening, [&](std::string_view event) { sounds.emplace_back(event); });
    const auto heardTimes = [&](std::string_view sound) { return std::ranges::count(sounds, sound); };
    StructureRing::Choose(player, *Find(CatapultId), Interaction::MountVehicle);
    player.WaitUntil("the request to man it", [&] { return Heard(world, "MountVehicle"); }, 20);
    // A request that was heard may still have been refused, so this is checked apart; a refusal
    // then fails here and not as a missing view.
    Road::ExpectNotRefused(player, world, "MountVehicle");
    // The server seats the player by the look it sends once it grants the request.
    player.WaitUntil("the mounted view", [] { return Screen().BattleView == View::Mount; }, 10);
    player.Wait(0.8);
    // The two ends of the range are both expected at 0.42, give or take 0.01, which leaves the
    // player no room to zoom.
    const Vector2 zoom = CameraController::Instance()->CurrentZoomRange();
    player.Expect(std::abs(zoom.x - 0.42f) < 0.01f && std::abs(zoom.y - 0.42f) < 0.01f, "the catapult's fixed zoom");
    player.Expect(CatapultRangeView::Instance()->IsShown(), "the catapult's reach on the ground");
    const std::string count = L10N::T::_("투척물 {0}/{1}", 4, 10);
    player.WaitUntil("the stones counted", [&] { return Screen().CatapultWidget().BulletCount().GetText() == count; });
    player.Expect(Screen().CatapultWidget().IsReady(), "the catapult ready to throw");
    // The widget is ready from the start here. The sound belongs to the change from cooling to
    // ready, which is counted after the throw.
    player.Expect(heardTimes("ui_catapult_available") == 0, "no sound of readiness for a catapult never fired");
    player.Look("catapult_mounted");

    player.Step("another catapult's throw");
    // The cool-down is a real one, six seconds ahead, under another id. Were the id ignored, this
    // catapult's widget would start to cool.
    Messages::VehicleProjectileFired elsewhere{.EntityId = "catapult-2", .CoolingUntil = Times::ServerNow() + 6};
    world.Push(elsewhere);
    // Something that must not happen can't be waited for, so the message gets half a second to
    // take effect before the checks.
    player.Wait(0.5);
    player.Expect(Screen().CatapultWidget().IsReady(), "this catapult still ready");
    player.Expect(heardTimes("ui_catapult_point_area") == 0, "no throw heard for this one");

    player.Step("too near and too far to throw");
    // 300 * 0.4 puts the click 120 units from the centre, well inside the nearest range.
    player.ClickAt(GroundFromCatapult(RangeMin * 0.4f));
    Road::AwaitWholeMessage(player, L10N::T::_("너무 가까워서 발사할 수 없습니다."));
    player.Look("catapult_too_close");
    // 1400 + 150 gives 1550 units, past the farthest range. The way used here differs from
    // Downrange but is of unit length too, so the distance holds.
    player.ClickAt(GroundFromCatapult(RangeMax + 150, Vector3(1, 0, 0)));
    player.WaitUntil("the warning of too far",
                     [] { return Road::Announces(L10N::T::_("너무 멀어서 발사할 수 없습니다.")); });
    // Checked once both warnings have shown, so it covers both clicks: the client turned them down
    // itself and sent no request.
    player.Expect(!Heard(world, "FireProjectileFromVehicle"), "nothing thrown");

    player.Step("throwing a stone that lands with the damage");
    const Vector3 target =
        Terrain::Util::ClientPositionToWorldPosition(Find(CatapultId)->Center() + Downrange * ThrowDistance);
    // The server throws this catapult's stone where it is asked to: near the ground clicked, or it refuses.
    const Vector3 base = Terrain::Util::ClientPositionToWorldPosition(Find(CatapultId)->Center());
    // A tenth of the throw's length on the ground, measured after the conversion so that it fits
    // the server's units. If both spaces share a scale, 900 units allow a miss of 90.
    const float aimTolerance = glm::length(Vector2(target.x - base.x, target.z - base.z)) * 0.1f;
    // The answer has to be in place before the click that brings the request. It holds its own
    // copies of the target and the tolerance.
    world.Answer("FireProjectileFromVehicle", [target, aimTolerance](const Messages::RecordView& request) {
        const auto* fire = request.As<Messages::FireProjectileFromVehicle>();
        // The null test comes first, as the record may not be of this kind. TargetPosition has two
        // parts, so its y is compared with the target's z.
        const bool aimed =
            fire && fire->EntityId == CatapultId &&
            glm::length(Vector2(fire->TargetPosition.x - target.x, fire->TargetPosition.y - target.z)) < aimTolerance;
        // An empty list means no refusal and no other reply; the journey pushes the fired message
        // itself further down.
        return aimed ? std::vector<Messages::AnyRecord>{} : std::vector{Online::RefusalOf("FireProjectileFromVehicle")};
    });
    player.ClickAt(GroundFromCatapult(ThrowDistance));
    player.WaitUntil("the throw asked for", [&] { return Heard(world, "FireProjectileFromVehicle"); });
    Road::ExpectNotRefused(player, world, "FireProjectileFromVehicle");
    // Read after the request was heard, so the moments planned from it still lie ahead when the
    // message is sent.
    const double now = Connections::Frontend().GetBufferedServerTime();
    // The stone leaves at 1.9 s and the damage falls at 3.6 s, which gives a flight of 1.7 s. The
    // warning ends at the moment of the damage. The end of the cool-down is reckoned on ServerNow,
    // the others on the buffered server time.
    const Messages::VehicleProjectileFired fired{.EntityId = CatapultId,
                                                 .TargetPosition = {target.x, target.z},
                                                 .PrepareAnimAt = now + 0.6,
                                                 .FireAnimAt = now + 1.5,
                                                 .ShootAt = now + 1.9,
                                                 .WarnSince = now + 0.2,
                                                 .WarnUntil = now + 3.6,
                                                 .DmgAt = now + 3.6,
                                                 .DmgRadius = 150,
                                                 .CoolingUntil = Times::ServerNow() + 6};
    world.Push(fired);
    Messages::ArtifactState fewer = catapult.States;
    fewer.Catapult = Loaded(3);
    world.Push(fewer);
    player.WaitUntil("the cool-down", [] { return !Screen().CatapultWidget().IsReady(); });
    // A little of the six seconds has gone already: with 5.9 left, say, the label must still read
    // 6. A pause put in before this line would let the number drop.
    player.Expect(Screen().CatapultWidget().CooltimeLabel().GetText() == "6", "six whole seconds to wait");
    // One is the count for the whole time since listening began, so the other catapult's throw
    // must have added nothing.
    player.WaitUntil("the sound of the throw", [&] { return heardTimes("ui_catapult_point_area") == 1; });
    player.WaitUntil(
        "the stone in the air",
        [] {
            const auto& stones = TheCatapult()->GetProjectileController().Projectiles();
            // The shot time and the arrow are not set until the stone is let go, and the arrow is
            // dereferenced just below, so both are tested first.
            if (stones.empty() || !stones.back()->ShootedAt || !stones.back()->Arrow) return false;
            // Far enough out to be seen on its arc, or landed already on a slow frame.
            const Vector3 flown = stones.back()->Arrow->Position() - stones.back()->BeginPos;
            // Height is left out, so the measure is the way covered over the ground: 900 * 0.35 is
            // 315 units. HitTime is above zero once the stone has landed.
            return stones.back()->HitTime > 0 || glm::length(Vector2(flown.x, flown.z)) > ThrowDistance * 0.35f;
        },
        10);
    // HitTime is negative during the flight. A stone that came down within the wait ends that wait
    // and then fails here, in plain words, where a timeout would say less.
    player.Expect(TheCatapult()->GetProjectileController().Projectiles().back()->HitTime < 0, "the stone in the air");
    player.Look("catapult_stone");
    // Empty until the wait below has seen the landing; the 99 in the failure message stands in for
    // that case.
    std::optional<double> landedLate;
    player.WaitUntil(
        "the stone to land",
        [&] {
            const auto& stones = TheCatapult()->GetProjectileController().Projectiles();
            if (stones.empty()) return false;
            if (stones.back()->HitTime <= 0) return false;
            // The two clocks run together: the landing as server time is its engine time moved by their difference.
            const double offset = Connections::Frontend().GetBufferedServerTime() - Time::Now();
            // With server time 1000 and engine time 40 the offset is 960. A hit at 43.5 is then
            // 1003.5 in server time, and against damage due at 1003.4 it is 0.1 s late. A negative
            // result means early.
            landedLate = stones.back()->HitTime + offset - fired.DmgAt;
            return true;
        },
        10);
    // The stone may be off in either direction. One frame's length is added because a landing
    // takes effect on a frame and not between two.
    player.Expect(landedLate && std::abs(*landedLate) < 0.1 + Time::Delta(),
                  Concat("the stone to land within 0.1 s of the damage, not ", landedLate.value_or(99), " s off"));
    const std::string fewerCount = L10N::T::_("투척물 {0}/{1}", 3, 10);
    player.Expect(Screen().CatapultWidget().BulletCount().GetText() == fewerCount, "one stone fewer");
    // The stone lands about 3.6 s into a six-second cool-down, when some three whole seconds have
    // gone, so asking for two ticks leaves one to spare.
    player.Expect(heardTimes("ui_catapult_cooltime") >= 2, "a tick for each second gone");
    player.Expect(Screen().CatapultWidget().CooltimeLabel().GetText() != "6", "the seconds counted down");
    player.Look("catapult_cooling");
    // The distance is the one that was accepted before, so the cool-down is the one thing left
    // that can stop this throw.
    player.ClickAt(GroundFromCatapult(ThrowDistance));
    player.WaitUntil("the warning of not yet", [] { return Road::Announces(L10N::T::_("아직 발사할 수 없습니다.")); });
    // Checked after the warning has shown, when the click has been dealt with. The total stays at
    // one, the first throw.
    player.Expect(Times(world, "FireProjectileFromVehicle") == 1, "no second throw while it cools");
    player.WaitUntil("the catapult ready again", [] { return Screen().CatapultWidget().IsReady(); }, 10);
    // One cool-down has ended since listening began, so one such sound is due. A second would mean
    // that the change was announced twice.
    player.Expect(heardTimes("ui_catapult_available") == 1, "its readiness heard");

    player.Step("leaving the catapult");
    player.Press(KeyCode::Escape);
    player.WaitUntil("the request to leave", [&] { return Heard(world, "UnmountVehicle"); });
    Road::ExpectNotRefused(player, world, "UnmountVehicle");
    player.WaitUntil("the normal view", [] { return Screen().BattleView == View::Normal; }, 10);
    player.Expect(!CatapultRangeView::Instance()->IsShown(), "the reach no longer drawn");

    player.Step("the watch tower shoots an enemy");
    world.Push(StructureRing::Completed(TowerId, 6101, "defence_tower_01", {1, 1}, {-3, 1}));
    world.Push(Fighters::Stranger(world, EnemyId, "Wren", 8, -900));
    // The damage and the new target name both ids, so both objects must exist on the client before
    // those messages are sent.
    player.WaitUntil("the tower and the enemy", [] { return Find(TowerId) && ObjectManager::FindObject(EnemyId); }, 20);
    player.Wait(1);
    // The hit is set 1.2 s ahead, which leaves time for the bolt to be seen in flight before it
    // strikes.
    world.Push(Messages::Damaged{.VictimId = EnemyId,
                                 .AttackerId = TowerId,
                                 .Damage = {.Result = Shared::Battle::DamageResult::Hit,
                                            .Value = 12,
                                            .Part = Shared::Battle::BodyPart::Body,
                                            .AttackType = Shared::Battle::AttackType::Arrow},
                                 .EventAt = Connections::Frontend().GetBufferedServerTime() + 1.2});
    // The tower, made known to combat by the hit it deals, turns its lamp on the one it fights.
    world.Push(Messages::TargetChanged{
        .EntityId = TowerId, .EventAt = Connections::Frontend().GetPredictedServerTime(), .TargetId = EnemyId});
    // Inactive nodes are included, so the lamp is found even while its node is switched off;
    // whether it is lit is asked of the lamp itself.
    const auto lamp = [] { return Find(TowerId)->GetNode()->GetInChildren<SearchLight>(Inactive::Include); };
    player.WaitUntil("the tower's lamp on the enemy", [&] { return lamp() && lamp()->IsOn(); }, 10);
    // The pointer matters: a lambda with a deduced return type would drop the reference and give
    // back a copy of the controller.
    const auto bolts = [] { return &Find(TowerId)->GetArtifactComponent<Defensive>()->GetProjectileController(); };
    player.WaitUntil(
        "the bolt in the air",
        [&] {
            // The last entry is the newest bolt, and a negative HitTime means that it is still
            // flying. The list is empty until the tower shoots.
            const auto& shot = bolts()->Projectiles();
            return !shot.empty() && shot.back()->HitTime < 0;
        },
        10);
    player.Look("tower_bolt");
    player.WaitUntil(
        "the bolt in the enemy",
        [&] {
            // Landing is not enough: the arrow must also hang below the enemy's node, which shows
            // that it struck him and not the ground. HitTime and the arrow are tested before the
            // arrow is used.
            const auto& shot = bolts()->Projectiles();
            return !shot.empty() && shot.back()->HitTime > 0 && shot.back()->Arrow &&
                   shot.back()->Arrow->IsUnder(ObjectManager::FindObject(EnemyId));
        },
        10);
    // Left to the very end, as quitting takes the player off the island; it is skipped when the
    // run is to stay there.
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
