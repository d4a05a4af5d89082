/*
 * Translates each SDL event into calls of Inject, which queue it until a later BeginFrame. Keys
 * and buttons go through tables of code runs; pointer, finger and stick values are first converted
 * to the engine's units and directions, with y pointing up. Events and codes without a match are
 * ignored.
 */
#include "engine/input/DeviceEvents.h"

#include "engine/input/Input.h"
#include "engine/window/Window.h"

#include <SDL.h>

namespace Tarvish::Input {
namespace {

using enum KeyCode;

/// A run of device codes that maps onto a run of keys.
struct KeyRun {
    // Codes from FirstCode up to, but not including, FirstCode + Length map one to one, so both
    // enumerations must keep the same order throughout the run.
    int FirstCode;
    KeyCode FirstKey;
    int Length = 1;
};

// SDL puts the digit 0 after 9 while KeyCode puts Alpha0 before Alpha1, so zero needs a run of its
// own, on the keypad too. The Android back button acts as Escape.
constexpr KeyRun KeyboardKeys[] = {
    {SDL_SCANCODE_A, A, 26},
    {SDL_SCANCODE_1, Alpha1, 9},
    {SDL_SCANCODE_0, Alpha0},
    {SDL_SCANCODE_F1, F1, 12},
    {SDL_SCANCODE_KP_1, Keypad1, 9},
    {SDL_SCANCODE_KP_0, Keypad0},
    {SDL_SCANCODE_KP_DIVIDE, KeypadDivide, 5},
    {SDL_SCANCODE_KP_PERIOD, KeypadPeriod},
    {SDL_SCANCODE_RETURN, Return},
    {SDL_SCANCODE_ESCAPE, Escape},
    {SDL_SCANCODE_AC_BACK, Escape},
    {SDL_SCANCODE_BACKSPACE, Backspace},
    {SDL_SCANCODE_TAB, Tab},
    {SDL_SCANCODE_SPACE, Space},
    {SDL_SCANCODE_MINUS, Minus},
    {SDL_SCANCODE_EQUALS, Equals},
    {SDL_SCANCODE_LEFTBRACKET, LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, RightBracket},
    {SDL_SCANCODE_BACKSLASH, Backslash},
    {SDL_SCANCODE_SEMICOLON, Semicolon},
    {SDL_SCANCODE_APOSTROPHE, Quote},
    {SDL_SCANCODE_GRAVE, BackQuote},
    {SDL_SCANCODE_COMMA, Comma},
    {SDL_SCANCODE_PERIOD, Period, 2},
    {SDL_SCANCODE_CAPSLOCK, CapsLock},
    {SDL_SCANCODE_PRINTSCREEN, Print},
    {SDL_SCANCODE_SCROLLLOCK, ScrollLock},
    {SDL_SCANCODE_PAUSE, Pause},
    {SDL_SCANCODE_INSERT, Insert, 2},
    {SDL_SCANCODE_PAGEUP, PageUp},
    {SDL_SCANCODE_DELETE, Delete},
    {SDL_SCANCODE_END, End},
    {SDL_SCANCODE_PAGEDOWN, PageDown},
    {SDL_SCANCODE_RIGHT, RightArrow, 2},
    {SDL_SCANCODE_DOWN, DownArrow},
    {SDL_SCANCODE_UP, UpArrow},
    {SDL_SCANCODE_NUMLOCKCLEAR, Numlock},
    {SDL_SCANCODE_APPLICATION, Menu},
    {SDL_SCANCODE_LCTRL, LeftControl},
    {SDL_SCANCODE_LSHIFT, LeftShift},
    {SDL_SCANCODE_LALT, LeftAlt},
    {SDL_SCANCODE_LGUI, LeftWindows},
    {SDL_SCANCODE_RCTRL, RightControl},
    {SDL_SCANCODE_RSHIFT, RightShift},
    {SDL_SCANCODE_RALT, RightAlt},
    {SDL_SCANCODE_RGUI, RightWindows},
};
// SDL numbers the middle button before the right one, KeyCode the other way round, so these cannot
// share a run.
constexpr KeyRun MouseButtons[] = {
    {SDL_BUTTON_LEFT, Mouse0}, {SDL_BUTTON_RIGHT, Mouse1}, {SDL_BUTTON_MIDDLE, Mouse2}, {SDL_BUTTON_X1, Mouse3, 4}};
// The last run covers start and the two stick buttons. The guide button lies between back and
// start in SDL's order and belongs to no run, so it reports nothing.
constexpr KeyRun PadButtons[] = {{SDL_CONTROLLER_BUTTON_A, JoystickButton0, 4},
                                 {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, JoystickButton4, 2},
                                 {SDL_CONTROLLER_BUTTON_BACK, JoystickButton6},
                                 {SDL_CONTROLLER_BUTTON_START, JoystickButton7, 3}};

void ReportKey(std::span<const KeyRun> runs, int code, bool held, bool repeats = false) {
    for (const KeyRun& run : runs) {
        if (code < run.FirstCode || code >= run.FirstCode + run.Length) continue;
        // The offset within the run carries over: SDL_SCANCODE_C is 2 past SDL_SCANCODE_A, which
        // gives 97 + 2 = 99, KeyCode::C.
        const auto key = static_cast<KeyCode>(static_cast<int>(run.FirstKey) + code - run.FirstCode);
        // A repeat only adds a keystroke for text editing; the key's held state and WentDown stay
        // as they are.
        repeats ? Inject::KeyRepeat(key) : Inject::Key(key, held);
    }
}

void ReportMouse(int x, int y) {
    const Vector2 pixels = Vector2(x, y) * Window::Current()->PixelScale();
    // SDL counts rows from the top. In a screen 1080 pixels high, row 0 becomes 1079 and row 1079
    // becomes 0.
    Inject::Mouse({pixels.x, Screen::Height() - 1 - pixels.y});
}

void ReportPadButton(const SDL_ControllerButtonEvent& event) {
    // A release reports 0, which brings the cross's axis back to its centre.
    const float amount = event.state == SDL_PRESSED ? 1 : 0;
    switch (event.button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Inject::Pad(PadAxis::CrossX, -amount);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Inject::Pad(PadAxis::CrossX, amount);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Inject::Pad(PadAxis::CrossY, -amount);
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Inject::Pad(PadAxis::CrossY, amount);
    default: ReportKey(PadButtons, event.button, amount > 0);
    }
}

void ReportPadAxis(const SDL_ControllerAxisEvent& event) {
    constexpr float Drift = 0.2f; // A worn stick does not return to the very centre.
    const float tilt = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    // Tilts beyond the threshold pass unscaled: a raw 6000 is about 0.18 and becomes 0, while 8000
    // stays about 0.24. The lowest raw value falls just below -1, which Inject::Pad clamps.
    const float value = std::abs(tilt) < Drift ? 0 : tilt;
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) Inject::Pad(PadAxis::LeftX, value);
    // SDL's stick axis grows downwards, whereas PadAxis counts up as positive.
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) Inject::Pad(PadAxis::LeftY, -value);
}

void ReportFinger(const SDL_TouchFingerEvent& event) {
    // SDL gives fractions of the window from its top-left corner: (0.25, 0.25) on a 1920 by 1080
    // screen becomes (480, 810).
    const Vector2 position(event.x * Screen::Width(), (1 - event.y) * Screen::Height());
    Inject::Finger(static_cast<int>(event.fingerId), position, event.type != SDL_FINGERUP);
}

} // namespace

void ReportDeviceEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return ReportKey(KeyboardKeys, event.key.keysym.scancode, event.key.state, event.key.repeat);
    case SDL_TEXTINPUT: return Inject::Text(event.text.text);
    case SDL_TEXTEDITING: return Inject::Composition(event.edit.text);
    case SDL_MOUSEMOTION: return ReportMouse(event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The position must go first: once a button has changed in a frame, Inject::Mouse waits
        // for the next one, and the click would be seen at the old place.
        ReportMouse(event.button.x, event.button.y);
        return ReportKey(MouseButtons, event.button.button, event.button.state);
    case SDL_MOUSEWHEEL: return Inject::Wheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return ReportFinger(event.tfinger);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return ReportPadButton(event.cbutton);
    case SDL_CONTROLLERAXISMOTION: return ReportPadAxis(event.caxis);
    // A pad sends controller events only once it is opened. Here `which` is a device index, but on
    // removal it is an instance id, hence the lookup there.
    case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
    case SDL_CONTROLLERDEVICEREMOVED:
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        // Releases keyboard and mouse input as well, so that nothing held on the removed pad stays
        // held.
        return Inject::ReleaseAll();
    }
}

} // namespace Tarvish::Input
