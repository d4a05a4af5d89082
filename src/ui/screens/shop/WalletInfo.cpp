/*
 * Fills one wallet line with a currency or a voucher and answers clicks on its two halves.
 * SetCurrency and SetVoucher each store their own id and clear the other, and that choice steers
 * everything later. A left click asks GetTooltipText for a title and text and opens a tooltip on
 * the icon; a right click charges, which only a currency line can do.
 */
#include "ui/screens/shop/WalletInfo.h"

#include "app/platform/Platform.h"
#include "core/text/L10N.h"
#include "core/values/ItemColor.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/Vouchers.h"
#include "data/economy/WalletExtension.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/map/WarpAcceleratorSystem.h"
#include "net/messages/items/Wallet.h"
#include "ui/framework/controls/currency/PresetCurrencyWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

namespace Tarvish {

DEFINE_COMPONENT(WalletInfo, _icon, _label, _leftArea, _rightArea);

namespace {

using L10N::T::_;
using Shared::Economy::Currency;

constexpr int TooltipWidth = 400;
constexpr float TooltipSeconds = 10;
constexpr float UnusableAlpha = 0.5f;

// Normalizes first, so currencies that normalize to the same value share a text. A currency
// without a case gives an empty string, which GetTooltipText reports as nothing to explain.
std::string CurrencyComment(Currency currency) {
    switch (WalletExtension::Normalize(currency)) {
    case Currency::TStone:
        return _("항해/워프할 때, 또는 도시섬 사유지를 유지하거나, 장터의 물건을 구입하는 용도 등으로 씁니다. 게임 "
                 "플레이로 얻을 수 있습니다.");
    case Currency::Gem:
        return L10N::T::Format(
            "{0}<br>10</br>{1}",
            _("상점의 상품을 구입하거나, 대기 시간이 필요한 행동을 즉시 완료하고 아이템/건물을 수리할 "
              "때 씁니다. 코인으로 사거나 게임 플레이로 얻을 수 있습니다."),
            _("<ref>ui://shop/category/gem, 구매하러 가기</ref>"));
    case Currency::CashshopMileage:
        return _("상점의 마일리지 샵에서 특정 아이템을 구입할 때 씁니다. 특송화물을 구입할 때마다 얻을 수 있습니다.");
    case Currency::RPiece:
        return L10N::T::Format("{0}<br>10</br>{1}",
                               _("기술지원을 통해 장비의 성능을 개선할 때 씁니다. 코인 또는 워프젬으로 구입하거나 게임 "
                                 "플레이로 얻을 수 있습니다."),
                               _("<ref>ui://shop/category/r_piece, 구매하러 가기</ref>"));
    case Currency::MobileCoin:
        return _("상점에서 특정 패키지 상품이나 워프젬을 구입할 때 씁니다. 모바일 기기에서만 사용/충전할 수 있습니다.");
    case Currency::PcCoin:
        return _("상점에서 특정 패키지 상품이나 워프젬을 구입할 때 씁니다. PC에서만 사용/충전할 수 있습니다.");
    case Currency::WarpMatter: {
        // Read whenever the text is built, so the tooltip shows the weekly remainder at the moment
        // of the click.
        const auto [left, limit] = WarpAcceleratorSystem::Instance()->GetWarpMatterAcquisition();
        return L10N::T::Format(
            "{0}<br>10</br><weak>{1} <bar/> {2}</weak><br>10</br><ref>ui://Shop/Category/warp_matter, {3}</ref>",
            _("불안정섬 워프 가속기에서 획득할 수 있습니다.\n주간 획득 가능 개수는 캐릭터 레벨에 따라 "
              "증가합니다."),
            _("이번 주 획득 가능"), _("<em>{0:N0}</em>/{1:N0} 개 남음", left, limit), _("사용하러 가기"));
    }
    default: return {};
    }
}

} // namespace

void WalletInfo::OnAwake() {
    PointerEvents::Get(_leftArea.Get())->Clicked.Add(this, &WalletInfo::LeftAreaClicked);
    PointerEvents::Get(_rightArea.Get())->Clicked.Add(this, &WalletInfo::RightAreaClicked);
}

// The PC coin and the mobile coin exclude each other: one platform flag makes exactly one of them
// usable. Other currencies are usable everywhere.
bool WalletInfo::IsUsableCurrency(Currency currency) {
    const bool pcCoin = Platform::Instance().UsePCCoin();
    switch (WalletExtension::Normalize(currency)) {
    case Currency::PcCoin: return pcCoin;
    case Currency::MobileCoin: return !pcCoin;
    default: return true;
    }
}

void WalletInfo::SetCurrency(Currency currency) {
    _currency = currency;
    // Without this a line that held a voucher would go on explaining it, because GetTooltipText
    // looks at the voucher first.
    _voucherId.reset();
    _icon->SetSprite(CurrencyText::GetIcon(currency));
    // A coin of the other platform is dimmed to half alpha but still listed with its balance.
    const float alpha = IsUsableCurrency(currency) ? 1 : UnusableAlpha;
    _icon->SetAlpha(alpha);
    _label->SetAlpha(alpha);
    const int64_t balance = WalletExtension::GetBalance(InventorySystem::Wallet(), currency);
    // The plus icon is appended only to a currency that can be charged.
    _label->SetText(
        L10N::T::Format("[c]{0}[/c]{1}", CurrencyText::CurrencyFormat(balance),
                        PresetCurrencyWidget::IsChargable(currency) ? "  [FFFFFF34][icon=box_plus][-]" : ""));
}

void WalletInfo::SetVoucher(const std::string& voucherId, const Yaml::Voucher& voucher) {
    _voucherId = voucherId;
    // Also turns the right half off, since RightAreaClicked acts only when a currency is set.
    _currency.reset();
    const int count = WalletExtension::GetVoucherCount(InventorySystem::Wallet(), voucherId);
    _icon->SetSprite(voucher.Icon);
    // A voucher without colours is drawn white; otherwise only the first colour of its set is
    // used.
    _icon->SetColor(voucher.IconColors.empty()
                        ? Colors::White
                        : ItemColor(std::span<const std::string>(voucher.IconColors)).GetColor(0));
    _icon->SetAlpha(1);
    _label->SetAlpha(1);
    // An owned voucher, such as 3 of 10, has a bright count before the faint maximum. At 0 both
    // parts are faint.
    _label->SetText(count != 0 ? L10N::T::Format("[c]{0}[/c] [ffffff80]/ {1}[-]", count, voucher.CountMax)
                               : L10N::T::Format("[ffffff80]{0}[-] [92929280]/ {1}[-]", count, voucher.CountMax));
}

// A voucher wins over a currency, and a line with neither returns false. The title may already be
// written when the result is false because the comment is empty, so read the outputs only on true.
bool WalletInfo::GetTooltipText(std::string& title, std::string& comment) const {
    if (_voucherId) {
        const Yaml::Voucher& voucher = Yaml::Vouchers::GetOrEmpty(*_voucherId);
        title = voucher.Name.ToString();
        // The link is added below the description only when the voucher has one.
        comment = voucher.Link.IsEmpty()
                      ? voucher.Description.ToString()
                      : L10N::T::Format("{0}<br>10</br>{1}", voucher.Description.ToString(), voucher.Link.ToString());
        return !comment.empty();
    }
    if (!_currency) return false;
    title = L10N::T::GetName(WalletExtension::Normalize(*_currency));
    comment = CurrencyComment(*_currency);
    return !comment.empty();
}

void WalletInfo::LeftAreaClicked() {
    std::string title;
    std::string comment;
    // A line without an explanation opens nothing, and this is settled before a tooltip is taken
    // from the group.
    if (!GetTooltipText(title, comment)) return;
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
    tooltip->Set(title, comment, TooltipWidth);
    tooltip->Show(_icon->GetNode(), {0, -1}, TooltipSeconds);
}

void WalletInfo::RightAreaClicked() {
    if (_currency) PresetCurrencyWidget::ChargeCurrency(*_currency);
}

} // namespace Tarvish
