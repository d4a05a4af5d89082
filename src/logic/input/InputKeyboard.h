// Turns keys into commands through the key bindings, and names the keys of a command for the screens.
#pragma once

#include "engine/base/Callback.h"
#include "logic/input/InputCommand.h"

#include <set>
#include <string>

namespace Tarvish {

class InputSystem;
enum class MenuType : int;

class InputKeyboard {
public:
    struct Binding {
        InputCommand Command;
        KeySet Keys;
    };

    /// What some Bluetooth keyboards send for Enter.
    static constexpr auto BluetoothReturn = static_cast<KeyCode>(10);

    /// Starts with the default bindings.
    explicit InputKeyboard(InputSystem& system);

    /// Makes `layer` the current one whenever `isShowing` says so and no more urgent layer is claimed.
    void ClaimLayer(InputLayer layer, Callback<bool()> isShowing);
    InputLayer GetCurrentLayer() const;

    /// False, and not added, if it conflicts with a binding that is there.
    bool SafeAdd(const Binding& binding);
    /// Binds the plain key in the default layers, in place of what it meant there.
    void SetShortcut(KeyCode key, InputCommand command);

    /// In the order in which they were added. The layer None stands for all.
    std::vector<KeySet> GetKeySetList(InputCommand command, InputLayer layer = InputLayer::All) const;
    KeySet GetFirstKeySet(InputCommand command, InputLayer layer = InputLayer::All) const;
    /// Such as "Ctrl+A"; empty for a command without a key.
    std::string GetKeyCaption(InputCommand command, InputLayer layer = InputLayer::All) const;
    static std::string KeyToCaption(KeyCode key);
    /// The command that opens a menu; None for most.
    static InputCommand GetMenuCommand(MenuType menu);
    /// Has those commands open and close their menus.
    void InitShortcut();

    /// As if the command's key had fired; nothing if it has none with that trigger.
    void DispatchCommand(InputCommand command, InputTrigger trigger);
    void Process();

private:
    static std::vector<Binding> DefaultBindings();
    void Fire(InputCommand command, InputTrigger trigger);
    /// Notes the character keys that went down while the player types; true for a binding they must not fire.
    void TrackTyping(InputLayer layer);
    bool IsTyped(const KeySet& keys) const;
    void TrackAccompaniedModifiers();
    bool IsAccompanied(const KeySet& keys) const;

    InputSystem& _system;
    std::vector<Binding> _keyMap;
    std::vector<std::pair<InputLayer, Callback<bool()>>> _claims;
    /// Typing goes on until a pause this long, though the field may have let go of the keys before it.
    double _typingUntil = 0;
    /// Struck while typing, and still held.
    std::set<KeyCode> _typedKeys;
    /// Modifier keys held while another key went down since they were pressed.
    std::set<KeyCode> _accompaniedModifiers;
};

} // namespace Tarvish
