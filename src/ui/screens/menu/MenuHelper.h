// Knows which screen and which badge belong to each entry of the main menu, and which entries can be offered.
#pragma once

#include "logic/menu/MenuType.h"

#include <span>
#include <string_view>
#include <vector>

namespace Tarvish {

class Notification;
class UIBase;

namespace MenuHelper {

/// Null for categories, for direct actions, and when the scene has no such screen. A screen yet to be made is made.
UIBase* GetScript(MenuType type);
/// The same, but only if the screen has been made: nothing is made.
UIBase* FindMadeScript(MenuType type);
/// The name of the entry's screen; empty for categories and direct actions.
std::string_view ScreenName(MenuType type);
/// That of the entry's screen; for a category, the sum of its enabled children's. Null if there is none.
Notification* GetNotification(MenuType type);
void RefreshCategoryMenuNotification();

/// Enabled, and leading somewhere: to a screen, to an action, or to a child that does.
bool IsOffered(MenuType type);
std::vector<MenuType> Offered(std::span<const MenuType> types);
/// False only if the screen has entries and all are disabled.
bool IsEnabledMenu(const UIBase& screen);
/// Whether the screen's own entry lets the player reach it now, by its key, its button or a link; if not, a screen
/// that only an online server offers says so rather than seem broken.
bool MayReach(const UIBase& screen);

/// `immediately` skips the screen's fade.
void Open(MenuType type, bool immediately = false);
void Toggle(MenuType type, bool immediately = false);
/// Makes the entry's screen the one that the repeat button opens.
void SetLastOpendUI(MenuType type);
/// What the entry's key does.
void OnShortcut(MenuType type);
/// On the train, what an island's key does: it says that it works on the island.
void SayOnlyOnIsland();

} // namespace MenuHelper

} // namespace Tarvish
