/*
 * Builds the list of tabs the player may see and turns a clicked index back into a menu value.
 * Refresh runs on each enable and reloads the strip when the set of tabs has changed; _menus holds
 * the tabs in display order, so both TabClicked and SelectTab translate through it.
 */
#include "ui/screens/map/estate/EstateTabWidget.h"

#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "logic/explore/Region.h"
#include "ui/framework/controls/tabs/IconTabList.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(EstateTabWidget, _tabList);

namespace {

using Menu = EstateTabWidget::Menu;

const bool Named = L10N::T::NameEnumerators(
    {{Menu::Personal, "개인섬"}, {Menu::Urban, "도시섬"}, {Menu::Clan, "부족 영토"}, {Menu::Base, "부족 거점"}});

const char* IconOf(Menu menu) {
    switch (menu) {
    case Menu::Personal: return "estate_tab_personal";
    case Menu::Urban: return "estate_tab_urban";
    case Menu::Base: return "estate_tab_base";
    default: return "estate_tab_clan";
    }
}

} // namespace

void EstateTabWidget::OnEnable() {
    Component::OnEnable();
    Refresh();
}

void EstateTabWidget::Refresh() {
    const auto& region = GameManager::Region;
    const bool afterSafeHouse = region && region->IsAfterSafeHouse();
    std::vector<Menu> menus{Menu::Personal};
    // The order of insertion is the order on screen.
    if (afterSafeHouse) menus.insert(menus.end(), {Menu::Urban, Menu::Clan});
    // The tribe's base is its members' alone.
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (afterSafeHouse && player && player->HasClan()) menus.push_back(Menu::Base);
    // An unchanged set is left alone, which avoids reloading the strip on every enable.
    if (_isInit && menus == _menus) return;
    _menus = std::move(menus);
    _tabList->BeginLoad();
    for (const Menu menu : _menus) _tabList->Add(IconOf(menu), L10N::T::GetName(menu));
    _tabList->EndLoad();
    // Subscribed on the first load only; otherwise one click would raise TabClicked once per
    // reload.
    if (!_isInit)
        _tabList->Clicked.Add(this, [this](int index) {
            if (index >= 0 && index < static_cast<int>(_menus.size())) TabClicked.Raise(_menus[index]);
        });
    _isInit = true;
}

void EstateTabWidget::SelectTab(Menu menu) {
    if (!_isInit) Refresh();
    const auto found = std::ranges::find(_menus, menu);
    // A menu that has no tab at present selects -1.
    _tabList->Select(found == _menus.end() ? -1 : static_cast<int>(found - _menus.begin()));
}

} // namespace Tarvish
