/*
 * Runs the lobby's entry button, queue count, season period and rotating tips. The button has
 * three states, and EntryFor alone decides between them, both when it is drawn and when it is
 * clicked, so its label and its action follow the same rule. Events from the queue, the wallet and
 * the season lead to handlers that read the current state again, and Init calls two of them
 * directly to fill the first view.
 */
#include "ui/screens/warprush/WarpRushLobby.h"

#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "data/constants/Constants.h"
#include "data/economy/WalletExtension.h"
#include "engine/scene/Node.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/options/OptionSystem.h"
#include "logic/season/SeasonSystem.h"
#include "logic/warprush/WarpRushSystem.h"
#include "net/messages/world/Seasons.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/text/UISpriteLabel.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/guides/CardNewsPopup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/UIUtility.h"
#include "ui/screens/shop/ShopGroup.h"
#include "ui/screens/warprush/WarpRushGroup.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(WarpRushLobby, _enterButton, _periodLabel, _leftDaysLabel, _playCountLabel, _tipsLabel, _helpButton,
                 _queueCountLabel, _brianWidget, _rectLayout);

using L10N::T::_;
using L10N::T::Format;

namespace {

constexpr float TipSeconds = 5;
constexpr float PeriodTooltipSeconds = 60;

std::string VoucherId() {
    const auto* constants = Yaml::Constants::Instance();
    return constants ? constants->Season2.Voucher.Id : std::string();
}

} // namespace

// Being queued wins over the ticket count, so a player in the queue can cancel even with 0
// tickets. Outside the queue, 1 ticket gives Register and 0 gives BuyTicket.
WarpRushLobby::Entry WarpRushLobby::EntryFor(bool queued, int tickets) {
    if (queued) return Entry::Cancel;
    return tickets > 0 ? Entry::Register : Entry::BuyTicket;
}

int WarpRushLobby::Tickets() {
    return WalletExtension::GetVoucherCount(InventorySystem::Wallet(), VoucherId());
}

void WarpRushLobby::Init() {
    _enterButton->Clicked.Add(this, &WarpRushLobby::EnterButton_Clicked);
    _helpButton->SetText(_("도움말"));
    _helpButton->Clicked.Add(this, &WarpRushLobby::HelpButton_Clicked);

    auto& rush = *WarpRushSystem::Instance();
    rush.EntreeInfoUpdated.Add(this, &WarpRushLobby::WarpRushSystem_EntreeInfoUpdated);
    rush.IsInEntreeQueueChanged.Add(this, &WarpRushLobby::WarpRushSystem_IsInEntreeQueueChanged);
    // The wallet shares the queue's handler because the ticket count also decides the button:
    // buying a first ticket turns it from BuyTicket to Register.
    InventorySystem::Instance()->WalletUpdated.Add(this, &WarpRushLobby::WarpRushSystem_IsInEntreeQueueChanged);
    Logic::SeasonSystem::Instance()->SeasonUpdated.Add(this, &WarpRushLobby::SeasonSystem_SeasonUpdated);
    PointerEvents::Get(_periodLabel->GetNode())->Clicked.Add(this, &WarpRushLobby::ShowPeriodTooltip);

    _tips = {_("게임을 완료하기 전에는 퇴장할 수 없습니다."),
             _("게임을 완료하면 기존에 있었던 섬이 아닌, 귀환 지점으로 이동하게 됩니다."),
             _("탐사대에 사람이 다 모이지 않아도, 일정 시간 후 자동으로 출발합니다.")};
    // The text delegate is called again after each period and moves one tip on. The remainder
    // wraps the index, so with three tips, index 3 shows the first again.
    _tipsLabel->SetText(SyncString(SyncString::UpdateDelegate{this, [this](std::string& text, float& period) {
                                                                  text = _tips[_tipIndex % _tips.size()];
                                                                  ++_tipIndex;
                                                                  period = TipSeconds;
                                                              }}));

    // The period and the days left stay hidden until SeasonSystem_SeasonUpdated finds a season.
    _playCountLabel->GetNode()->SetActive(false);
    _periodLabel->GetNode()->SetActive(false);
    _leftDaysLabel->GetNode()->SetActive(false);
    // Called by hand because the events report only later changes. The labels are hidden above
    // first, as the season handler may show two of them again.
    WarpRushSystem_IsInEntreeQueueChanged();
    SeasonSystem_SeasonUpdated();
}

void WarpRushLobby::OnEnable() {
    Component::OnEnable();
    // Repeated on each enable, since the screen's orientation may have changed while the lobby was
    // inactive.
    Layout();
}

void WarpRushLobby::ShowPeriodTooltip() {
    auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
    if (!tooltip) return;
    tooltip->Set({},
                 _("해당 기간동안 워프 러시 시즌이 진행됩니다. \n시즌이 지나가면 기록과 보상 목록이 초기화 됩니다."));
    tooltip->Show(_periodLabel.Get(), {}, PeriodTooltipSeconds);
}

void WarpRushLobby::WarpRushSystem_IsInEntreeQueueChanged() {
    const bool queued = WarpRushSystem::Instance()->IsInEntreeQueue();
    // The count is visible only while queued; its text is set separately, when entry information
    // arrives.
    _queueCountLabel->GetNode()->SetActive(queued);
    switch (EntryFor(queued, Tickets())) {
    case Entry::Cancel:
        _enterButton->SetText(_("등록 취소"));
        _enterButton->SetStyle(PresetButton::Style::Flat);
        break;
    case Entry::BuyTicket:
        _enterButton->SetText(_("입장권 구입"));
        _enterButton->SetStyle(PresetButton::Style::Solid);
        break;
    case Entry::Register:
        // The button carries the price as well: the voucher's id serves as the icon name, followed
        // by a 1 for the single ticket.
        _enterButton->SetText(Format("{0}  [preset=round_box? [icon={1}]  1  ]", _("탐사대 등록"), VoucherId()));
        _enterButton->SetStyle(PresetButton::Style::Solid);
        break;
    }
}

void WarpRushLobby::EnterButton_Clicked() {
    auto& rush = *WarpRushSystem::Instance();
    // The state is worked out afresh at the click instead of being remembered from the last
    // redraw, so the action follows the queue and wallet as they are now.
    switch (EntryFor(rush.IsInEntreeQueue(), Tickets())) {
    case Entry::Cancel: return rush.DequeueWarpRushEntry();
    case Entry::Register: return rush.EnqueueWarpRushEntry();
    case Entry::BuyTicket:
        // Without the constants or the shop screen the click has no effect.
        if (const auto* constants = Yaml::Constants::Instance(); constants)
            if (auto* shop = UIManager::FindScript<ShopGroup>())
                shop->Open(constants->Season2.Voucher.CommodityId, true);
        return;
    }
}

void WarpRushLobby::WarpRushSystem_EntreeInfoUpdated(const Messages::S02EntreeInfo& info) {
    _queueCountLabel->SetText(_("대기 인원  [FFFFFF26]I[-]  <em>{0}</em>[FFFFFF7F]/[-]{1}", info.QueueCount,
                                OptionSystem::GetWarpRushEntryCount()));
}

void WarpRushLobby::SeasonSystem_SeasonUpdated() {
    const auto* season = WarpRushSystem::Instance()->GetWarpRushSeason();
    // Without a season the labels keep their present state, which is hidden if none has been found
    // since Init.
    if (!season) return;
    _periodLabel->GetNode()->SetActive(true);
    _periodLabel->SetText(Format("{0} [icon=icon_question_big]",
                                 Times::GetDateString(season->Since, season->Until, "{0:m} {0:HH:mm}", true)));
    _leftDaysLabel->GetNode()->SetActive(true);
    // The text counts itself down from the season's end, so this handler need not run again as
    // time passes. The {0} in the decorator is replaced by the time left.
    _leftDaysLabel->SetText(WarpRushGroup::GetDateLimitSyncString(season->Until, "[preset=rect_box?{0}]"));
}

void WarpRushLobby::HelpButton_Clicked() {
    auto* news = UIManager::Popup()->Tooltip<CardNewsPopup>();
    if (news->Load("warp_rush_help")) news->Show();
}

void WarpRushLobby::Layout() {
    _rectLayout->UpdateLayout();
    const bool portrait = UIManager::IsPortraitScreen();
    // The offsets differ by orientation: right 0 and top -100 in portrait, right -63 and top 41 in
    // landscape. Both are set on each call, so turning the screen back restores the other pair.
    _brianWidget->RightAnchor.Absolute = portrait ? 0 : -63;
    _brianWidget->TopAnchor.Absolute = portrait ? -100 : 41;
    // Comes after both offsets are written, and before the anchors under this node are updated, so
    // that the update works with the new values.
    _brianWidget->ResetAnchors();
    UIUtility::UpdateAnchors(GetNode());
}

} // namespace Tarvish
