// What the player is doing in this frame. Positions are pixels from the bottom-left corner of the screen.
#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

#include <string>
#include <vector>

namespace Tarvish {

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    int FingerId = 0;
    Phase State = Phase::Began;
    Vector2 Position;
    Vector2 Delta;
};

/// One step of editing text: characters typed, or else a key struck, which repeats while it is held.
struct Keystroke {
    std::string Text;
    KeyCode Key = KeyCode::None;
    bool Shift = false;
    bool Control = false;
};

enum class PadAxis { LeftX, LeftY, CrossX, CrossY, Count };

namespace Input {

bool IsHeld(KeyCode key);
/// True in the one frame in which it went down, or up. A key never does both in one frame.
bool WentDown(KeyCode key);
bool WentUp(KeyCode key);
/// Those that went down in this frame, in order.
const std::vector<KeyCode>& KeysDown();
bool IsAnyHeld();
bool IsShiftHeld();
bool IsControlHeld();
bool IsAltHeld();

Vector2 MousePosition();
Vector2 MouseDelta();
/// Notches turned in this frame; y is positive away from the player.
Vector2 Wheel();
/// A finger is listed up to and including the frame in which it ends. Fingers do not move the mouse.
const std::vector<Touch>& Touches();
/// From -1 to 1; right and up are positive.
float Pad(PadAxis axis);

/// This frame's, in order.
const std::vector<Keystroke>& Keystrokes();
/// What the input method is still putting together, such as a Hangul syllable.
const std::string& Composition();
/// Switches the input method on while a text field has the focus; its window appears near the caret.
void SetTextEntry(bool enabled);
void SetTextEntryCaret(Vector2 position);

std::string Clipboard();
void SetClipboard(const std::string& text);

/// How the devices report, and so how tests and journeys play. What is injected shows from the next frame on; a
/// sequence that one frame cannot show, such as a press and its release, is spread over several.
namespace Inject {

void Key(KeyCode key, bool held);
void KeyRepeat(KeyCode key);
void Mouse(Vector2 position);
void Wheel(Vector2 notches);
void Finger(int id, Vector2 position, bool touching);
void Pad(PadAxis axis, float value);
void Text(std::string text);
void Composition(std::string text);
/// Lets go of everything, as when the window loses the focus.
void ReleaseAll();

} // namespace Inject

/// Takes in what has been injected; the frame does this.
void BeginFrame();
/// Forgets everything at once.
void Reset();

} // namespace Input
} // namespace Tarvish
