// Fields against the online world: a crop grows on its plot under a timer gauge, the plot darkens once it holds the
// water it needs, smokes while it is fertilised enough, and the gauge ends when the crop is ripe; a field is watered,
// fertilised and cleared from its ring.
#include "net/messages/structures/Farming.h"
#include "actors/animation/PlayerAnimationClipInfo.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/parts/Farm.h"
#include "actors/structures/parts/Sprinklable.h"
#include "actors/structures/parts/Trap.h"
#include "actors/structures/traps/TrapBase.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "journeys/Journey.h"
#include "journeys/StructureRing.h"
#include "journeys/StructureSteps.h"
#include "journeys/UnansweredSteps.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/items/TagData.h"
#include "net/Connections.h"
#include "net/messages/session/Replies.h"
#include "net/messages/structures/ArtifactState.h"
#include "net/messages/structures/Artifacts.h"
#include "render/camera/MainCamera.h"
#include "support/client/journey/Ring.h"
#include "support/client/journey/Road.h"
#include "support/online/OnlineWorld.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/building/GridAreaViewer.h"
#include "ui/screens/hud/gauges/IconProgressGauge.h"
#include "ui/screens/hud/gauges/ProgressGauge.h"
#include "ui/screens/hud/gauges/ProgressGaugeGroup.h"
#include "ui/screens/hud/gauges/TimerProgressGauge.h"
#include "ui/screens/interaction/InteractionGroup.h"
#include "ui/screens/interaction/InteractionMenuListWidgetBase.h"
#include "ui/screens/interaction/InteractionMenuWidgetBase.h"
#include "world/sprites/Sprite.h"

#include <cstdint>
#include <optional>

namespace Tarvish::Testing {
namespace {

// Shared by the fields that Field builds and by the bare plot that online_field_care pushes after
// uprooting: both describe the same structure, so their type must agree.
constexpr uint16_t SmallField = 6020;
// The whole growing time in seconds. Field puts a quarter of it behind and the rest ahead: planted
// 3 seconds before now, ripe 9 seconds after it.
constexpr double GrowSeconds = 12;

// Builds a finished field whose crop is a quarter grown, with water at 1 of 3 and none of its 4
// fertiliser given, so that it starts neither dark nor smoking. The callers take now from the
// predicted server time, as both growth times are counted from it. The plant is named "Corn"
// whatever crop is passed; only the crop's look differs.
Messages::AppearArtifact Field(std::string id, Point2 tile, std::string crop, double now) {
    Messages::AppearArtifact field{.EntityId = id, .EntityType = SmallField, .IsAlive = true, .Tile = tile};
    field.Display.EntityId = id;
    field.Display.Parts = {{"common", "field_small"}};
    field.Display.Crop = std::move(crop);
    // The states carry the id too, because the journeys later push copies of them alone, without
    // the appearance around them, and the id is what ties such a copy to its field.
    field.States.EntityId = id;
    field.States.BuildingState = Shared::Building::BuildingState::Completed;
    field.States.Farming = Messages::Farming{.PlantName = std::string("Corn"),
                                             .PlantedAt = now - GrowSeconds / 4,
                                             .GrowsUntil = now + GrowSeconds * 3 / 4,
                                             .Water = {1, 3},
                                             .RequiredFertilizer = 4,
                                             .RapidGrowthCost = Gauge::Constant(100, 0, 12)};
    return field;
}

// Finds the first live timer gauge whose subject is "grow", over whichever field it stands. A null
// result means that no such gauge is left at all, or that the gauge group itself is not there, so
// waiting for null waits for every growing field.
TimerProgressGauge* GrowGauge() {
    const auto* group = UIManager::FindScript<ProgressGaugeGroup>();
    if (!group) return nullptr;
    for (auto* gauge : group->GetNode()->GetAllInChildren<TimerProgressGauge>()) {
        // The timer is read only once the gauge says that it is alive; the order of the two tests
        // matters.
        if (gauge->IsTimerAlive() && gauge->GetTimer()->Subject == "grow") return gauge;
    }
    return nullptr;
}

using Interaction = InteractionData::Interaction;

/// Whether the player's own timed action of that subject shows its gauge.
bool GaugeRuns(std::string_view subject) {
    // Looks through the icon gauges, while GrowGauge looks through the timer gauges, so a growing
    // crop is not taken for something the player is doing.
    const auto* group = UIManager::FindScript<ProgressGaugeGroup>();
    if (!group) return false;
    for (auto* gauge : group->GetNode()->GetAllInChildren<IconProgressGauge>())
        if (gauge->IsTimerAlive() && gauge->GetTimer()->Subject == subject) return true;
    return false;
}

// Every sprinkler made here has the id "sprinkler", so the states of a second call address the
// structure that the first one placed. A second sprinkler in the world needs its ids changed
// before it is pushed. The capacity stays 5 whatever the charges.
Messages::AppearArtifact Sprinkler(Point2 tile, int charges) {
    auto sprinkler = Ring::Structure("sprinkler", 6022, "sprinkler", tile);
    sprinkler.States.Sprinkler = Messages::SprinklerState{.ChargeCapacity = 5, .ChargeCount = charges};
    return sprinkler;
}

// Null while the ring shows no entry for the interaction, which is what the waits below test. Ask
// again after each wait rather than keep the entry, since the ring changes as states arrive.
const InteractionMenuWidgetBase* RingEntry(Interaction code) {
    return Ring::Entry(code);
}

// Projects the point at which the object is interacted with, not its node's origin. The result
// holds for the camera's present place, so it is worked out anew for each point or click.
Vector2 OnScreen(const Node& object) {
    return Vector2(MainCamera::WorldToScreenPos(InteractionObject::GetInteractionPosition(&object)));
}

// True from the first request of that name onwards, whatever answer it got. To tell a second
// request from the first, a count is needed instead.
bool Heard(Online::OnlineWorld& world, std::string_view name) {
    return std::ranges::find(world.FrontendHeard(), name) != world.FrontendHeard().end();
}

/// A built, armed trap of a blueprint: the basket (6061) or the pit (6065).
Messages::AppearArtifact ArmedTrap(std::string id, std::uint16_t entityType, std::string look, Point2 tile) {
    // The id is moved into the record here, so the lines below read it back from trap.EntityId;
    // the parameter no longer holds it.
    Messages::AppearArtifact trap{.EntityId = std::move(id), .EntityType = entityType, .IsAlive = true, .Tile = tile};
    trap.Display.EntityId = trap.EntityId;
    trap.Display.Parts = {{"common", std::move(look)}};
    trap.States.EntityId = trap.EntityId;
    trap.States.BuildingState = Shared::Building::BuildingState::Completed;
    // An untouched trap state, with nothing caught yet. It has to be present, because Caught
    // writes through it.
    trap.States.Trap = Messages::Trap{};
    return trap;
}

/// A trap's state once it has caught something.
Messages::ArtifactState Caught(Messages::ArtifactState state) {
    // The state comes in by value, so the caller's record stays armed and only the copy is sprung.
    state.Trap->Trapped = true;
    return state;
}

/// False while the part is not there.
bool Below(std::optional<float> value, float limit) {
    // The test for a value is needed: an empty optional compares less than any number, so a bare
    // comparison would pass before the model is there. The opposite test, value > limit, is false
    // for an empty optional and is written directly below.
    return value && *value < limit;
}

/// The trap component of a trap's model, when it is of that kind; null until the model is there.
template <class Kind>
Kind* TrapModel(const std::string& id) {
    // Looked up by id on each call and never kept, since a trap's model can be swapped when it
    // springs.
    Artifact* found = ArtifactManager::Instance()->Find(id);
    auto* part = found ? found->GetArtifactComponent<Trap>() : nullptr;
    // A model of another kind gives null as well, which is how the snare's journey tells the armed
    // model from the sprung one.
    return part ? dynamic_cast<Kind*>(part->TrapBase()) : nullptr;
}

/// Where a moving part of a trap's model stands: its height, or how upright it is (1 standing, 0 lying flat).
template <class Kind>
std::optional<float> PartOf(const std::string& id, std::string_view part, bool upright) {
    Kind* model = TrapModel<Kind>(id);
    const Node* node = model ? model->GetNode()->Find(part) : nullptr;
    if (!node) return std::nullopt;
    // Turning the up vector by the part's rotation and taking its y gives the cosine of the tilt:
    // upright is 1, tilted by 60 degrees is 0.5, flat is 0. Both readings are local, so they are
    // relative to the part's parent and not to the world.
    return upright ? (node->LocalRotation() * Vector3(0, 1, 0)).y : node->LocalPosition().y;
}

} // namespace

// The journey plays the server's side by pushing records, then waits for the client to show them.
// Each state of the corn is a copy of the one before it, from record to tended to ripe, so
// whatever a step does not set stays as the last step left it.
JOURNEY(online_farming) {
    Online::OnlineWorld world(Online::Fixture::Named("farming"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("a field of corn, a quarter grown, beside the player");
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    const double now = Connections::Frontend().GetPredictedServerTime();
    const auto record = Field("field-corn", here + Point2(1, 1), "crop_corn_01", now);
    world.Push(record);
    world.Push(Field("field-wheat", here + Point2(2, 1), "crop_wheat_02", now));
    const auto field = [] { return ArtifactManager::Instance()->Find("field-corn"); };
    player.WaitUntil("the field", [&] { return field() != nullptr; });
    // Taken only after the wait, since Find gives null until the field has appeared. The reference
    // is used until the corn is ripe, so the later pushes change this field's state and do not
    // make it appear again.
    Farm& farm = *field()->GetArtifactComponent<Farm>();
    player.WaitUntil("the crop on the plot",
                     [&] { return farm.CropSprite() && farm.CropSprite()->GetNode()->IsActive(); });
    player.WaitUntil("the growth gauge over the field", [&] { return GrowGauge() != nullptr; });
    // The name comes from the plant in the farming state, not from the entity's id or type.
    player.Expect(field()->GetName() == "Corn", "the field to be named after its plant");
    player.Expect(field()->Color == Colors::White, "a dry field not to be darkened");
    player.Wait(1);
    player.Look("field_growing");

    player.Step("watered and fertilised");
    Messages::ArtifactState tended = record.States;
    // Water at 3 of 3 darkens the plot, and a fertiliser amount of 4 meets the 4 that Field
    // requires. The growth times are left alone, so the gauge goes on.
    tended.Farming->Water = {3, 3};
    tended.Farming->FertilizerAmount = 4;
    tended.Farming->FertilizedRatio = 1;
    world.Push(tended);
    player.WaitUntil("the plot darkened and smoking",
                     [&] { return field()->Color != Colors::White && farm.FertilizerParticleId() != 0; });
    player.Wait(1);
    player.Look("field_tended");

    player.Step("growing the corn at once for gems");
    // The server ripens the field that it was asked to, at once; the ripe state's times are the journey's own.
    world.Answer("GrowRapidly", [tended](const Messages::RecordView& request) {
        const auto* grow = request.As<Messages::GrowRapidly>();
        // A request for any other field is refused, so the corn ripens only if the ring asked for
        // the very field that was clicked.
        if (!grow || grow->EntityId != "field-corn") return std::vector{Online::RefusalOf("GrowRapidly")};
        // Made from the captured copy of the tended state, so the water and the fertiliser amount
        // stay. Only the end of growth and the fertilised ratio change, and the wait for the smoke
        // to stop rests on that ratio being 0.
        Messages::ArtifactState ripe = tended;
        ripe.Farming->GrowsUntil = Time::Unix();
        ripe.Farming->FertilizedRatio = 0;
        // The answer holds two records: the OK settles the request, and the state after it is what
        // ends the gauge and the smoke on the field.
        return std::vector{Messages::AnyRecord(Messages::OK::CompiledType(), std::make_shared<const Messages::OK>()),
                           Messages::AnyRecord(Messages::ArtifactState::CompiledType(),
                                               std::make_shared<const Messages::ArtifactState>(std::move(ripe)))};
    });
    // With a mouse the pointer rests on the field for a moment before the click; on a phone the
    // tap comes at once.
    if (!player.IsMobile()) {
        player.Point(OnScreen(*field()->GetNode()), false);
        player.Wait(0.2);
    }
    player.ClickAt(OnScreen(*field()->GetNode()));
    player.WaitUntil("the ring to offer growing at once",
                     [] { return RingEntry(Interaction::GrowRapidly) != nullptr; });
    player.Wait(0.6);
    player.Look("field_ring");
    // A phone taps the entry itself, while elsewhere F1 stands for it, so the desktop branch
    // relies on growing at once being what F1 picks in this ring.
    if (player.IsMobile())
        player.ClickAt(Player::CenterOf(*RingEntry(Interaction::GrowRapidly)->GetNode()));
    else
        player.Press(KeyCode::F1);
    // Growing at once is confirmed in a message box first, and the request is looked for only
    // after that click.
    player.WaitFor(Concat("MessageBox/", Player::Label("확인")));
    player.Wait(0.5);
    player.Look("grow_at_once");
    player.Click(Concat("MessageBox/", Player::Label("확인")));
    player.WaitUntil("the GrowRapidly request", [&] { return Heard(world, "GrowRapidly"); });

    // Grown by itself, the corn would keep the compost's smoke.
    player.Step("ripe at once");
    player.WaitUntil("the gauge to end and the smoke to stop",
                     [&] { return GrowGauge() == nullptr && farm.FertilizerParticleId() == 0; });
    player.Wait(1);
    player.Look("field_ripe");

    player.Step("a sprinkler of three charges, chosen in the ring");
    world.Push(Sprinkler(here + Point2(2, -1), 3));
    const auto sprinkler = [] { return ArtifactManager::Instance()->Find("sprinkler"); };
    player.WaitUntil("the sprinkler", [&] { return sprinkler() != nullptr; });
    // Beside the field it may stand past the edge of a phone held upright, and the player turns to see it.
    StructureSteps::BringIntoView(player, sprinkler()->Center());
    player.Wait(1);
    if (!player.IsMobile()) {
        player.Point(OnScreen(*sprinkler()->GetNode()), false);
        player.Wait(0.2);
    }
    player.ClickAt(OnScreen(*sprinkler()->GetNode()));
    player.WaitUntil("the ring to offer sprinkling three times", [&] {
        const auto* entry = RingEntry(Interaction::Sprinkle);
        // The entry counts the charges left, 3, and not the capacity, which is 5.
        return entry && entry->Data.Count == 3;
    });
    player.Wait(0.6);
    player.Look("sprinkler_ring");

    player.Step("a charge spent elsewhere while the ring is open");
    // Only the states of this second record are pushed, for the same id, so the standing sprinkler
    // drops from 3 charges to 2 under the open ring without appearing again.
    Messages::ArtifactState spent = Sprinkler(here + Point2(2, -1), 2).States;
    world.Push(spent);
    player.WaitUntil("the entry to count two", [&] {
        const auto* entry = RingEntry(Interaction::Sprinkle);
        return entry && entry->Data.Count == 2;
    });

    player.Step("another sprinkler's charges leave the open menu alone");
    auto other = Sprinkler(here + Point2(3, -2), 5);
    // All three ids have to change together. If the states kept "sprinkler", the push would speak
    // of the first sprinkler, and the step would no longer test what it says.
    other.EntityId = other.Display.EntityId = other.States.EntityId = "sprinkler-2";
    world.Push(other);
    player.WaitUntil("the other sprinkler", [] { return ArtifactManager::Instance()->Find("sprinkler-2") != nullptr; });
    Messages::ArtifactState otherSpent = other.States;
    // Set to 1 so that a mix-up shows: a menu that listened to any sprinkler would now count 1,
    // while the right one still counts 2.
    otherSpent.Sprinkler->ChargeCount = 1;
    world.Push(otherSpent);
    // A fixed wait, because nothing is meant to change and so there is no condition to wait for.
    // It gives a wrong update time to arrive before the check.
    player.Wait(0.5);
    player.Expect(RingEntry(Interaction::Sprinkle) && RingEntry(Interaction::Sprinkle)->Data.Count == 2,
                  "the open menu to keep counting two");

    player.Step("sprinkling");
    const auto* entry = RingEntry(Interaction::Sprinkle);
    if (player.IsMobile())
        player.ClickAt(Player::CenterOf(*entry->GetNode()));
    else
        player.Press(KeyCode::F1);
    player.WaitUntil("the Sprinkle request", [&] { return Heard(world, "Sprinkle"); });
    const auto sprinkling = [] { return GaugeRuns("sprinkle"); };
    player.WaitUntil("the sprinkling gauge", sprinkling);
    player.WaitUntil("the sprinkling entry's rim to fill as it goes", [] {
        const auto* entry = RingEntry(Interaction::Sprinkle);
        // The entry is looked up again on each try, and any missing link, be it the entry, its
        // "Progress" node or the gauge on it, counts as not yet playing, so the wait simply goes
        // on.
        const Node* rim = entry ? const_cast<Node*>(entry->GetNode())->Find("Progress") : nullptr;
        const auto* gauge = rim ? rim->Get<ProgressGauge>() : nullptr;
        return gauge && gauge->IsPlaying();
    });
    player.WaitUntil("the sprinkled tiles on the ground", [] { return GridAreaViewer::Instance()->IsShown(); });
    player.Wait(1);
    player.Look("sprinkling");
    // No answer tells how long it takes, so the guessed time runs out, and the tiles go with it.
    player.WaitUntil("the sprinkling to end", [&] { return !sprinkling(); }, 20);
    // Checked apart from the gauge, as tiles left lit after the sprinkling would otherwise pass
    // unnoticed.
    player.WaitUntil("the sprinkled tiles to go", [] { return !GridAreaViewer::Instance()->IsShown(); });
}

/// A basket trap against the online world: propped open once built, it drops over what it caught and rattles.
JOURNEY(online_trap) {
    Online::OnlineWorld world(Online::Fixture::Named("farming"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("an armed basket trap beside the player");
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    // The four traps of this journey stand on the four tiles diagonal to the player, (1,1),
    // (-1,1), (1,-1) and (-1,-1), so none covers another.
    const auto record = ArmedTrap("trap", 6061, "trap_basket", here + Point2(1, 1));
    world.Push(record);
    player.WaitUntil("the trap", [] { return ArtifactManager::Instance()->Find("trap") != nullptr; });
    const auto basket = [] { return TrapModel<TrapBasket>("trap"); };
    const auto playing = [&](std::string_view clip) {
        // Inactive children are searched too, so the animation player is found even while its node
        // is switched off. Until the model is there the answer is false, not an error.
        auto* model = basket() ? basket()->GetNode()->GetInChildren<AnimationPlayer>(Inactive::Include) : nullptr;
        return model && model->IsPlaying(clip);
    };
    player.WaitUntil("the basket's model", [&] { return basket() != nullptr; });
    player.Wait(1.5);
    player.Look("trap_armed");

    player.Step("sprung");
    world.Push(Caught(record.States));
    player.WaitUntil("the basket to drop and rattle", [&] { return playing("Basket_Close_Looping"); });
    player.Wait(0.3);
    player.Look("trap_sprung");

    player.Step("a pit trap beside it, its cover of sticks over the hole");
    const auto pitRecord = ArmedTrap("pit", 6065, "trap_pit", here + Point2(-1, 1));
    world.Push(pitRecord);
    // The cover's rest lies on the hole's rim; fallen, it is well below the ground.
    const auto coverHeight = [] { return PartOf<TrapPit>("pit", "cover", false); };
    // An empty height is not above 5, so this waits for the model as well. Between 5 and -5
    // neither this wait nor the one for the fall is met, so a cover that has barely slipped does
    // not count as fallen.
    player.WaitUntil("the pit's model with its cover over the hole", [&] { return coverHeight() > 5.0f; });
    player.Wait(1);
    player.Look("pit_armed");

    player.Step("something falls in");
    world.Push(Caught(pitRecord.States));
    player.WaitUntil("the cover to give way into the pit", [&] { return Below(coverHeight(), -5.0f); });
    player.Look("pit_sprung");

    player.Step("a snare beside them, its sapling bent over the noose");
    const auto snareRecord = ArmedTrap("snare", 6066, "trap_string", here + Point2(1, -1));
    world.Push(snareRecord);
    player.WaitUntil("the snare's model", [] { return TrapModel<TrapString>("snare") != nullptr; });
    player.Wait(1);
    player.Look("snare_armed");

    player.Step("the snare springs");
    world.Push(Caught(snareRecord.States));
    // Its model is swapped for the sprung one, whose trap part answers a later break.
    player.WaitUntil("the sapling sprung upright with the noose",
                     [] { return TrapModel<TrapBroken>("snare") != nullptr; });
    player.Look("snare_sprung");

    player.Step("a jaw trap beside them, its jaws laid open");
    const auto jawRecord = ArmedTrap("jaws", 6067, "trap_damage", here + Point2(-1, -1));
    world.Push(jawRecord);
    // The left jaw lies near flat on the plate when open, and stands when shut.
    const auto upright = [] { return PartOf<TrapDamage>("jaws", "jaw_left", true); };
    // Below 0.2 the jaw leans more than about 78 degrees from upright; the wait for the shut jaws
    // asks for more than 0.95, within about 18 degrees of it.
    player.WaitUntil("the jaws laid open", [&] { return Below(upright(), 0.2f); });
    player.Wait(1);
    player.Look("jaws_armed");

    player.Step("the jaws snap shut");
    world.Push(Caught(jawRecord.States));
    player.WaitUntil("the jaws shut", [&] { return upright() > 0.95f; });
    player.Look("jaws_sprung");
}

} // namespace Tarvish::Testing

namespace Tarvish::Testing {
namespace {

using StructureRing::PickFirst;

} // namespace

/// A young field tended from its ring against the online world: watered with water from the bag (the first watering,
/// which the server begins and never finishes, given up with a notice), fertilised with compost whose effect the server
/// foretells, and the crop pulled out, each under its gauge.
JOURNEY(online_field_care) {
    Online::OnlineWorld world(Online::Fixture::Named("field_care"));
    world.ServeDuringFrames();
    Road::ReachOnlineIsland(player, world);

    player.Step("a young, dry field of corn beside the player");
    const Point2 here = PlayerBehavior::LocalPlayer()->CurrentTile();
    const auto record =
        Field("field-corn", here + Point2(2, 1), "crop_corn_01", Connections::Frontend().GetPredictedServerTime());
    world.Push(record);
    const auto field = [] { return ArtifactManager::Instance()->Find("field-corn"); };
    player.WaitUntil("the field", [&] { return field() != nullptr; });
    Farm& farm = *field()->GetArtifactComponent<Farm>();
    player.WaitUntil("the crop on the plot",
                     [&] { return farm.CropSprite() && farm.CropSprite()->GetNode()->IsActive(); });
    player.Wait(1);

    // A timed action's reply runs over several frames: one that the server opens and never finishes is given up in
    // the time that any reply is given after the work that its Timer announced, with a notice, and the gauge stops.
    player.Step("watering it, which the server begins and never finishes");
    StructureRing::Choose(player, *field(), Interaction::Watering, "field_care_ring");
    PickFirst(player);
    player.WaitUntil("the watering gauge", [] { return GaugeRuns("water"); });
    // This watering comes before the answered one, and no watered state is pushed for it, so the
    // field is still dry when the next step begins.
    ExpectGivenUp(player, world, "WaterPlant", 1, "field_care_watering_left_open");
    player.Expect(!GaugeRuns("water"), "the gauge stopped with the given-up watering");
    AwaitNoticeGone(player);

    player.Step("watering it from the bag");
    StructureRing::Choose(player, *field(), Interaction::Watering);
    PickFirst(player, "watering_choice");
    player.WaitUntil("the watering gauge", [] { return GaugeRuns("water"); });
    player.Expect(Heard(world, "WaterPlant"), "the water given");
    const auto clip = [] {
        const auto* info = PlayerBehavior::LocalPlayer()->CurrentPlayerClipInfo();
        // Without clip info no clip name matches, so the waits and checks on it need no null test
        // of their own.
        return info ? info->Clip : std::string();
    };
    player.WaitUntil("the player to water the field", [&] { return clip() == "Farming_Water"; });
    // Pushed while the gauge may still run: the plot darkens by the field's state, and the end of
    // the gauge is awaited separately.
    Messages::ArtifactState watered = record.States;
    watered.Farming->Water = {3, 3};
    world.Push(watered);
    player.WaitUntil("the plot darkened", [&] { return field()->Color != Colors::White; });
    player.WaitUntil("the watering done", [] { return !GaugeRuns("water"); });
    player.Wait(0.5);
    // The server's time, not the guess made before it answered, ends the watering.
    player.Expect(clip() != "Farming_Water", "the player to stop watering with the gauge");

    player.Step("fertilising it, told the effect first");
    StructureRing::Choose(player, *field(), Interaction::Fertilize);
    player.WaitFor("PopupItemSelector/Grid/View/Item");
    player.Click("PopupItemSelector/Grid/View/Item");
    player.WaitUntil("the foretold effect", [&] {
        // The tag's name is asked of TagData rather than written out, so the search follows the
        // name the game shows. It has to be found before Confirm is pressed, as the effect is told
        // ahead of the choice.
        return player.Read("PopupItemSelector").find(TagData::GetTagNameWithLevel("hardy", 2)) != std::string::npos;
    });
    player.Look("fertilize_choice");
    player.Click("PopupItemSelector/Footer/Confirm");
    player.WaitUntilGone("PopupItemSelector/Footer/Confirm");
    player.WaitUntil("the fertilising gauge", [] { return GaugeRuns("fertilize"); });
    // Built on the watered state, not on the first record, which would put the water back to 1 of
    // 3 and undo the watering.
    Messages::ArtifactState fed = watered;
    fed.Farming->FertilizerAmount = 4;
    fed.Farming->FertilizedRatio = 1;
    world.Push(fed);
    player.WaitUntil("the plot smoking", [&] { return farm.FertilizerParticleId() != 0; });
    player.WaitUntil("the fertilising done", [] { return !GaugeRuns("fertilize"); });
    player.Wait(0.5);
    player.Look("field_fed");

    player.Step("pulling the crop out");
    StructureRing::Choose(player, *field(), Interaction::Uproot);
    player.WaitUntil("the uprooting gauge", [] { return GaugeRuns("uproot"); });
    player.Expect(Heard(world, "UprootPlant"), "the crop pulled");
    // The same id, type and tile as the standing field, but with no crop given. Display and states
    // are pushed as two records of their own, not as a new appearance, since farm is still read
    // after them.
    auto bare = Ring::Structure("field-corn", SmallField, "field_small", record.Tile);
    world.Push(bare.Display);
    world.Push(bare.States);
    // The exact opposite of the wait for the crop at the start: a missing sprite and a hidden one
    // both count as bare.
    player.WaitUntil("the plot bare", [&] { return !farm.CropSprite() || !farm.CropSprite()->GetNode()->IsActive(); });
    player.Wait(0.5);
    player.Look("field_uprooted");

    player.Step("sowing it again with a seed from the bag");
    StructureRing::Choose(player, *field(), Interaction::Plant);
    PickFirst(player, "planting_choice");
    player.WaitUntil("the planting gauge", [] { return GaugeRuns("plant"); });
    player.Expect(Heard(world, "PlantSeed"), "the seed sown");
    // One gauge over the player, and it shows the seed.
    std::vector<const IconProgressGauge*> planting;
    // Every live planting gauge is collected, since GaugeRuns stops at the first and could not
    // tell one from two. The group needs no null test, as the wait above has just found a gauge in
    // it.
    for (const auto* gauge :
         UIManager::FindScript<ProgressGaugeGroup>()->GetNode()->GetAllInChildren<IconProgressGauge>())
        if (gauge->IsTimerAlive() && gauge->GetTimer()->Subject == "plant") planting.push_back(gauge);
    player.Expect(planting.size() == 1, "one planting gauge");
    // The test for emptiness comes first, as front() on an empty vector is undefined.
    player.Expect(!planting.empty() && planting.front()->Row().size() == 1, "the planting gauge to show one icon");
    player.Wait(0.3);
    player.Look("field_planting");
    player.WaitUntil("the planting done", [] { return !GaugeRuns("plant"); });
    if (!WillStay()) Road::QuitFromMenu(player);
}

} // namespace Tarvish::Testing
