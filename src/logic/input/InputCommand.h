// What the player can ask for, whatever the device, and the message that tells a handler of it.
#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Ray.h"
#include "logic/input/KeySet.h"

#include <memory>
#include <span>
#include <vector>

namespace Tarvish {

struct TouchEvent;

namespace Messages {
struct DrawLineBase;
}

ENUM(InputCommand, None, Move, MoveToPosition, MoveToPositionByDragging, MoveDPad, MouseScroll, Back, Up, Down, Left,
     Right, GestureZoom, GesturePanning, GestureTwoFingerDrag, Touch, TouchPicking, PressPicking, ReleasePicking,
     HoverPicking, Draw, PopChat, PopChatImmediately, ChatTabSwitch, SelectAllChatInput, NextChannel, PreviousChannel,
     FullScreenUISpaceKey, GuideUISpaceKeyDown, GuideUISpaceKeyUp, SkipPrologue, MiniGameSpace, BattleZoneBack, Collect,
     Mount, BeginFight, Character, Skill, WorldMap, Recipe, Quest, ScreenCapture, GameMenuButtonAction,
     CommunicationMenuButtonAction, HelperButtonAction, CraftSlot0, CraftSlot1, CraftSlot2, CraftSlot3, CraftSlot4,
     RingMenu0, RingMenu1, RingMenu2, RingMenu3, RingMenu4, RingMenu5, PrevUIGroup, NextUIGroup, PrevTab, NextTab,
     InventoryMenuBarLock, InventoryMenuBarRemove, InventoryMenuBarFilter, CombatAction0, CombatAction1, CombatAction2,
     CombatAction3, CombatAction4, CombatAction5, CombatAction6, CombatAction7, ContextAction0, ContextAction1,
     ContextAction2, ContextAction3, ContextAction4, ContextAction5, ContextAction6, ContextAction7, BuildGridActionOK,
     BuildGridActionRotation, ShowMenuList, ShowLastAddedItem, RepeatLastMenu, SelectCurrentCell, ConfirmModalPopup,
     CancelModalPopup, NextOnModalPopup, PrevOnModalPopup, PlayerInteractionFront, PlayerJump, Inventory,
     InputUIFocusOut, LogOut, FindMouseOverLabel, ScreenCaptureForEditor, ScreenCaptureUIOnlyForEditor,
     ScreenCaptureNoUIForEditor, TestInstrument, CameraRotation, CameraReset, FindLabelSetter);

constexpr bool IsDirection(InputCommand command) {
    return command >= InputCommand::Up && command <= InputCommand::Right;
}

/// What it points to belongs to the device and lasts only for the call.
struct InputCommandMessage {
    InputCommand Command = InputCommand::None;
    /// A unit vector on the ground; for the mouse's buttons, its movement.
    Vector3 MoveDirection;
    std::span<const std::shared_ptr<TouchEvent>> Touches;
    Ray PickingRay;
    const TouchEvent* PickingTouchEvent = nullptr;
    /// For a zoom, the screen point and the amount; otherwise the movement in this frame.
    Vector3 GestureVector;
    /// A finger of the gesture began on a widget.
    bool GestureTouchedUI = false;
    KeyCode MouseButton = KeyCode::None;
    const std::vector<Messages::DrawLineBase>* DrawLineBuffer = nullptr;
    InputTrigger CurrentTrigger = InputTrigger::None;
};

} // namespace Tarvish
