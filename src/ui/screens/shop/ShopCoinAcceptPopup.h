// The last question before a bought coin package is opened from the storage: an opened store product can no longer
// be refunded, so the popup says so and shows the coin balance before and after.
#pragma once

#include "engine/base/Callback.h"
#include "ui/framework/popups/TooltipBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvish {

namespace Logic::Shop {
class Purchase;
}

class SelectableButton;
class UILabel;
class UISprite;

class ShopCoinAcceptPopup : public TooltipBase {
    COMPONENT(ShopCoinAcceptPopup, TooltipBase)

public:
    using Purchase = Logic::Shop::Purchase;

    bool DragLock() const override { return true; }
    /// Opens only for a purchase of a store product; `accepted` runs once the player agrees.
    void Show(std::shared_ptr<Purchase> purchase, Callback<> accepted);

private:
    void OnAwake() override;
    void FillData() override;
    void UpdateLayout() override;
    void OnTryConfirmOnModal() override { Accept(); }
    ShortcutButton GetConfirmButton() const override { return {_acceptButton.Get(), true}; }
    ShortcutButton GetCancelButton() const override { return {_cancelButton.Get(), true}; }
    void Accept();

    Link<Node> _descriptionWidget;
    Link<UILabel> _descriptionText;
    std::vector<Ref<UISprite>> _currencyIcons;
    Link<UILabel> _prevLabel;
    Link<UILabel> _nextLabel;
    Link<SelectableButton> _cancelButton;
    Link<SelectableButton> _acceptButton;
    std::shared_ptr<Purchase> _purchase;
    std::string _commodityId;
    Callback<> _accepted;
};

} // namespace Tarvish
