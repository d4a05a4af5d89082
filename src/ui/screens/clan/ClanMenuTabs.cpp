#include "ui/screens/clan/ClanMenuTabs.h"

#include "actors/player/PlayerBehavior.h"
#include "core/text/L10N.h"
#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"
#include "ui/framework/controls/tabs/IconTabList.h"

#include <algorithm>

namespace Tarvish::UI {

DEFINE_COMPONENT(ClanMenuTabs, _tabList);

using L10N::T::_;

namespace {

struct MenuTab {
    ClanMenus Menu;
    const char* Caption;
    const char* Icon;
};

constexpr MenuTab MenuTabs[] = {
    {ClanMenus::MakeClan, L10N::T::N_("창설"), "clan_make"},
    {ClanMenus::Info, L10N::T::N_("정보"), "clan_info"},
    {ClanMenus::Members, L10N::T::N_("부족관리"), "clan_members"},
    {ClanMenus::Level, L10N::T::N_("레벨"), "clan_level"},
    {ClanMenus::Timeline, L10N::T::N_("이력"), "clan_timeline"},
    {ClanMenus::Ally, L10N::T::N_("동맹"), "clan_ally"},
    {ClanMenus::ClanList, L10N::T::N_("검색"), "clan_list"},
};

const MenuTab* TabOf(ClanMenus menu) {
    const auto found = std::ranges::find(MenuTabs, menu, &MenuTab::Menu);
    return found == std::end(MenuTabs) ? nullptr : &*found;
}

} // namespace

bool ClanMenuTabs::HasApplicantsToAdmit() {
    return ClanSystem::ApplicantsToAdmit() > 0;
}

void ClanMenuTabs::Init() {
    if (std::exchange(_isInit, true)) return;
    _tabList->Clicked.Add(this, &ClanMenuTabs::OnTabClicked);
}

void ClanMenuTabs::Set(std::vector<ClanMenus> menus) {
    Init();
    _menus = std::move(menus);
    _tabList->BeginLoad();
    for (const ClanMenus menu : *_menus) {
        const MenuTab* tab = TabOf(menu);
        _tabList->Add(tab ? tab->Icon : "", tab ? _(tab->Caption) : std::string());
    }
    _tabList->EndLoad();
    RefreshNotifications();
}

void ClanMenuTabs::SelectMenu(ClanMenus menu) {
    Init();
    int index = -1;
    if (_menus)
        if (const auto found = std::ranges::find(*_menus, menu); found != _menus->end())
            index = static_cast<int>(found - _menus->begin());
    _tabList->Select(index);
}

void ClanMenuTabs::OnTabClicked(int index) {
    if (!_menus || index < 0 || index >= static_cast<int>(_menus->size())) return;
    Selected.Raise((*_menus)[index]);
}

void ClanMenuTabs::RefreshNotifications() {
    const bool mark = HasApplicantsToAdmit();
    for (std::size_t index = 0; index < _menus->size(); ++index)
        if ((*_menus)[index] == ClanMenus::Members) _tabList->SetNotification(static_cast<int>(index), mark);
}

} // namespace Tarvish::UI
