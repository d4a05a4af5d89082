// A drop-up or drop-down list of texts. A click on one reports its index and closes the list.
#pragma once

#include "ui/framework/popups/TooltipBase.h"
#include "ui/framework/popups/lists/StringSelectItemWidget.h"
#include "ui/toolkit/ListObjectPool.h"

#include <string>

namespace Tarvish {

class StringSelector : public TooltipBase {
    COMPONENT(StringSelector, TooltipBase)

public:
    /// 0 is no limit. Hiding puts the first back to 0, and leaves the second.
    int MinWidth = 0;
    int MaxWidth = 0;

    /// Unless `isDown`, the first item is the lowest.
    void Set(std::vector<std::string> items, Callback<void(int index)> onSelected, bool isDown);
    // These change a row that is shown.
    void SetItemColor(int index, Color color);
    void SetItemBold(int index, bool bold);
    /// Shows it as a right-click menu of exactly that width: its top-left corner just below the pointer, and kept so
    /// far inside the safe area that a click near the screen's edge leaves it whole.
    void ShowAtPointer(int width, int screenPadding);

    bool DragLock() const override { return _dragLock; }
    void SetDragLock(bool locked) override { _dragLock = locked; }

private:
    void OnAwake() override;
    void OnHide() override;
    void FillData() override;
    void UpdateLayout() override;
    void OnClickSelectItemWidget(StringSelectItemWidget& row);

    ListObjectPool<StringSelectItemWidget> _list;
    int _verticalPadding = 0;

    std::vector<std::string> _items;
    Callback<void(int)> _onSelected;
    bool _isDown = false;
    bool _dragLock = true;
};

class StringSelector_PC : public StringSelector {
    COMPONENT(StringSelector_PC, StringSelector)

public:
    bool DragLock() const override { return true; }
};

} // namespace Tarvish
