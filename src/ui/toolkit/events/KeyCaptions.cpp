// The short captions of keys, for TesselTools.
#include "engine/base/Strings.h"
#include "ui/toolkit/TesselTools.h"

#include <map>

namespace Tarvish {
namespace {

using enum KeyCode;

// clang-format off
const std::map<KeyCode, std::string_view> NamedKeys{
    {Backspace, "BS"}, {Tab, "Tab"}, {Clear, "Clr"}, {Return, "NT"}, {Pause, "PS"}, {Escape, "Esc"}, {Space, "SP"},
    {Delete, "Del"}, {Insert, "Ins"}, {Home, "Home"}, {End, "End"}, {PageUp, "PU"}, {PageDown, "PD"},
    {KeypadPeriod, "."}, {KeypadDivide, "/"}, {KeypadMultiply, "*"}, {KeypadMinus, "-"}, {KeypadPlus, "+"},
    {KeypadEnter, "NT"}, {KeypadEquals, "="},
    {UpArrow, "UP"}, {DownArrow, "DN"}, {LeftArrow, "LT"}, {RightArrow, "RT"},
    {Numlock, "Num"}, {CapsLock, "Cap"}, {ScrollLock, "Scr"},
    {RightShift, "RS"}, {LeftShift, "LS"}, {RightControl, "RC"}, {LeftControl, "LC"}, {RightAlt, "RA"}, {LeftAlt, "LA"},
    {JoystickButton0, "(A)"}, {JoystickButton1, "(B)"}, {JoystickButton2, "(X)"}, {JoystickButton3, "(Y)"},
    {JoystickButton4, "(RB)"}, {JoystickButton5, "(LB)"}, {JoystickButton6, "(Back)"}, {JoystickButton7, "(Start)"},
    {JoystickButton8, "(LS)"}, {JoystickButton9, "(RS)"},
};
// clang-format on

// Keys that follow each other, captioned by a prefix and a number.
struct NumberedKeys {
    KeyCode Base;
    // First and Last bound the number shown in the caption, both included, not the key code.
    int First;
    int Last;
    std::string_view Prefix;
    // The number of the base key.
    int Origin = 0;
};

// With an origin of 1, the key two after F1 gives 2 + 1 = 3, so "F3". The joystick range begins at
// 10 because buttons 0 to 9 have names of their own above.
constexpr NumberedKeys Numbered[]{
    {Keypad0, 0, 9, "K"}, {F1, 1, 15, "F", 1}, {Mouse0, 0, 6, "M"}, {JoystickButton0, 10, 19, "J"}};

} // namespace

// Names are tried first, then single characters, then the numbered ranges; a key that fits none
// gets an empty caption.
std::string TesselTools::KeyToCaption(KeyCode key) {
    if (const auto named = NamedKeys.find(key); named != NamedKeys.end()) return std::string(named->second);
    const int code = static_cast<int>(key);
    // Letter keys have the codes of lower-case letters: 'a' is 97, and 97 - 97 + 65 gives 'A'.
    if (code >= 'a' && code <= 'z') return {static_cast<char>(code - 'a' + 'A')};
    // These codes are the characters themselves. The percent sign is left out and falls through to
    // the ranges.
    if ((code >= '!' && code <= '@' && code != '%') || (code >= '[' && code <= '`')) return {static_cast<char>(code)};
    for (const NumberedKeys& keys : Numbered) {
        const int number = code - static_cast<int>(keys.Base) + keys.Origin;
        if (number >= keys.First && number <= keys.Last) return Concat(keys.Prefix, number);
    }
    return {};
}

} // namespace Tarvish
