/*
 * Fills a pool of entries from menu types and turns a click on an entry into a call of
 * OnMenuClick. Load calls Init first, so the pool has its click listener before it is asked for an
 * entry. Lookup, selection and width fitting then walk the entries loaded last.
 */
#include "ui/screens/menu/MenuListWidgetBase.h"

#include "ui/screens/menu/MenuHelper.h"

namespace Tarvish {

DEFINE_COMPONENT(MenuListWidgetBase, _menuList);

void MenuListWidgetBase::Init() {
    if (std::exchange(_isInit, true)) return;
    const auto listen = [this](MenuWidget* entry) {
        // The type is read at the click, because a later Load may give the same entry another one.
        entry->Clicked.Add(this, [this, entry] { OnMenuClick(entry->Menu()); });
    };
    _menuList.Init({this, listen});
    OnInitialized();
}

void MenuListWidgetBase::Load(std::span<const MenuType> types) {
    Init();
    _menuList.BeginLoad();
    for (const MenuType type : MenuHelper::Offered(types)) _menuList.GetNext()->Set(type);
    _menuList.EndLoad();
}

int MenuListWidgetBase::FitEntries(int minimumWidth) {
    int width = minimumWidth;
    for (const MenuWidget* entry : _menuList) width = std::max(width, entry->GetPreferredSize());
    for (const MenuWidget* entry : _menuList) entry->Widget()->SetWidth(width);
    return width;
}

std::vector<Ref<UIWidget>> MenuListWidgetBase::EntryWidgets() const {
    std::vector<Ref<UIWidget>> widgets;
    for (const MenuWidget* entry : _menuList) widgets.emplace_back(entry->Widget());
    return widgets;
}

MenuWidget* MenuListWidgetBase::TryGetMenuItem(MenuType type) const {
    for (MenuWidget* entry : _menuList) {
        if (entry->Menu() == type) return entry;
    }
    return nullptr;
}

void MenuListWidgetBase::SetSelection(std::optional<MenuType> type) {
    // Without a type the comparison is false for every entry, so the selection is cleared.
    for (MenuWidget* entry : _menuList) entry->SetSelected(entry->Menu() == type);
}

} // namespace Tarvish
