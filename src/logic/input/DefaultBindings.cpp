// The keyboard as the game ships. A command's first key is the one that screens show.
#include "logic/input/InputKeyboard.h"

namespace Tarvish {

std::vector<InputKeyboard::Binding> InputKeyboard::DefaultBindings() {
    using Key = KeyCode;
    using Layer = InputLayer;
    using Modifier = InputModifier;
    using Trigger = InputTrigger;
    using enum InputCommand;

    std::vector<Binding> bindings;
    const auto bind = [&](Layer layers, Trigger trigger, Modifier modifiers,
                          std::initializer_list<std::pair<Key, InputCommand>> keys) {
        for (const auto& [key, command] : keys) bindings.push_back({command, {key, layers, trigger, modifiers}});
    };
    const auto bindPlain = [&](Layer layers, std::initializer_list<std::pair<Key, InputCommand>> keys) {
        bind(layers, Trigger::Down, Modifier::None, keys);
    };
    const auto bindRow = [&](Layer layers, Trigger trigger, Modifier modifiers, Key first, InputCommand command,
                             int count) {
        for (int i = 0; i < count; ++i)
            bind(layers, trigger, modifiers,
                 {{Key(static_cast<int>(first) + i), InputCommand(static_cast<int>(command) + i)}});
    };

    // Moving and acting
    bind(Layer::Controllable, Trigger::Stream, {}, {{Key::W, Up}, {Key::A, Left}, {Key::S, Down}, {Key::D, Right}});
    bindPlain(Layer::MiniGame,
              {{Key::W, Up}, {Key::A, Left}, {Key::S, Down}, {Key::D, Right}, {Key::Space, MiniGameSpace}});
    bind(Layer::Controllable, Trigger::Stream, {},
         {{Key::UpArrow, Up}, {Key::LeftArrow, Left}, {Key::DownArrow, Down}, {Key::RightArrow, Right}});
    // Shift means nothing to walking, but a player holds it on the way to Shift+R or by habit: the walk goes on.
    for (const Modifier shift : {Modifier::LeftShift, Modifier::RightShift})
        bind(Layer::Controllable, Trigger::Stream, shift,
             {{Key::W, Up},
              {Key::A, Left},
              {Key::S, Down},
              {Key::D, Right},
              {Key::UpArrow, Up},
              {Key::LeftArrow, Left},
              {Key::DownArrow, Down},
              {Key::RightArrow, Right}});
    bindPlain(Layer::GamePlay | Layer::InventoryUI, {{Key::E, Collect}});
    bindPlain(Layer::GamePlay, {{Key::G, Mount}});
    bindPlain(Layer::InteractionUI, {{Key::E, BeginFight}});
    bindPlain(Layer::GamePlay | Layer::InteractionUI | Layer::InventoryUI, {{Key::Space, PlayerJump}});
    bindRow(Layer::Default, Trigger::DownUp, {}, Key::Alpha1, ContextAction0, 8);
    bindRow(Layer::InteractionUI, Trigger::Down, Modifier::LeftShift, Key::F1, CraftSlot0, 5);
    bindRow(Layer::InteractionUI, Trigger::DownUp, {}, Key::F1, RingMenu0, 6);
    bindPlain(Layer::BuildGridUI, {{Key::E, BuildGridActionOK}, {Key::T, BuildGridActionRotation}});
    // Alone, as it is let go: the Alt of Alt+Tab is the desktop's.
    bind(Layer::Default, Trigger::Up, {}, {{Key::LeftAlt, HelperButtonAction}});
    bind(Layer::Default, Trigger::Down, Modifier::LeftShift, {{Key::R, CameraReset}});

    // Chat and text. The main Enter comes first: hints and shortcut texts show a command's first key by its name.
    for (const Key enter : {Key::Return, Key::KeypadEnter, BluetoothReturn}) {
        bindPlain(Layer::Default, {{enter, PopChatImmediately}});
        bind(Layer::Default, Trigger::Down, Modifier::LeftShift, {{enter, PopChat}});
        bindPlain(Layer::TitleUI, {{enter, SelectCurrentCell}});
    }
    bind(Layer::InputText, Trigger::Down, Modifier::LeftControl, {{Key::A, SelectAllChatInput}});
    bind(~(Layer::TitleUI | Layer::Curtain), Trigger::Down, Modifier::LeftControl, {{Key::Tab, ChatTabSwitch}});
    bindPlain(Layer::InputText, {{Key::Escape, InputUIFocusOut}});

    // Screens
    bindPlain(Layer::Menu, {{Key::P, Character}, {Key::K, Skill}, {Key::M, WorldMap}, {Key::C, Recipe}});
    bindPlain(Layer::Menu, {{Key::I, Inventory}, {Key::Z, ShowLastAddedItem}, {Key::R, RepeatLastMenu}});
    bindPlain(Layer::Menu, {{Key::Escape, Back}, {Key::Tab, ShowMenuList}});
    bindPlain(Layer::Default, {{Key::J, Quest}, {Key::T, CommunicationMenuButtonAction}, {Key::F12, ScreenCapture}});
    bindPlain(Layer::FullscreenUI, {{Key::Space, FullScreenUISpaceKey}});
    bind(Layer::FullscreenUI, Trigger::DownUp, {}, {{Key::Q, PrevUIGroup}, {Key::E, NextUIGroup}});
    bind(Layer::Default, Trigger::DownUp, {}, {{Key::LeftBracket, PrevTab}, {Key::RightBracket, NextTab}});
    bind(Layer::GuideUI, Trigger::Stream, {}, {{Key::Space, GuideUISpaceKeyDown}});
    bind(Layer::GuideUI, Trigger::Up, {}, {{Key::Space, GuideUISpaceKeyUp}});
    // The bag covers the game, so its keys also stand among a full screen's; the bag hears them only while it is the
    // screen in front.
    bindPlain(Layer::InventoryUI | Layer::FullscreenUI,
              {{Key::H, InventoryMenuBarLock}, {Key::F, InventoryMenuBarFilter}});
    bindPlain(Layer::ModalPopupUI, {{Key::Space, ConfirmModalPopup}, {Key::Escape, CancelModalPopup}});
    bindPlain(Layer::ModalPopupUI, {{Key::A, PrevOnModalPopup}, {Key::D, NextOnModalPopup}});
    bindPlain(Layer::ModalPopupUI, {{Key::LeftArrow, PrevOnModalPopup}, {Key::RightArrow, NextOnModalPopup}});
    bindPlain(Layer::AllButText, {{Key::F8, LogOut}});

    // For developers
    bindPlain(Layer::AllButText,
              {{Key::F10, FindLabelSetter}, {Key::F11, FindMouseOverLabel}, {Key::Keypad0, TestInstrument}});
    for (const Modifier alt : {Modifier::LeftAlt, Modifier::RightAlt})
        bind(Layer::All, Trigger::Down, alt, {{Key::F12, ScreenCaptureForEditor}});
    for (const Modifier shift : {Modifier::LeftShift, Modifier::RightShift})
        bind(Layer::All, Trigger::Down, shift, {{Key::F12, ScreenCaptureUIOnlyForEditor}});
    for (const Modifier control : {Modifier::LeftControl, Modifier::RightControl})
        bind(Layer::All, Trigger::Down, control, {{Key::F12, ScreenCaptureNoUIForEditor}});
    return bindings;
}

} // namespace Tarvish
