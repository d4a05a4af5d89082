/*
 * Keeps hooks and badge getters in two lists in the order of registration, for Run and Badge to
 * search by screen name.
 */
#include "ui/framework/screens/ScreenHooks.h"

#include "engine/base/Guarded.h"
#include "ui/framework/screens/UIManager.h"

#include <string>
#include <utility>
#include <vector>

namespace Tarvish::ScreenHooks {
namespace {

// Static inside the function, so that the list exists for a registration that runs during static
// initialization, whatever the order of the source files.
std::vector<std::pair<std::string, Hook>>& Hooks() {
    static std::vector<std::pair<std::string, Hook>> hooks;
    return hooks;
}

std::vector<std::pair<std::string, BadgeOf>>& Badges() {
    static std::vector<std::pair<std::string, BadgeOf>> badges;
    return badges;
}

} // namespace

bool Add(std::string_view screen, Hook hook) {
    Hooks().emplace_back(std::string(screen), hook);
    return true;
}

void Run(const Owner& owner) {
    for (const auto& [screen, hook] : Hooks()) {
        if (UIManager::HasScreen(screen)) Guarded([&] { hook(owner); });
    }
}

bool AddBadge(std::string_view screen, BadgeOf badge) {
    Badges().emplace_back(std::string(screen), badge);
    return true;
}

Notification* Badge(std::string_view screen) {
    // The first badge registered under a name wins, whereas Run calls all the hooks of a screen.
    for (const auto& [name, badge] : Badges()) {
        if (name == screen) return badge();
    }
    return nullptr;
}

} // namespace Tarvish::ScreenHooks
