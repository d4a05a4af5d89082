// Everything that can be held down: keys (by their place on a US keyboard), mouse buttons and game pad buttons.
#pragma once

#include "engine/reflect/Enum.h"

namespace Tarvish {

// Keys that type a character have its code. The numbers are stored in key bindings, so they must not change.
ENUM(KeyCode, None = 0, Backspace = 8, Tab, Clear = 12, Return, Pause = 19, Escape = 27, Space = 32, Quote = 39,
     Plus = 43, Comma, Minus, Period, Slash, Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8,
     Alpha9, Semicolon = 59, Equals = 61, LeftBracket = 91, Backslash, RightBracket, BackQuote = 96, A, B, C, D, E, F,
     G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Delete = 127, Keypad0 = 256, Keypad1, Keypad2, Keypad3,
     Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9, KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus,
     KeypadPlus, KeypadEnter, KeypadEquals, UpArrow, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp,
     PageDown, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, Numlock = 300, CapsLock, ScrollLock, RightShift,
     LeftShift, RightControl, LeftControl, RightAlt, LeftAlt, RightCommand, LeftCommand, LeftWindows, RightWindows,
     Print = 316, Menu = 319, Mouse0 = 323, Mouse1, Mouse2, Mouse3, Mouse4, Mouse5, Mouse6, JoystickButton0,
     JoystickButton1, JoystickButton2, JoystickButton3, JoystickButton4, JoystickButton5, JoystickButton6,
     JoystickButton7, JoystickButton8, JoystickButton9);

/// 0 is the left button, 1 the right, 2 the middle one.
constexpr KeyCode MouseButton(int index) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + index);
}

} // namespace Tarvish
