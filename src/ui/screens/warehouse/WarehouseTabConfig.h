// The popup that edits a warehouse's sections: adds, renames, reorders and removes them. A new order is sent when
// the popup closes, or before any other change, so that the server always has it first.
#pragma once

#include "ui/framework/popups/TooltipBase.h"

namespace Tarvish {

class QScrollView;
class SelectableButton;
class WarehouseTabConfigItem;

class WarehouseTabConfig : public TooltipBase {
    COMPONENT(WarehouseTabConfig, TooltipBase)

public:
    int RowCount() const { return _tabSize; }
    WarehouseTabConfigItem* Row(int index) const;
    bool IsChanged() const { return _isChanged; }
    void MoveUp(WarehouseTabConfigItem* row);
    void MoveDown(WarehouseTabConfigItem* row);
    /// Sends a new order, if there is one.
    void Submit();

private:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnEnable() override;
    void OnDisable() override;
    void Init();
    void Refill();
    void Swap(int first, int second);
    void Rename(WarehouseTabConfigItem* row);
    void Add();
    void Remove(WarehouseTabConfigItem* row);
    void SelectRow(WarehouseTabConfigItem* row);

    Link<QScrollView> _tabList;
    Link<SelectableButton> _addTabButton;
    bool _isInit = false;
    int _tabSize = 0;
    bool _isChanged = false;
};

} // namespace Tarvish
