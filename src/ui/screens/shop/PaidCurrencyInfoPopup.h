// What the player holds of chosen currencies, split into the paid part and the free part, with a caption.
#pragma once

#include "core/shared/Economy.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <string>
#include <vector>

namespace Tarvish {

class SelectableButton;
class UILabel;
class UISprite;

class PaidCurrencyInfoWidget : public UIWidget {
    COMPONENT(PaidCurrencyInfoWidget, UIWidget)

public:
    void Set(Shared::Economy::Currency currency);

private:
    void OnStart() override;

    Link<UILabel> _currencyNameLabel;
    Link<UISprite> _currencyIconSprite;
    Link<UILabel> _totalAmountLabel;
    Link<UILabel> _paidLabel;
    Link<UILabel> _paidAmountLabel;
    Link<UILabel> _unpaidLabel;
    Link<UILabel> _unpaidAmountLabel;
};

class PaidCurrencyInfoPopup : public TooltipBase {
    COMPONENT(PaidCurrencyInfoPopup, TooltipBase)

public:
    /// Coins and gems, with the caption that paid amounts are spent first.
    PaidCurrencyInfoPopup& DefaultSetting();
    PaidCurrencyInfoPopup& SetCurrency(Shared::Economy::Currency currency);
    PaidCurrencyInfoPopup& SetCaption(std::string caption);

private:
    void OnAwake() override;
    void OnHide() override;
    void FillData() override;
    void UpdateLayout() override;
    void OnTryConfirmOnModal() override { Hide(); }
    ShortcutButton GetConfirmButton() const override { return {_confirmButton.Get(), true}; }

    Link<UILabel> _titleLabel;
    Link<PaidCurrencyInfoWidget> _infoBase;
    Link<UILabel> _captionLabel;
    Link<SelectableButton> _confirmButton;
    std::vector<Shared::Economy::Currency> _types;
    std::string _caption;
    ListObjectPool<PaidCurrencyInfoWidget> _infos;
};

} // namespace Tarvish
