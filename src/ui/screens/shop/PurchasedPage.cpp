/*
 * Presents the results of a purchase as a grid of cards that appear one by one, with buttons to
 * leave, open the storage or buy again. PurchasedPage::Show prepares the page, updates its anchors
 * and hands the results to PurchasedListWidget, which fills pooled cards, times their animations
 * and sounds, and lays out the grid. The page keeps the commodity's id for the repeat purchase and
 * sends its button actions to the ShopGroup above it.
 */
#include "ui/screens/shop/PurchasedPage.h"

#include "audio/SoundManager.h"
#include "core/enums/Enums.h"
#include "core/scene/QUtility.h"
#include "core/text/L10N.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/Vouchers.h"
#include "data/economy/WalletExtension.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/shop/ShopSystem.h"
#include "net/messages/shop/Shop.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/shop/PurchasedWidget.h"
#include "ui/screens/shop/ShopGroup.h"
#include "ui/toolkit/text/UILabel.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(PurchasedListWidget, _titleLabel, _voucherWidget, _voucherNameLabel, _voucherCountLabel,
                 _resultsContainer, _resultBase);
DEFINE_COMPONENT(PurchasedPage, _purchasedList, _mileageLabel, _mileageAmountLabel, _closeButton,
                 _moveToPurchasedButton, _retryButton, _actionBarBackground, _actionBarSeperator);

using L10N::T::_;
using Shared::Economy::Currency;

namespace {

constexpr float CardGap = 20;
constexpr float GridDrop = 15;

// True only if the commodity accepts vouchers and the wallet now covers at least one purchase with
// them. The list's voucher line and the price on the retry button both depend on it.
bool PaysWithVouchers(const Logic::Shop::Commodity& commodity) {
    return commodity.VoucherPurchasable() &&
           WalletExtension::PurchasableVoucherCount(InventorySystem::Wallet(), *commodity.Data) > 0;
}

} // namespace

void PurchasedListWidget::Set(Logic::Shop::Commodity& commodity, const std::vector<Messages::Purchase>& results) {
    if (!std::exchange(_isInit, true)) {
        _results.BaseObject = _resultBase.Get();
        _results.UseBase = true;
        _results.Init();
        _results.Clear();
    }
    _titleLabel->SetText(commodity.Title());
    const bool vouchers = PaysWithVouchers(commodity);
    _voucherWidget->SetActive(vouchers);
    if (vouchers) {
        // The voucher's data may be absent; the maximum then reads 0 and the name stays empty.
        const auto* voucher = Yaml::Vouchers::Get(commodity.Data->VoucherId);
        _voucherCountLabel->SetText(
            L10N::T::Format("[ffd85b]{0}[-]/{1}",
                            WalletExtension::GetVoucherCount(InventorySystem::Wallet(), commodity.Data->VoucherId),
                            voucher ? voucher->CountMax : 0));
        _voucherNameLabel->SetText(
            voucher ? L10N::T::Format("{0} {1}", voucher->GetIconText(), voucher->Name.ToString()) : std::string{});
    }
    SoundManager::PlayEvent("ui_random_box_item_open");
    const int count = static_cast<int>(results.size());
    _results.BeginLoad();
    for (int index = 0; index < count; ++index) {
        PurchasedWidget* card = _results.GetNext();
        card->Set(results[index]);
        // With ten results the cards start at 0, 0.25 and so on to 2.25 seconds, each card's sound
        // follows 0.3 seconds after its start, and the paybacks begin together at 12 * 0.25 = 3
        // seconds, after the last card has started.
        card->PlayAnimation(index * CardStep);
        card->PlayPaybackAnimation((count + 2) * CardStep);
        QUtility::DelayedCall(
            this, [] { SoundManager::PlayEvent("ui_random_box_item"); }, (index + 1) * CardStep + 0.05f);
    }
    _results.EndLoad();
    // Comes after EndLoad because the grid is computed from the number of cards in the pool.
    UpdateLayout();
}

// Example: a 1500 by 1000 list has an area of 1200 by 700. Cards of 200 by 250 fit (1200 + 20) /
// 220 = 5 to a row, with a column gap of (1200 - 1000) / 4 = 50. Seven cards take two rows with a
// row gap of 200, and the container goes to x -600 and y 350 - 15 = 335.
void PurchasedListWidget::UpdateLayout() {
    const float areaWidth = Width() * 0.8f;
    const float areaHeight = Height() * 0.7f;
    const auto* card = _resultBase->GetNode()->Get<UIWidget>();
    const float cardWidth = static_cast<float>(card->Width());
    const float cardHeight = static_cast<float>(card->Height());
    const int count = _results.Count();
    // A card wider than the area still gets its column.
    const int columns =
        std::max(1, std::min(MaxColumns, static_cast<int>((areaWidth + CardGap) / (cardWidth + CardGap))));
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    const float columnGap = columns >= 2 ? (areaWidth - cardWidth * columns) / (columns - 1) : 0;
    // The gap does not shrink below CardGap, so many rows grow past the area's height instead of
    // overlapping.
    const float rowGap = rows >= 2 ? std::max(CardGap, (areaHeight - cardHeight * rows) / (rows - 1)) : CardGap;
    // The extent of the cards laid, which a short row does not fill.
    const int used = std::min(columns, std::max(count, 1));
    // Three cards of that example span 3 * 200 + 2 * 50 = 700, so a single short row is centred by
    // its own width.
    const float gridWidth = used * cardWidth + (used - 1) * columnGap;
    const float gridHeight = rows * cardHeight + std::max(0, rows - 1) * rowGap;
    for (int index = 0; index < count; ++index) {
        const int column = index % columns;
        const int row = index / columns;
        // Positions are card centres, counted from the grid's top left corner with y going down.
        _results[index]->GetNode()->SetLocalPosition(
            {column * (cardWidth + columnGap) + cardWidth / 2, -row * (cardHeight + rowGap) - cardHeight / 2, 0});
    }
    _resultsContainer->SetLocalPosition({-gridWidth / 2, gridHeight / 2 - GridDrop, 0});
}

void PurchasedPage::Init() {
    if (std::exchange(_isInit, true)) return;
    _parent = GetNode()->GetInParents<ShopGroup>();
    _moveToPurchasedButton->SetText(_("보관함 열기"));
    _moveToPurchasedButton->Clicked.Add(this, [this] {
        if (!_parent) return;
        _parent->HidePurchasedPage();
        _parent->OpenPurchases();
    });
    _closeButton->SetText(_("나가기"));
    _closeButton->Clicked.Add(this, [this] {
        if (_parent) _parent->HidePurchasedPage();
    });
    _retryButton->Clicked.Add(this, [this] {
        // The commodity is looked up again by id at the click, since no reference from Show is
        // kept; if the shop no longer has it, the button does nothing.
        auto* commodity = ShopSystem::Instance()->GetCommodity(_commodityId);
        if (_parent && commodity) _parent->BuyCommodity(*commodity);
    });
    _mileageLabel->SetText(L10N::T::Format("[icon={0}] {1}", CurrencyText::GetIcon(Currency::CashshopMileage),
                                           L10N::T::GetName(Currency::CashshopMileage)));
    StretchActionBar();
}

void PurchasedPage::StretchActionBar() {
    const Rect safe = UIManager::SafeArea();
    const auto side = [](AnchorPoint& point, bool toScreen, float relative) {
        if (toScreen)
            point.SetScreen(relative, 0);
        else
            point = {.TargetType = AnchorTargetType::Parent, .Relative = relative};
    };
    // The sides reach for the screen when the safe area is narrower than 1; otherwise they are
    // tied to the parent's edges. Only the background has its bottom anchor changed as well.
    const bool narrow = safe.Width < 1;
    for (UIWidget* widget : {_actionBarBackground.Get(), _actionBarSeperator.Get()}) {
        if (!widget) continue;
        side(widget->LeftAnchor, narrow, 0);
        side(widget->RightAnchor, narrow, 1);
        if (widget == _actionBarBackground.Get()) side(widget->BottomAnchor, safe.YMax() < 1, 0);
        widget->ResetAnchors();
        widget->UpdateAnchors();
    }
}

// Asks what the next purchase would cost, from the wallet as it is now, so the retry button can
// change from vouchers to currency once the vouchers run out.
std::string PurchasedPage::GetPaymentMethod(Logic::Shop::Commodity& commodity) {
    if (PaysWithVouchers(commodity)) {
        const auto* voucher = Yaml::Vouchers::Get(commodity.Data->VoucherId);
        return L10N::T::Format("{0} {1}", voucher ? voucher->GetIconText() : std::string{},
                               commodity.Data->VoucherAmount);
    }
    return commodity.GetCurrencyText(false);
}

void PurchasedPage::Show(Logic::Shop::Commodity& commodity, const std::vector<Messages::Purchase>& results,
                         bool withVoucher) {
    Init();
    GetNode()->SetActive(true);
    _commodityId = commodity.Id;
    IsShow = true;
    // Has to precede the list's Set, whose layout reads the widget's width and height.
    UIUtility::UpdateAnchors(GetNode());
    _purchasedList->Set(commodity, results);
    _retryButton->SetText(L10N::T::Format("{0}  [preset=round_box?{1}]", _("재구매"), GetPaymentMethod(commodity)));
    const std::int64_t mileage = WalletExtension::GetBalance(InventorySystem::Wallet(), Currency::CashshopMileage);
    const int bonus = commodity.Data->BonusMileage;
    // The bonus is treated as already part of the balance: 1500 with a bonus of 100 reads 1,400
    // (+100). Without a bonus, or after paying with a voucher, the balance stands alone.
    _mileageAmountLabel->SetText(bonus < 1 || withVoucher
                                     ? L10N::T::Format("{0:N0}", mileage)
                                     : L10N::T::Format("{0:N0} <em>(+{1:N0})</em>", mileage - bonus, bonus));
}

void PurchasedPage::Hide() {
    IsShow = false;
    GetNode()->SetActive(false);
}

} // namespace Tarvish
