// The popup that asks where items go when they move in or out of a warehouse: one of its sections with room for
// them, or the player's bag.
#pragma once

#include "engine/base/Callback.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/layout/RectLayout.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class Inventory;
class KeyValueLabel;
class QScrollView;

class WarehouseTabSelector : public TooltipBase {
    COMPONENT(WarehouseTabSelector, TooltipBase)

public:
    /// The section chosen, or none for the bag.
    using OnSelect = Callback<void(const std::optional<std::string>& section)>;

    void Set(const Inventory* warehouse, bool hasMyInven, OnSelect onSelect, int requireSize,
             std::vector<std::string> exceptList);
    const std::vector<std::string>& Tabs() const { return _tabs; }
    /// The value a row shows of so much used of so much room.
    static std::string SizeText(int used, int capacity, bool enabled);

private:
    void Init();
    void OnShow() override;
    void Choose(std::optional<std::string> section);

    Link<KeyValueLabel> _playerInvenTab;
    Link<QScrollView> _tabList;
    RectLayout _layout;
    bool _isInit = false;
    const Inventory* _inven = nullptr;
    OnSelect _onSelect;
    bool _hasMyInven = false;
    int _requireSize = 0;
    std::vector<std::string> _exceptList;
    std::vector<std::string> _tabs;
};

} // namespace Tarvish
