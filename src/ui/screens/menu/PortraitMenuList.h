// The open menu of an upright screen: one scrolling column, the children of a category beside it, the fixed entries
// above, beside the button that closes it.
#pragma once

#include "ui/screens/menu/MenuListWidget.h"

namespace Tarvish {

class QWidgetScrollView;
class Selectable;

class PortraitMenuList : public MenuListWidgetBase {
    COMPONENT(PortraitMenuList, MenuListWidgetBase)

public:
    Event<> CloseClicked;

    void Refresh() override;
    MenuWidget* TryGetMenuItem(MenuType type) const override;
    void Show(bool instant) override;
    void Hide() override;
    void ClearChildMenuList() { OpenCategory({}); }

private:
    void OnInitialized() override;
    void OnMenuClick(MenuType type) override;
    void OpenCategory(std::optional<MenuType> category);

    Link<UIWidget> _scrollContainer;
    Link<QWidgetScrollView> _scrollView;
    Link<MenuListWidget> _childMenuList;
    Link<SubMenuListWidget> _subMenuList;
    Link<Selectable> _closeButton;
    int _menuMinimumWidth = 270;

    std::optional<MenuType> _currentCategory;
};

} // namespace Tarvish
