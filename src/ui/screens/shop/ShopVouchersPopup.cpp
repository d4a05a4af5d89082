/*
 * Lists vouchers with their count, description and remaining time, either a given set or those in
 * the wallet. Show stores the choice, FillData turns it into rows, and each row sizes itself to
 * its texts. A voucher that guides to the port gets an active count button, which leads through a
 * confirmation to the warp there.
 */
#include "ui/screens/shop/ShopVouchersPopup.h"

#include "app/GameManager.h"
#include "core/colors/ColorExtensions.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "data/economy/Vouchers.h"
#include "data/economy/WalletExtension.h"
#include "logic/explore/Region.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/map/MapSystem.h"
#include "net/Connections.h"
#include "net/messages/items/Wallet.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(VoucherWidget, _icon, _title, _description, _expiry, _button);
DEFINE_COMPONENT(ShopVouchersPopup, _titleLabel, _voucherList, _noVoucherWidget);

using L10N::T::_;
using Shared::Region::Role;

namespace {

constexpr float MessageSeconds = 3;
constexpr float ExpiryTooltipSeconds = 4;
constexpr int ExpiryTooltipWidth = 480;
constexpr int MinRowHeight = 115;
/// Above the title, below the description and around the count.
constexpr int RowTextPadding = 60;
constexpr int ExpiryGap = 10;

} // namespace

void VoucherWidget::Set(const std::string& icon, Color iconColor, const std::string& title,
                        const std::string& description, const std::string& expiry, const std::string& count,
                        Callback<> clicked) {
    // Rows are filled again through Set, so the handlers are attached on the first call only;
    // otherwise one click would run them several times.
    if (!std::exchange(_isInit, true)) {
        // Reads _clicked at the time of the click, so a reused row runs the action of the voucher
        // it shows now.
        _button->Clicked.Add(this, [this] { _clicked(); });
        if (auto* row = GetNode()->Get<Selectable>()) row->Clicked.Add(this, &VoucherWidget::Button_Clicked);
    }
    _icon->SetSpriteName(icon);
    _icon->SetColor(iconColor);
    _title->SetText(title);
    _description->SetText(description);
    // Also decides whether the row grows in UpdateLayout and whether a click on it opens the
    // expiry hint.
    _hasExpiry = !expiry.empty();
    _expiry->GetNode()->SetActive(_hasExpiry);
    _expiry->SetText(expiry);
    _button->SetText(count);
    _clicked = std::move(clicked);
    // A voucher without an action shows an inert count.
    _button->SetDisabled(!_clicked);
    UpdateLayout();
}

void VoucherWidget::UpdateLayout() {
    // The description's height follows its text once its anchors have placed it.
    UIUtility::UpdateAnchors(GetNode());
    // Title 30 and description 70 give 30 + 70 + 60 = 160; with a description of 20 the sum is 110
    // and the minimum of 115 holds. The expiry line comes on top of that minimum: at height 25 it
    // makes 115 + 25 + 10 = 150.
    int height = std::max(MinRowHeight, _title->Height() + _description->Height() + RowTextPadding);
    if (_hasExpiry) height += _expiry->Height() + ExpiryGap;
    GetNode()->Get<UIWidget>()->SetHeight(height);
    // A second pass, because the new height moves the edges that children may be anchored to.
    UIUtility::UpdateAnchors(GetNode());
}

void VoucherWidget::Button_Clicked() {
    // No popup is taken for a row without an expiry line, so its click has no effect.
    auto* popup = _hasExpiry ? PopupGroup::Take<WidgetTooltipControl>() : nullptr;
    if (!popup) return;
    Node* beside = _title->GetNode();
    // The hint points at the title's first child if that is a widget, and otherwise at the title
    // itself.
    if (auto* first = beside->ChildCount() > 0 ? beside->Child(0)->Get<UIWidget>() : nullptr) beside = first->GetNode();
    popup->Direction = TooltipBase::TooltipDirection::Vertical;
    popup->Set({}, _("이용권은 기한이 지나면 사라집니다."), ExpiryTooltipWidth, 0);
    popup->Show(beside, {}, ExpiryTooltipSeconds);
}

void ShopVouchersPopup::OnAwake() {
    TooltipBase::OnAwake();
    _titleLabel->SetText(_("이용권 보기"));
}

void ShopVouchersPopup::Show(std::optional<std::vector<std::string>> vouchers) {
    // Stored before the base Show, so that the rows are filled from the new choice. No value means
    // the wallet's vouchers, while an empty list means no rows at all.
    _targetVouchers = std::move(vouchers);
    TooltipBase::Show();
}

void ShopVouchersPopup::FillData() {
    const auto& wallet = InventorySystem::Wallet();
    std::vector<std::string> ids;
    if (_targetVouchers)
        ids = *_targetVouchers;
    else
        for (const auto& voucher : wallet.Vouchers) ids.push_back(voucher.VoucherId);
    // Expiry is measured against the predicted server time, so a wrong device clock does not
    // distort the time left.
    const double now = Connections::Frontend().GetPredictedServerTime();
    auto& rows = _voucherList->Nodes;
    rows.BeginLoad();
    for (const std::string& id : ids) {
        const Yaml::Voucher* voucher = Yaml::Vouchers::Get(id);
        // Ids without data and vouchers marked as not visible get no row.
        if (!voucher || !voucher->Visible) continue;
        std::string title = voucher->Name.ToString();
        std::string expiry;
        if (!voucher->ExpiresOn.empty()) {
            title += " [icon=icon_question_big]";
            // Tried first, so that text which is not a date yields no remaining time instead of a
            // false one.
            if (Times::TryParse(voucher->ExpiresOn)) {
                const double end = Times::ParseDateTimeToUnixTime(voucher->ExpiresOn);
                expiry = _("{0} 남음", TimedeltaFormatter::Format(end - now, 2, "sec"));
            }
        }
        const bool toPort = voucher->GuideType == Shared::Voucher::GuideType::WarpToPort;
        // Holding 3 with a maximum of 10 shows 3/10, followed by an arrow if the button leads to
        // the port.
        const std::string count = L10N::T::Format("[ffd85b]{0}[-]/{1}{2}", WalletExtension::GetVoucherCount(wallet, id),
                                                  voucher->CountMax, toPort ? "  [icon=icon_arrow_right]" : "");
        rows.GetNext()->Get<VoucherWidget>()->Set(
            voucher->Icon, Strings::ToColor(voucher->GetHexColor()), title, voucher->Description.ToString(), expiry,
            count, toPort ? Callback<>{this, &VoucherWidgetButton_Clicked} : Callback<>{});
    }
    rows.EndLoad();
    // Counted after the rows are complete, so the notice also appears when every id was skipped.
    _noVoucherWidget->SetActive(rows.Count() == 0);
}

void ShopVouchersPopup::UpdateLayout() {
    UIUtility::UpdateAnchors(GetNode());
    _voucherList->Reposition(false, false);
}

void ShopVouchersPopup::VoucherWidgetButton_Clicked() {
    // Without a region the role is Invalid, which the check below refuses like any other
    // unsuitable place.
    const Role role = GameManager::Region ? GameManager::Region->Role() : Role::Invalid;
    if (role != Role::Rural && role != Role::Urban && role != Role::Personal) {
        UIManager::SystemMsg(_("열기구는 개인섬과 도시섬에서만 탈 수 있습니다."), MessageSeconds);
        return;
    }
    // The answer is bound to the map system and captures nothing from this popup, as it goes on to
    // close all UI before the warp begins.
    UIManager::GetMessageBox()->Show(_("열기구는 항구에서 탑승할 수 있습니다.\n 가까운 항구로 이동하시겠습니까?"),
                                     MessageBox::OnOkCancel{MapSystem::Instance().Get(), [](bool confirmed) {
                                                                if (!confirmed) return;
                                                                UIBase::CloseAllUI();
                                                                MapSystem::Instance()->WarpToPort();
                                                            }});
}

} // namespace Tarvish
