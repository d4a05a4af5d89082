/*
 * Drives the on-screen stick with fingers and checks what it reports, what it draws and which way
 * the player is told to move. Most tests load the HUD, inject finger events in screen pixels and
 * let time pass with Skip, after which the stick's state and the Move commands from the input
 * system are compared with the finger's path. The settings test instead builds a small stick of
 * its own and calls Press, Drag and Release on it directly. Stick offsets are in interface units,
 * so pixel distances are converted with the root's PixelSizeAdjustment wherever the two meet.
 */
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "logic/input/InputSystem.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/hud/JoystickGroup.h"
#include "ui/toolkit/widgets/UIRoot.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <gmock/gmock.h>

namespace Tarvish {
namespace {

using namespace Testing;

TEST(Joystick, AHeldFingerMovesThePlayerUntilItLiftsAndATapDoesNot) {
    Display display;
    StartScreens({"hud/"});
    std::vector<Vector3> moves;
    InputSystem::Instance()->On(InputCommand::Move, &Sandbox::Current(),
                                [&](const InputCommandMessage& message) { moves.push_back(message.MoveDirection); });
    display.Skip(0.5);

    // The finger goes down and lifts with no time skipped between, which makes it a tap even
    // though it lifts 20 pixels higher.
    Input::Inject::Finger(0, {300, 200}, true);
    Input::Inject::Finger(0, {300, 220}, false);
    display.Skip(0.5);
    EXPECT_TRUE(moves.empty());

    Input::Inject::Finger(0, {300, 200}, true);
    display.Skip(0.2);
    Input::Inject::Finger(0, {340, 240}, true);
    display.Skip(0.2);
    ASSERT_FALSE(moves.empty());
    // The finger went 40 pixels right and 40 up. That screen diagonal (1, 1) becomes (1 + 1, 0, 1
    // - 1) on the ground, which normalizes to (1, 0, 0).
    EXPECT_LT(glm::distance(moves.back(), Axis::Right), 0.01);
    EXPECT_GT(display.Shoot("joystick").Pixel(334, 234).r, 0.7f) << "The knob lies towards the finger";

    Input::Inject::Finger(0, {340, 240}, false);
    // Emptied after the lift is injected, so whatever is collected during the next 0.2 seconds
    // would be a move sent without a finger.
    moves.clear();
    display.Skip(0.2);
    EXPECT_TRUE(moves.empty());
}

float AlphaOf(const Node& base) {
    return base.Get<UIWidget>()->GetAlpha();
}

TEST(Joystick, ALiftedFingerPutsTheKnobBackAtOnceAndTheBaseFadesWhereItStoodAfterAWhile) {
    Display display;
    StartScreens({"hud/"});
    JoystickGroup& stick = *UIManager::VirtualStick();
    Node& base = *stick.GetNode()->FindDescendant("Stick");
    Node& knob = *stick.GetNode()->FindDescendant("Knob");
    display.Skip(1.5);
    EXPECT_LT(AlphaOf(base), 0.01f) << "at rest the stick is faded out";

    Input::Inject::Finger(0, {300, 200}, true);
    display.Skip(0.2);
    EXPECT_FALSE(stick.IsKnobVisible) << "a finger that has not moved leaves it unseen";
    EXPECT_LT(AlphaOf(base), 0.01f) << "and the press alone does not show it";
    // Read after the press and before any drag, as the place that the base must keep through the
    // drag, the lift and the fade.
    const Vector3 pressedAt = base.Position();
    Input::Inject::Finger(0, {301, 200}, true);
    display.Skip(0.1);
    EXPECT_FALSE(stick.IsKnobVisible) << "within the dead zone";
    // Compared exactly: inside the dead zone the offset is zero, not merely small.
    EXPECT_EQ(stick.Position, Vector2());
    Input::Inject::Finger(0, {340, 200}, true);
    display.Skip(0.2);
    ASSERT_TRUE(stick.IsKnobVisible);
    EXPECT_GT(AlphaOf(base), 0.99f) << "shown in a tenth of a second";
    EXPECT_EQ(base.Position(), pressedAt) << "a near finger leaves the base where the finger went down";

    Input::Inject::Finger(0, {340, 200}, false);
    // Short enough to catch the moment when the knob is already reset while the base is still
    // opaque; the full second that follows covers the fade.
    display.Skip(0.05);
    EXPECT_FALSE(stick.IsKnobVisible);
    EXPECT_EQ(stick.Position, Vector2());
    EXPECT_LT(glm::length(Vector2(knob.LocalPosition())), 0.01f) << "the knob back at the centre at once";
    EXPECT_EQ(base.Position(), pressedAt) << "the base stays";
    EXPECT_GT(AlphaOf(base), 0.99f) << "still seen for a moment";
    display.Skip(1);
    EXPECT_LT(AlphaOf(base), 0.01f) << "then faded out";
    EXPECT_EQ(base.Position(), pressedAt);
}

TEST(Joystick, WhileDrawingTheStickSitsInItsCornerAndMeasuresFromItsCentreWhereverTheFingerWentDown) {
    Display display;
    StartScreens({"hud/"});
    std::vector<Vector3> moves;
    InputSystem::Instance()->On(InputCommand::Move, &Sandbox::Current(),
                                [&](const InputCommandMessage& message) { moves.push_back(message.MoveDirection); });
    JoystickGroup& stick = *UIManager::VirtualStick();
    Node& base = *stick.GetNode()->FindDescendant("Stick");
    Node& corner = *stick.GetNode()->FindDescendant("FixedArea");
    display.Skip(1.5);
    EXPECT_FALSE(corner.IsActive()) << "no corner while walking freely";

    InputSystem::Instance()->SetDrawMode(true);
    // Kept short so that a slow fade-in or a base gliding to its corner would fail the checks
    // below.
    display.Skip(0.05);
    EXPECT_TRUE(corner.IsActive());
    EXPECT_LT(glm::distance(Vector2(base.Position()), Vector2(corner.Position())), 0.01f) << "the base in its corner";
    EXPECT_GT(AlphaOf(base), 0.99f) << "and fully seen at once";
    const Rect area = stick.GetFixedModeContainerRect();
    EXPECT_TRUE(area.Contains(area.Center()));
    EXPECT_GT(area.Width, 100);

    // Down to the right of the centre: held still it moves nothing, and once it stirs the offset from the centre
    // moves the player right.
    const Vector2 down = area.Center() + Vector2(area.Width * 0.3f, 0);
    Input::Inject::Finger(0, down, true);
    display.Skip(0.3);
    EXPECT_TRUE(moves.empty()) << "a finger held still where it went down";
    // One pixel is enough to stir the finger. Measured from the centre, the offset is at least
    // (30, 1) because the area is over 100 wide, so it points right to within about 0.033 radians,
    // inside the 0.05 allowed. Measured from the press it would be (0, 1), straight up, and the
    // move would be (1, 0, 1) normalized, about 1.41 away from the expected one.
    Input::Inject::Finger(0, down + Vector2(0, 1), true);
    display.Skip(0.2);
    EXPECT_LT(glm::distance(Vector2(base.Position()), Vector2(corner.Position())), 0.01f) << "the base stays put";
    ASSERT_TRUE(stick.IsKnobVisible);
    ASSERT_FALSE(moves.empty());
    EXPECT_LT(glm::distance(moves.back(), Normalized(Vector3(1, 0, -1))), 0.05f) << "towards the right";

    Input::Inject::Finger(0, down + Vector2(0, 1), false);
    display.Skip(1.5);
    EXPECT_FALSE(stick.IsKnobVisible);
    EXPECT_GT(AlphaOf(base), 0.99f) << "a lifted finger leaves the stick seen in its corner";
    // Neither the drag nor the lift may shift or resize the area that offsets are measured from.
    EXPECT_EQ(stick.GetFixedModeContainerRect(), area);

    InputSystem::Instance()->SetDrawMode(false);
    display.Skip(1.5);
    EXPECT_FALSE(corner.IsActive());
    EXPECT_LT(AlphaOf(base), 0.01f) << "out of drawing it fades again";
}

/// A stick of its own, with the settings that the game's template leaves at their defaults.
JoystickGroup& StickWith(std::string_view settings) {
    // The settings are spliced in as further attributes of the JoystickGroup element, so an empty
    // string leaves just the target, the base and the container set.
    const std::string xml = Concat(R"(<Node size="400"><JoystickGroup target="Stick/Knob" base="Stick" )",
                                   R"(fixed-mode-container="FixedArea" )", settings, R"(/>
  <Node name="FixedArea" size="224"/>
  <Node name="Stick" size="144"><UISprite sprite="circle"/><Node name="Knob" size="56"><UISprite sprite="circle"/></Node></Node>
</Node>)");
    return *Ref(MakeInterface(xml)->Get<JoystickGroup>());
}

// One case: the attributes to add, the finger's offset from where it went down, and the Position
// the stick should then report. Finger is in interface units. Name becomes part of the test's
// name, so it must be unique and made of letters and digits.
struct Setting {
    const char* Name;
    const char* Attributes;
    Vector2 Finger;
    Vector2 Reported;
};

class JoystickSettings : public testing::TestWithParam<Setting> {};

TEST_P(JoystickSettings, TheReportedOffsetFollowsTheStretchAndTheUnitsThatTheTemplateAsksFor) {
    const Setting setting = GetParam();
    JoystickGroup& stick = StickWith(setting.Attributes);
    Node& knob = *stick.GetNode()->FindDescendant("Knob");
    const float unitsPerPixel = UIRoot::List().front()->PixelSizeAdjustment();
    const Vector2 down{400, 300};
    stick.Press(down);
    // Drag takes screen pixels, hence the division: at 0.5 units per pixel, an offset of 30 units
    // is 60 pixels. It must answer true even for the case inside the dead zone, where the reported
    // offset stays zero.
    ASSERT_TRUE(stick.Drag(down + setting.Finger / unitsPerPixel));
    EXPECT_LT(glm::distance(stick.Position, setting.Reported), 0.01f) << stick.Position.x << ", " << stick.Position.y;
    // Holds for all the settings, since normalizing or scaling changes the reported offset but
    // must not let the knob be drawn outside its radius of 40.
    EXPECT_LE(glm::length(Vector2(knob.LocalPosition())), 40.01f) << "the knob drawn within its radius";
    stick.Release();
    EXPECT_EQ(stick.Position, Vector2());
}

// The radius is 40, so 60 is clamped to 40, and normalized offsets are divided by it: 60 gives 1
// and 20 gives 0.5. OnlySideways also fixes the order of steps: (30, 30) is 42.4 long, so clamping
// before scaling would report 28.3 instead of 30.
INSTANTIATE_TEST_SUITE_P(Settings, JoystickSettings,
                         testing::Values(Setting{"Plain", "", {30, 0}, {30, 0}},
                                         Setting{"ClampedToTheRadius", "", {60, 0}, {40, 0}},
                                         Setting{"InsideTheDeadZone", "", {1, 1}, {0, 0}},
                                         Setting{"InRadii", R"(normalize="true")", {60, 0}, {1, 0}},
                                         Setting{"HalfARadius", R"(normalize="true")", {0, 20}, {0, 0.5f}},
                                         Setting{"OnlySideways", R"(scale="1 0 1")", {30, 30}, {30, 0}},
                                         Setting{"DoubledUpAndDown", R"(scale="1 2 1")", {0, 15}, {0, 30}}),
                         [](const auto& info) { return info.param.Name; });

/// The player walks on the ground as the camera sees it: up on the screen is away from the camera, a quarter turn
/// to the left of the world's forward.
Vector3 GroundDirection(Vector2 screen) {
    // Right (1, 0) gives (1, 0, -1) and up (0, 1) gives (1, 0, 1), both then normalized. The
    // length of the input does not matter, but it must not be zero, as normalizing divides by the
    // length.
    return glm::normalize(Vector3(screen.x + screen.y, 0, screen.y - screen.x));
}

struct StickScreen {
    int Width;
    int Height;
};

class JoystickDirections : public testing::TestWithParam<StickScreen> {};

TEST_P(JoystickDirections, TheKnobAndThePlayerFollowTheFingerEveryWayNearAndBeyondTheFollowRadius) {
    const auto [width, height] = GetParam();
    Display display(width, height);
    StartScreens({"hud/"});
    Vector3 move;
    InputSystem::Instance()->On(InputCommand::Move, &Sandbox::Current(),
                                [&](const InputCommandMessage& message) { move = message.MoveDirection; });
    JoystickGroup& stick = *UIManager::VirtualStick();
    Node& base = *stick.GetNode()->FindDescendant("Stick");
    Node& knob = *stick.GetNode()->FindDescendant("Knob");
    display.Skip(0.5);

    // Screen points count up from the bottom, as do interface units, which count from the centre. A portrait screen
    // has more of them to a pixel.
    const Vector2 centre = Vector2(static_cast<float>(width), static_cast<float>(height)) * 0.5f;
    const float unitsPerPixel = UIRoot::List().front()->PixelSizeAdjustment();
    const auto toInterface = [&](Vector2 screen) { return (screen - centre) * unitsPerPixel; };
    // Low enough for a thumb's reach yet far enough from the edges: at 1280x720 the press is at
    // (640, 288), so a target 200 pixels away in any of the eight directions is still on the
    // screen.
    const Vector2 press{width * 0.5f, height * 0.4f};
    int finger = 0;
    for (const float reach : {30.f, 200.f}) {
        for (int eighth = 0; eighth < 8; ++eighth) {
            const float angle = glm::radians(45.f * static_cast<float>(eighth));
            const Vector2 way{std::cos(angle), std::sin(angle)};
            const Vector2 target = press + way * reach;
            SCOPED_TRACE(testing::Message() << width << "x" << height << ", " << 45 * eighth << " degrees, " << reach);
            // A new id for each drag, 1 to 16, so that each one starts as a fresh touch.
            ++finger;
            // Cleared so that a direction left from the previous drag cannot satisfy the checks.
            move = {};
            Input::Inject::Finger(finger, press, true);
            display.Skip(0.2);
            Input::Inject::Finger(finger, target, true);
            display.Skip(0.05);
            // Taken soon after the drag, as the start from which the following of the next second
            // is measured.
            const Vector2 startedAt = base.Position();

            ASSERT_TRUE(stick.IsKnobVisible);
            // Normalized on purpose: the clamp shortens far offsets, so only the direction can be
            // compared with the finger's.
            EXPECT_LT(glm::distance(Normalized(stick.Position), way), 0.01f) << "the reported knob offset";
            EXPECT_LT(glm::distance(Normalized(Vector2(knob.Position() - base.Position())), way), 0.01f)
                << "the knob as drawn";
            EXPECT_LT(glm::distance(move, GroundDirection(way)), 0.01f) << "the player's way";

            display.Skip(1);
            const Vector2 followed = Vector2(base.Position()) - startedAt;
            // The follow radius is in interface units. 30 pixels count as near while a pixel is
            // under about 2.67 units, and 200 as far from 0.4 units up.
            if (reach * unitsPerPixel < 80) {
                EXPECT_LT(glm::length(followed), 0.01f) << "a near finger leaves the base in place";
            } else {
                EXPECT_GT(glm::length(followed), 50.f) << "a far finger draws the base after it";
                EXPECT_LT(glm::distance(Normalized(followed), way), 0.01f) << "the base follows towards the finger";
                EXPECT_LE(glm::distance(Vector2(base.Position()), toInterface(target)), 80.5f)
                    << "and stops short of it";
            }
            EXPECT_LT(glm::distance(Normalized(Vector2(knob.Position() - base.Position())), way), 0.01f);
            EXPECT_LT(glm::distance(move, GroundDirection(way)), 0.01f);

            Input::Inject::Finger(finger, target, false);
            display.Skip(0.3);
            // The stick must have let go before the next finger goes down.
            EXPECT_FALSE(stick.Pressed);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, JoystickDirections, testing::Values(StickScreen{1280, 720}, StickScreen{720, 1280}),
                         [](const auto& info) {
                             // Googletest needs distinct names here, so another screen of the same
                             // orientation would need a different naming.
                             return info.param.Width > info.param.Height ? "Landscape" : "Portrait";
                         });

} // namespace
} // namespace Tarvish
