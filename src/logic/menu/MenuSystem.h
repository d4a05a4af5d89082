// Decides which entries of the main menu are enabled, and which are marked as recently unlocked.
#pragma once

#include "app/GameSystem.h"
#include "core/time/DelayedFunction.h"
#include "engine/base/Event.h"
#include "logic/menu/MenuType.h"

#include <set>
#include <vector>

namespace Tarvish {

namespace Messages {
struct Welcome;
}

class MenuSystem : public GameSystem<MenuSystem> {
    COMPONENT(MenuSystem, GameSystem)

public:
    /// Of the server's storage, where the marks are kept.
    static constexpr auto StorageKey = "RecentlyUnlockedMenuList";

    /// Raised in the frame after any change, once.
    Event<> EnableMenuUpdated;

    /// By the kind of server and of island.
    static bool IsHiddenMenu(MenuType type);
    /// With `checkHidden`, a hidden menu is disabled whatever is asked.
    void EnableMenu(MenuType type, bool enable, bool checkHidden = true);
    bool IsEnabled(MenuType type) const { return !_disabled.contains(type); }

    bool IsRecentlyUnlocked(MenuType type) const { return IsEnabled(type) && _marked.contains(type); }
    std::vector<MenuType> GetRecentlyUnlockedMenus() const;
    void SetRecentlyUnlocked(MenuType type, bool on);

private:
    void OnAwake() override;
    void OnMainSceneLoaded();
    void OnWelcome(const Messages::Welcome& welcome);
    void MarkAll(bool on);
    void SaveMarks() const;

    std::set<MenuType> _disabled;
    std::set<MenuType> _marked;
    DelayedFunction _notifier{{this, [this] { EnableMenuUpdated.Raise(); }}, NextFrame};
};

} // namespace Tarvish
