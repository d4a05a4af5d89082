// The three plain arrangements of menu entries: a column, a row, and the grid of the PC interface.
#pragma once

#include "ui/screens/menu/MenuListWidgetBase.h"

namespace Tarvish {

class QGridScrollView;

/// Its entries appear one after another. It takes their size, and hides while it has none.
class MenuListWidget : public MenuListWidgetBase {
    COMPONENT(MenuListWidget, MenuListWidgetBase)

public:
    void Set(std::span<const MenuType> types);
    void Clear() { Set({}); }

private:
    int _menuMinimumWidth = 270;
    float _tweenerDelay = 0;
};

/// A row that takes the size of its entries, narrowing them alike when they would run wider than its room.
class SubMenuListWidget : public MenuListWidgetBase {
    COMPONENT(SubMenuListWidget, MenuListWidgetBase)

public:
    virtual void Set(std::span<const MenuType> types);

private:
    /// The widest the row may grow; 0 leaves it unbounded.
    int _maxWidth = 0;
};

/// On the PC each entry names itself, and its key, while the pointer rests on it.
class SubMenuListWidget_PC : public SubMenuListWidget {
    COMPONENT(SubMenuListWidget_PC, SubMenuListWidget)

public:
    void Set(std::span<const MenuType> types) override;
};

/// Hides while it has no entries.
class MenuListWidget_PC : public MenuListWidgetBase {
    COMPONENT(MenuListWidget_PC, MenuListWidgetBase)

public:
    void Set(std::span<const MenuType> types);
    MenuWidget* TryGetMenuItem(MenuType type) const override;
    int NeededHeight(int maxRows) const;

private:
    void OnInitialized() override;

    Link<QGridScrollView> _gridScroll;
};

} // namespace Tarvish
