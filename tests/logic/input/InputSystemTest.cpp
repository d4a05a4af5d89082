/*
 * Feeds injected keys, mouse, pad and finger states into the input system and checks which
 * commands come out, frame by frame. The fixture subscribes to nearly all commands and logs them;
 * After runs frames and hands over the log, and Strike presses and releases keys before doing the
 * same. Injected state holds until it is changed or released, so a test that leaves something down
 * affects its own later steps. Further tests cover who may claim the keys, gestures that a handler
 * can accept, drawing strokes, move locks and the height of an on-screen keyboard.
 */
#include "logic/input/InputSystem.h"
#include "actors/control/PlayerController.h"
#include "engine/app/Handset.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "logic/input/InputDraw.h"
#include "logic/input/InputGesture.h"
#include "logic/input/InputKeyboard.h"
#include "logic/input/KeyboardHeightChecker.h"
#include "net/messages/social/Emotions.h"
#include "support/engine/Sandbox.h"
#include "ui/framework/screens/UIManager.h"

#include <gmock/gmock.h>

#include <memory>

namespace Tarvish {
namespace {

using namespace Testing;
using enum InputCommand;
using testing::ElementsAre;
using testing::IsEmpty;

/// Makes a controller that has not woken the one there is, as the island's is.
struct SleepingController : PlayerController {
    static void Adopt(PlayerController* controller) { SetInstance(controller); }
};

// Being an Owner itself, the fixture can be passed as the holder of the handlers and layer claims
// that last for a whole test.
class InputSystemTest : public testing::Test, public Owner {
protected:
    void SetUp() override {
        Node* eye = Node::Create("eye");
        eye->SetLocal({0, 1000, -1000}, FromEuler({45, 0, 0}), Vector3(1));
        eye->Add<Camera>();
        // Keys and sticks walk only a player on the island; one that never wakes stands for it here.
        _player = Node::Create("player");
        // The node has to be inactive before the controller is added, otherwise the controller
        // would wake. As it never does, it is registered by hand on the next line.
        _player->SetActive(false);
        SleepingController::Adopt(_player->Add<PlayerController>());
        ASSERT_TRUE(PlayerController::HasInstance());
        for (const InputCommand command : EnumValues<InputCommand>()) {
            // These two are left out of the log, so the expected lists don't have to account for
            // them.
            if (command == InputCommand::Touch || command == HoverPicking) continue;
            System().On(command, this, [this](const InputCommandMessage& message) {
                _commands.push_back(message.Command);
                Last = message;
            });
        }
        RunFrames();
    }

    static InputSystem& System() { return *InputSystem::Instance(); }

    // Returns everything logged since the previous call, including commands from frames run in
    // between by RunFrames or RunFor, and empties the log. Call it once and drop the result to
    // start from a clean log.
    std::vector<InputCommand> After(int frames) {
        RunFrames(frames);
        return std::exchange(_commands, {});
    }

    // Press and release are both injected before a frame runs, and the two frames that follow let
    // the system report the way down and the way up. A command bound to both therefore shows up
    // twice. ReleaseAll also lets go of keys that the test was holding from before.
    std::vector<InputCommand> Strike(std::initializer_list<KeyCode> keys) {
        for (const KeyCode key : keys) Input::Inject::Key(key, true);
        Input::Inject::ReleaseAll();
        return After(2);
    }

    // The latest message of any logged command. After doesn't clear it, so check that the expected
    // command arrived before reading its details.
    InputCommandMessage Last;
    Node* _player = nullptr;

private:
    std::vector<InputCommand> _commands;
};

TEST_F(InputSystemTest, AKeyMeansWhatTheMostUrgentLayerAndTheExactModifiersSay) {
    EXPECT_THAT(Strike({KeyCode::E}), ElementsAre(Collect));
    EXPECT_THAT(Strike({KeyCode::LeftShift, KeyCode::R}), ElementsAre(CameraReset));
    // The layer counts as claimed while its owner lives and the function answers true. E changes
    // from Collect to NextUIGroup, which is told on the way down and again on the way up.
    System().Keyboard->ClaimLayer(InputLayer::FullscreenUI, {this, [] { return true; }});
    EXPECT_THAT(Strike({KeyCode::E}), ElementsAre(NextUIGroup, NextUIGroup));
    EXPECT_EQ(Last.CurrentTrigger, InputTrigger::Up);
    {
        // The claim ends with this block, when the popup is destroyed. Until then Escape cancels
        // the popup and W doesn't walk; afterwards Escape falls back to the full-screen layer and
        // means Back.
        const Owner popup;
        System().Keyboard->ClaimLayer(InputLayer::ModalPopupUI, {&popup, [] { return true; }});
        EXPECT_THAT(Strike({KeyCode::Escape, KeyCode::W}), ElementsAre(CancelModalPopup));
    }
    EXPECT_THAT(Strike({KeyCode::Escape}), ElementsAre(Back));
    EXPECT_EQ(InputSystem::GetKeyCaption(SelectAllChatInput), "Ctrl+A");
    EXPECT_EQ(InputSystem::GetKeyCaption(HelperButtonAction), "Alt");
    EXPECT_FALSE(System().Keyboard->SafeAdd({Mount, {KeyCode::W}}));
}

// One key has a meaning in each layer it is bound in, and Shift or Control make it another.
TEST_F(InputSystemTest, EnterSpaceAndF1MeanWhatTheScreenInFrontAndTheHeldModifiersSay) {
    EXPECT_THAT(Strike({KeyCode::LeftShift, KeyCode::Return}), ElementsAre(PopChat));
    EXPECT_THAT(Strike({KeyCode::Return}), ElementsAre(PopChatImmediately));
    EXPECT_THAT(Strike({KeyCode::Space}), ElementsAre(PlayerJump));
    // The function given here always answers true, so a claim lasts exactly as long as its screen
    // object. That is why each screen below has a block of its own.
    const auto claim = [](InputLayer layer, const Owner& screen) {
        System().Keyboard->ClaimLayer(layer, {&screen, [] { return true; }});
    };
    {
        const Owner title;
        claim(InputLayer::TitleUI, title);
        EXPECT_THAT(Strike({KeyCode::Return}), ElementsAre(SelectCurrentCell));
    }
    {
        const Owner ring;
        claim(InputLayer::InteractionUI, ring);
        EXPECT_THAT(Strike({KeyCode::F1}), ElementsAre(RingMenu0, RingMenu0)) << "on the way down and up";
        // Done by hand because Strike would release both keys at once, and here F1 has to come up
        // while Shift is still down. Shift+F1 acts once, on the way down, and the release must not
        // fall back to the plain F1 command.
        Input::Inject::Key(KeyCode::LeftShift, true);
        Input::Inject::Key(KeyCode::F1, true);
        EXPECT_THAT(After(1), ElementsAre(CraftSlot0));
        Input::Inject::Key(KeyCode::F1, false);
        EXPECT_THAT(After(1), IsEmpty()) << "Shift is still held";
        // Lets Shift's release pass and drops whatever it logged, so the next block starts clean.
        Input::Inject::Key(KeyCode::LeftShift, false);
        After(1);
    }
    {
        const Owner dialogue;
        claim(InputLayer::GuideUI, dialogue);
        // A held key reports Down in its first frame and Press in each later one. Its release is a
        // separate command.
        Input::Inject::Key(KeyCode::Space, true);
        EXPECT_THAT(After(1), ElementsAre(GuideUISpaceKeyDown));
        EXPECT_EQ(Last.CurrentTrigger, InputTrigger::Down);
        EXPECT_THAT(After(2), ElementsAre(GuideUISpaceKeyDown, GuideUISpaceKeyDown));
        EXPECT_EQ(Last.CurrentTrigger, InputTrigger::Press);
        Input::Inject::Key(KeyCode::Space, false);
        EXPECT_THAT(After(1), ElementsAre(GuideUISpaceKeyUp));
    }
    {
        const Owner box;
        claim(InputLayer::ModalPopupUI, box);
        EXPECT_THAT(Strike({KeyCode::Space}), ElementsAre(ConfirmModalPopup));
    }

    EXPECT_EQ(InputSystem::GetKeyCaption(PopChat, InputLayer::Default), "Shift+Enter");
    EXPECT_EQ(InputSystem::GetKeyCaption(Recipe, InputLayer::GamePlay), "C");
    // The caption depends on the layer asked about: this command has none on the title screen but
    // "Enter" in the default layer. An answer for one layer must not be remembered for another.
    EXPECT_EQ(InputSystem::GetKeyCaption(PopChatImmediately, InputLayer::TitleUI), "");
    EXPECT_EQ(InputSystem::GetKeyCaption(PopChatImmediately, InputLayer::Default), "Enter") << "asked in another first";
    EXPECT_EQ(InputSystem::GetKeyCaption(None), "");

    // Declared outside a block, so the text field keeps its claim to the end of the test.
    const Owner field;
    claim(InputLayer::InputText, field);
    EXPECT_THAT(Strike({KeyCode::LeftControl, KeyCode::A}), ElementsAre(SelectAllChatInput));
    EXPECT_THAT(Strike({KeyCode::A}), IsEmpty()) << "walking is not a text's";
}

// The desktop takes Alt+Tab and Alt+F4 before the game sees their second key or Alt's release: Alt acts alone, as it
// is let go, and not when another key went down while it was held.
TEST_F(InputSystemTest, AltShowsTheNamesAroundOnlyWhenItIsStruckAlone) {
    Input::Inject::Key(KeyCode::LeftAlt, true);
    // Nothing may fire yet, because Alt acts on its release.
    EXPECT_THAT(After(2), IsEmpty());
    Input::Inject::Key(KeyCode::LeftAlt, false);
    EXPECT_THAT(After(2), ElementsAre(HelperButtonAction));
    // The second key goes down and up again before Alt is let go, and that alone must spoil Alt's
    // own action. The check only rules out that one command, since the second key may have
    // commands of its own, as the mouse button does.
    for (const KeyCode second : {KeyCode::Tab, KeyCode::F4, KeyCode::Mouse0}) {
        Input::Inject::Key(KeyCode::LeftAlt, true);
        After(1);
        Input::Inject::Key(second, true);
        After(1);
        Input::Inject::Key(second, false);
        After(1);
        Input::Inject::Key(KeyCode::LeftAlt, false);
        EXPECT_THAT(After(2), testing::Not(testing::Contains(HelperButtonAction))) << EnumName(second);
    }
    // The spoiling doesn't carry over: the next lone Alt works again.
    EXPECT_THAT(Strike({KeyCode::LeftAlt}), ElementsAre(HelperButtonAction));
}

// Hints and shortcut texts write the first key of a command by its name, which the key boxes turn into a caption.
TEST_F(InputSystemTest, TheKeyThatACommandShowsFirstIsOneWithAName) {
    for (const InputCommand command : EnumValues<InputCommand>()) {
        // EnumName is empty for a key code without an enumerator, and such a key would leave a
        // hint without a caption.
        for (const KeyCode key : System().Keyboard->GetFirstKeySet(command).ToKeyCodes())
            EXPECT_FALSE(EnumName(key).empty()) << EnumName(command) << " shows key " << static_cast<int>(key);
    }
    EXPECT_EQ(InputSystem::GetKeyCaption(PopChatImmediately), "Enter");
}

// A field lets go of the keys when its line is sent or something takes the focus, and the fingers may still be typing.
TEST_F(InputSystemTest, LettersTypedOnAfterAFieldLetGoAreNoShortcutsUntilThePlayerPauses) {
    bool focused = true;
    // The claim follows the captured flag, so the test can give and take the focus without
    // destroying the owner.
    System().Keyboard->ClaimLayer(InputLayer::InputText, {this, [&focused] { return focused; }});
    EXPECT_THAT(Strike({KeyCode::K}), IsEmpty());
    // Pressed while the field has the focus and released 0.7 seconds after it lost it. The pause
    // is over by then, but the press belonged to the field, so the release stays silent.
    Input::Inject::Key(KeyCode::Alpha1, true);
    RunFrames();
    focused = false;
    RunFor(0.7);
    Input::Inject::Key(KeyCode::Alpha1, false);
    EXPECT_THAT(After(2), IsEmpty()) << "a key typed into the field fires nothing on its way up";

    focused = true;
    EXPECT_THAT(Strike({KeyCode::H}), IsEmpty());
    focused = false;
    EXPECT_THAT(Strike({KeyCode::K, KeyCode::G}), IsEmpty()) << "the rest of the words, struck at once";
    // Each strike lasts only two frames, so the whole row falls within the pause after the last
    // typed letter. Space and W are in it because jumping and walking are held back in the same
    // way as shortcuts.
    for (const KeyCode key : {KeyCode::G, KeyCode::Space, KeyCode::W, KeyCode::R})
        EXPECT_THAT(Strike({key}), IsEmpty()) << EnumName(key);
    EXPECT_THAT(Strike({KeyCode::LeftShift, KeyCode::R}), IsEmpty()) << "a capital letter is typing too";
    EXPECT_THAT(Strike({KeyCode::Tab}), ElementsAre(ShowMenuList)) << "no character";
    // Longer than the pause, after which the same letters are shortcuts again.
    RunFor(0.7);
    EXPECT_THAT(Strike({KeyCode::K}), ElementsAre(Skill));
    EXPECT_THAT(Strike({KeyCode::G}), ElementsAre(Mount));

    // A field left a pause after its last letter, as by Enter on an empty chat line, gives the keys back at once.
    focused = true;
    EXPECT_THAT(Strike({KeyCode::H}), IsEmpty());
    // The pause is counted from the last letter, not from the loss of focus. Here it has run out
    // before the field lets go, so K works at once.
    RunFor(0.7);
    focused = false;
    EXPECT_THAT(Strike({KeyCode::K}), ElementsAre(Skill));

    // Struck straight after the last letter, a movement key held on walks once the pause is over.
    focused = true;
    EXPECT_THAT(Strike({KeyCode::H}), IsEmpty());
    focused = false;
    Input::Inject::Key(KeyCode::W, true);
    EXPECT_THAT(After(5), IsEmpty());
    // W is still down, and walking starts without a new press. This differs from the digit above,
    // whose press was used up by the field.
    RunFor(0.7);
    EXPECT_THAT(After(2), testing::Contains(Move));
    Input::Inject::ReleaseAll();
    RunFrames();
}

TEST_F(InputSystemTest, AHigherPriorityCanKeepACommandToItself) {
    // Registered after the fixture's own handler, yet it runs first because of its priority, so
    // stopping the command keeps it out of the log. The jump that follows shows that only the
    // command being handled is stopped.
    System().On(Back, this, [] { System().StopPropagation(); }, InputSystem::Priority::Higher);
    EXPECT_THAT(Strike({KeyCode::Escape}), IsEmpty());
    EXPECT_THAT(Strike({KeyCode::Space}), ElementsAre(PlayerJump));
}

TEST_F(InputSystemTest, KeysAndStickGiveOneUnitMoveAndAKeyStruckWhileWalkingIsRefusedWalksOnceAllowed) {
    EXPECT_THAT(Strike({KeyCode::W, KeyCode::D}), ElementsAre(Move));
    // W alone points along (1, 0, 1), as checked further down, so adding D turns the walk to the
    // right. The result still has length 1, so a diagonal is no faster.
    EXPECT_LT(glm::distance(Last.MoveDirection, Axis::Right), 1e-5);
    EXPECT_THAT(Strike({KeyCode::A}), ElementsAre(Move));
    const Vector3 left = Last.MoveDirection;
    for (const KeyCode shift : {KeyCode::LeftShift, KeyCode::RightShift}) {
        EXPECT_THAT(Strike({shift, KeyCode::A}), ElementsAre(Move)) << "Shift held walks on";
        EXPECT_LT(glm::distance(Last.MoveDirection, left), 1e-5);
    }
    // Shift struck while walking neither stops the walk nor keeps Shift+R from resetting the camera.
    Input::Inject::Key(KeyCode::S, true);
    RunFrames();
    Input::Inject::Key(KeyCode::LeftShift, true);
    Input::Inject::Key(KeyCode::R, true);
    // The walk goes on in the same frame, so the list holds Move too. Over the next three frames,
    // R is still held but the reset isn't repeated, while Move comes once per frame.
    EXPECT_THAT(After(1), testing::Contains(CameraReset));
    EXPECT_THAT(After(3), ElementsAre(Move, Move, Move));
    Input::Inject::ReleaseAll();
    RunFrames();
    // Drops the commands logged around the release, so that the next check sees only the refused
    // walk.
    std::ignore = After(1);
    // W is struck and let go while walking isn't allowed. The strike is remembered, and once
    // walking is allowed it gives exactly one Move, although the key is long up.
    System().AllowJoystickMove = false;
    EXPECT_THAT(Strike({KeyCode::W}), IsEmpty());
    System().AllowJoystickMove = true;
    EXPECT_THAT(After(1), ElementsAre(Move));
    EXPECT_LT(glm::distance(Last.MoveDirection, Normalized(Vector3(1, 0, 1))), 1e-5);
    EXPECT_THAT(After(1), IsEmpty()) << "the key walks once";
    // Inside the dead zone the stick's other axis counts for nothing: straight up the screen.
    Input::Inject::Pad(PadAxis::LeftX, 0.05f);
    // Tilted by 0.4, the stick gives the same direction and length as W. If the 0.05 on the other
    // axis counted, the direction would be off by about 7 degrees, far beyond the tolerance.
    Input::Inject::Pad(PadAxis::LeftY, 0.4f);
    EXPECT_THAT(After(1), ElementsAre(Move));
    EXPECT_LT(glm::distance(Last.MoveDirection, Normalized(Vector3(1, 0, 1))), 1e-5);
}

TEST_F(InputSystemTest, TheCrossMovesAsItIsTiltedAndWithoutAPlayerNothingWalksWhileTheButtonsStillCount) {
    Input::Inject::Pad(PadAxis::CrossX, 1);
    // The cross has its own command, and its direction is the raw tilt, whereas the stick's is
    // turned to fit the screen.
    EXPECT_THAT(After(1), ElementsAre(MoveDPad));
    EXPECT_EQ(Last.MoveDirection, Vector3(1, 0, 0)) << "neither turned nor made longer";
    Input::Inject::Pad(PadAxis::CrossX, 0);
    RunFrames();

    // The instance is gone only after a frame has run, hence the assertion before going on.
    // Without it the silence checked below would prove nothing.
    _player->Destroy();
    RunFrames();
    ASSERT_FALSE(PlayerController::HasInstance());
    Input::Inject::Pad(PadAxis::LeftY, 0.9f);
    Input::Inject::Pad(PadAxis::CrossY, -1);
    EXPECT_THAT(Strike({KeyCode::W}), IsEmpty());
    // A held button counts once.
    Input::Inject::Key(KeyCode::JoystickButton1, true);
    // Stick and cross were tilted above and not set back, so a single Back in three frames shows
    // both that they stay silent and that a held button doesn't repeat.
    EXPECT_THAT(After(3), ElementsAre(Back));
    Input::Inject::ReleaseAll();
    RunFrames();
}

TEST_F(InputSystemTest, ThePrimaryButtonPicksAndTheSecondaryWalks) {
    Input::Inject::Mouse({640, 360});
    // All three commands come from one strike, in this order, even though press and release were
    // injected together.
    EXPECT_THAT(Strike({KeyCode::Mouse0}), ElementsAre(PressPicking, TouchPicking, ReleasePicking));
    Input::Inject::Key(KeyCode::Mouse1, true);
    Input::Inject::Mouse({700, 360});
    EXPECT_THAT(After(3), ElementsAre(MoveToPositionByDragging));
    Input::Inject::ReleaseAll();
    EXPECT_THAT(After(1), ElementsAre(MoveToPosition));
}

TEST_F(InputSystemTest, ASmallOrShiftedSecondaryPressWalksWithoutDraggingAndSwappedButtonsTradeAtOnce) {
    // How far the pointer moves with the secondary button down, whether Shift is held, and which
    // commands are expected before the release.
    struct Case {
        float Moved;
        bool Shift;
        std::vector<InputCommand> WhileHeld;
    };
    // 5 pixels are too few for a drag, and with Shift even 15 don't start one. Only 15 pixels
    // without Shift drag, but all three cases end in MoveToPosition on release.
    for (const Case& press :
         std::vector<Case>{{5, false, {}}, {15, true, {}}, {15, false, {MoveToPositionByDragging}}}) {
        Input::Inject::Mouse({640, 360});
        if (press.Shift) Input::Inject::Key(KeyCode::LeftShift, true);
        Input::Inject::Key(KeyCode::Mouse1, true);
        After(1);
        Input::Inject::Mouse({640 + press.Moved, 360});
        EXPECT_THAT(After(1), IsEmpty()) << press.Moved;
        // The drag shows one frame after the pointer has moved, so the frame before this is
        // expected to be silent in every case.
        EXPECT_EQ(After(1), press.WhileHeld) << press.Moved << press.Shift;
        Input::Inject::ReleaseAll();
        EXPECT_THAT(After(1), ElementsAre(MoveToPosition)) << press.Moved << press.Shift;
    }

    InputSystem::IsMouseButtonReversed = true;
    EXPECT_THAT(Strike({KeyCode::Mouse1}), ElementsAre(PressPicking, TouchPicking, ReleasePicking));
    EXPECT_THAT(Strike({KeyCode::Mouse0}), ElementsAre(MoveToPosition));
    // The flag is static and would otherwise reach the tests that run later.
    InputSystem::IsMouseButtonReversed = false;
}

TEST_F(InputSystemTest, TheWheelZoomsOnlyWhileThePointerIsOverTheWindow) {
    // The corner (0, 0) still counts as inside, while 3 pixels beyond the left edge and a point
    // far beyond the height of 720 don't.
    for (const Vector2& pointer : {Vector2(640, 360), Vector2(0, 0), Vector2(-3, 360), Vector2(640, 5000)}) {
        Input::Inject::Mouse(pointer);
        After(1);
        Input::Inject::Wheel({0, 1});
        // Tests only the two edges that these four points can cross, so a new point past another
        // edge needs a wider condition.
        const bool inside = pointer.x >= 0 && pointer.y <= 720;
        EXPECT_EQ(After(1), inside ? std::vector{GestureZoom} : std::vector<InputCommand>{}) << pointer.x;
    }
}

TEST_F(InputSystemTest, TheMiddleButtonDragsForAsLongAsItIsHeld) {
    Input::Inject::Mouse({640, 360});
    Input::Inject::Key(KeyCode::Mouse2, true);
    EXPECT_THAT(After(1), IsEmpty());
    // The first move is only 20 pixels and already drags; the 32 pixels that a finger must travel
    // don't apply here.
    for (const float x : {660.0f, 700.0f}) {
        Input::Inject::Mouse({x, 360});
        EXPECT_THAT(After(1), ElementsAre(GestureTwoFingerDrag));
    }
    // The movement since the frame before, 700 - 660, and not the 60 pixels from where the button
    // went down.
    EXPECT_EQ(Last.GestureVector, Vector3(40, 0, 0));
    EXPECT_THAT(After(1), IsEmpty());
    // Released and moved before the same frame, so that frame must already count the button as up.
    Input::Inject::ReleaseAll();
    Input::Inject::Mouse({720, 360});
    EXPECT_THAT(After(1), IsEmpty());
}

TEST_F(InputSystemTest, AnAcceptedPinchZoomsAndPicksNothing) {
    // Marks the gesture as taken. Without a handler doing this, the lifted finger could still
    // pick, as the panning test below shows.
    System().On(GestureZoom, this, [] { System().Gesture->NotifyGestureProcessed(); });
    // The fingers go from 100 to 172 pixels apart, evenly around (640, 360). That midpoint is what
    // the first two parts of the gesture vector carry.
    for (const float spread : {50.0f, 86.0f}) {
        Input::Inject::Finger(1, {640 - spread, 360}, true);
        Input::Inject::Finger(2, {640 + spread, 360}, true);
        EXPECT_THAT(After(1), ElementsAre(GestureZoom));
    }
    EXPECT_EQ(Last.GestureVector, Vector3(640, 360, 0.2f));
    // Lifted where it last was, 640 - 86, so the release brings no movement of its own.
    Input::Inject::Finger(1, {554, 360}, false);
    EXPECT_THAT(After(1), testing::Not(testing::Contains(TouchPicking)));
}

TEST_F(InputSystemTest, AClickCountsOnFromTheLastReleaseOnlyWhenSoonAndNear) {
    struct Case {
        int FramesBetween; // From the frame of the first release to that of the second press.
        float Apart;
        int TapCount;
    };
    // Needed because two clicks are compared and Last keeps only the latest message.
    std::vector<int> counts;
    System().On(TouchPicking, this,
                [&](const InputCommandMessage& message) { counts.push_back(message.PickingTouchEvent->TapCount); });
    // Against the first case, which counts on to 2, each of the others changes one thing: 15
    // frames are too late and 40 pixels too far, so both start again at 1.
    for (const Case& click : {Case{9, 10, 2}, Case{15, 10, 1}, Case{9, 40, 1}}) {
        counts.clear();
        Input::Inject::Mouse({640, 360});
        std::ignore = Strike({KeyCode::Mouse0});
        // One frame less, because the second press is seen in the first frame of the next strike.
        std::ignore = After(click.FramesBetween - 1);
        Input::Inject::Mouse({640 + click.Apart, 360});
        std::ignore = Strike({KeyCode::Mouse0});
        EXPECT_THAT(counts, ElementsAre(1, click.TapCount)) << click.FramesBetween << " " << click.Apart;
        // Long enough for the next case's first click not to count on from this one's last.
        std::ignore = After(30);
    }
}

TEST_F(InputSystemTest, ALiftedFingerPicksUnlessAnotherLiftsWithItOrAnAcceptedPanTookIt) {
    Input::Inject::Finger(1, {600, 360}, true);
    EXPECT_THAT(After(1), IsEmpty());
    Input::Inject::Finger(1, {600, 360}, false);
    // A finger picks as it lifts, with TouchPicking alone; the mouse also reports a press and a
    // release.
    EXPECT_THAT(After(1), ElementsAre(TouchPicking));

    Input::Inject::Finger(1, {500, 360}, true);
    Input::Inject::Finger(2, {800, 360}, true);
    std::ignore = After(1);
    Input::Inject::Finger(1, {500, 360}, false);
    Input::Inject::Finger(2, {800, 360}, false);
    EXPECT_THAT(After(1), IsEmpty()) << "two fingers lifting together pick nothing";

    // Under the threshold of 32 pixels a finger does not pan; past it, it pans every frame by its own movement.
    ASSERT_EQ(InputGesture::DragThreshold(), 32);
    bool accepting = false;
    // One handler serves both rounds, and the flag decides whether the pan is accepted.
    System().On(GesturePanning, this, [&] {
        if (accepting) System().Gesture->NotifyGestureProcessed();
    });
    // From 600 the finger goes to 620, which is 20 pixels and under the threshold, then to 640,
    // which is 40 and pans. The step to 650 pans again although it is only 10 pixels, because the
    // threshold applies to the start alone.
    for (const bool accepted : {false, true}) {
        accepting = accepted;
        Input::Inject::Finger(1, {600, 360}, true);
        std::ignore = After(1);
        Input::Inject::Finger(1, {620, 360}, true);
        EXPECT_THAT(After(1), IsEmpty()) << "20 pixels";
        for (const float x : {640.0f, 650.0f}) {
            Input::Inject::Finger(1, {x, 360}, true);
            EXPECT_THAT(After(1), ElementsAre(GesturePanning)) << x;
        }
        EXPECT_EQ(Last.GestureVector, Vector3(10, 0, 0));
        Input::Inject::Finger(1, {650, 360}, false);
        // An accepted pan uses up the finger, while an ignored one still ends as a pick.
        EXPECT_EQ(After(1), accepted ? std::vector<InputCommand>{} : std::vector{TouchPicking})
            << "a pan that nobody took leaves the finger free";
    }
}

TEST_F(InputSystemTest, TwoFingersMovingAlikeDragWithoutZoomingAndAThirdStopsEveryGesture) {
    System().On(GestureTwoFingerDrag, this, [] { System().Gesture->NotifyGestureProcessed(); });
    System().On(GesturePanning, this, [] { System().Gesture->NotifyGestureProcessed(); });
    Input::Inject::Finger(1, {500, 360}, true);
    Input::Inject::Finger(2, {780, 380}, true);
    std::ignore = After(1);
    Input::Inject::Finger(1, {520, 360}, true);
    Input::Inject::Finger(2, {800, 380}, true);
    EXPECT_THAT(After(1), IsEmpty()) << "neither has come 32 pixels yet";
    // Both fingers are now 40 pixels from where they started. They moved by (20, 2) and (20, -2),
    // which averages to the expected (20, 0), and their distance of about 280 hardly changes, so
    // no zoom is reported.
    Input::Inject::Finger(1, {540, 362}, true);
    Input::Inject::Finger(2, {820, 378}, true);
    EXPECT_THAT(After(1), ElementsAre(GestureTwoFingerDrag));
    EXPECT_EQ(Last.GestureVector, Vector3(20, 0, 0));

    Input::Inject::Finger(3, {640, 600}, true);
    // Each round moves all three fingers by 30 pixels, and the total of 60 is well past the
    // threshold. The silence therefore comes from the third finger and not from too little
    // movement.
    for (const float step : {30.0f, 60.0f}) {
        Input::Inject::Finger(1, {540 + step, 362}, true);
        Input::Inject::Finger(2, {820 + step, 378}, true);
        Input::Inject::Finger(3, {640 + step, 600}, true);
        EXPECT_THAT(After(1), IsEmpty()) << step;
    }
    for (const int finger : {1, 2, 3}) Input::Inject::Finger(finger, {0, 0}, false);
    std::ignore = After(1);
}

TEST_F(InputSystemTest, AStrokeIsSentToItsVeryEnd) {
    // The first counts points as they are added to the line, the second adds up the points in all
    // the buffers handed out.
    std::size_t drawn = 0, sent = 0;
    System().Draw->DrawLinePointAdded.Add(this, [&] { ++drawn; });
    System().On(InputCommand::Draw, this, [&](const auto& message) { sent += message.DrawLineBuffer->size(); });
    System().SetDrawMode(true);
    for (int step = 0; step <= 10; ++step) {
        // Steps 0 to 9 touch from x = 600 to 690, and step 10 lifts the finger at 700.
        Input::Inject::Finger(1, {600 + step * 10, 300}, step < 10);
        RunFrames();
    }
    // Points can wait up to half a second before they are handed out, so the sums are compared
    // only after that.
    RunFor(1);
    EXPECT_EQ(drawn, 10u);
    // Ten points are announced while the finger is down. The place where it lifts is sent as well
    // but not announced, which makes eleven.
    EXPECT_EQ(sent, drawn + 1);
}

TEST_F(InputSystemTest, ASlowStrokeTakesAPointPastFivePixelsAndIsHandedOutTwiceASecondWhileADoubleTapDrawsNothing) {
    int drawn = 0, handOuts = 0;
    System().Draw->DrawLinePointAdded.Add(this, [&] { ++drawn; });
    System().On(InputCommand::Draw, this, [&](const auto&) { ++handOuts; });
    System().SetDrawMode(true);
    int step = 0;
    // Goes on from where the last call stopped, since the step is shared: 3 pixels and one frame
    // at a time, up to and including the given step.
    const auto moveTo = [&](int last) {
        for (; step <= last; ++step) {
            Input::Inject::Finger(1, {600 + step * 3, 300}, true);
            RunFrames();
        }
    };
    // Steps 0 and 1 put the finger at 600 and 603. The touch itself gives a point, and 3 pixels
    // are too few for a second.
    moveTo(1);
    EXPECT_EQ(drawn, 1) << "a new finger starts its line where it touched";
    EXPECT_EQ(handOuts, 1) << "the first points go out at once";
    // By step 21 the finger has gone 63 pixels. At one point per 6 pixels that makes 10 more, so
    // about 11 in all.
    moveTo(21);
    // Three pixels a frame: a point every second frame, each one more than five pixels from the last.
    EXPECT_NEAR(drawn, 1 + 21 * 3 / 6, 1);
    EXPECT_EQ(handOuts, 1) << "points taken within half a second of the last hand-out wait";
    // Takes the stroke past half a second since the first hand-out, so the waiting points go out
    // together as the second one.
    moveTo(31);
    EXPECT_EQ(handOuts, 2);
    Input::Inject::Finger(1, {800, 300}, false);
    RunFrames(2);

    drawn = 0;
    // Down, up and down again at one spot, a frame each, which makes a double tap whose finger
    // then stays down.
    for (const bool touching : {true, false, true}) {
        Input::Inject::Finger(2, {900, 400}, touching);
        RunFrames();
    }
    EXPECT_EQ(drawn, 1) << "the first tap draws its point, the second tap of a double tap nothing";
    // At 10 pixels a frame, each of these moves would be far enough for a point in an ordinary
    // stroke.
    for (int move = 1; move <= 5; ++move) {
        Input::Inject::Finger(2, {900 + move * 10, 400}, true);
        RunFrames();
    }
    EXPECT_EQ(drawn, 1) << "nor does the finger that the double tap leaves down";
}
TEST_F(InputSystemTest, AMoveLockRunsOutOrWaitsToBeLifted) {
    // Checked on both sides of its end: at 0.9 seconds the lock still holds, at 1.1 it is gone. A
    // lock set without a timer, as below, has no end of its own.
    System().MoveLockTimer(1);
    RunFor(0.9);
    EXPECT_TRUE(System().MoveLock());
    RunFor(0.2);
    EXPECT_FALSE(System().MoveLock());
    System().SetMoveLock(true);
    RunFor(2);
    EXPECT_TRUE(System().MoveLock());
}

TEST_F(InputSystemTest, AMoveLockTakenForHoldersLapsesWithTheLastOfThem) {
    // On the heap so that the test can end each holder's life at a chosen moment.
    auto first = std::make_unique<Owner>();
    auto second = std::make_unique<Owner>();
    System().SetMoveLock(true, first.get());
    System().SetMoveLock(true, second.get());
    first.reset();
    EXPECT_TRUE(System().MoveLock()) << "the second still holds it";
    second.reset();
    EXPECT_FALSE(System().MoveLock()) << "nothing is left to lift it";

    auto holder = std::make_unique<Owner>();
    System().SetMoveLock(true, holder.get());
    // A second lock, without a holder, on top of the first. It outlives the holder and ends only
    // by an explicit call.
    System().SetMoveLock(true);
    holder.reset();
    EXPECT_TRUE(System().MoveLock()) << "one taken for none waits to be lifted";
    System().SetMoveLock(false);
    EXPECT_FALSE(System().MoveLock());

    holder = std::make_unique<Owner>();
    System().SetMoveLock(true, holder.get());
    // Called without a holder, yet it also lifts a lock taken for one that still exists.
    System().SetMoveLock(false);
    EXPECT_FALSE(System().MoveLock()) << "lifted while its holder is there";
}

// The share is static because the object is handed over to Handset on installing, and the test
// still has to change the value afterwards.
struct KeyboardOfAShare : Handset {
    float KeyboardShare() const override { return Share; }
    static inline float Share = 0;
};

TEST_F(InputSystemTest, TheRoomLeftForAnOnScreenKeyboardIsToldOnlyWhenItChanges) {
    Handset::Install(std::make_unique<KeyboardOfAShare>());
    Node::Create("checker")->Add<KeyboardHeightChecker>();
    RunFrames(2);
    EXPECT_EQ(KeyboardHeightChecker::Height, 100) << "a margin without a keyboard";
    std::vector<int> told;
    // Subscribed after the first height has settled, so the list holds only later changes.
    KeyboardHeightChecker::KeyboardHeightUpdated.Add(this, [&](int height) { told.push_back(height); });
    KeyboardOfAShare::Share = 0.4f;
    // Three frames with the same share, which must be told once and not once per frame.
    RunFrames(3);
    // The keyboard's part of the screen, cut to whole pixels, plus the margin of 100. On a screen
    // 720 high that is 288 + 100 = 388.
    const int shown = static_cast<int>(UIManager::ScreenHeight() * 0.4f) + 100;
    KeyboardOfAShare::Share = 0;
    RunFrames(2);
    // The installed handset is global, so it is taken out again before the test ends.
    Handset::Install(nullptr);
    EXPECT_THAT(told, ElementsAre(shown, 100)) << "once for each change";
}

} // namespace
} // namespace Tarvish
