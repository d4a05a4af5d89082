// The sell page of the island market: an item picked from the bag, a price in T-stones, and the listing, after a
// question that shows the fee paid now and what the sale brings in after the sales fee.
#pragma once

#include "ui/framework/effects/AnimationWidget.h"

#include <memory>
#include <vector>

namespace Tarvish {

class ItemData;
class ItemInfoContainer;
class ItemList;
class PriceInputWidget;
class SelectableButton;

class SellItemWidget : public AnimationWidget {
    COMPONENT(SellItemWidget, AnimationWidget)

public:
    /// How long a listing stays on the market, in seconds.
    static constexpr float ListingSeconds = 86'400;
    /// The least share of its durability that an item keeps to be listed.
    static constexpr float SellableDurability = 0.9f;

    /// Tradable, not worn, and nine tenths whole.
    static bool IsSellable(const ItemData& item);
    /// Why the item cannot be listed; empty when it can.
    static std::string RefusalOf(const ItemData& item);

    void Open(bool instant);
    void Close(bool instant);
    bool IsOpen() const { return _isOpen; }

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Init();
    void ReloadItems();
    void UpdateRegisterButton();
    void Register();

    Link<ItemList> _itemList;
    Link<ItemInfoContainer> _itemInfo;
    Link<PriceInputWidget> _priceInput;
    Link<SelectableButton> _registerButton;
    std::vector<std::shared_ptr<ItemData>> _validItems;
    std::vector<std::shared_ptr<ItemData>> _invalidItems;
    bool _isOpen = false;
    bool _isInit = false;
};

} // namespace Tarvish
