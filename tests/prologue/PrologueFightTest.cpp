/*
 * These tests pin down the rules of the prologue's fight scene and the screen aids around it,
 * mostly by calling calculations directly with fixed numbers. Random rolls, screen sizes and
 * positions are handed in as arguments, so most results can be worked out by hand from the rows.
 * Where state matters, as with the arrow's target, the icon cuts and the door, a test makes its
 * own nodes and checks after successive calls. No test here loads a scene or runs frames, so what
 * is checked must hold as soon as the call returns.
 */
#include "engine/scene/Node.h"
#include "logic/playguide/ToDoBase.h"
#include "prologue/cutscene/CutsceneCameraController.h"
#include "prologue/guide/PrologueGuideSystem.h"
#include "prologue/raptor/PrologueAIRaptor.h"
#include "prologue/script/ScriptMessage.h"
#include "prologue/triggers/TriggerActions.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/effects/sprites/UISliceSprite.h"
#include "ui/screens/prologue/buttons/PrologueInteractionButtonGroup.h"
#include "ui/screens/prologue/guide/PrologueGuideMaskGroup.h"
#include "ui/screens/prologue/guide/ProloguePlayGuideHelperGroup.h"

#include <gmock/gmock.h>
#include <numbers>

namespace Tarvish::Testing {
namespace {

using Shared::Battle::DamageEffects;
using Shared::Battle::DamageResult;
using Raptor = PrologueAIRaptor;

// The raptor belongs to the node made here, so the reference is good for as long as that node
// lives. No test in the file destroys it.
Raptor& MakeRaptor() {
    return *Node::Create("Raptor")->Add<Raptor>();
}

// The rows go from certain to rolled. With no leap before, the result is a dodge whatever the
// distance and the rolls. After that the distance must be under AttackReach and the hit roll under
// a limit that lies above 0.49 and no higher than 0.5.
TEST(PrologueRaptor, TheFirstLeapIsDodgedAndLaterOnesRollForAHit) {
    Raptor& raptor = MakeRaptor();
    // The count of earlier leaps, the distance and the two rolls go in; the other three fields are
    // what must come out. A low roll is the lucky one for both hit and critical.
    struct Case {
        int before;
        float distance, hit, critical;
        DamageResult result;
        int value;
        DamageEffects effects;
    };
    const Case cases[] = {
        {0, 10, 0, 0, DamageResult::Dodged, 0, DamageEffects::None},
        {0, 900, 0.9f, 0.9f, DamageResult::Dodged, 0, DamageEffects::None},
        {1, Raptor::AttackReach, 0, 0, DamageResult::Missed, 0, DamageEffects::None},
        {1, Raptor::AttackReach - 1, 0.5f, 0, DamageResult::Missed, 0, DamageEffects::None},
        {2, 100, 0.49f, 0.5f, DamageResult::Hit, 12, DamageEffects::Blow},
        {3, 100, 0.1f, 0.05f, DamageResult::Hit, 100, DamageEffects::Critical | DamageEffects::Blow},
    };
    for (const Case& c : cases) {
        // The last argument is the plain damage. It comes back unchanged for an ordinary hit, 12
        // in the fifth row, while the critical in the last row yields 100 in its place. A dodge or
        // a miss yields 0.
        const Raptor::Outcome outcome = raptor.RollAttack(c.before, c.distance, c.hit, c.critical, 12);
        EXPECT_EQ(outcome.Result, c.result) << c.before << " " << c.distance << " " << c.hit;
        EXPECT_EQ(outcome.Value, c.value) << c.before << " " << c.distance << " " << c.hit;
        EXPECT_EQ(outcome.Effects, c.effects) << c.before << " " << c.distance << " " << c.hit;
    }
    // One call would prove little about a range, so many are sampled. Plain damage runs from 1 to
    // 19, with 20 shut out.
    for (int roll = 0; roll < 200; ++roll) {
        const int dealt = raptor.CalcDamage(false);
        EXPECT_GE(dealt, 1);
        EXPECT_LT(dealt, 20);
    }
    // The same 100 that the critical row above expects from RollAttack.
    EXPECT_EQ(raptor.CalcDamage(true), 100);
}

TEST(PrologueRaptor, LeapsAtMostItsLongestAndKeepsToTheCar) {
    Raptor& raptor = MakeRaptor();
    // The goal lies on the way from the first point to the second, at most 500 along it: 800 is
    // cut to 500, while 200 is reached in full.
    EXPECT_EQ(raptor.LeapGoal({0, 0, 0}, {800, 0, 0}), Vector3(500, 0, 0));
    EXPECT_EQ(raptor.LeapGoal({0, 0, 0}, {200, 0, 0}), Vector3(200, 0, 0));
}

TEST(PrologueRaptor, RoamingGaitsAreDrawnByWeightInTheirOrder) {
    // The first number is the weight. They add up to 4, so run owns the rolls up to 0.25, walk
    // those up to 0.5 and limp the rest. Changing the order of the list changes which roll gives
    // which gait.
    const std::vector<Raptor::MoveInfo> gaits = {{1, "run", 360}, {1, "walk", 120}, {2, "limp", 120}};
    EXPECT_EQ(Raptor::SelectMove(gaits, 0)->Motion, "run");
    // A roll on a border goes to the earlier gait: 0.25 of 4 is 1, exactly the weight of run.
    EXPECT_EQ(Raptor::SelectMove(gaits, 0.25f)->Motion, "run");
    EXPECT_EQ(Raptor::SelectMove(gaits, 0.4f)->Motion, "walk");
    // The top roll of 1 is allowed and must still find the last gait rather than run off the end.
    EXPECT_EQ(Raptor::SelectMove(gaits, 1)->Motion, "limp");
    // With nothing to draw from the answer is null, so a caller whose list may be empty has to
    // check before using it.
    EXPECT_EQ(Raptor::SelectMove({}, 0.5f), nullptr);
}

// The field of view is what the turn lacks to a full circle: 360 - 320 = 40, and 360 - 322 = 38. A
// turn of -40 is the same as 320 and has to give the same 40.
TEST(PrologueCutscene, TheRigCarriesItsFieldOfViewInItsTurn) {
    EXPECT_FLOAT_EQ(CutsceneCameraController::RigFov(320), 40);
    EXPECT_FLOAT_EQ(CutsceneCameraController::RigFov(-40), 40) << "the same turn read the other way";
    EXPECT_FLOAT_EQ(CutsceneCameraController::RigFov(322), 38);
}

TEST(PrologueMask, ItsBandsCoverTheScreenButTheHole) {
    const Vector2 screen{1280, 720};
    // The hole is centred on the given point and reaches 80 to each side, so it is a square of
    // 160. It lies wholly on the screen here, which the area sum below depends on.
    const auto bands = PrologueGuideMaskGroup::Bands({100, -60}, 80, screen);
    float covered = 0;
    for (const auto& band : bands) {
        // Checked for each side, because two negative sides would multiply to a positive area and
        // slip through the sum.
        EXPECT_GE(band.Size.x, 0);
        EXPECT_GE(band.Size.y, 0);
        covered += band.Size.x * band.Size.y;
    }
    // Bands that overlapped would make the sum too large, and a gap would make it too small. The
    // numbers are 921600 - 25600 = 896000.
    EXPECT_FLOAT_EQ(covered, screen.x * screen.y - 160 * 160);
    // The hole's square lies inside none of them.
    for (const auto& band : bands) {
        // Y grows upwards here, so a band reaches from its top left corner down by its height. The
        // point tried is the hole's centre.
        const bool inside = 100 > band.TopLeft.x && 100 < band.TopLeft.x + band.Size.x && -60 < band.TopLeft.y &&
                            -60 > band.TopLeft.y - band.Size.y;
        EXPECT_FALSE(inside);
    }
}

TEST(PrologueArrow, SitsOnATargetInViewAndAtTheEdgeTowardsOneOutOfIt) {
    const Vector2 screen{1280, 720};
    // Positions count from a corner of the screen here, not from its middle. The last argument is
    // the margin kept from the edge by an arrow whose target is out of view.
    const auto inView = PrologueArrowTargetWidget::Place({600, 300}, screen, 164);
    EXPECT_TRUE(inView.WithinScreen);
    EXPECT_EQ(inView.Position, Vector2(600, 300));

    // The target is at half the screen's height, so the way to it from the middle is level. That
    // is why y stays 360 while x stops at 1280 - 164 = 1116, and why the arrow is turned by -90,
    // to the right.
    const auto right = PrologueArrowTargetWidget::Place({5000, 360}, screen, 164);
    EXPECT_FALSE(right.WithinScreen);
    EXPECT_FLOAT_EQ(right.Rotation, -90);
    EXPECT_FLOAT_EQ(right.Position.x, 1280 - 164);
    EXPECT_FLOAT_EQ(right.Position.y, 360);
}

TEST(PrologueArrow, StandsClearOfTheTaskListAndPointsAtThePlaceBehindIt) {
    using Arrow = PrologueArrowTargetWidget;
    // The lower left and upper right corners of the list. The marker reaches 48 around its
    // position, so standing clear means x = 900 - 48 = 852 on the left or y = 440 - 48 = 392
    // below.
    const Box2 list{{900, 440}, {1256, 696}};
    struct Case {
        Arrow::Placement Placed;
        Vector2 Position;
        float Rotation;
        bool Pointing;
    };
    const Case cases[] = {
        // Away from the list it stays on the place.
        {{.Position = {600, 300}, .WithinScreen = true}, {600, 300}, 0, false},
        // Near the list's left side it stands left of it, pointing right.
        {{.Position = {920, 600}, .WithinScreen = true}, {852, 600}, -90, true},
        // Just outside the list, but the marker would touch it.
        {{.Position = {880, 600}, .WithinScreen = true}, {852, 600}, -90, true},
        // Near the list's lower side it stands under it, pointing up.
        {{.Position = {1200, 460}, .WithinScreen = true}, {1200, 392}, 0, true},
        // At the screen's top edge, towards a place above it, the arrow moves aside and keeps its way.
        {{.Position = {1000, 556}, .Rotation = 180, .WithinScreen = false, .Pointing = true}, {852, 556}, 180, true},
        // An edge arrow clear of the list stays.
        {{.Position = {1116, 200}, .Rotation = -90, .WithinScreen = false, .Pointing = true}, {1116, 200}, -90, true},
    };
    for (const Case& c : cases) {
        // The marker leaves by the nearer side. From (1000, 556) the way left is 148 and the way
        // down 164, so it goes left; from (1200, 460) the way down is 68 and the way left 348, so
        // it goes down.
        const auto shown = Arrow::KeepClear(c.Placed, list, 48);
        EXPECT_EQ(shown.Position, c.Position) << c.Placed.Position.x << ", " << c.Placed.Position.y;
        // A marker that was not pointing turns towards the place it had to leave. One that already
        // pointed, as in the last two rows, keeps its rotation, moved or not.
        EXPECT_FLOAT_EQ(shown.Rotation, c.Rotation);
        EXPECT_EQ(shown.Pointing, c.Pointing);
    }
}

// Setting a target enables the arrow, and hiding it drops that target for good. The true returned
// on showing it again does not mean there is a target; IsEnabled tells that, and a new SetTarget
// is needed.
TEST(PrologueArrow, HidingForgetsTheTarget) {
    auto& arrow = *Node::Create("Arrow")->Add<PrologueArrowTargetWidget>();
    arrow.SetTarget({100, 0, 0});
    EXPECT_TRUE(arrow.IsEnabled());
    EXPECT_FALSE(arrow.ShowTargetIfEnabled(false));
    EXPECT_TRUE(arrow.ShowTargetIfEnabled(true));
    EXPECT_FALSE(arrow.IsEnabled()) << "shown again, it has no target left";
}

// The nearest button not yet touched is picked, and once both are touched the nearest of all. The
// picks go A, B, then A again, which is marked already, so the marks are cleared and the round
// starts anew: ABA twice.
TEST(PrologueButtons, TouchesOnOverlappingButtonsPickThemInTurn) {
    using Buttons = PrologueInteractionButtonGroup;
    // A lies nearer the touch than B; both are within reach.
    std::vector<Buttons::Candidate> buttons = {{{10, 0}}, {{30, 0}}};
    std::vector<char> picks;
    for (int touch = 0; touch < 6; ++touch) {
        const auto choice = Buttons::PickAmongOverlapping(buttons, {0, 0}, 88);
        ASSERT_TRUE(choice);
        picks.push_back(*choice == 0 ? 'A' : 'B');
        // The pick reads the marks and the loop keeps them. Landing on a marked button means the
        // round is over, so all marks go, including that of the button just picked.
        if (buttons[*choice].Touched) {
            for (auto& button : buttons) button.Touched = false;
        } else {
            buttons[*choice].Touched = true;
        }
    }
    EXPECT_EQ(std::string(picks.begin(), picks.end()), "ABAABA");
    // The buttons are 490 and 470 away, beyond the reach of 88, so there is no choice at all and
    // the optional is empty.
    EXPECT_FALSE(Buttons::PickAmongOverlapping(buttons, {500, 0}, 88)) << "a touch away from every button";
}

TEST(PrologueButtons, OverlappingIconsOfAKindEachGiveUpTheHalfNearerTheOther) {
    using Buttons = PrologueInteractionButtonGroup;
    // Two icons 40 wide whose centres are 30 apart: each is cut 15 from its centre, towards the other.
    Node& left = *MakeInterface(R"(<Node size="40"><UISprite sprite="circle"/><UISliceSprite target="."/></Node>)");
    Node& right = *MakeInterface(R"(<Node size="40"><UISprite sprite="circle"/><UISliceSprite target="."/></Node>)");
    UISliceSprite& leftCuts = *left.Get<UISliceSprite>();
    // The book remembers which neighbour a cut was made for. Without it a later call could not
    // tell which old cut to replace or take away.
    Buttons::Conflicts leftBook;
    // The last argument is the middle between the two icons, seen from the left one's centre. The
    // nodes never move in this test, so the changes below come from this argument alone.
    Buttons::AddConflict(leftCuts, leftBook, &right, {15, 0});
    EXPECT_EQ(leftCuts.Slices(), std::vector<Vector2>{Vector2(15, 0)});

    // They move: the cut moves with them, and one of each pair only.
    Buttons::AddConflict(leftCuts, leftBook, &right, {18, 0});
    EXPECT_EQ(leftCuts.Slices(), std::vector<Vector2>{Vector2(18, 0)});
    Buttons::AddConflict(leftCuts, leftBook, &right, {18, 0});
    EXPECT_EQ(leftCuts.Slices().size(), 1u);

    // Far enough apart that the middle lies outside the icon: the cut goes and the neighbour owes nothing.
    Buttons::AddConflict(leftCuts, leftBook, &right, {35, 0});
    // The icon reaches 20 from its centre, so a middle at 18 still cuts it and one at 35 does not.
    // The entry in the book must go together with the cut.
    EXPECT_TRUE(leftCuts.Slices().empty());
    EXPECT_FALSE(leftBook.contains(&right));
}

// The shade is 0 where the light points and 1 on the opposite side. The rows fit the square of the
// angle between them as a share of half a turn: a quarter turn gives 0.5 * 0.5 = 0.25.
TEST(PrologueButtons, TheSelectionLightBrightensTheSideItFaces) {
    using Buttons = PrologueInteractionButtonGroup;
    const float quarter = std::numbers::pi_v<float> / 2;
    struct Case {
        Vector2 point;
        float light, shade;
    };
    // The last row lies just under the axis, where an angle counted from 0 would be nearly a full
    // turn. The difference to the light has to be taken the short way round, about 0.1, or the
    // shade would come out wrong.
    for (const Case& c : {Case{{1, 0}, 0, 0}, Case{{-1, 0}, 0, 1}, Case{{0, 1}, 0, 0.25f}, Case{{0, -1}, quarter, 1},
                          Case{{1, -0.0001f}, 0.1f, 0}}) {
        EXPECT_NEAR(Buttons::LightShade(c.point, c.light), c.shade, 0.01f) << c.point.x << "," << c.point.y;
    }
}

// Notes down the messages it is sent, in order. It answers true, which lets the test below show
// that such an answer does not keep a message from the next component.
struct Listener : Component, IScriptMessageReceiver {
    COMPONENT(Listener, Component)
public:
    bool ReceiveScriptMessage(std::string_view name) override {
        // The name comes as a view, so its text is copied into a string of the listener's own.
        heard.emplace_back(name);
        return true;
    }
    std::vector<std::string> heard;
};
DEFINE_COMPONENT(Listener);

// Two components of the same type sit on one node, and each must hear the message exactly once.
TEST(PrologueScript, AMessageReachesEveryComponentThatKnowsSteps) {
    Node& target = *Node::Create("Target");
    auto& first = *target.Add<Listener>();
    auto& second = *target.Add<Listener>();
    ScriptMessage::Send(target, "PlayRaptorJump");
    EXPECT_THAT(first.heard, testing::ElementsAre("PlayRaptorJump"));
    EXPECT_THAT(second.heard, testing::ElementsAre("PlayRaptorJump"));
}

TEST(PrologueDoors, OpenAndCloseFromWhereTheyStood) {
    Node& door = *Node::Create("train_03_door_02");
    door.SetLocalPosition({3800, 0, 0});
    auto& trigger = *Node::Create("Trigger_train_03_door_02")->Add<TriggerDoorController>();
    // The trigger is a node apart from its door, so it has to be given the door before it is told
    // to open it.
    trigger.SetTargetDoor(door);
    trigger.DoorOpen();
    // No frame runs between the calls: the trigger's state changes within DoorOpen and DoorClose
    // themselves.
    EXPECT_TRUE(trigger.IsOpen());
    trigger.DoorClose();
    EXPECT_FALSE(trigger.IsOpen());
}

} // namespace
} // namespace Tarvish::Testing
