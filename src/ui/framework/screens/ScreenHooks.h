// What a screen that is made on first open must do while it is yet to be made: answer the codes of the interaction
// ring that open it, or tell the player of a push. A hook is registered beside the screen's class, and runs once the
// scene whose list has the screen has created its others, with the manager as the owner of whatever it subscribes; it
// makes the screen only when the screen is wanted (UIManager::FindScript), and the screen leaves those duties to it.
#pragma once

#include "engine/base/Callback.h"
#include "ui/framework/screens/UIManager.h"

#include <string_view>

namespace Tarvish {

class InteractionObject;
class Owner;

namespace ScreenHooks {

using Hook = void (*)(const Owner& owner);

/// `screen` is the name of the screen's template without a folder or "_PC". True, so that a file can register one with
/// `const bool hooked = ScreenHooks::Add("DyeGroup", ...);`.
bool Add(std::string_view screen, Hook hook);
/// Runs the hooks of every screen that the scene has, made or not.
void Run(const Owner& owner);

/// A handler of an interaction code that makes the screen if need be, and gives it the target.
template <class Screen>
Callback<void(InteractionObject*)> ToScreen(const Owner& owner, void (Screen::*method)(InteractionObject*)) {
    return {&owner, [method](InteractionObject* target) {
                if (Screen* screen = UIManager::FindScript<Screen>()) (screen->*method)(target);
            }};
}

} // namespace ScreenHooks
} // namespace Tarvish
