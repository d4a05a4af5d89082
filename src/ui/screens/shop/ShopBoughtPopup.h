// Says that a purchase went through: what was bought, how a bought gem or repair-piece balance changed, and the way on
// to the storage box or to the steps of a quest purchase.
#pragma once

#include "ui/framework/popups/TooltipBase.h"

#include <string>
#include <vector>

namespace Tarvish {

namespace Logic::Shop {
class Commodity;
}

class ItemIconTex;
class SelectableButton;
class UILabel;
class UISprite;

class ShopBoughtPopup : public TooltipBase {
    COMPONENT(ShopBoughtPopup, TooltipBase)

public:
    using Commodity = Logic::Shop::Commodity;

    bool DragLock() const override { return true; }
    void Set(Commodity& commodity, std::string title);

private:
    void OnAwake() override;
    void FillData() override;
    void UpdateLayout() override;
    void OnTryConfirmOnModal() override { OnConfirm(); }
    ShortcutButton GetConfirmButton() const override { return {_confirmButton.Get(), true}; }
    ShortcutButton GetCancelButton() const override { return {_closeButton.Get(), true}; }
    void FillCurrencyWidget(const Commodity& commodity);
    void OnWalletUpdated();
    void SetCaption(const std::string& caption);
    void OnConfirm();

    Link<UILabel> _headerLabel;
    Link<UILabel> _titleLabel;
    Link<ItemIconTex> _iconTexture;
    Link<Node> _currencyWidget;
    std::vector<Ref<UISprite>> _currencyIcons;
    Link<UILabel> _prevCurrencyLabel;
    Link<UILabel> _nextCurrencyLabel;
    Link<Node> _captionWidget;
    Link<UILabel> _captionLabel;
    Link<SelectableButton> _closeButton;
    Link<SelectableButton> _confirmButton;
    std::string _commodityId;
    std::string _title;
};

} // namespace Tarvish
