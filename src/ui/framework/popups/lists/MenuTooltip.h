// A small menu: a title over a column of entries. A click on one reports its index and closes the menu.
#pragma once

#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/ListObjectPool.h"

#include <string>

namespace Tarvish {

class UILabel;

class MenuTooltip : public TooltipBase {
    COMPONENT(MenuTooltip, TooltipBase)

public:
    void Set(std::string title, std::vector<std::string> menus, Callback<void(int index)> callback);

private:
    void OnAwake() override;
    void OnHide() override;
    void FillData() override;
    void UpdateLayout() override;
    void OnClickItem(Node* item);

    /// How far down it and its label stand in the template gives the paddings.
    Link<UIWidget> _titleWidget;
    Link<UILabel> _titleLabel;
    /// Each has the children "Label" and "Line".
    ListObjectPool<> _menuItems;
    int _minWidth = 0;

    std::string _title;
    std::vector<std::string> _menus;
    Callback<void(int)> _callback;
};

} // namespace Tarvish
