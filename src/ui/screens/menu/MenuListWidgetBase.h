// A menu list whose entries are copies of one template.
#pragma once

#include "ui/screens/menu/IMenuList.h"
#include "ui/screens/menu/MenuWidget.h"
#include "ui/toolkit/ListObjectPool.h"

#include <optional>
#include <span>

namespace Tarvish {

class MenuListWidgetBase : public IMenuList {
    COMPONENT(MenuListWidgetBase, IMenuList)

public:
    MenuWidget* TryGetMenuItem(MenuType type) const override;
    /// Selects that entry and no other.
    void SetSelection(std::optional<MenuType> type);

protected:
    /// Only the first call counts.
    void Init();
    virtual void OnInitialized() {}
    virtual void OnMenuClick(MenuType type) { MenuClicked.Raise(type); }

    /// One entry for each of these that is offered.
    void Load(std::span<const MenuType> types);
    /// Gives every entry the width of the widest, and returns it.
    int FitEntries(int minimumWidth);
    std::vector<Ref<UIWidget>> EntryWidgets() const;

    ListObjectPool<MenuWidget> _menuList;

private:
    bool _isInit = false;
};

} // namespace Tarvish
