// What a screen that is made on first open must do while it is yet to be made: answer the codes of the interaction
// ring that open it, or tell the player of a push. A hook is registered beside the screen's class, and runs once the
// scene whose list has the screen has created its others, with the manager as the owner of whatever it subscribes; it
// makes the screen only when the screen is wanted (UIManager::FindScript), and the screen leaves those duties to it.
// Such a screen's menu badge is kept by the system that owns what it counts, and registered here by the screen's name.
#pragma once

#include "engine/base/Callback.h"
#include "ui/framework/screens/UIManager.h"

#include <string_view>

namespace Tarvish {

class InteractionObject;
class Notification;
class Owner;

namespace ScreenHooks {

using Hook = void (*)(const Owner& owner);

/// `screen` is the name of the screen's template without a folder or "_PC". True, so that a file can register one with
/// `const bool hooked = ScreenHooks::Add("DyeGroup", ...);`.
bool Add(std::string_view screen, Hook hook);
/// Runs the hooks of every screen that the scene has, made or not.
void Run(const Owner& owner);

using BadgeOf = Notification* (*)();
/// The menu badge of the screen of that name, which a system keeps whether the screen is made or not. True, as Add.
bool AddBadge(std::string_view screen, BadgeOf badge);
/// Null for a screen that registered none, or whose system is not there.
Notification* Badge(std::string_view screen);

/// A handler of an interaction code that makes the screen if need be, and gives it the target.
template <class Screen>
Callback<void(InteractionObject*)> ToScreen(const Owner& owner, void (Screen::*method)(InteractionObject*)) {
    return {&owner, [method](InteractionObject* target) {
                if (Screen* screen = UIManager::FindScript<Screen>()) (screen->*method)(target);
            }};
}

/// Passes an event on to the screen, which is made if need be, for what the screen does whether it is open or not.
template <class Screen, class Event, class... Args>
void Forward(const Owner& owner, Event& event, void (Screen::*method)(Args...)) {
    event.Add(&owner, [method](Args... args) {
        if (Screen* screen = UIManager::FindScript<Screen>()) (screen->*method)(args...);
    });
}

} // namespace ScreenHooks
} // namespace Tarvish
