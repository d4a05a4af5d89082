/*
 * Shows one support offer as a card and sends the request when its button is pressed. Set copies
 * the offer, fills both reward rows and decides whether the button is enabled; the click handler
 * later works from that copy and that button state. A press on a disabled button explains the wait
 * instead of sending. Layout runs from the card down: the card takes its size first, then each
 * reward row derives its icon size from the height it received.
 */
#include "ui/screens/factions/FactionSupportRequestWidget.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "data/economy/CurrencyText.h"
#include "engine/scene/Node.h"
#include "logic/factions/FactionSystem.h"
#include "logic/items/ItemData.h"
#include "logic/progression/StatisticsSystem.h"
#include "net/Connections.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/QScrollView.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <algorithm>

namespace Tarvish::UI {

DEFINE_COMPONENT(FactionSupportRequestRewardWidget);
DEFINE_COMPONENT(FactionSupportRequestRewardListWidget, _titleLabel, _rewardsContainer, _scroll);
DEFINE_COMPONENT(FactionSupportRequestWidget, _infoContainer, _emptyContainer, _titleLabel, _requiredItemWidget,
                 _requiredItemLabel, _requiredItemIcon, _timerWidget, _timerLabel, _requestButton, _rewardsWidget,
                 _randomRewardsWidget);

using L10N::T::_;

namespace {

double Now() {
    return Connections::Frontend().GetPredictedServerTime();
}

std::string Duration(double seconds) {
    return TimedeltaFormatter::Format(seconds, 2, "sec");
}

// Inactive children are included, so parts hidden now already fit when they are shown later.
void ResetAnchorsBelow(Node& node) {
    for (UIRect* rect : node.GetAllInChildren<UIRect>(Inactive::Include)) rect->ResetAnchors();
}

} // namespace

void FactionSupportRequestRewardWidget::Set(const Messages::ItemSupportReward& reward) {
    ItemIconWidget::Set(std::make_shared<ItemData>(reward.Item), reward.Count);
}

void FactionSupportRequestRewardListWidget::Set(const std::string& title, const Messages::SupportRewards& rewards,
                                                int friendshipPointReward) {
    _titleLabel->SetText(title);
    auto& icons = _scroll->Nodes;
    icons.BeginLoad();
    // The scroll view pools plain nodes, so the reward component is fetched from each one.
    const auto next = [&icons] { return icons.GetNext()->Get<FactionSupportRequestRewardWidget>(); };
    // Friendship points come first, then items, then money. A value of zero adds no icon, which is
    // how the random row goes without one.
    if (friendshipPointReward > 0) next()->ItemIconWidget::Set(friendshipPointReward);
    for (const Messages::ItemSupportReward& reward : rewards.Items) next()->Set(reward);
    for (const Money& money : rewards.Moneys) next()->ItemIconWidget::Set(money);
    icons.EndLoad();
    UpdateLayout();
}

int FactionSupportRequestRewardListWidget::IconCount() const {
    return _scroll->Nodes.Count();
}

void FactionSupportRequestRewardListWidget::UpdateLayout() {
    ResetAnchorsBelow(*GetNode());
    const auto* row = GetNode()->Get<UIWidget>();
    const int height = row ? static_cast<int>(row->LocalSize().y) : 0;
    // Icons take the height left under the title, up to 80. A row 150 high gives 80, one 100 high
    // gives 60, and one under 40 gives 0 rather than a negative size.
    const int size = std::max(0, std::min(MaxIconSize, height - TitleRoom));
    _rewardsContainer->SetHeight(size);
    _titleLabel->SetAlignment(UIManager::IsPortraitWidget(*GetNode()) ? UILabel::Alignment::Center
                                                                      : UILabel::Alignment::Left);
    for (Node* icon : _scroll->Nodes)
        if (auto* widget = icon->Get<UIWidget>()) widget->SetDimensions(size, size);
    // The icons and container have just changed size, so the anchors are updated again before the
    // scroll view arranges them.
    ResetAnchorsBelow(*GetNode());
    // _resetFlag tells whether a layout has already run while the row was active. The first one
    // after it is shown passes true and false, later ones false and true. A hidden row just
    // returns to its start and clears the flag.
    if (GetNode()->IsActive())
        _scroll->Reposition(!_resetFlag, _resetFlag);
    else
        _scroll->ResetPosition();
    _resetFlag = GetNode()->IsActive();
}

void FactionSupportRequestRewardListWidget::OnDisable() {
    // Makes the next layout after the row is shown again count as the first.
    _resetFlag = false;
}

void FactionSupportRequestWidget::Init() {
    if (std::exchange(_isInit, true)) return;
    // Without this a disabled button would not report the press, and OnRequestClicked could not
    // show why the request is refused.
    _requestButton->CanClickWhenDisabled = true;
    _requestButton->Clicked.Add(this, &FactionSupportRequestWidget::OnRequestClicked);
}

void FactionSupportRequestWidget::UpdateLayout(int width, int height) {
    Init();
    if (auto* widget = GetNode()->Get<UIWidget>()) widget->SetDimensions(width, height);
    // The reward rows read their own height, so the anchors must follow the new card size before
    // they are laid out.
    ResetAnchorsBelow(*GetNode());
    _rewardsWidget->UpdateLayout();
    _randomRewardsWidget->UpdateLayout();
}

void FactionSupportRequestWidget::SetEmpty() {
    Init();
    _infoContainer->GetNode()->SetActive(false);
    _emptyContainer->GetNode()->SetActive(true);
}

void FactionSupportRequestWidget::Set(const Messages::SupportRequest& request) {
    Init();
    _supportRequest = request;
    _infoContainer->GetNode()->SetActive(true);
    _emptyContainer->GetNode()->SetActive(false);

    std::string title = request.Name;
    // An offer without a maximum shows its name alone; one with 2 of 3 uses left gets " (2/3)"
    // after it.
    if (request.MaxCount > 0) title += L10N::T::Format(" ({0}/{1})", request.RemainCount, request.MaxCount);
    _titleLabel->SetText(title);
    _rewardsWidget->Set(_("확정 보상"), request.Rewards, request.FriendshipPointReward);
    _randomRewardsWidget->Set(_("획득 가능"), request.RandomRewards, 0);

    const auto* faction = FactionSystem::Instance()->GetFaction(request.FactionType);
    // Both the faction and this offer must allow a request. The result holds until the next Set,
    // since the click handler reads the button and does not work it out again.
    const bool enabled =
        faction && faction->IsSupportRequestAvailable(Now()) && SupportRequestExtension::IsAvailable(request);
    _requestButton->SetDisabled(!enabled);
    _requestButton->ClearEffect();
    _requestButton->SetClickSound(UISound::ClickType::ButtonHighlight);

    const bool fee = request.Fee.Amount >= 1;
    const std::string feeText = fee ? CurrencyText::CurrencyFormat(request.Fee.Amount, request.Fee.Currency) : "";
    // An offer that takes less than a second is worded as an exchange and hides the timer; a
    // longer one is worded as a request and shows its duration. Either wording adds the fee when
    // it is at least 1.
    if (request.Duration < 1) {
        _timerLabel->SetText(std::string());
        _timerWidget->GetNode()->SetActive(false);
        _requestButton->SetText(fee ? _("교환 {0}", feeText) : _("교환"));
    } else {
        _timerLabel->SetText(_("[icon=icon_timer] {0} 소요", Duration(request.Duration)));
        _timerLabel->SetAlpha(1);
        _timerWidget->GetNode()->SetActive(true);
        _requestButton->SetText(fee ? _("요청 {0}", feeText) : _("요청"));
    }

    _requiredItemWidget->GetNode()->SetActive(request.RequiredItem.has_value());
    if (request.RequiredItem) {
        _requiredItemLabel->SetAlignment(UIManager::IsPortraitWidget(*GetNode()) ? UILabel::Alignment::Center
                                                                                 : UILabel::Alignment::Left);
        _requiredItemIcon->Set(std::make_shared<ItemData>(request.RequiredItem->first), request.RequiredItem->second);
    }
}

// With now at 100, the faction available at 160 and the list ending at 400, an offer with uses
// left reports 60 seconds. A used-up one must wait for the new list as well, so it reports the
// longer of 60 and 300. Times already past count as zero.
std::string FactionSupportRequestWidget::RefusalText(const Messages::SupportRequest& request, double availableAt,
                                                     double listEndsAt, double now) {
    const double untilAvailable = std::max(0.0, availableAt - now);
    if (SupportRequestExtension::IsAvailable(request))
        return _("{0} 뒤 지원 요청 가능합니다.", Duration(untilAvailable));
    const double untilNewList = std::max(0.0, listEndsAt - now);
    return _("요청 가능 횟수를 모두 사용하였습니다. {0} 뒤 지원 요청 가능합니다.",
             Duration(std::max(untilAvailable, untilNewList)));
}

void FactionSupportRequestWidget::OnRequestClicked() {
    auto& factions = *FactionSystem::Instance();
    if (!_requestButton->IsDisabled()) {
        factions.SendFactionSupportRequest(_supportRequest.RequestId);
        return;
    }
    const auto* faction = factions.GetFaction(_supportRequest.FactionType);
    if (!faction) return;
    UIManager::SystemMsg(
        RefusalText(_supportRequest, faction->SupportRequestAvailableAt, factions.SupportRequestsEndAt(), Now()),
        MessageSeconds);
}

Node* FactionSupportRequestWidget::GetButtonTransformIfRequestAvailable() {
    // SetEmpty leaves the button as the previous offer set it, so the container has to be checked
    // too.
    if (!_infoContainer->GetNode()->IsActive() || _requestButton->IsDisabled()) return nullptr;
    return _requestButton->GetNode();
}

} // namespace Tarvish::UI
