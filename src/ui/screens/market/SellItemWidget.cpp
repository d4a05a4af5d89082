/*
 * Lets the player pick an item from the bag, set a price and confirm the listing. ReloadItems
 * splits the bag into items that can be listed and items that cannot, and shows both in one list.
 * Changes of selection and of price meet in UpdateRegisterButton, which brings the details, the
 * button and the price alarm into line. Register asks for confirmation and only then passes the
 * items to MarketSystem.
 */
#include "ui/screens/market/SellItemWidget.h"

#include "core/text/L10N.h"

#include "data/constants/Constants.h"
#include "data/economy/CurrencyText.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/items/ItemData.h"
#include "logic/market/MarketSystem.h"
#include "ui/framework/controls/badges/ItemIconWidget.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/items/ItemList.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/skin/UISound.h"
#include "ui/screens/inventory/ItemInfoContainer.h"
#include "ui/screens/inventory/info/ItemInfoView.h"
#include "ui/screens/inventory/info/ItemInfoWidget.h"
#include "ui/screens/market/PriceInputWidget.h"
#include "ui/screens/messagebox/MessageBox.h"
#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(SellItemWidget, _itemList, _itemInfo, _priceInput, _registerButton);

using L10N::T::_;
using Shared::Economy::Currency;

namespace {

constexpr float OpenDelay = 0.2f;
constexpr float WarningSeconds = 3;

} // namespace

// Derived from RefusalOf, so the dimming in the list and the warning text follow the same rules.
bool SellItemWidget::IsSellable(const ItemData& item) {
    return RefusalOf(item).empty();
}

// The first rule that fails gives the text: a worn item that also cannot be traded is refused for
// the trade.
std::string SellItemWidget::RefusalOf(const ItemData& item) {
    if (!item.Tradable) return _("거래할 수 없는 아이템입니다.");
    if (item.IsEquipments) return _("착용중인 아이템은 등록할 수 없습니다.");
    const float durability = item.Durability ? item.Durability->Ratio() : 0;
    // The limit itself passes: a ratio of 0.95 is accepted and one of 0.85 refused.
    if (durability < SellableDurability)
        return _("내구도가 {0:P0} 미만인 아이템은 등록할 수 없습니다", SellableDurability);
    return {};
}

void SellItemWidget::OnAwake() {
    AnimationWidget::OnAwake();
    Init();
}

void SellItemWidget::Init() {
    // Both OnAwake and Open call this; whichever comes first does the work, and the handlers are
    // added once.
    if (std::exchange(_isInit, true)) return;
    _itemList->SetSelectableCount(1);
    _itemList->OnUpdateSelectItem.Add(this, &SellItemWidget::UpdateRegisterButton);
    _itemList->OnLongPress.Add(this, [this](const ItemData& item) {
        UISound::PlayClick(UISound::ClickType::ButtonDefault);
        _itemList->SelectItem(item.Id, true, true);
    });
    _priceInput->Init();
    _priceInput->PriceChanged.Add(this, &SellItemWidget::UpdateRegisterButton);
    _registerButton->SetText(_("등록"));
    _registerButton->Clicked.Add(this, &SellItemWidget::Register);
}

void SellItemWidget::OnEnable() {
    AnimationWidget::OnEnable();
    // Bag updates are followed only while the page is enabled, and OnDisable takes the handler off
    // again.
    InventorySystem::Instance()->PlayerInventoryUpdated.Add(this, &SellItemWidget::ReloadItems);
}

void SellItemWidget::OnDisable() {
    InventorySystem::Instance()->PlayerInventoryUpdated.Remove(this, &SellItemWidget::ReloadItems);
    // Drops the price so that the next visit starts at 0. This raises PriceChanged and so runs
    // UpdateRegisterButton once more.
    _priceInput->SetPrice(0);
    AnimationWidget::OnDisable();
}

void SellItemWidget::Open(bool instant) {
    // An instant call skips this check, so it applies the state again even when the page is
    // already open.
    if (!instant && _isOpen) return;
    Init();
    _isOpen = true;
    FadeIn(instant, OpenDelay);
    // The bag may have changed while the page was not listening, so the list is filled afresh
    // before the button is worked out from the selection.
    ReloadItems();
    UpdateRegisterButton();
}

void SellItemWidget::Close(bool instant) {
    if (!instant && !_isOpen) return;
    _isOpen = false;
    FadeOut(instant);
}

void SellItemWidget::ReloadItems() {
    _validItems.clear();
    _invalidItems.clear();
    for (const auto& item : InventorySystem::Instance()->PlayerItemList()) {
        if (item) (IsSellable(*item) ? _validItems : _invalidItems).push_back(item);
    }
    // The sellable first, as the bag orders them; the others after them, dimmed.
    std::vector<std::shared_ptr<ItemData>> shown = _validItems;
    shown.insert(shown.end(), _invalidItems.begin(), _invalidItems.end());
    // The comparison counts a sellable item as 1 and others as 0: with a sellable and b not, it
    // gives 0 - 1 = -1, and two of a kind give 0. The callback before it dims the icons that
    // cannot be listed.
    _itemList->SetItemList(
        &shown, {},
        [](ItemIconWidget& icon) {
            if (icon.Item() && !IsSellable(*icon.Item())) icon.SetMode(ItemIconWidget::IconMode::Disabled);
        },
        [](const ItemData& a, const ItemData& b) { return IsSellable(b) - IsSellable(a); });
}

void SellItemWidget::UpdateRegisterButton() {
    // A click on an item that cannot be listed shows the reason and stops here, so the details,
    // the button and the alarm stay as they were.
    if (const ItemIconWidget* clicked = _itemList->LastClickedItem(); clicked && clicked->Item()) {
        if (const std::string refusal = RefusalOf(*clicked->Item()); !refusal.empty()) {
            UIManager::SystemMsg("MarketWarning", refusal, WarningSeconds);
            return;
        }
    }
    const ItemIconWidget* selected = _itemList->LastSelectedItem();
    const bool hasItem = selected && selected->Item();
    if (hasItem)
        _itemInfo->Show(selected->Item(), ItemInfoWidget::DefaultWarning(*selected->Item()));
    else
        _itemInfo->Hide();
    _registerButton->GetNode()->SetActive(hasItem);
    // The button is visible as soon as an item is chosen but works only from a price of 1. With an
    // item and price 0 it is disabled and the alarm pulses; at 500 it is enabled and the alarm
    // stops.
    _registerButton->SetDisabled(!hasItem || _priceInput->GetPrice() < 1);
    _priceInput->InsertAlarm(hasItem && _priceInput->GetPrice() < 1);
    _registerButton->SetText(_("등록"));
}

void SellItemWidget::Register() {
    const std::int64_t price = _priceInput->GetPrice();
    // The question may stay open while the bag changes: keep the items themselves, not their places in the list.
    std::vector<std::shared_ptr<const ItemData>> items;
    // The list gives bare pointers; matching them against _validItems yields the shared owners and
    // leaves out whatever is not sellable.
    for (const ItemData* chosen : _itemList->SelectedList()) {
        const auto found = std::ranges::find_if(_validItems, [&](const auto& item) { return item.get() == chosen; });
        if (found != _validItems.end()) items.push_back(*found);
    }
    if (price < 1 || items.empty()) return;
    // The question names the first item alone, which is enough because Init limits the selection
    // to one.
    const ItemData& item = *items.front();
    const std::string priceText = CurrencyText::CurrencyFormat(price, Currency::TStone);
    const std::string name = ItemInfoView::NameOf(item);
    std::string question;
    // The safe level changes only the wording; protected and locked items can still be listed once
    // the player agrees.
    switch (item.SafeLevel) {
    case SafeLevel::Protected:
        question =
            _("<em>임무</em> 수행에 필요한 <em>{0}</em>{0:-을} <em>{1:N0}</em> 에 등록하시겠습니까?", name, priceText);
        break;
    case SafeLevel::Locked:
        question = _("<em>잠금</em> 설정된 <em>{0}</em>{0:-을} <em>{1:N0}</em> 에 등록하시겠습니까?", name, priceText);
        break;
    default: question = _("<em>{0}</em>{0:-을} <em>{1:N0}</em> 에 등록하시겠습니까?", name, priceText); break;
    }
    const auto& market = Yaml::Constants::Instance()->Market;
    const std::int64_t fee = market.GetListingFee(price);
    const std::string note = _("<alert_icon/> 등록 수수료 {0} 은 선불이며 환불되지 않습니다.",
                               CurrencyText::CurrencyFormat(fee, Currency::TStone));
    MessageBox* box = UIManager::GetMessageBox();
    if (!box) return;
    // Shows the price less the sales fee: a price of 1000 with a sales fee of 50 would read 950.
    // The listing fee is not taken off here, as it is shown as the payment.
    box->AddKeyValueInfo(_("(판매 수수료 제외) 판매 수익"),
                         CurrencyText::CurrencyFormat(price - market.GetSalesFee(price), Currency::TStone));
    // The answer may come much later, so the callback holds its own copies of the items and the
    // price; editing the price field meanwhile does not alter the listing.
    box->ShowPayConfirm(fee, Currency::TStone, question, note,
                        {this, [items, price](bool confirmed) {
                             if (!confirmed) return;
                             std::vector<const ItemData*> listed;
                             // The bare pointers stay valid through the call because the captured
                             // items still own what they point to.
                             for (const auto& item : items) listed.push_back(item.get());
                             // The duration is 86,400 seconds, which is 24 hours.
                             MarketSystem::Instance()->RegisterCommodity(listed, price, ListingSeconds);
                         }});
}

} // namespace Tarvish
