/*
 * Lists the wallet as two groups of WalletInfo lines, currencies and vouchers, inside one scroll
 * view. OnAwake ties each pool to the shared template and its container, which has to happen
 * before FillData takes lines from them. UpdateLayout then arranges the lines that were filled and
 * hands both containers to the scroll view. While the popup is enabled, wallet changes call
 * Refresh.
 */
#include "ui/screens/shop/WalletInfoPopup.h"

#include "app/platform/Platform.h"
#include "app/platform/VexaCountry.h"
#include "core/enums/Enums.h"
#include "core/logging/Debug.h"
#include "data/economy/Vouchers.h"
#include "logic/inventory/InventorySystem.h"
#include "ui/framework/controls/scrolling/QWidgetScrollView.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/shop/WalletInfo.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(WalletInfoPopup, _scroll, _currencies, _vouchers, _baseObject);

namespace {

using Shared::Economy::Currency;

/// Where the PC coin is not sold, outside debug builds.
constexpr VexaCountry NoPcCoin[] = {VexaCountry::China, VexaCountry::Japan, VexaCountry::Korea,
                                    VexaCountry::RussianFederation};

} // namespace

// Keeps the order of the enum. The PC coin needs both a platform that uses it and a place that
// sells it, so a release build in Korea leaves it out. The mobile coin is not filtered here;
// WalletInfo dims it where it cannot be used.
std::vector<Currency> WalletInfoPopup::ShownCurrencies() {
    const Platform& platform = Platform::Instance();
    // A debug build skips the country list, but the platform test below still applies.
    const bool pcCoinSold =
        Debug::IsDebugBuild() || std::ranges::find(NoPcCoin, platform.Country()) == std::end(NoPcCoin);
    std::vector<Currency> shown;
    for (const Currency currency : Enums<Currency>::All()) {
        if (currency == Currency::Invalid || currency == Currency::Coin) continue;
        if (currency == Currency::PcCoin && (!platform.UsePCCoin() || !pcCoinSold)) continue;
        shown.push_back(currency);
    }
    return shown;
}

void WalletInfoPopup::OnAwake() {
    _currencyInfos.BaseObject = _baseObject.Get();
    _currencyInfos.Init({}, _currencies->GetNode());
    _voucherInfos.BaseObject = _baseObject.Get();
    _voucherInfos.Init({}, _vouchers->GetNode());
}

void WalletInfoPopup::OnEnable() {
    TooltipBase::OnEnable();
    if (InventorySystem::HasInstance()) InventorySystem::Instance()->WalletUpdated.Add(this, &WalletInfoPopup::Refresh);
}

void WalletInfoPopup::OnDisable() {
    // Undoes the Add of OnEnable, so wallet changes do not refresh a disabled popup. Both places
    // ask HasInstance first and cope with the system being absent.
    if (InventorySystem::HasInstance()) InventorySystem::Instance()->WalletUpdated.RemoveAll(this);
    TooltipBase::OnDisable();
}

void WalletInfoPopup::FillData() {
    _currencyInfos.BeginLoad();
    for (const Currency currency : ShownCurrencies()) {
        WalletInfo* line = _currencyInfos.GetNext();
        // The line is activated explicitly, whatever state the pool hands it out in.
        line->GetNode()->SetActive(true);
        line->SetCurrency(currency);
    }
    _currencyInfos.EndLoad();

    _voucherInfos.BeginLoad();
    for (const auto& [id, voucher] : Yaml::Vouchers::All()) {
        // Only the record decides here: a voucher the player has none of still gets a line, with a
        // count of 0.
        if (!voucher.IsValid() || !voucher.Visible) continue;
        WalletInfo* line = _voucherInfos.GetNext();
        line->GetNode()->SetActive(true);
        line->SetVoucher(id, voucher);
    }
    _voucherInfos.EndLoad();
}

// Arranges one group and fits its container to it. An empty group hides its container and returns
// before front(), which needs at least one element. The first line's size serves as the cell size
// for the whole group.
void WalletInfoPopup::LayGroup(const ListObjectPool<WalletInfo>& lines, UIWidget& container) {
    std::vector<UIWidget*> widgets;
    for (WalletInfo* line : lines) widgets.push_back(line->GetNode()->Get<UIWidget>());
    container.GetNode()->SetActive(!widgets.empty());
    if (widgets.empty()) return;
    // From the container's top-left corner downwards, as many to a row as fit.
    const UIWidget& cell = *widgets.front();
    const UIUtility::GridResult grid = UIUtility::WidgetsGridReposition(
        UIUtility::WidgetList(widgets),
        {.Direction = {0, -1},
         .Breadth = static_cast<float>(container.Width()),
         .BaseNodeSize = {static_cast<float>(cell.Width()), static_cast<float>(cell.Height())}});
    container.SetHeight(static_cast<int>(grid.Size.y));
}

// The groups come first because they set the heights and visibility of the containers that the
// scroll view then receives. The scroll position is reset last, on the finished layout.
void WalletInfoPopup::UpdateLayout() {
    LayGroup(_currencyInfos, *_currencies);
    LayGroup(_voucherInfos, *_vouchers);
    _scroll->Widgets = {_currencies.Get(), _vouchers.Get()};
    UIUtility::UpdateAnchors(GetNode());
    _scroll->ResetPosition();
}

} // namespace Tarvish
