/*
 * Drives the guide dog and K through whole episodes in a live island session and checks what a
 * player would notice: where they stand, their state and clip, the marker, the lamp. The fixtures
 * land the local player and set up the actor; after that the tests give a command, let frames or
 * seconds run, and look at the outcome. Departures are seen through Ref handles, which turn false
 * once the actor is destroyed. The time gauge outlives a test, so tests that pin the hour set the
 * range back to 0 to 24 at their end.
 */
#include "actors/ai/GridPathFinder.h"
#include "actors/ai/NpcAIDog.h"
#include "actors/ai/NpcAIK.h"
#include "actors/ai/NpcAI_KBike.h"
#include "actors/animals/AnimalBehavior.h"
#include "actors/player/PlayerBehavior.h"
#include "core/maths/Maths.h"
#include "core/scene/QUtility.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "render/camera/CameraController.h"
#include "support/client/IslandSession.h"
#include "support/engine/Sandbox.h"
#include "ui/screens/map/MapIndicators.h"
#include "world/environment/NightLight.h"
#include "world/environment/TimeGauge.h"
#include "world/terrain/Util.h"

#include <glm/geometric.hpp>

namespace Tarvish::Testing {
namespace {

using State = NpcAIDog::State;
using IndicatorType = Logic::Map::IndicatorType;

// Leaves height out, so a slope or a raised position does not count as distance: (300, 400, 0)
// against the origin gives 300, where the 3D length would be 500.
float FlatDistance(Vector3 a, Vector3 b) {
    return glm::length(Maths::Make2D(a - b));
}

/// The guide dog on the real island, beside the real local player.
class GuideDog : public IslandSession {
protected:
    void SetUp() override {
        IslandSession::SetUp();
        Land();
        // These choices are static and outlive a dog, so they are cleared before the new one is
        // instantiated; otherwise one test's dog could start from what an earlier one had picked.
        NpcAIDog::ResetSharedChoices();
        Dog = Templates::Instantiate<NpcAIDog>("Models/Pellor/Animals/Dog/DogPrefab");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can dereference
        // Dog without asking again.
        ASSERT_NE(Dog.Get(), nullptr);
    }

    Vector3 DogPosition() { return Dog->TargetAnimal()->CurrentPosition(); }
    // Without a map indicator instance there is no marker either, so that case is answered first
    // and the lookup is not reached. "666" is the entity id that the dog's body carries.
    bool HasMarker() {
        return MapIndicators::HasInstance() &&
               MapIndicators::Instance()->ContainsIndicator("666", IndicatorType::GuideDog);
    }
    /// Lets the dog come to the player, as it does on its own outside the intro.
    void Arrive() {
        // Leaving Chase means that the dog has come up to the player. The path finder is awaited
        // as well, because the test that leads to a point dereferences it straight afterwards.
        ASSERT_TRUE(RunUntil([&] { return Dog->PathFinder() && Dog->CurState() != State::Chase; }, FrameSeconds));
    }

    // A Ref and not a bare pointer, because the farewell test goes on asking for the dog until it
    // has been destroyed.
    Ref<NpcAIDog> Dog;
};

TEST_F(GuideDog, AppearsAwayFromThePlayerWithItsMarkerAndRunsToThem) {
    RunFrames(3);
    EXPECT_EQ(Dog->TargetAnimal()->EntityId, "666");
    EXPECT_EQ(Dog->CurState(), State::Chase);
    const float away = FlatDistance(DogPosition(), Me().CurrentPosition());
    // The dog has to appear in a ring around the player, more than 500 and at most 1000 units off
    // on the ground; the extra half unit leaves room for rounding.
    EXPECT_GT(away, 500);
    EXPECT_LE(away, 1000.5f);
    EXPECT_TRUE(HasMarker());
    // Its master stands at the point of interest: it makes for it along its path, and stays by them.
    Dog->SetPOIPos(Me().CurrentPosition());
    EXPECT_EQ(Dog->CurState(), State::MoveToPOI);
    // It must first come within 150. After five more seconds the bound is the wider 300, so it may
    // move about near its master but not leave.
    ASSERT_TRUE(RunUntil([&] { return FlatDistance(DogPosition(), Me().CurrentPosition()) < 150; }, FrameSeconds));
    RunFor(5);
    EXPECT_LT(FlatDistance(DogPosition(), Me().CurrentPosition()), 300);
}

TEST_F(GuideDog, TurningAboutHandsTheSkeletonsNewHeadingToTheBodyWithoutAJump) {
    // In the intro state the dog waits on its spot, so no chase moves or turns the body while the
    // turn is being measured.
    Dog->PrepareIntroMMO();
    RunFrames(3);
    AnimalBehavior& body = *Dog->TargetAnimal();
    body.TurnToYaw(30, true);
    const Vector3 before = body.CurrentPosition();
    Dog->StartRoutine(Dog->CoTurnAndCrossFadeMotion("Dog_Stand", 0.1f, true, 0, 1));
    RunFor(1);
    // The routine turns the dog half round: 30 + 180 = 210 degrees. The comparison is made on the
    // circle, so a yaw reported as -150 would pass as well.
    EXPECT_NEAR(Maths::DistanceAngDeg(body.CurrentYaw(), 210), 0, 2);
    EXPECT_LT(FlatDistance(body.CurrentPosition(), before), 15) << "it turns on the spot";
    EXPECT_EQ(body.CurrentAnimClipName(), "Dog_Stand");
}

TEST_F(GuideDog, TheIntroWaitsBesideThePlayerUntilTheGuidePlaysItAndThenWalksOff) {
    Dog->PrepareIntroMMO();
    RunFrames(5);
    const Node* head = Me().GetBodyPartTransform(CharacterBehavior::BodyPart::Head);
    // The waiting place is measured from the head bone and not from the player's root: 81 along x
    // and 65 along z. The head's height is then dropped, because the dog stands on the ground.
    Vector3 intro = head->Position() + Vector3(81, 0, 65);
    intro.y = 0;
    EXPECT_LT(glm::distance(DogPosition(), intro), 1);
    EXPECT_NEAR(Dog->TargetAnimal()->CurrentYaw(), 118, 0.5);
    EXPECT_EQ(Dog->TargetAnimal()->CurrentAnimClipName(), "Dog_Bike_Lick");

    // Commands of the free states wait: the point is kept and marked, the state stays.
    Dog->SetPOIPosTile({12.5f, 40});
    Dog->MoveCloseToPlayer();
    RunFrames(3);
    EXPECT_EQ(Dog->CurState(), State::PrepareIntroToMMO);
    EXPECT_EQ(Dog->GetPOIPosTile(), Vector2(12.5f, 40));
    EXPECT_TRUE(HasMarker());

    Dog->PlayIntroAnim();
    // Asked before any frame has run, so PlayIntroAnim itself has to switch the beacon off and may
    // not leave that to a later update.
    EXPECT_FALSE(Dog->Beacon()->IsActive()) << "no beacon over the dog while it is introduced";
    RunFor(2);
    EXPECT_EQ(Dog->CurState(), State::IntroToMMO);
    ASSERT_TRUE(RunUntil([&] { return Dog->CurState() == State::AfterCure; }, FrameSeconds));
    // Noted as AfterCure begins, while the dog still sits. The six seconds that follow have to
    // cover both getting up and the steps away.
    const Vector3 sat = DogPosition();
    RunFor(6);
    EXPECT_GT(FlatDistance(DogPosition(), sat), 180) << "it gets up and walks a few steps off";
    EXPECT_EQ(Dog->CurState(), State::AfterCure) << "and waits there for the guide";

    // This ends the intro. No new point is given here, so the MoveToPOI expected below shows that
    // the tile set during the intro was kept and is now acted on.
    Dog->Dog_Introduce();
    RunFrames(5);
    EXPECT_FALSE(Dog->IsInIntroStates());
    EXPECT_EQ(Dog->CurState(), State::MoveToPOI) << "free now, it leads to the point that it was given";
    EXPECT_TRUE(Dog->Beacon()->IsActive());
}

TEST_F(GuideDog, LeadsTheWayToThePointOfInterestWithoutLosingItsMaster) {
    Arrive();
    const GridPathFinder& finder = *Dog->PathFinder();
    const Point2 here(Terrain::Util::ClientPositionToTilePosition(Me().CurrentPosition()));
    // Open ground some eight tiles off, which the dog can reach.
    const Point2 goal = FindTile([&](Point2 tile) {
        const double away = tile.Distance(here);
        // Clamp keeps the grid lookup inside for tiles beyond its edge. The path search is the
        // costly test and stands last, so it runs just for tiles that passed the distance and
        // open-ground tests.
        return away > 7 && away < 9 && finder.Grid().At(finder.Grid().Clamp(tile)) == 1 &&
               finder.FindPath(here, tile).has_value();
    });
    Dog->SetPOIPosTile(goal.ToVector2());
    bool led = false;
    float nearest = Dog->DistanceToPOI();
    // 200 steps of 0.1 s watch the dog for about twenty seconds. It may have led and come back by
    // the end, so led latches once it is true and nearest keeps the smallest distance seen.
    for (int step = 0; step < 200; ++step) {
        RunFor(0.1);
        led = led || Dog->CurState() == State::MoveToPOI;
        nearest = std::min(nearest, Dog->DistanceToPOI());
        ASSERT_LT(Dog->DistanceToMaster(), 1000) << "it never runs off from a master who stands still";
    }
    EXPECT_TRUE(led);
    // The player stands still, so their own distance to the point serves as the yardstick: if it
    // is 800, the dog must at some step have been less than 500 from the point.
    EXPECT_LT(nearest, Dog->DistanceMasterToPOI() - 300) << "it went ahead of its master";
}

TEST_F(GuideDog, SaysGoodbyeRunsToTheFarewellTileAndIsGoneWithItsMarker) {
    Arrive();
    const Point2 here(Terrain::Util::ClientPositionToTilePosition(Me().CurrentPosition()));
    Dog->SetFarewellTile((here + Point2(3, 3)).ToVector2());
    RunFrames(2);
    EXPECT_EQ(Dog->CurState(), State::Farewell);
    // Both calls would give a free dog something else to do. In Farewell the state has to hold
    // against them, while the tile is still taken over as the place to run to.
    Dog->Dog_Happy();
    Dog->SetPOIPosTile((here + Point2(4, 2)).ToVector2());
    RunFrames(2);
    EXPECT_EQ(Dog->CurState(), State::Farewell) << "nothing calls it back from its goodbye";
    EXPECT_EQ(Dog->GetPOIPosTile(), (here + Point2(4, 2)).ToVector2()) << "but it runs to the last tile named";
    ASSERT_TRUE(RunUntil([&] { return !Dog; }, FrameSeconds));
    EXPECT_FALSE(HasMarker());
}

/// K on foot, beside the real local player.
class KOnFoot : public IslandSession {
protected:
    void SetUp() override {
        IslandSession::SetUp();
        Land();
        Node* node = Node::Create("K");
        Body = node->Add<AnimalBehavior>();
        K = node->Add<NpcAIK>();
        // The tests begin by reading what K sets up for himself, such as his entity id and the
        // place where he appeared, so he gets a few frames first.
        RunFrames(3);
    }

    Vector3 KPosition() { return Body->CurrentPosition(); }

    Ref<AnimalBehavior> Body;
    Ref<NpcAIK> K;
};

TEST_F(KOnFoot, AppearsAwayFromThePlayerAndFollowsThemByTheFlatDistance) {
    EXPECT_EQ(Body->EntityId, "666");
    EXPECT_EQ(K->InitialPos().y, 0);
    EXPECT_LE(FlatDistance(K->InitialPos(), Me().CurrentPosition()), 1000.5f);
    ASSERT_TRUE(RunUntil(
        [&] {
            return K->CurState() == NpcAIK::State::Normal && FlatDistance(KPosition(), Me().CurrentPosition()) <= 450;
        },
        FrameSeconds));

    // Above the player but near on the ground: a stand test in 3D would start a chase that ends at once.
    Body->SetCurrentPosition(Me().CurrentPosition() + Vector3(300, 400, 0));
    // At (300, 400, 0) he is 300 away on the ground, within the 450 at which he stands, but 500
    // away in 3D. The state is checked after every frame, because a chase that starts and ends at
    // once would be missed by one check at the end.
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        ASSERT_EQ(K->CurState(), NpcAIK::State::Normal);
    }
    Body->SetCurrentPosition(Me().CurrentPosition() + Vector3(800, 0, 0));
    ASSERT_TRUE(RunUntil([&] { return K->CurState() == NpcAIK::State::Chase; }, FrameSeconds));
    ASSERT_TRUE(RunUntil([&] { return K->CurState() == NpcAIK::State::Normal; }, FrameSeconds));
    // 800 is far enough to set off a chase, which has to end within 450 again; the one unit more
    // is tolerance.
    EXPECT_LE(FlatDistance(KPosition(), Me().CurrentPosition()), 451);
}

TEST_F(KOnFoot, RunsBackToWhereHeAppearedAndIsGone) {
    // Beside the player, on the side away from where he appeared.
    const Vector3 player = Me().CurrentPosition();
    // The unit vector points from where he appeared to the player, so he is put 300 beyond them.
    // With his first place at x = 0 and the player at x = 800 he starts from 1100, and has that
    // whole way to run back.
    Body->SetCurrentPosition(player + glm::normalize(Maths::Make2D(player - K->InitialPos())) * 300.0f);
    const float before = FlatDistance(KPosition(), K->InitialPos());
    K->EventRun();
    EXPECT_EQ(K->CurState(), NpcAIK::State::Run);
    // The stand test's wait ends first; then he runs.
    RunFor(1);
    // He must not be gone yet: the next line still reads his first position through K.
    ASSERT_TRUE(K);
    EXPECT_LT(FlatDistance(KPosition(), K->InitialPos()), before - 150);
    ASSERT_TRUE(RunUntil([&] { return !K; }, FrameSeconds));
}

} // namespace
} // namespace Tarvish::Testing

namespace Tarvish::Testing {
namespace {

/// K on his bike beside the real local player, as the tutorial's guide brings him on.
class KOnTheBike : public IslandSession {
protected:
    void SetUp() override {
        IslandSession::SetUp();
        Land();
        K = Templates::Instantiate<NpcAI_KBike>("Models/NPC/NPC_KBikePrefab");
        ASSERT_NE(K.Get(), nullptr);
        K->RepositionToIntro();
    }

    std::string Clip() { return K->Body()->CurrentAnimClipName(); }

    Ref<NpcAI_KBike> K;
};

TEST_F(KOnTheBike, RidesUpBringsThePlayerRoundStandsByAndRidesOff) {
    RunFrames(2);
    EXPECT_EQ(K->Body()->EntityId, "666");
    EXPECT_EQ(K->GetNode()->Position().y, 0);
    EXPECT_EQ(Clip(), "K_Bike_Begin");
    RunFor(2.5);
    Look("k_bike_arrives");
    RunFor(2);

    K->BeginCPR();
    RunFrames(2);
    EXPECT_EQ(Clip(), "K_Bike_CPR");
    Look("k_bike_cpr");
    // Just over the five seconds, so the change to the next clip is caught soon after it is due.
    // The 1.5 s that follow let the getting up run out into the standing clip.
    RunFor(5.1);
    EXPECT_EQ(Clip(), "K_Bike_Getup") << "after the five seconds of the resuscitation";
    RunFor(1.5);
    EXPECT_EQ(Clip(), "K_Bike_During");

    K->EventRun();
    RunFrames(2);
    EXPECT_EQ(Clip(), "K_Bike_End");
    RunFor(2);
    Look("k_bike_leaves");
    ASSERT_TRUE(RunUntil([&] { return !K; }, FrameSeconds));
}

TEST_F(KOnTheBike, TheGuideKeepsOneKHoweverOftenItCallsHimOn) {
    // The fixture's own K goes first, so that the one counted at the end was brought on by the
    // guide.
    K->GetNode()->Destroy();
    auto& guide = *Logic::PlayGuide::PlayGuideSystem::Instance()->Command;
    guide.SpawnBikeK();
    // Called again before any frame has run, so the guide has to notice a K who is still on his
    // way. The five frames after the wait give a surplus one the chance to turn up before the
    // count.
    guide.SpawnBikeK();
    ASSERT_TRUE(RunUntil([&] { return guide.K() != nullptr; }));
    RunFrames(5);
    EXPECT_EQ(Scene::FindAll<NpcAI_KBike>().size(), 1u);
}

TEST_F(KOnTheBike, AfterDarkHisLampIsLitAndRidesWithTheBike) {
    // Inactive nodes are searched too, so an unlit lamp is still found and a missing lamp is told
    // apart from a dark one. The lookup is repeated at each use.
    const auto lamp = [&] { return QUtility::FindObjectByName(K->GetNode(), "Lamp", Inactive::Include); };
    // Held at 20 o'clock, whatever the server's clock says.
    TimeGauge::SetTimeZone(20, 20);
    // Equal bounds pin the gauge to one hour; advancing by nothing applies them without letting
    // time pass.
    TimeGauge::Advance(0);
    RunFrames(3);
    ASSERT_NE(lamp(), nullptr);
    EXPECT_TRUE(lamp()->IsActive());
    EXPECT_EQ(lamp()->Parent()->Name, "Bike");
    const Vector3 parked = lamp()->Position();
    RunFor(0.5);
    EXPECT_GT(glm::distance(lamp()->Position(), parked), 50) << "with the bike as it rides up";
    Look("k_bike_lamp");
    // Gives the gauge its full day back, since the pinned hour would otherwise reach into later
    // tests.
    TimeGauge::SetTimeZone(0, 24);
}

TEST_F(KOnTheBike, ByDayTheLampIsDark) {
    TimeGauge::SetTimeZone(12, 12);
    TimeGauge::Advance(0);
    RunFrames(3);
    const Node* lamp = QUtility::FindObjectByName(K->GetNode(), "Lamp", Inactive::Include);
    ASSERT_NE(lamp, nullptr);
    EXPECT_FALSE(lamp->IsActive());
    // A dark lamp is off twice over: its node is inactive and its light reports itself off.
    EXPECT_FALSE(lamp->Get<NightLight>()->IsLightOn());
    TimeGauge::SetTimeZone(0, 24);
}

/// The hours at either end of the night: the lamp is lit up to four o'clock and not from it.
class KOnTheBikeAtHour : public KOnTheBike, public testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(KOnTheBikeAtHour, TheLampIsLitFromSixInTheEveningUntilFourInTheMorning) {
    const auto [hour, lit] = GetParam();
    TimeGauge::SetTimeZone(static_cast<float>(hour), static_cast<float>(hour));
    TimeGauge::Advance(0);
    RunFrames(3);
    const Node* lamp = QUtility::FindObjectByName(K->GetNode(), "Lamp", Inactive::Include);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->IsActive(), lit) << hour << " o'clock";
    if (!lit) EXPECT_FALSE(lamp->Get<NightLight>()->IsLightOn()) << hour << " o'clock";
    TimeGauge::SetTimeZone(0, 24);
}

INSTANTIATE_TEST_SUITE_P(Hours, KOnTheBikeAtHour,
                         testing::Values(std::pair{23, true}, std::pair{3, true}, std::pair{4, false},
                                         std::pair{17, false}),
                         [](const auto& info) { return Concat("At", info.param.first); });

// An all_of over nothing is true, so a K without renderers has to be ruled out first. Inactive
// nodes are searched as well, so the answer depends on the renderers' own switches.
bool Drawn(const NpcAI_KBike& k) {
    const auto renderers = k.GetNode()->GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include);
    return !renderers.empty() && std::ranges::all_of(renderers, [](const auto* one) { return one->IsEnabled(); });
}

TEST_F(KOnTheBike, RestoredHeNeitherArrivesNorStirsThePlayerNorMovesTheCamera) {
    // The fixture has already placed him for his arrival, so restoring must override that and go
    // straight to the standing clip.
    K->RestoreStandingKCutScene();
    ASSERT_TRUE(CameraController::HasInstance());
    const Node* framed = QUtility::FindObjectByName(K->GetNode(), "CameraTarget");
    ASSERT_NE(framed, nullptr);
    // Looks after every frame for two seconds, since hiding him, stirring the player or pulling
    // the camera over for a single frame would already count as arriving.
    for (double until = Time::Now() + 2; Time::Now() < until;) {
        RunFrames(1);
        ASSERT_TRUE(Drawn(*K)) << "never hidden for a frame";
        EXPECT_NE(PlayerBehavior::LocalPlayer()->CurrentAnimKeyName(), NpcAI_KBike::PlayerArrivalMotion);
        ASSERT_GT(glm::distance(CameraController::Instance()->LastTargetPosition(), framed->Position()), 5)
            << "the camera stays on the player";
    }
    EXPECT_EQ(Clip(), "K_Bike_During");
}

TEST_F(KOnTheBike, RidingOffHeIsHiddenOnceHisClipHasRunAndGoneThreeSecondsLater) {
    RunFor(1);
    K->EventRun();
    RunFrames(1);
    const AnimationState* clip = K->Body()->GetCurAnimState();
    ASSERT_NE(clip, nullptr);
    // The end is worked out while the clip has just begun. The tolerance of 0.1 s below covers the
    // frame already played and the step of the wait.
    const double ends = Time::Now() + clip->Length();
    ASSERT_TRUE(RunUntil([&] { return !Drawn(*K); }, FrameSeconds));
    EXPECT_NEAR(Time::Now(), ends, 0.1) << "hidden as the clip ends";
    const double hidden = Time::Now();
    // Stops at whichever comes first, his going or his being shown again, and the next line tells
    // which it was. !K is asked first because Drawn needs a living K.
    ASSERT_TRUE(RunUntil([&] { return !K || Drawn(*K); }, FrameSeconds));
    EXPECT_FALSE(K) << "not shown again before he goes";
    EXPECT_NEAR(Time::Now() - hidden, 3, 0.1);
}

TEST_F(KOnTheBike, RestoredAfterTheResuscitationStandsByWithoutArriving) {
    K->RestoreStandingKCutScene();
    RunFrames(3);
    EXPECT_EQ(Clip(), "K_Bike_During");
}

} // namespace
} // namespace Tarvish::Testing
