/*
 * Builds small node trees from XML, or whole players, runs frames and checks where bones and props
 * end up. The first half covers bones driven by something other than a clip: merged skeletons,
 * jiggling tails, heads that follow a target and flinches. The second half covers props that react
 * to players, targets or their own timers: doors, seats, a drum kit, a search light and ropes.
 * Expected positions and angles follow from the simple layouts in the XML, so a change to a layout
 * usually means working out its numbers again.
 */
#include "actors/model/BoneFlinchingController.h"
#include "actors/model/BoneLookAtTarget.h"
#include "actors/model/BoneMergeable.h"
#include "actors/model/JiggleBonesController.h"
#include "actors/model/props/InstrumentModelController.h"
#include "actors/model/props/PlayerAttachedProp.h"
#include "actors/model/props/RopeSetter.h"
#include "actors/model/props/SearchLight.h"
#include "actors/player/PlayerBehavior.h"
#include "core/maths/Maths.h"
#include "engine/templates/Templates.h"
#include "net/messages/combat/Combat.h"
#include "support/client/Players.h"
#include "support/engine/Sandbox.h"

#include <gtest/gtest.h>

namespace Tarvish {
namespace {

using Shared::Battle::BodyPart;
using Testing::RunFor;
using Testing::RunFrames;

// Writes over the same rig.xml on each call and returns the new instance's root. A test that needs
// a second template alongside writes it under another name.
Node& Build(std::string_view xml) {
    Testing::WriteContent("rig.xml", xml);
    return *Templates::Instantiate("rig");
}

float Gap(Vector3 from, Vector3 to) {
    return glm::distance(from, to);
}

TEST(BoneMergeable, AChainFollowsItsSkeletonsWithinTheFrame) {
    // The halter's Neck and Head have namesakes in the ox, while its Hand has one only in the
    // rider. One chain thus follows two skeletons.
    Node& scene = Build(R"(<Node>
        <Node name="Ox"><Node name="Neck"><Node name="Head" position="0 0 10"/></Node></Node>
        <Node name="Rider"><Node name="Hand" position="0 50 0"/></Node>
        <Node name="Halter"><Node name="Neck"><Node name="Head"><Node name="Hand"/></Node></Node></Node></Node>)");
    Node& halter = *scene.Find("Halter");
    BoneMergeable skeleton(&scene, scene.Find("Ox"), scene.Find("Ox/Neck"));
    skeleton.AttachBoneMergeTwoObjects(halter, *scene.Find("Rider"), std::vector<std::string>{"Hand"});

    // A quarter turn about the up axis carries the ox's head from (0, 0, 10) to (10, 0, 0), and
    // the halter's head has to arrive there in the same update.
    scene.Find("Ox/Neck")->SetLocalRotation(AngleAxis(90, Axis::Up));
    skeleton.UpdateBoneMergeSet();
    EXPECT_LT(Gap(halter.Find("Neck/Head")->Position(), {10, 0, 0}), 0.01f);
    // The hand is a child of the head that has just moved, yet it must still land on the rider's
    // hand.
    EXPECT_LT(Gap(halter.Find("Neck/Head/Hand")->Position(), {0, 50, 0}), 0.01f);

    skeleton.DetachBoneMerge(halter);
    // After the detach the rider moves to 99, but the halter's hand must stay at 50, where the
    // last merge left it.
    scene.Find("Rider")->SetPosition({0, 99, 0});
    skeleton.UpdateBoneMergeSet();
    EXPECT_LT(Gap(halter.Find("Neck/Head/Hand")->Position(), {0, 50, 0}), 0.01f);
}

// A jiggle bone extends along its own negative x axis, so this is the direction from its root to
// its tip.
Vector3 Pointing(const Node& bone) {
    return bone.Rotation() * -Axis::Right;
}

float DegreesBetween(Vector3 a, Vector3 b) {
    // The dot product of two unit vectors can come out slightly above 1 through rounding, and acos
    // would then give NaN; the clamp prevents that. Neither vector may be zero.
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

/// A tail that points ahead along -x from a root, with no spring to hold it: only its limit keeps it from hanging.
Node& BuildTail() {
    return Build(R"(<Node><JiggleBonesController><_jiggleBonesData>
        <Item Bone="Head/Tail" Length="10" TipMass="400" AngleLimit="30"/></_jiggleBonesData></JiggleBonesController>
        <Node name="Head" position="0 100 0"><Node name="Tail" position="-5 0 0"/></Node></Node>)");
}

TEST(JiggleBones, ATailHangsNoFurtherThanItsLimitAndStartsAgainFromRestAfterAPause) {
    Node& rig = BuildTail();
    Node& tail = *rig.Find("Head/Tail");
    // Long enough for the tail to fall and settle against its limit.
    RunFor(3);
    EXPECT_LT(Pointing(tail).y, 0);
    EXPECT_NEAR(DegreesBetween(Pointing(tail), -Axis::Right), 30, 0.5f);
    // Only the rotation may change: the root keeps its place at -5 from the head.
    EXPECT_LT(Gap(tail.Position(), {-5, 100, 0}), 0.01f);

    // While the rig is inactive the tail's motion must not be kept: a frame after waking it points
    // straight ahead again, not 30 degrees down.
    rig.SetActive(false);
    RunFor(1);
    rig.SetActive(true);
    RunFrames();
    EXPECT_LT(DegreesBetween(Pointing(tail), -Axis::Right), 0.5f);
}

// A tip that falls into a ball is put back on its surface and stops there, short of where it would hang without it.
TEST(JiggleBones, ATipThatFallsIntoABallRestsOnItsSurface) {
    Node& rig =
        Build(R"(<Node><Node name="Head" position="0 100 0"><Node name="Tail" position="-5 0 0"/></Node></Node>)");
    Node& tail = *rig.Find("Head/Tail");
    // No controller owns this bone, so the test has to call Step itself once a frame. The limit of
    // 80 degrees is wide enough that the ball, not the limit, stops the fall.
    JiggleBone bone({.Bone = &tail, .Length = 10, .TipMass = 400, .AngleLimit = 80}, CostumeType::Body);
    SphereConstraint ball;
    // At rest the tip is at (-15, 100, 0), 10 above the centre and so 2 clear of the surface; it
    // has to fall before it touches.
    ball.WorldCenter = {-15, 90, 0};
    ball.Radius = 8;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        bone.Step(std::span(&ball, 1));
    }
    const Vector3 tip = tail.Position() + Pointing(tail) * 10.f;
    EXPECT_NEAR(Gap(tip, ball.WorldCenter), 8, 0.3f);
    // Where a circle of the tail's length about its root meets the ball.
    EXPECT_NEAR(DegreesBetween(Pointing(tail), -Axis::Right), 11.5f, 2);
}

TEST(JiggleBones, APartsBonesComeUnderTheCharactersAndGoWithTheirKindOnly) {
    Node& rig = BuildTail();
    auto& controller = *rig.Get<JiggleBonesController>();
    // Buckle hangs from Strap, so the two have to be brought over as a chain; the third item names
    // no bone at all and must do no harm.
    Testing::WriteContent("strap.xml", R"(<Node><JiggleBonesController><_jiggleBonesData>
        <Item Bone="Head/Strap" Length="4"/><Item Bone="Head/Strap/Buckle" Length="2"/><Item Length="2"/>
        </_jiggleBonesData></JiggleBonesController>
        <Node name="Head"><Node name="Strap" position="0 0 3"><Node name="Buckle" position="-4 0 0"/></Node></Node></Node>)");
    const Node& strap = *Templates::Instantiate("strap");
    Node* head = rig.Find("Head");
    const std::vector<Node*> bones{head};
    // The same strap is added for two kinds of costume, giving two nodes of one name under the
    // head. Remove must tell them apart by kind, not by name.
    controller.Add(*strap.Get<JiggleBonesController>(), bones, CostumeType::Head);
    controller.Add(*strap.Get<JiggleBonesController>(), bones, CostumeType::Hair);
    ASSERT_NE(head->Find("Strap/Buckle"), nullptr);
    EXPECT_LT(Gap(head->Find("Strap/Buckle")->LocalPosition(), {-4, 0, 0}), 0.01f);
    const auto count = [&](std::string_view name) { return std::ranges::count(head->Children(), name, &Node::Name); };
    EXPECT_EQ(count("Strap"), 2);

    controller.Remove(CostumeType::Head);
    // A frame is run before counting, so that the removal has taken effect in the tree.
    RunFrames();
    EXPECT_EQ(count("Strap"), 1);
    EXPECT_NE(rig.Find("Head/Tail"), nullptr);
    // The tail from the rig's own data counts as part of the body, so removing that kind takes it
    // away and leaves the hair's strap.
    controller.Remove(CostumeType::Body);
    RunFrames();
    EXPECT_EQ(rig.Find("Head/Tail"), nullptr);
    EXPECT_EQ(count("Strap"), 1);
}

TEST(BoneLookAtTarget, TurnsTheHeadAsFarAsItMayAndBackAgain) {
    Testing::MakeCamera();
    auto& player = Testing::MakePlayer();
    PlayerBehavior::SetLocalPlayer(&player);
    // Keeps the controller from choosing a target of its own in place of the one set here.
    player.LookAtController->AutoChangeTarget = false;
    // DeltaAngle gives a signed angle, so a yaw of 359 reads as -1 and can be compared with 0.
    const auto headYaw = [&] { return DeltaAngle(0, Maths::CalcYaw(*player.GetBodyPartTransform(BodyPart::Head))); };

    // The target is behind the player, about 162 degrees from straight ahead, so the head has to
    // stop at its limit near 65.
    player.LookAtController->SetLookTarget(Testing::MakePlayer(false, {100, 0, -300}).GetNode(), true);
    RunFor(4);
    EXPECT_NEAR(headYaw(), 65, 3);
    player.LookAtController->SetLookTarget(nullptr);
    RunFor(1.2);
    EXPECT_NEAR(headYaw(), 0, 6);
}

TEST(BoneFlinchingController, AHitJerksTheBackButNotTheHands) {
    Testing::MakeCamera();
    auto& hit = Testing::MakePlayer();
    // The second player serves as a measure: both play the same animation, so a gap between their
    // bones comes from the flinch alone.
    auto& spared = Testing::MakePlayer();
    PlayerBehavior::SetLocalPlayer(&hit);
    // Heads that turn to look at something would add a difference of their own.
    for (auto* player : {&hit, &spared}) player->LookAtController->SetEnabled(false);
    const auto apart = [&](const char* bone) {
        return Gap(hit.FindTransformByName(bone)->Position(), spared.FindTransformByName(bone)->Position());
    };
    RunFrames(3);

    hit.OnTakeDamage({.Value = 5, .Part = BodyPart::Leg}, nullptr);
    // Damage of 0 must cause no flinch, or both would jerk alike and the gap would vanish.
    spared.OnTakeDamage({.Value = 0}, nullptr);
    RunFor(0.18);
    EXPECT_GT(apart("Bip001_Head"), 3);
    // The hands hang from the arms of the jerked back, so they stay in place only if the flinch
    // makes up for the movement further up.
    EXPECT_LT(apart("Bip001_L_Hand"), 0.01f);
    RunFor(1);
    EXPECT_LT(apart("Bip001_Head") + apart("Bip001_L_Forearm") + apart("Bip001_L_Hand"), 0.01f);
}

// The jerk is at its full at 0.06 and 0.18 of the flinch, eases between, and is gone from 0.7 on.
TEST(BoneFlinchingController, TheCurveHoldsTheJerkForAMomentAndLetsItGo) {
    // The sample at 0.03 is halfway up the rise to 0.06, hence 0.5. The one at 0.5 lies on a
    // straight fall from 0.95 at 0.31 to 0 at 0.7: 0.2 of the 0.39 remains, giving about 0.49.
    const struct {
        float Fraction, Strength;
    } samples[] = {{0, 0},    {0.03f, 0.5f}, {0.06f, 1}, {0.125f, 0.9f}, {0.18f, 1}, {0.5f, 0.95f * 0.2f / 0.39f},
                   {0.7f, 0}, {0.9f, 0},     {1.2f, 0}};
    for (const auto& [fraction, strength] : samples)
        EXPECT_NEAR(BoneFlinchingController::SampleFlinching(fraction), strength, 1e-4f) << "at " << fraction;
    // Two points share the fraction 0.5, so interpolating between them would divide by zero; the
    // later point's value has to be returned.
    const Vector2 ramp[] = {{0, 0}, {0.5f, 0}, {0.5f, 1}, {1, 1}};
    EXPECT_NEAR(BoneFlinchingController::SampleFlinching(0.5f, ramp), 1, 1e-4f) << "a step of no width is passed by";
}

TEST(DoorOpener, StaysOpenUntilTheLastPlayerHasGone) {
    // The trigger reaches 100 to each side, so players at 60 and 70 both stand inside it.
    Node& door = Build(R"(<Node><BoxCollider is-trigger="true" size="200 400 200"/><DoorOpener door-target="Leaf"/>
        <Node name="Leaf"/></Node>)");
    const auto leafYaw = [&] { return DeltaAngle(0, ToEuler(door.Find("Leaf")->LocalRotation()).y); };
    auto& first = Testing::MakePlayer(true, {60, 0, 0});
    auto& second = Testing::MakePlayer(true, {70, 0, 0});
    RunFor(0.5);
    first.SetCurrentPosition({900, 0, 0});
    RunFor(0.5);
    EXPECT_NEAR(leafYaw(), 80, 0.01f);
    // The second player never walks out but is destroyed inside, which must count as leaving too,
    // or the door would stay open for good.
    second.GetNode()->Destroy();
    RunFor(9);
    EXPECT_EQ(leafYaw(), 0);
}

TEST(PlayerAttachedProp, SeatsAsManyAsItMayAndLetsGoOfThoseWhoLeave) {
    Node& bench = Build(R"(<Node><PlayerAttachedProp max-player-count="1"/>
        <Node name="Attachment_Player_1" position="20 40 0"/></Node>)");
    auto& sitter = Testing::MakePlayer();
    auto& latecomer = Testing::MakePlayer();
    // The order matters: the single seat goes to the sitter, and the latecomer's attach must leave
    // its mesh where it was.
    for (auto* player : {&sitter, &latecomer}) bench.Get<PlayerAttachedProp>()->Attach(*player);
    RunFrames();
    EXPECT_EQ(sitter.MeshObjectTransform()->Position(), Vector3(20, 40, 0));
    EXPECT_EQ(latecomer.MeshObjectTransform()->Position(), Vector3());

    // Nothing detaches the sitter explicitly; moving the player away is enough to free the seat
    // and put the mesh back at the player's own origin.
    sitter.SetCurrentPosition({100, 0, 0});
    RunFrames();
    EXPECT_EQ(sitter.MeshObjectTransform()->LocalPosition(), Vector3());
}

TEST(InstrumentModelController, TheDrumKitsCymbalWobblesWhileInSightAndSettlesBack) {
    Testing::MakeCamera();
    Node& drum = *Templates::Instantiate("Models/Instrument/drum");
    const Node& cymbal = *drum.Find("Cymbal");
    // Held by value, since the cymbal's own rotation changes as it wobbles.
    const Quaternion rest = cymbal.LocalRotation();
    const auto tilt = [&] { return glm::degrees(glm::angle(glm::inverse(rest) * cymbal.LocalRotation())); };
    RunFrames(2);
    drum.Get<InstrumentModelController>()->Test();
    float most = 0;
    // Takes the largest tilt over 20 frames, because a single reading could catch the cymbal as it
    // swings through its rest position.
    for (int frame = 0; frame < 20; ++frame, RunFrames()) most = std::max(most, tilt());
    EXPECT_GT(most, 2) << "a wobble that shows";
    RunFor(1.5);
    EXPECT_LT(tilt(), 0.5) << "at rest again";

    // So far off that the wobble is skipped, though Test is called just as before.
    drum.SetPosition({0, 0, 100000});
    RunFrames(2);
    drum.Get<InstrumentModelController>()->Test();
    RunFor(0.2);
    EXPECT_LT(tilt(), 0.5) << "out of sight it keeps still";
}

TEST(SearchLight, ReachesItsTargetWhileThatIsNearAndTimeRemains) {
    Node& light = Build(R"(<Node><SearchLight/><Node name="Beam"/></Node>)");
    Node* enemy = Node::Create("Enemy");
    light.Get<SearchLight>()->SetTarget(enemy);
    // The far distance comes first, so the beam has to be off at 1500 and then come on at 400 for
    // the same target.
    for (const float distance : {1500.0f, 400.0f}) {
        enemy->SetPosition({0, 0, distance});
        RunFrames();
        EXPECT_EQ(light.Find("Beam")->IsActive(), distance < 1000);
    }
    // The light is stretched along x to the target's distance, here 400.
    EXPECT_EQ(light.LocalScale().x, 400);
    // The enemy is still within reach, so it is the elapsed time that puts the beam out.
    RunFor(5);
    EXPECT_FALSE(light.Find("Beam")->IsActive());
}

TEST(Rope, SagsBetweenItsEndsDownToTheGround) {
    // A length of 200 between ends 100 apart leaves plenty of slack, so the middle can sink
    // towards the ground limit at -20.
    Testing::WriteContent("rope.xml", R"(<Node name="Rope"><SkinnedMeshRenderer/>
        <Rope bones="A B C D E" gravity-gain="1" ground-y-limit="-20"/>
        <Node name="A"/><Node name="B"/><Node name="C"/><Node name="D"/><Node name="E"/></Node>)");
    Node& cart = Build(R"(<Node><RopeSetter rope-template="rope"><rope-sets>
        <Item attachment-a="Hook" attachment-b="." length="200"/></rope-sets></RopeSetter>
        <Node name="Hook" position="100 0 0"/></Node>)");
    cart.Get<RopeSetter>()->InitRopes();
    // The second call must not add another rope: the cart's two children are the hook and a single
    // rope.
    cart.Get<RopeSetter>()->InitRopes();
    ASSERT_EQ(cart.ChildCount(), 2);
    RunFor(2);
    // The last bone is pinned to attachment-a, the hook; attachment-b is \".\", the cart itself.
    EXPECT_EQ(cart.Child(1)->Find("E")->Position(), Vector3(100, 0, 0));
    EXPECT_LT(cart.Child(1)->Find("C")->Position().y, -10);
}

TEST(Rope, WithoutGravityLiesStraightWithItsBonesEvenlyApart) {
    Testing::WriteContent("straight_rope.xml", R"(<Node name="Rope"><SkinnedMeshRenderer/>
        <Rope bones="A B C D E" velocity-gain="-0.5"/>
        <Node name="A"/><Node name="B"/><Node name="C"/><Node name="D"/><Node name="E"/></Node>)");
    // The length equals the distance between the ends, so there is no slack; five bones make four
    // gaps of 25.
    Node& cart = Build(R"(<Node><RopeSetter rope-template="straight_rope"><rope-sets>
        <Item attachment-a="Hook" attachment-b="." length="100"/></rope-sets></RopeSetter>
        <Node name="Hook" position="100 0 0"/></Node>)");
    cart.Get<RopeSetter>()->InitRopes();
    RunFor(1);
    Node& rope = *cart.Child(1);
    for (const auto& [bone, x] : {std::pair{"A", 0}, {"B", 25}, {"C", 50}, {"D", 75}, {"E", 100}})
        EXPECT_LT(glm::distance(rope.Find(bone)->Position(), Vector3(x, 0, 0)), 0.01f) << bone;
}

} // namespace
} // namespace Tarvish
