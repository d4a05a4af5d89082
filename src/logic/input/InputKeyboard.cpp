#include "logic/input/InputKeyboard.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "logic/input/InputGamepad.h"
#include "logic/input/InputSystem.h"
#include "logic/menu/MenuType.h"
#include "ui/screens/devtools/DevelopmentConsoleGroup.h"
#include "ui/screens/menu/MenuHelper.h"
#include "ui/toolkit/TesselTools.h"

#include <algorithm>
#include <set>

namespace Tarvish {
namespace {

constexpr InputLayer LayersByUrgency[] = {
    InputLayer::Curtain, InputLayer::WebBrowsing,   InputLayer::InputText,   InputLayer::ModalPopupUI,
    InputLayer::GuideUI, InputLayer::BuildGridUI,   InputLayer::MiniGame,    InputLayer::FullscreenUI,
    InputLayer::TitleUI, InputLayer::InteractionUI, InputLayer::InventoryUI,
};

// The gap between two keys of one burst of typing, slow typists' included.
constexpr double TypingPauseSeconds = 0.6;

constexpr KeyCode ModifierKeys[] = {KeyCode::LeftShift,    KeyCode::RightShift, KeyCode::LeftControl,
                                    KeyCode::RightControl, KeyCode::LeftAlt,    KeyCode::RightAlt};

bool IsModifierKey(KeyCode key) {
    return std::ranges::find(ModifierKeys, key) != std::end(ModifierKeys);
}

// A key that puts a character into a text field, as typed with no modifier or with Shift.
bool IsCharacterKey(KeyCode key) {
    const int code = static_cast<int>(key);
    return (code >= static_cast<int>(KeyCode::Space) && code <= static_cast<int>(KeyCode::Z)) ||
           (key >= KeyCode::Keypad0 && key <= KeyCode::KeypadPlus);
}

bool IsTypingModifier(InputModifier modifiers) {
    return (modifiers & ~(InputModifier::LeftShift | InputModifier::RightShift)) == InputModifier::None;
}

InputTrigger FiredTrigger(const KeySet& keys) {
    if (HasFlag(keys.Trigger, InputTrigger::Down) && Input::WentDown(keys.Code)) return InputTrigger::Down;
    if (HasFlag(keys.Trigger, InputTrigger::Up) && Input::WentUp(keys.Code)) return InputTrigger::Up;
    if (HasFlag(keys.Trigger, InputTrigger::Press) && Input::IsHeld(keys.Code)) return InputTrigger::Press;
    return InputTrigger::None;
}

} // namespace

InputKeyboard::InputKeyboard(InputSystem& system) : _system(system), _keyMap(DefaultBindings()) {}

void InputKeyboard::ClaimLayer(InputLayer layer, Callback<bool()> isShowing) {
    std::erase_if(_claims, [](const auto& claim) { return !claim.second; });
    _claims.emplace_back(layer, std::move(isShowing));
}

InputLayer InputKeyboard::GetCurrentLayer() const {
    for (const InputLayer layer : LayersByUrgency) {
        if (std::ranges::any_of(_claims, [&](const auto& claim) { return claim.first == layer && claim.second(); }))
            return layer;
    }
    return InputLayer::GamePlay;
}

bool InputKeyboard::SafeAdd(const Binding& binding) {
    if (std::ranges::any_of(_keyMap, [&](const Binding& other) { return other.Keys.ConflictsWith(binding.Keys); }))
        return false;
    _keyMap.push_back(binding);
    return true;
}

void InputKeyboard::SetShortcut(KeyCode key, InputCommand command) {
    const auto bound = std::ranges::find(_keyMap, KeySet{key}, &Binding::Keys);
    (bound == _keyMap.end() ? _keyMap.emplace_back() : *bound) = {command, {key}};
}

std::vector<KeySet> InputKeyboard::GetKeySetList(InputCommand command, InputLayer layer) const {
    std::vector<KeySet> found;
    for (const auto& [bound, keys] : _keyMap) {
        if (bound == command && (layer == InputLayer::None || Overlap(keys.Layers, layer))) found.push_back(keys);
    }
    return found;
}

KeySet InputKeyboard::GetFirstKeySet(InputCommand command, InputLayer layer) const {
    const auto found = GetKeySetList(command, layer);
    return found.empty() ? KeySet{} : found.front();
}

std::string InputKeyboard::GetKeyCaption(InputCommand command, InputLayer layer) const {
    std::string caption;
    for (const KeyCode key : GetFirstKeySet(command, layer).ToKeyCodes())
        caption += (caption.empty() ? "" : "+") + KeyToCaption(key);
    return caption;
}

std::string InputKeyboard::KeyToCaption(KeyCode key) {
    using enum KeyCode;
    static const std::map<KeyCode, std::string> captions{
        {LeftShift, "Shift"},       {RightShift, "Shift"},
        {LeftControl, "Ctrl"},      {RightControl, "Ctrl"},
        {LeftAlt, "Alt"},           {RightAlt, "Alt"},
        {LeftWindows, "Win"},       {RightWindows, "Win"},
        {Return, "Enter"},          {KeypadEnter, "Enter"},
        {BluetoothReturn, "Enter"}, {UpArrow, "Up"},
        {DownArrow, "Down"},        {LeftArrow, "Left"},
        {RightArrow, "Right"},      {None, " "},
        {PageUp, "PageUp"},         {PageDown, "PageDown"},
        {Backspace, "Backspace"},   {Pause, "Pause"},
        {Space, "Space"},           {N, "N"},
    };
    if (const auto caption = captions.find(key); caption != captions.end()) return caption->second;
    if (key >= Keypad0 && key <= Keypad9) return std::to_string(static_cast<int>(key) - static_cast<int>(Keypad0));
    const std::string caption = TesselTools::KeyToCaption(key);
    return caption.empty() ? std::string(EnumName(key)) : caption;
}

InputCommand InputKeyboard::GetMenuCommand(MenuType menu) {
    switch (menu) {
    case MenuType::Character:
    case MenuType::CharacterOnMenu: return InputCommand::Character;
    case MenuType::Skill: return InputCommand::Skill;
    case MenuType::WorldMap: return InputCommand::WorldMap;
    case MenuType::Craft: return InputCommand::Recipe;
    case MenuType::Quest: return InputCommand::Quest;
    case MenuType::Inventory: return InputCommand::Inventory;
    default: return InputCommand::None;
    }
}

void InputKeyboard::InitShortcut() {
    // Two entries of one screen share its key: only the first binds it, or one press would open and close it.
    std::set<InputCommand> bound;
    for (const MenuType menu : EnumValues<MenuType>()) {
        if (const InputCommand command = GetMenuCommand(menu);
            command != InputCommand::None && bound.insert(command).second)
            _system.On(command, &_system, [menu] { MenuHelper::OnShortcut(menu); });
    }
}

void InputKeyboard::DispatchCommand(InputCommand command, InputTrigger trigger) {
    if (std::ranges::any_of(GetKeySetList(command), [&](const KeySet& keys) { return Overlap(keys.Trigger, trigger); }))
        Fire(command, trigger);
}

// A field lets go of the keys when something takes the focus from it, or a phone's line is sent, while the player's
// fingers may still be on their way through the rest of the words: those letters are text that went nowhere, not
// shortcuts. So the character keys struck while a field has the focus, and those struck after it let go until the
// player pauses, fire nothing, neither on their way down nor on their way up. The pause counts from the last letter,
// not from the moment the field let go: a player who stopped typing and closed the field means the next key as a key.
void InputKeyboard::TrackTyping(InputLayer layer) {
    const double now = Time::Now();
    // Its way up is this frame's last of it.
    std::erase_if(_typedKeys, [](KeyCode key) { return !Input::IsHeld(key) && !Input::WentUp(key); });
    const bool typing = layer == InputLayer::InputText || now < _typingUntil;
    if (!typing || !IsTypingModifier(GetPressedModifier())) return;
    for (const KeyCode key : Input::KeysDown()) {
        if (!IsCharacterKey(key)) continue;
        _typedKeys.insert(key);
        _typingUntil = now + TypingPauseSeconds;
    }
}

bool InputKeyboard::IsTyped(const KeySet& keys) const {
    if (!IsCharacterKey(keys.Code) || !IsTypingModifier(keys.Modifiers)) return false;
    // A key held on past the pause is no longer typing: a W held after the line was sent walks, a beat later.
    if (HasFlag(keys.Trigger, InputTrigger::Press)) return Time::Now() < _typingUntil;
    return _typedKeys.contains(keys.Code);
}

// A modifier key bound to act by itself acts as it is let go, and only when no other key went down while it was held:
// Alt+Tab, Alt+F4 and the like, which the desktop takes before the game sees their second key or the release, are not
// the player's Alt. A press that the lost focus let go of is not seen at all.
void InputKeyboard::TrackAccompaniedModifiers() {
    for (const KeyCode key : Input::KeysDown())
        if (IsModifierKey(key)) _accompaniedModifiers.erase(key);
    for (const KeyCode modifier : ModifierKeys) {
        if (!Input::IsHeld(modifier) && !Input::WentUp(modifier)) continue;
        if (std::ranges::any_of(Input::KeysDown(), [&](KeyCode key) { return key != modifier; }))
            _accompaniedModifiers.insert(modifier);
    }
}

bool InputKeyboard::IsAccompanied(const KeySet& keys) const {
    return HasFlag(keys.Trigger, InputTrigger::Up) && _accompaniedModifiers.contains(keys.Code);
}

// All keys are looked at before any handler runs, since a handler may change the layer.
void InputKeyboard::Process() {
    const InputLayer layer = GetCurrentLayer();
    const InputModifier modifiers = GetPressedModifier();
    TrackTyping(layer);
    TrackAccompaniedModifiers();
    std::vector<Binding> fired;
    for (const auto& [command, keys] : _keyMap) {
        if (keys.Modifiers != modifiers || !Overlap(keys.Layers, layer) || IsTyped(keys) || IsAccompanied(keys))
            continue;
        const InputTrigger trigger = FiredTrigger(keys);
        const bool isTaken =
            std::ranges::any_of(fired, [&](const Binding& other) { return other.Keys.Code == keys.Code; });
        if (trigger != InputTrigger::None && !isTaken) fired.push_back({command, {keys.Code, layer, trigger}});
    }
    for (const auto& [command, keys] : fired) Fire(command, keys.Trigger);
}

void InputKeyboard::Fire(InputCommand command, InputTrigger trigger) {
    if (DevelopmentConsoleGroup::TakesKeys()) return;
    if (IsDirection(command) && _system.MovedByManual()) return;
    if (IsDirection(command) && GetCurrentLayer() != InputLayer::MiniGame)
        return _system.Gamepad->KeyboardPressed(command);
    _system.Dispatch({.Command = command, .CurrentTrigger = trigger});
}

} // namespace Tarvish
