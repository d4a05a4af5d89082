/*
 * Holds one price and keeps its label, its clear button and its listeners in step with it. The
 * keypad and the clear button both end in SetPrice, which stores the value, redraws it and then
 * raises PriceChanged. Init has to run first, since it connects the taps.
 */
#include "ui/screens/market/PriceInputWidget.h"

#include "core/text/L10N.h"
#include "data/constants/Constants.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/inputs/NumberInputPopup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(PriceInputWidget, _priceContainer, _priceInput, _clearBtn, _taxTooltipLabel, _insertAlarm);

using L10N::T::_;

void PriceInputWidget::Init() {
    // The exchange returns the old flag, so a second call leaves before it can add the click
    // handlers twice.
    if (std::exchange(_isInit, true)) return;
    _priceContainer->Clicked.Add(this, &PriceInputWidget::OpenPriceEntry);
    _clearBtn->Clicked.Add(this, &PriceInputWidget::ClearPrice);
    const double rate = Yaml::Constants::Instance()->Market.ListingFeeRate;
    _taxTooltipLabel->SetText(
        L10N::T::Format(_("수수료 {0:P0} <help>{1}</help>"), rate, _("물품 등록시 수수료를 {0:P0} 지불합니다", rate)));
    _insertAlarm->GetNode()->SetActive(false);
    SetPrice(0);
}

void PriceInputWidget::OpenPriceEntry() {
    auto* popup = UIManager::Popup() ? UIManager::Popup()->Tooltip<NumberInputPopup>() : nullptr;
    if (!popup) return;
    popup->Show(_price, Shared::Economy::Currency::TStone, _("가격 설정"),
                {this, [this](std::int64_t price) { SetPrice(price); }}, MaxPrice);
}

void PriceInputWidget::SetPrice(std::int64_t price) {
    _price = price;
    ShowPrice();
}

// Raises PriceChanged even when the price is the same as before, so listeners must bear repeated
// calls.
void PriceInputWidget::ShowPrice() {
    _priceInput->SetText(L10N::T::Format("{0:N0}", _price));
    // At price 0 the button is fully transparent, from 1 on fully opaque; its node stays active
    // either way.
    if (auto* widget = _clearBtn->GetNode()->Get<UIWidget>()) widget->SetAlpha(_price < 1 ? 0.0f : 1.0f);
    PriceChanged.Raise();
}

void PriceInputWidget::InsertAlarm(bool on) {
    Node* alarm = _insertAlarm->GetNode();
    // The alarm node's own active flag is the state compared here; without this return each
    // repeated call would restart the pulse.
    if (on == alarm->IsActiveSelf()) return;
    alarm->SetActive(on);
    if (on) {
        _insertAlarm->ResetToBeginning();
        _insertAlarm->Play();
    }
}

} // namespace Tarvish
