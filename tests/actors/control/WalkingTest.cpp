#include "Walker.h"
#include "actors/control/ObstacleCorner.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/StructureRecords.h"
#include "actors/vehicles/Driver.h"
#include "actors/vehicles/VehicleAirBalloon.h"
#include "app/GameManager.h"
#include "app/platform/Platform.h"
#include "core/scene/Collisions.h"
#include "core/text/L10N.h"
#include "data/pets/Animals.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "logic/input/InputSystem.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "net/messages/players/Entities.h"
#include "render/camera/CameraController.h"
#include "support/client/Players.h"
#include "support/toolkit/Interface.h"
#include "ui/screens/alarms/AlarmMessageWidget.h"
#include "world/terrain/Util.h"

#include <gmock/gmock.h>
#include <set>
#include <source_location>

namespace Tarvish::Testing {
namespace {

using Level = TerrainWater::WaterDepthLevel;

class Walking : public Walker {
protected:
    /// The speed of each frame of the next 0.4 seconds must be the walking speed.
    static void ExpectSteadyPace(double frameSeconds) {
        for (double time = 0; time < 0.39; time += frameSeconds) {
            const Vector3 before = Place();
            Frame::Step(frameSeconds);
            EXPECT_NEAR(glm::distance(before, Place()) / frameSeconds, PlayerController::DefaultMoveSpeed, 1) << time;
            EXPECT_EQ(Clip(), "Barehand_Run");
        }
    }

    void ExpectToStand(std::source_location from = std::source_location::current()) {
        const testing::ScopedTrace trace(from.file_name(), from.line(), "");
        RunFor(0.2);
        EXPECT_FALSE(Me().IsMoving);
        EXPECT_EQ(Clip(), "Barehand_Stand");
        EXPECT_EQ(Walks, "()");
    }
};

class WalkingOnAPhone : public Walking {
    void SetUp() override {
        Platform::Install(std::make_unique<Platform_Android>());
        Walking::SetUp();
    }
};

TEST_F(Walking, KeysPadAndClickHaveOneSpeedAtAnyFrameRate) {
    GoToClearing();
    const std::pair<std::string, std::function<void()>> devices[] = {
        {"key", [] { Input::Inject::Key(KeyCode::W, true); }},
        {"two keys", [] { Input::Inject::Key(KeyCode::S, true), Input::Inject::Key(KeyCode::A, true); }},
        {"pad", [] { Input::Inject::Pad(PadAxis::LeftX, 0.6f); }},
        {"click", [this] { ClickOn(Home + Ahead * 300.0f); }},
    };
    for (const auto& [device, setOff] : devices) {
        for (const double frameSeconds : {0.1, 1.0 / 60}) {
            SCOPED_TRACE(testing::Message() << device << " at " << frameSeconds);
            GoHome();
            setOff();
            ExpectSteadyPace(frameSeconds);
            Input::Inject::ReleaseAll();
            RunFor(0.2);
            ExpectToStand();
        }
    }
    EXPECT_LT(glm::distance(Place(), Home + Ahead * 300.0f), 11) << "a click leads to where it points";
    EXPECT_NEAR(Me().CurrentYaw(), 45, 1);

    const float zoom = CameraController::Instance()->CurrentZoom();
    Input::Inject::Wheel({0, 1});
    RunFor(0.5);
    EXPECT_GT(CameraController::Instance()->CurrentZoom(), zoom);
}

TEST_F(WalkingOnAPhone, TheStickHasThatSpeedTooAndAPinchZoomsWithoutWalking) {
    GoToClearing();
    for (const double frameSeconds : {0.1, 1.0 / 60}) {
        GoHome();
        RunFor(1);
        Input::Inject::Finger(0, {300, 200}, true);
        RunFor(0.2);
        Input::Inject::Finger(0, {300, 260}, true);
        ExpectSteadyPace(frameSeconds);
        Look("walking_stick");
        EXPECT_GT(glm::dot(Normalized(Place() - Home), Ahead), 0.99f);
        Input::Inject::Finger(0, {300, 260}, false);
        ExpectToStand();
    }

    GoHome();
    const float zoom = CameraController::Instance()->CurrentZoom();
    for (float spread = 50; spread < 200; spread += 10) {
        Input::Inject::Finger(0, {640 - spread, 360}, true);
        Input::Inject::Finger(1, {640 + spread, 360}, true);
        RunFrames();
    }
    EXPECT_GT(CameraController::Instance()->CurrentZoom(), zoom);
    EXPECT_EQ(Walks, "");
}

TEST_F(Walking, ItSlidesAlongWhatIsInTheWay) {
    GoToClearing();
    const Ref<Node> wall = &PutBox({0, 0, 110}, {1600, 200, 20});
    for (const double frameSeconds : {0.1, 1.0 / 60}) {
        GoHome();
        Input::Inject::Key(KeyCode::W, true);
        for (double time = 0; time < 0.99; time += frameSeconds) Frame::Step(frameSeconds);
        Input::Inject::Key(KeyCode::W, false);
        EXPECT_LE(Place().z - Home.z, 80);
        EXPECT_GT(Place().x - Home.x, 330);
        RunFrames();
    }
    wall->DestroyNow();

    GoHome();
    PutBox({0, 0, 150}, {120, 200, 60});
    ClickOn(Home + Vector3(5, 0, 330));
    RunFor(2);
    EXPECT_LT(glm::distance(Place(), Home + Vector3(5, 0, 330)), 11) << "a click leads round it";
    ExpectToStand();
}

// The prologue's cafeteria: the end of the counter's corner, turned a little, meets the stools before the counter a
// hair in front of their line. Stood against both, a click on along the stools slid along the corner into the stools'
// edge, and the walk stopped where it began.
TEST_F(Walking, InACornerItSlidesOnAlongTheNextObstacle) {
    GoToClearing();
    Node& corner = PutBox({-205.7f, 0, 94.5f}, {440, 60, 130});
    corner.SetRotation(AngleAxis(2.6f, Axis::Up));
    if (auto* box = corner.Get<BoxCollider>()) box->ShapeChanged();
    PutBox({406.3f, 0, 39.5f}, {790, 60, 40});
    GoHome();
    ClickOn(Home + Vector3(300, 0, -4.6f));
    RunFor(2);
    EXPECT_GT(Place().x - Home.x, 250) << "on along the stools, not stopped in the corner at " << Place().x - Home.x
                                       << ", " << Place().z - Home.z;
    EXPECT_LT(Place().z - Home.z, 5) << "in front of the stools";
}

// The prologue's cafeteria from past the stools' end: the meal on the counter lies behind the stools, and the counter
// runs on past their end. A walk to the meal met the stools' end, its way along it towards the counter ran straight
// into the counter's end, and the walk was given up there, the meal never had.
TEST_F(Walking, AWayAsideShutAtOnceSlidesTheOtherWayRoundTheObstacle) {
    GoToClearing();
    PutBox({-600, 0, 24}, {790, 60, 40});
    PutBox({-585, 0, 95}, {900, 60, 98});
    GoHome();
    bool reached = false;
    Controller().MoveToPosition(Home + Vector3(-805, 0, 74), {this, [&] { reached = true; }}, 300, false);
    RunFor(4);
    EXPECT_TRUE(reached) << "the walk given up at " << Place().x - Home.x << ", " << Place().z - Home.z;
    EXPECT_LT(Place().z - Home.z, 5) << "round the stools' end, in front of them, not at " << Place().x - Home.x << ", "
                                     << Place().z - Home.z;
}

// The prologue's cafeteria, its counter along the far wall, the stools before it and the slanted face beyond the
// counter's end: from past the stools' end the straight way to the meal runs into that end, and one that met the
// counter's front first slid along it into the corner between the two, where it was given up. Walks to the meal go
// round the stools' corner first, from wherever past it they start.
TEST_F(Walking, AWalkFromPastTheStoolsEndGoesRoundTheirCornerToTheMeal) {
    GoToClearing();
    GameManager::IsPrologueMode = true;
    // Places in the car, from where the stools end.
    const auto from = [](float x, float z) { return Vector3(x - 2020, 0, z); };
    const auto at = [&](float x, float z) { return Home + from(x, z); };
    PutBox(from(1640, 112), {900, 60, 80});
    PutBox(from(1625, 50), {790, 60, 40});
    PutBox(from(1520, 176), {1600, 60, 36});
    PutBox(from(1520, -176), {1600, 60, 36});
    Node& slant = PutBox(from(2163.7f, 92.17f), {180.5f, 60, 60});
    slant.SetRotation(AngleAxis(7.83f, Axis::Up));
    if (auto* box = slant.Get<BoxCollider>()) box->ShapeChanged();
    Node& corner = *Node::Create("StoolsEnd");
    corner.SetPosition(at(2020, 30));
    corner.Add<ObstacleCorner>();
    Node& meal = *Node::Create("Meal");
    meal.SetPosition(at(1420, 100));

    // In the corner of the stools and the counter, where the walk stopped; beside the stools' end; where the stick
    // walk up the aisle stops, below and above the height from which the walk met the counter first; before the
    // door; and before the stools, where nothing is in the way.
    const std::pair<float, float> starts[] = {{2063, 52}, {2043, 45},  {2200, 25}, {2200, 47},
                                              {2100, 50}, {2240, -30}, {1800, -60}};
    for (const auto [x, z] : starts) {
        Controller().Teleport(at(x, z), PlayerController::TeleportType::Unknown, true);
        RunFor(0.2);
        bool eaten = false, givenUp = false;
        Controller().MoveToTarget(&meal, {this, [&] { eaten = true; }}, 300, false, {this, [&] { givenUp = true; }});
        RunFor(5);
        EXPECT_TRUE(eaten) << "from " << x << ", " << z << ", stopped at " << Place().x - Home.x + 2020 << ", "
                           << Place().z - Home.z;
        EXPECT_FALSE(givenUp) << "from " << x << ", " << z;
    }
    GameManager::IsPrologueMode = false;
}

// A walk to what the player chose, given up at a wall before it is reached, says so, and does not act on it.
TEST_F(Walking, AWalkToAChosenThingGivenUpAtAWallSaysSo) {
    GoToClearing();
    // The messages' box is made with the first of them.
    const auto shown = [] {
        std::vector<std::string> texts;
        const Node* messages = Scene::Top().FindDescendant("Messages");
        for (const AlarmMessageWidget* box :
             messages ? messages->GetAllInChildren<AlarmMessageWidget>() : std::vector<AlarmMessageWidget*>()) {
            if (box->GetNode()->IsActive()) texts.push_back(box->Text);
        }
        return texts;
    };
    Node& thing = *Node::Create("Thing");
    thing.SetPosition(Home + Vector3(0, 0, 420));
    for (const bool walled : {false, true}) {
        Node* wall = walled ? &PutBox({0, 0, 150}, {2400, 200, 20}) : nullptr;
        GoHome();
        bool done = false;
        InteractionObject target(&thing);
        InteractionSystem::Instance()->ExecuteInteraction(InteractionData::Interaction::Collect, target,
                                                          {this, [&](InteractionObject*) { done = true; }});
        std::vector<std::string> told;
        for (double time = 0; time < 4 && told.empty(); time += FrameSeconds) {
            Frame::Step(FrameSeconds);
            told = shown();
        }
        EXPECT_EQ(done, !walled) << "walled " << walled;
        if (walled) {
            EXPECT_THAT(told, testing::ElementsAre(L10N::T::_("길이 막혀 더 다가갈 수 없습니다.")));
            RunFor(0.5);
            Look("walking_way_blocked");
        } else
            EXPECT_THAT(told, testing::IsEmpty());
        if (wall) wall->DestroyNow();
    }
}

// The prologue's carriage: a click on the fields beyond its side wall, straight out from the player, slid along the
// wall to whichever end a hair's breadth favoured, and on into the next car.
TEST_F(Walking, AClickStraightBeyondALongWallEndsAtTheWall) {
    GoToClearing();
    PutBox({0, 0, 150}, {2400, 200, 20});
    for (const float aside : {-0.5f, 0.f, 0.5f}) {
        GoHome();
        ClickOn(Home + Vector3(aside, 0, 420));
        RunFor(4);
        EXPECT_LT(std::abs(Place().x - Home.x), 200) << "slid along the wall to " << Place().x - Home.x;
        EXPECT_GT(Place().z - Home.z, 80) << "at the wall";
        ExpectToStand();
    }
}

TEST_F(Walking, AClickThatCannotBeReachedEndsAllTheSame) {
    GoToClearing();
    PutBox({0, 0, 150}, {120, 200, 120});
    ClickOn(Home + Vector3(0, 0, 150));
    RunFor(1);
    ExpectToStand();

    GoHome();
    PutBox({-150, 0, 0}, {20, 200, 300});
    for (const float side : {-1.0f, 1.0f}) PutBox({-120, 0, 50 * side}, {60, 200, 20});
    ClickOn(Home + Vector3(-300, 0, 0));
    RunFor(1);
    ExpectToStand();

    for (const bool completeIfBlocked : {false, true}) {
        GoHome();
        bool isComplete = false;
        Controller().MoveToPosition(Home + Vector3(-300, 0, 0), {this, [&] { isComplete = true; }}, 10,
                                    completeIfBlocked);
        RunFor(1);
        EXPECT_EQ(isComplete, completeIfBlocked);
    }

    GoHome();
    ClickOn(Home + Vector3(300, 0, 0));
    Controller().StopMove();
    ExpectToStand();
}

// A house's walls are too long to slide along: a click outside the house that the player stands in leads out by its
// door and round it, and a walk to what stands inside it goes in by the door; the callback comes at the end.
TEST_F(Walking, AClickOutsideAHouseLeadsOutByItsDoorAndRoundItsWalls) {
    GoToClearing();
    // The player stands on the cottage's back left tile; its door is on the right of its front.
    const Point2 cottage = Me().CurrentTile() - Point2(1, 1);
    Connections::Frontend().Handle(AppearFinished("cottage", 6160, cottage));
    RunFor(0.5);
    const auto middle = [&](Point2 tile) {
        return Maths::Make2D(Terrain::Util::TilePositionToClientPosition(cottage + tile, true));
    };
    for (const Point2 outside : {Point2(3, 0), Point2(1, 3), Point2(-2, -1)}) {
        GoHome();
        ClickOn(middle(outside));
        RunFor(5);
        EXPECT_LT(glm::distance(Place(), middle(outside)), 20) << "out to " << outside.ToString();
        ExpectToStand();
    }

    Controller().Teleport(middle({1, 3}), PlayerController::TeleportType::Unknown, true);
    RunFor(0.2);
    Node& inside = *Node::Create("Inside");
    inside.SetPosition(middle({0, 1}));
    int arrivals = 0;
    Controller().MoveToTarget(&inside, {this, [&] { ++arrivals; }}, 10);
    RunFor(5);
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(glm::distance(Place(), middle({0, 1})), 20) << "in by the door";
}

// Upstairs a click on the storey's floor walks to where it points, and one outside goes down the stairs and out by the
// door; in a house without stairs the walk ends on the storey, at the wall nearest the goal.
TEST_F(Walking, UpstairsAClickWalksOnTheStoreyOrDownItsStairsAndOut) {
    GoToClearing();
    // Three tiles square round the player, its door in the middle of its front; the stairs climb its west side.
    const Point2 house = Me().CurrentTile() - Point2(1, 1);
    const auto at = [&](Vector2 tiles, int floor) {
        return Terrain::Util::TilePositionToClientPosition(house.ToVector2() + tiles) + Vector3(0, 200.0f * floor, 0);
    };
    const auto upstairs = [&] {
        Controller().Teleport(at({1.5f, 1.5f}, 1), 1, PlayerController::TeleportType::Unknown, true);
        RunFor(0.2);
        ASSERT_EQ(Me().Floor.Value(), 1);
        Walks.clear();
    };
    auto record = AppearFinished("house", ModularHouse, house, {3, 3}, 2);
    record.Display.AddOns = {{1, {"door_plank", "door"}}};
    Connections::Frontend().Handle(record);
    Connections::Frontend().Handle(AppearFinished("stairs", 6004, house + Point2(0, 1), {1, 2}, {}, 0));
    RunFor(0.5);

    upstairs();
    ClickOn(at({2.5f, 2.5f}, 1));
    RunFor(2);
    EXPECT_LT(glm::distance(Place(), Maths::Make2D(at({2.5f, 2.5f}, 0))), 20) << "on the storey, where it points";
    EXPECT_EQ(Me().Floor.Value(), 1);
    ExpectToStand();

    const Vector3 outside = at({1.5f, -1.5f}, 0);
    Walks.clear();
    ClickOn(outside);
    RunFor(8);
    EXPECT_LT(glm::distance(Place(), Maths::Make2D(outside)), 20) << "down the stairs and out";
    EXPECT_EQ(Me().Floor.Value(), 0);
    ExpectToStand();

    // By two keys, which lead along the island's grid, up the stairs from their foot to the storey.
    Controller().Teleport(at({0.5f, 0.6f}, 0), PlayerController::TeleportType::Unknown, true);
    RunFor(0.2);
    Input::Inject::Key(KeyCode::W, true);
    Input::Inject::Key(KeyCode::A, true);
    RunFor(2.5);
    Input::Inject::ReleaseAll();
    RunFor(0.2);
    EXPECT_EQ(Me().Floor.Value(), 1) << "up the stairs by keys";
    EXPECT_GT(Me().CurrentPosition().y, 180) << "at their head, by the back wall";
    // By one key, which leads along a diagonal of the island, the flight holds the player to it: once it climbed a
    // third of the way and stood against the side of the ramp.
    Controller().Teleport(at({0.5f, 0.6f}, 0), PlayerController::TeleportType::Unknown, true);
    RunFor(0.2);
    Hold(KeyCode::W, 2.5);
    RunFor(0.2);
    EXPECT_EQ(Me().Floor.Value(), 1) << "up the stairs by one key";
    Controller().Teleport(at({0.5f, 2.9f}, 1), 1, PlayerController::TeleportType::Unknown, true);
    RunFor(0.2);
    Hold(KeyCode::S, 2.5);
    RunFor(0.2);
    EXPECT_EQ(Me().Floor.Value(), 0) << "and from their head down them by the other";

    // A click on the stairs from the storey below climbs them, and from above goes down them.
    Controller().Teleport(at({2.5f, 1.5f}, 0), PlayerController::TeleportType::Unknown, true);
    RunFor(0.2);
    Walks.clear();
    ClickOn(at({0.5f, 2.0f}, 0) + Vector3(0, 100, 0));
    RunFor(5);
    EXPECT_EQ(Me().Floor.Value(), 1) << "up the stairs by a click on them";
    ExpectToStand();
    Walks.clear();
    ClickOn(at({0.5f, 1.5f}, 0) + Vector3(0, 60, 0));
    RunFor(5);
    EXPECT_EQ(Me().Floor.Value(), 0) << "down them by another";
    ExpectToStand();

    // Without stairs only the context bar leads down.
    Connections::Frontend().Handle(Messages::DisappearEntity{.EntityId = "stairs"});
    RunFor(0.2);
    upstairs();
    ClickOn(outside);
    RunFor(3);
    EXPECT_EQ(Me().Floor.Value(), 1);
    EXPECT_LT(glm::distance(Place(), Maths::Make2D(at({1.5f, 0.2f}, 0))), 20) << "at the storey's front wall";
    ExpectToStand();
}

// The open tops of two roofless houses that stand side by side are one walkway: a click on the other's walks straight
// across, where it once stopped at the edge of the player's own, for want of stairs down.
TEST_F(Walking, AClickOnANeighboursTerraceWalksAcrossToIt) {
    GoToClearing();
    const Point2 house = Me().CurrentTile() - Point2(1, 1);
    const auto at = [&](Vector2 tiles, int floor) {
        return Terrain::Util::TilePositionToClientPosition(house.ToVector2() + tiles) + Vector3(0, 200.0f * floor, 0);
    };
    for (const auto& [id, offset] : {std::pair("west", Point2(0, 0)), std::pair("east", Point2(2, 0))}) {
        auto record = AppearFinished(id, ModularHouse, house + offset, {2, 2}, 2);
        record.HasRoof = false;
        Connections::Frontend().Handle(record);
    }
    RunFor(0.5);
    Controller().Teleport(at({1, 1}, 1), 1, PlayerController::TeleportType::Unknown, true);
    RunFor(0.2);
    ASSERT_EQ(Me().Floor.Value(), 1);
    Walks.clear();
    const Vector3 across = at({3, 1}, 1);
    ClickOn(across);
    bool stayedUp = true;
    for (double time = 0; time < 3; time += FrameSeconds) {
        Frame::Step(FrameSeconds);
        stayedUp = stayedUp && Me().Floor.Value() == 1;
    }
    EXPECT_TRUE(stayedUp) << "along the open tops, not down";
    EXPECT_LT(glm::distance(Place(), Maths::Make2D(across)), 20) << "on the neighbour's open top";
    ExpectToStand();
}

// Keys lead along the diagonals of the island: up the screen from before the front wall of a cottage, the player
// slides along the wall into the doorway and on through it.
TEST_F(Walking, AKeyHeldTowardsAWallBesideADoorwaySlidesInThroughIt) {
    GoToClearing();
    const Point2 cottage = Me().CurrentTile() + Point2(0, 1);
    Connections::Frontend().Handle(AppearFinished("cottage", 6160, cottage));
    RunFor(0.5);
    Hold(KeyCode::W, 1.2);
    const Point2 at(glm::floor(Terrain::Util::ClientPositionToTilePosition(Place())));
    const Point2 within = at - cottage;
    EXPECT_TRUE(within.x >= 0 && within.y >= 0 && within.x < 2 && within.y < 2) << within.ToString();
}

TEST_F(Walking, AmongRealTreesAndRocksEveryClickEndsAndNoneTrapsIt) {
    GoTo({Me().CurrentTile().x + 8, Me().CurrentTile().y + 12});
    Home = Place();
    int slides = 0;
    PlayerController::MoveOperator().CollisionSlideOccurred.Add(this, [&] { ++slides; });
    for (Collider* obstacle : Physics::OverlapSphere(Home, 900, LayerHelper::PropMask())) {
        const Vector3 middle = Maths::Make2D(obstacle->WorldBounds().Center());
        for (const float beyond : {0.0f, 250.0f}) {
            const Vector3 goal = middle + Normalized(middle - Place()) * beyond;
            const float allowance = 3 + glm::distance(goal, Place()) / 250;
            Controller().MoveToPosition(goal);
            RunFrames(2);
            for (double time = 0; time < allowance && Me().IsMoving; time += 0.05) Frame::Step(0.05);
            EXPECT_FALSE(Me().IsMoving) << obstacle->GetNode()->Path() << " and " << beyond << " beyond";
            PhysicsHit hit;
            EXPECT_EQ(Collisions::TryCapsuleCast(Collisions::CreateCollisionParam(Place(), {}), hit),
                      RayCastResult::Pass);
        }
    }
    EXPECT_GT(slides, 5);
}

TEST_F(Walking, ARiverCarriesItOffUnlessAScreenHoldsIt) {
    const auto flowAt = [](Point2 tile) {
        return Ground().GetWaterFlow(Terrain::Util::TilePositionToWorldPosition(tile, true));
    };
    // The meadow's brook is only knee-deep.
    TerrainWater::Current.WaterWalkingDepth = TerrainWater::Current.WaterFootDepth;
    Controller().WaterFlowRegisterSet.insert("Build");
    const Point2 midstream = FindTile([&](Point2 tile) {
        return flowAt(tile) != Vector2() && Ground().GetTileDepth(tile.ToVector2() + 0.5f) > 0.3f;
    });
    GoTo(midstream);
    EXPECT_FALSE(Me().IsMoving);

    Controller().WaterFlowRegisterSet.clear();
    RunFor(0.2);
    EXPECT_GT(glm::dot(Normalized(Maths::To2DMoveDir(Me().CurrentVelocity)), Normalized(flowAt(midstream))), 0.9f);
    EXPECT_EQ(Clip(), "Water_Idle");
}

TEST_F(Walking, ItWadesThenSwimsAndStopsAtDeepWater) {
    GoTo(FindTile([](Point2 tile) { return Ground().TilePositionToBiome(tile) == Shared::Region::Biome::WarmOcean; }));
    const Vector3 outToSea = Place() + Vector3(-6000, 0, -6000);
    Controller().MoveToPosition(outToSea);

    std::vector<std::string> clips;
    for (int frame = 0; frame < 600 && Clip() != "Water_Idle"; ++frame) {
        Frame::Step(0.05);
        if (Ground().IsChunkLoading()) Settle();
        if (!clips.empty() && clips.back() == Clip()) continue;
        clips.push_back(Clip());
        RunFor(0.3);
        Look("walking_" + Clip());
    }
    EXPECT_EQ(clips, (std::vector<std::string>{"Barehand_Run", "Water_Wade", "Water_Swim", "Water_Idle"}));
    EXPECT_EQ(Me().WaterDepthLevel.Value(), Level::Swim);
    EXPECT_LT(Me().CurrentPosition().y, -100);
    EXPECT_EQ(Controller().GetCurrentMoveSpeed(), PlayerController::DefaultMoveSpeed / 2);

    const auto shown = [] {
        std::vector<std::string> texts;
        for (const AlarmMessageWidget* box : Named("Messages").GetAllInChildren<AlarmMessageWidget>()) {
            if (box->GetNode()->IsActive()) texts.push_back(box->Text);
        }
        return texts;
    };
    // A walk to a spot out at sea, as a tap asks, stops at the deep water's edge and says why.
    EXPECT_THAT(shown(), testing::ElementsAre(L10N::T::_("깊어서 더이상 이동할 수 없습니다."))) << "walking to a spot";
    const Vector3 edge = Place();
    Hold(KeyCode::S, 1);
    EXPECT_LT(glm::distance(Place(), edge), 15);
    EXPECT_THAT(shown(), testing::ElementsAre(L10N::T::_("깊어서 더이상 이동할 수 없습니다."))) << "walking on";
    Look("walking_deep_water");
    Hold(KeyCode::W, 1);
    EXPECT_GT(glm::distance(Place(), edge), 200) << "the way back is open";
}

TEST_F(Walking, ABalloonCrossesTheShallowsButStopsSilentlyAtTheOpenSea) {
    GoTo(FindTile([](Point2 tile) { return Ground().TilePositionToBiome(tile) == Shared::Region::Biome::WarmOcean; }));
    auto& balloon = *Templates::Instantiate<VehicleAirBalloon>("Models/Prop/vehicle/hot_airballoon/hot_airballoon_01");
    Me().Driver->Mount(&balloon);
    RunFor(1);
    ASSERT_TRUE(Me().Driver->IsHovering());

    const auto isDeep = [] {
        const float depth = Ground().GetTileDepth(Terrain::Util::ClientPositionToTilePosition(Me().CurrentPosition()));
        return TerrainWater::IsTooDeepToSwim(depth, PlayerController::Player().SwimmableDepthRatio());
    };
    // Flown out to sea until it is over deep water, or has stood still for a second.
    const Vector3 start = Place();
    Input::Inject::Key(KeyCode::S, true);
    Vector3 aSecondAgo = Place();
    for (int frame = 0; frame < 4000 && !isDeep(); ++frame) {
        Frame::Step(0.05);
        if (Ground().IsChunkLoading()) Settle();
        if (frame % 20 != 0) continue;
        if (glm::distance(aSecondAgo, Place()) < 1) break;
        aSecondAgo = Place();
    }
    Input::Inject::Key(KeyCode::S, false);
    EXPECT_GT(glm::distance(start, Place()), 200) << "out over the shallows";
    EXPECT_FALSE(isDeep()) << "held back from water too deep to swim";
    const Node* messages = Scene::Top().FindDescendant("Messages");
    for (const AlarmMessageWidget* box :
         messages ? messages->GetAllInChildren<AlarmMessageWidget>() : std::vector<AlarmMessageWidget*>())
        EXPECT_FALSE(box->GetNode()->IsActive()) << box->Text;
    // Down again before the island is taken away, which the fixture does without closing the scene as the game does.
    Me().Driver->Unmount({}, true);
    RunFor(1);
}

TEST_F(Walking, AStopOrALockHoldsAgainstAKeyThatIsKeptDown) {
    GoToClearing();
    const auto movesAfter = [](const std::function<void()>& change) {
        change();
        RunFrames(3);
        return Me().IsMoving.Value();
    };
    const auto press = [](KeyCode key, bool held = true) { return [=] { Input::Inject::Key(key, held); }; };

    EXPECT_TRUE(movesAfter(press(KeyCode::W)));
    EXPECT_FALSE(movesAfter([] { Controller().StopMove(); }));
    EXPECT_FALSE(movesAfter(press(KeyCode::D))) << "turning is not enough";
    EXPECT_FALSE(movesAfter(Input::Inject::ReleaseAll));
    EXPECT_TRUE(movesAfter(press(KeyCode::W)));

    EXPECT_FALSE(movesAfter([] { Controller().IgnoreSimilarMoveDirection(); }));
    EXPECT_TRUE(movesAfter(press(KeyCode::D))) << "here it is";
    EXPECT_FALSE(movesAfter([] { Controller().IgnoreSimilarMoveDirection(); }));
    EXPECT_FALSE(movesAfter(Input::Inject::ReleaseAll));
    EXPECT_TRUE(movesAfter([&] { press(KeyCode::W)(), press(KeyCode::D)(); })) << "and so is letting go";

    int attempts = 0;
    Controller().TryMoveWhenLocked.Add(this, [&] { ++attempts; });
    EXPECT_FALSE(movesAfter([] { InputSystem::Instance()->SetMoveLock(true); }));
    EXPECT_GT(attempts, 0);
    EXPECT_FALSE(movesAfter([this] { Controller().MoveToPosition(Home); }));
    EXPECT_TRUE(movesAfter([] { InputSystem::Instance()->SetMoveLock(false); }));
}

TEST_F(Walking, ADashIsOneSmoothBurstThatNeedsStamina) {
    GoToClearing();
    Controller().Teleport(Home - Ahead * 400.0f, PlayerController::TeleportType::Unknown, true);
    Input::Inject::Key(KeyCode::W, true);
    RunFor(0.2);
    int leaps = 0;
    Audio::Posted().Add(this, [&](std::string_view event) { leaps += event == "jump"; });
    Input::Inject::Key(KeyCode::Space, true);
    float fastest = 0;
    for (int frame = 0; frame < 45; ++frame) {
        RunFrames();
        EXPECT_GT(glm::dot(Me().CurrentVelocity, Ahead), 450) << frame;
        fastest = std::max(fastest, glm::length(Me().CurrentVelocity));
    }
    EXPECT_GT(fastest, 900);
    EXPECT_EQ(Clip(), "Barehand_Run");
    EXPECT_EQ(leaps, 1) << "The dash is heard";

    Me().SetSurvivalGauge(Me().Life, {{{"stamina", Gauge::Constant(100, 0, 1)}}});
    Controller().TryJump();
    RunFrames(3);
    EXPECT_EQ(Clip(), "Barehand_Run");
    EXPECT_EQ(leaps, 1);
}

TEST_F(Walking, ASnapTakesTheTargetsWholeDegreesAndACurtainedRevivalArrivesWithoutTheWarpsClip) {
    GoToClearing();
    Node& seat = *Node::Create("Seat");
    seat.SetPosition(Home + Vector3(60, 0, 0));
    seat.SetRotation(FromEuler({0, 89.9f, 0}));
    Controller().SnapToTarget(seat);
    RunFrames();
    EXPECT_NEAR(Me().CurrentYaw(), 89, 0.01f);
    EXPECT_NEAR(glm::distance(Place(), Maths::Make2D(seat.Position())), 0, 1);

    // The curtain comes down over the old place: the walk has ended before the player moves.
    const Vector3 there = Home + Ahead * 300.0f;
    Vector3 whereEnded{};
    Controller().MoveEnded.Add(this, [&] { whereEnded = Place(); });
    Controller().Teleport(there, PlayerController::TeleportType::Revive, false);
    EXPECT_NEAR(glm::distance(whereEnded, Maths::Make2D(seat.Position())), 0, 1);
    std::set<std::string> clips;
    for (int frame = 0; frame < 60; ++frame) {
        RunFor(0.1);
        clips.insert(Clip());
    }
    EXPECT_NEAR(glm::distance(Place(), Maths::Make2D(there)), 0, 1);
    EXPECT_FALSE(clips.contains("Warp_End")) << "A revival is no warp";

    Controller().Teleport(Home, PlayerController::TeleportType::Warp, false);
    clips.clear();
    for (int frame = 0; frame < 60 && !clips.contains("Warp_End"); ++frame) {
        RunFor(0.1);
        clips.insert(Clip());
    }
    EXPECT_TRUE(clips.contains("Warp_End"));
}

TEST_F(Walking, ItFollowsATargetAndArrivesByTouchingAStructure) {
    GoToClearing();
    int arrivals = 0;
    const Callback<> arrive{this, [&] { ++arrivals; }};

    Node& runaway = *Node::Create("Runaway");
    runaway.SetPosition(Home + Vector3(0, 0, 300));
    Controller().MoveToTarget(&runaway, arrive, 50);
    RunFor(0.3);
    runaway.SetPosition(Home + Vector3(300, 0, 0));
    RunFor(1.5);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(glm::distance(Place(), runaway.Position()), 46, 5);

    GoHome();
    Node& hut = PutBox({0, 0, 300}, {300, 200, 300}, "Interactable");
    hut.Add<ImmovableBase>()->WorldTile = Point2(Terrain::Util::ClientPositionToTilePosition(hut.Position()));
    Controller().MoveToTarget(&hut, arrive);
    RunFor(1);
    EXPECT_EQ(arrivals, 2);
    EXPECT_NEAR(Place().z - Home.z, 125, 10);
}

TEST_F(Walking, StairsLeadToTheNextFloorButALedgeStopsIt) {
    GoToClearing();
    auto* house = Node::Create("House")->Add<Artifact>();
    house->ArtifactState.BuildingState = Shared::Building::BuildingState::Completed;
    house->Stories = 2;
    for (int tile = 0; tile <= 2; ++tile)
        Ground().GetTileObject({Me().CurrentTile().x + tile, Me().CurrentTile().y})->SetArtifact(house);
    for (int stair = 1; stair <= 8; ++stair)
        PutBox({40.0f * stair, 0, 0}, {40, 25.0f * stair, 100}, "Steppable").Get<Collider>()->IsTrigger = true;

    Controller().MoveToPosition(Home + Vector3(500, 0, 0));
    RunFor(1.5);
    EXPECT_EQ(Me().Floor.Value(), 1);
    EXPECT_NEAR(Me().CurrentPosition().y, 200, 0.5);
    EXPECT_NEAR(Place().x - Home.x, 495, 10);

    Controller().MoveToPosition(Home + Vector3(500, 0, 300));
    RunFor(1);
    EXPECT_LE(Place().z - Home.z, 100) << "there is no floor beyond the house";
    EXPECT_FALSE(Me().IsMoving);

    Controller().MoveToPosition(Home + Vector3(400, 0, 0), {this, [this] { Controller().MoveToPosition(Home); }});
    RunFor(2);
    EXPECT_EQ(Me().Floor.Value(), 0);
    EXPECT_NEAR(Me().CurrentPosition().y, 0, 0.5);
}

TEST_F(Walking, ALivingAnimalPushesItAside) {
    GoToClearing();
    const auto& [type, row] = *Yaml::AnimalYaml::All().begin();
    PlayerBehavior& animal = MakePlayer(true, Home + Vector3(10, 0, 0));
    animal.EntityTypeId = type;
    animal.SetAlive(false, true);
    PlayerController::MoveOperator().UnitPushArea().OnAppearAnimal(&animal);
    RunFor(0.5);
    EXPECT_EQ(Place(), Home);

    animal.SetAlive(true);
    RunFor(3);
    EXPECT_NEAR(Place().x, animal.CurrentPosition().x - row.BoundRadius, 5);
    EXPECT_EQ(Clip(), "Barehand_Stand");
}

} // namespace
} // namespace Tarvish::Testing
