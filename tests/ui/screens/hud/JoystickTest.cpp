#include "engine/input/Input.h"
#include "logic/input/InputSystem.h"
#include "support/client/GameScreens.h"
#include "support/engine/Display.h"
#include "support/engine/Sandbox.h"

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

    Input::Inject::Finger(0, {300, 200}, true);
    Input::Inject::Finger(0, {300, 220}, false);
    display.Skip(0.5);
    EXPECT_TRUE(moves.empty());

    Input::Inject::Finger(0, {300, 200}, true);
    display.Skip(0.2);
    Input::Inject::Finger(0, {340, 240}, true);
    display.Skip(0.2);
    ASSERT_FALSE(moves.empty());
    EXPECT_LT(glm::distance(moves.back(), Axis::Right), 0.01);
    EXPECT_GT(display.Shoot("joystick").Pixel(334, 234).r, 0.7f) << "The knob lies towards the finger";

    Input::Inject::Finger(0, {340, 240}, false);
    moves.clear();
    display.Skip(0.2);
    EXPECT_TRUE(moves.empty());
}

} // namespace
} // namespace Tarvish
