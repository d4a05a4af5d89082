/*
 * Fills a tab strip from the Tab enum and shows the page that belongs to the chosen tab. A click
 * on the strip and OpenTab both end in SelectTab, which takes a plain index, so the enum's values,
 * the order of the tabs and the order of _pages have to agree.
 */
#include "ui/screens/devtools/make/MakeCheatGroup.h"

#include "core/text/L10N.h"

#include "ui/framework/controls/tabs/HorizontalTabList.h"

namespace Tarvish {

DEFINE_COMPONENT(MakeCheatGroup, _tabList, _pages);

namespace {
constexpr int TabWidth = 200;
}

std::string MakeCheatGroup::GetTabText(Tab tab) {
    switch (tab) {
    case Tab::Build: return L10N::T::_("건설");
    case Tab::Item: return L10N::T::_("아이템");
    case Tab::Gathering: return L10N::T::_("채집물");
    case Tab::Animal: return L10N::T::_("동물");
    case Tab::Market: return L10N::T::_("장터");
    }
    // Reached by a value without a case above, whose tab then shows the enumerator's own name.
    return std::string(EnumName(tab));
}

void MakeCheatGroup::OnAwake() {
    UIBase::OnAwake();
    _tabList->Clicked.Add(this, &MakeCheatGroup::SelectTab);
    _tabList->BeginLoad();
    for (const Tab tab : EnumValues<Tab>()) _tabList->AddText(SyncString(GetTabText(tab)));
    _tabList->EndLoadByFixedSize(TabWidth);
    SelectTab(0);
}

void MakeCheatGroup::OpenTab(Tab tab) {
    SelectTab(static_cast<int>(tab));
    Open();
}

void MakeCheatGroup::SelectTab(int index) {
    _selected = index;
    _tabList->Select(index);
    for (int page = 0; page < std::ssize(_pages); ++page) {
        // An unset page slot is passed over, so its tab can still be selected.
        if (_pages[page]) _pages[page]->SetActive(page == index);
    }
}

} // namespace Tarvish
