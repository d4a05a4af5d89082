// The three plain arrangements of menu entries: a column, a row, and the grid of the PC interface.
#pragma once

#include "ui/screens/menu/MenuListWidgetBase.h"

namespace Tarvish {

class QGridScrollView;
class QWidgetScrollView;

/// Its entries appear one after another. It takes their size, and hides while it has none. A category's column stands
/// beside the entry that opened it, within a room of the screen, and scrolls when the room is too short for it.
class MenuListWidget : public MenuListWidgetBase {
    COMPONENT(MenuListWidget, MenuListWidgetBase)

public:
    void Set(std::span<const MenuType> types);
    void Clear() { Set({}); }
    /// Lines its top up with the entry's, moved up as far as it must to end above the room's bottom, and no higher
    /// than the room's top; shortened to the room, and scrolled, when even that cannot hold it.
    void PlaceBeside(const UIWidget& entry);
    /// Moves back level with the entry, within the room, after the entry's own list has scrolled; keeps its length and
    /// how far it is scrolled itself.
    void FollowEntry(const UIWidget& entry);

private:
    int _menuMinimumWidth = 270;
    float _tweenerDelay = 0;
    /// The part of the screen that a category's column keeps within, clear of what stands around the menu.
    Ref<UIWidget> _room;
    /// Lays the entries out and scrolls them, when the column has one.
    Ref<QWidgetScrollView> _scrollView;
    int _contentHeight = 0;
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
