/*
 * Fills three attendance grids from a Calendar and lets a click take the reward that is ready. Set
 * stores the calendar and requests its rewards; the callback fills the nodes and keeps the touch
 * box active only while some reward is Ready. Once a reward is taken, the rewards are requested
 * again, so the cells show their new states. The monthly and event grids share the scroll view
 * helpers, while the weekly one places a fixed set of Days nodes itself. Each grid starts
 * transparent and appears when its rewards arrive.
 */
#include "ui/screens/events/CalendarGrids.h"

#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "data/constants/Constants.h"
#include "data/economy/CurrencyText.h"
#include "data/economy/WalletExtension.h"
#include "logic/inventory/InventorySystem.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/scrolling/NodesScrollView.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/events/AppendixRewardWidget.h"
#include "ui/screens/events/CalendarNodeWidget.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(MontlyCalendarWidget, _titleLabel, _subTitleLabel, _scrollView, _touchBox);
DEFINE_COMPONENT(EventCalendarWidget, _titleLabel, _bottomLabel, _scrollView, _calendarTouchBox, _restoreButton,
                 _appendixRewardWidget);
DEFINE_COMPONENT(WeeklyCalendarWidget, _titleLabel, _subTitleLabel, _warningLabel, _calendarContainer, _touchBox,
                 _foregroundTexture, _backgroundTexture, Keyed("nodes", _nodes));

using L10N::T::_;
using Logic::Events::Calendar;
using Logic::Events::CalenderReward;
using Logic::Events::RewardState;

namespace {

// False for an empty list, so a calendar without rewards leaves the touch box off.
bool AnyReady(const Calendar::Rewards& rewards) {
    return std::ranges::any_of(rewards,
                               [](const CalenderReward& reward) { return reward.State == RewardState::Ready; });
}

/// Refills a grid's pooled nodes with the rewards, in order.
void FillGrid(NodesScrollView& grid, const Calendar::Rewards& rewards) {
    grid.Nodes.Set(static_cast<int>(rewards.size()));
    for (int index = 0; index < grid.Nodes.Count(); ++index)
        grid.Nodes.Get<CalendarNodeWidget>(index)->Set(rewards[index], false);
    // Comes after the pool is resized, so that the rects of newly added nodes are reset too.
    for (UIRect* rect : grid.GetNode()->GetAllInChildren<UIRect>()) rect->ResetAnchors();
    grid.ResetPosition();
}

// Null for an index outside the filled nodes, so callers have to check the result.
CalendarNodeWidget* GridNode(const NodesScrollView& grid, int index) {
    if (index < 0 || index >= grid.Nodes.Count()) return nullptr;
    return grid.Nodes.Get<CalendarNodeWidget>(index);
}

std::string Period(const Calendar& calendar) {
    return Times::GetDateString(calendar.Since, calendar.Until, "{0:m}");
}

} // namespace

void MontlyCalendarWidget::OnAwake() {
    CalendarWidget::OnAwake();
    _scrollView->Nodes.Init();
    // A click takes today's reward wherever it lands, because neither the clicked node nor an
    // index is passed on.
    PointerEvents::Get(_touchBox.Get())->Clicked.Add(this, [this](Node*) {
        TakeTodayAtendanceReward(_calendar, false, {this, [this] { ShowRewards(); }});
    });
    SetAlpha(0);
}

// The calendar must not be null here, as its title is read at once.
void MontlyCalendarWidget::Set(const std::shared_ptr<Calendar>& calendar) {
    _calendar = calendar;
    _titleLabel->SetText(calendar->TitleName);
    _subTitleLabel->SetText(Period(*calendar));
    ShowRewards();
}

void MontlyCalendarWidget::ShowRewards() {
    if (!_calendar) return;
    _calendar->GetRewards({this, [this](const Calendar::Rewards& rewards, const Calendar::Rewards&) {
                               SetAlpha(1);
                               FillGrid(*_scrollView, rewards);
                               _touchBox->SetActive(AnyReady(rewards));
                           }});
}

CalendarNodeWidget* MontlyCalendarWidget::GetNodeWidget(int index) const {
    return GridNode(*_scrollView, index);
}

void EventCalendarWidget::OnAwake() {
    CalendarWidget::OnAwake();
    _scrollView->Nodes.Init();
    SetAlpha(0);
    InventorySystem::Instance()->WalletUpdated.Add(this, &EventCalendarWidget::RefreshRestoreButton);
    // Differs from the touch box below only in the flag, which is true for making up a missed day.
    // Both reload the grid afterwards.
    _restoreButton->Clicked.Add(
        this, [this] { TakeTodayAtendanceReward(_calendar, true, {this, [this] { ShowRewards(); }}); });
    PointerEvents::Get(_calendarTouchBox.Get())->Clicked.Add(this, [this](Node*) {
        TakeTodayAtendanceReward(_calendar, false, {this, [this] { ShowRewards(); }});
    });
    _appendixRewardWidget->RewardNodeClicked.Add(this, &EventCalendarWidget::ChooseAppendix);
}

void EventCalendarWidget::OnEnable() {
    CalendarWidget::OnEnable();
    RefreshRestoreButton();
}

// Sets the caption only; the click handler passes no price. Wallet updates that come while the
// widget is disabled are skipped, and OnEnable calls this again to catch up.
void EventCalendarWidget::RefreshRestoreButton() {
    if (!IsEnabled()) return;
    const std::string caption = _("재출석");
    const auto& wallet = InventorySystem::Wallet();
    // A single voucher is enough to show the voucher price of 1. With none, the caption shows the
    // currency cost, or a default RestoreCost while the constants are not there.
    if (WalletExtension::GetVoucherCount(wallet, RestoreVoucher) < 1) {
        const auto* constants = Yaml::Constants::Instance();
        const auto cost = constants ? constants->Attendance.RestoreCost : Yaml::RestoreCost{};
        _restoreButton->SetText(CurrencyText::ToCurrencyButtonText(caption, cost.Amount, cost.Currency));
    } else {
        _restoreButton->SetText(CurrencyText::ToVoucherButtonText(caption, 1, std::string(RestoreVoucher)));
    }
}

void EventCalendarWidget::Set(const std::shared_ptr<Calendar>& calendar) {
    _calendar = calendar;
    _titleLabel->SetText(Period(*calendar));
    ShowRewards();
}

void EventCalendarWidget::ShowRewards() {
    if (!_calendar) return;
    _calendar->GetRewards({this, [this](const Calendar::Rewards& rewards, const Calendar::Rewards& appendices) {
                               const bool portrait = UIManager::IsPortraitWidget(*GetNode());
                               const std::string attended =
                                   _("[84847D]이벤트 기간 출석[-] {0}일", _calendar->CountDays(RewardState::Completed));
                               // Decides both the text and the button: with 5 days completed and 2
                               // restorable, the label shows 5 and 2 and the button works, while 0
                               // restorable disables it.
                               const int restorable = _calendar->CountDays(RewardState::Restorable);
                               const std::string missed = _("[84847D]재출석 가능[-] [FFD85B]{0}일[-]", restorable);
                               _bottomLabel->SetText(
                                   L10N::T::Format(portrait ? "{0}\n{1}" : "{0} / {1}", attended, missed));
                               SetAlpha(1);
                               FillGrid(*_scrollView, rewards);
                               _calendarTouchBox->SetActive(AnyReady(rewards));
                               _appendixRewardWidget->Set(appendices);
                               _restoreButton->SetDisabled(restorable == 0);
                           }});
}

void EventCalendarWidget::ChooseAppendix(const CalenderReward& reward) {
    // The appendix widget reports clicks on cells in any state, so those that are not Ready stop
    // here, before the dialog opens.
    if (reward.State != RewardState::Ready) return;
    const auto [name, count] = NameAndCount(reward);
    UIManager::GetMessageBox()->Show(_("최종 보상으로 <em>{0} {1}개</em>를 선택하시겠습니까?", name, count),
                                     _("[icon=icon_make_alert] 한번 선택한 보상은 되돌릴 수 없습니다."),
                                     {this, [this, reward](bool confirmed) {
                                          // The answer comes later, so the calendar is checked
                                          // again, and the reward was captured by value because
                                          // the clicked cell may have been refilled meanwhile.
                                          if (!confirmed || !_calendar) return;
                                          _calendar->TakeAppendixReward(reward, {this, [this, reward] {
                                                                                     ShowRewardAlarm(reward);
                                                                                     ShowRewards();
                                                                                 }});
                                      }});
}

CalendarNodeWidget* EventCalendarWidget::GetNodeWidget(int index) const {
    return GridNode(*_scrollView, index);
}

void WeeklyCalendarWidget::OnAwake() {
    CalendarWidget::OnAwake();
    PointerEvents::Get(_touchBox.Get())->Clicked.Add(this, [this](Node*) {
        // Goes through Set because ShowRewards here only draws rewards handed to it and does not
        // request them.
        TakeTodayAtendanceReward(_calendar, false, {this, [this] { Set(_calendar); }});
    });
    // The pool has to be initialised and emptied before UpdateLayout, which brings it to Days
    // nodes.
    _nodes.Init();
    _nodes.Clear();
    UpdateLayout();
    // A resize can change the orientation, and with it the choice between one row and two.
    UIManager::AddOnScreenResized(this, [this] { UpdateLayout(); });
    SetAlpha(0);
}

void WeeklyCalendarWidget::Set(const std::shared_ptr<Calendar>& calendar) {
    _calendar = calendar;
    // A null calendar is stored, but the titles, pictures and cells stay as they were.
    if (!calendar) return;
    _titleLabel->SetText(calendar->TitleName);
    _subTitleLabel->SetText(Period(*calendar));
    if (_warningLabel) {
        const bool returner = calendar->Category == Shared::Attendance::CategoryType::Returner;
        // Switches the label's parent, so whatever else sits under that parent appears and
        // disappears with the text.
        _warningLabel->GetNode()->Parent()->SetActive(returner);
        if (returner)
            _warningLabel->SetText(_("복귀일로부터 2주 이내에 7일 이상 접속하면 모든 상품을 수령할 수 있습니다."));
    }
    // A picture that the skin lacks leaves the one before.
    const auto picture = [](UISprite& sprite, const std::string& name) {
        if (!name.empty()) sprite.SetSprite("event_" + name, sprite.GetSpriteName());
    };
    picture(*_foregroundTexture, calendar->CharacterImageName);
    picture(*_backgroundTexture, calendar->BackgroundImageName);
    calendar->GetRewards(
        {this, [this](const Calendar::Rewards& rewards, const Calendar::Rewards&) { ShowRewards(rewards); }});
}

void WeeklyCalendarWidget::ShowRewards(const Calendar::Rewards& rewards) {
    SetAlpha(1);
    UpdateLayout();
    // Rewards beyond Days are not shown, and spare nodes are hidden. With 5 rewards, nodes 0 to 4
    // are active and node 4, the last one shown, gets the true flag.
    const int shown = std::min<int>(Days, static_cast<int>(rewards.size()));
    for (int index = 0; index < Days; ++index) {
        CalendarNodeWidget* node = _nodes[index];
        node->GetNode()->SetActive(index < shown);
        if (index < shown) node->Set(rewards[index], index == Days - 1 || index == shown - 1);
    }
    _touchBox->SetActive(AnyReady(rewards));
}

// Positions count from the container's centre. Outside portrait, all nodes stand in one row at
// full height.
void WeeklyCalendarWidget::UpdateLayout() {
    _nodes.Set(Days);
    const int width = _calendarContainer->Width();
    const int height = _calendarContainer->Height();
    const float left = -width / 2.0f;
    const float top = height / 2.0f;
    if (!UIManager::IsPortraitWidget(*GetNode())) {
        // Integer division: a remainder of the width stays free at the right edge.
        const int nodeWidth = width / Days;
        for (int index = 0; index < Days; ++index) {
            Node* node = _nodes[index]->GetNode();
            node->Get<UIWidget>()->SetDimensions(nodeWidth, height);
            node->SetLocalPosition({left + nodeWidth * (index + 0.5f), 0, 0});
        }
        return;
    }
    const int half = height / 2;
    for (int index = 0; index < Days; ++index) {
        // Four nodes above, the rest below in thirds of the width. For 1200 by 400, the upper ones
        // are 300 wide at x = -450, -150, 150 and 450 with y = 100; the lower ones are 400 wide,
        // starting at x = -400 with y = -100.
        const bool topRow = index < 4;
        const int nodeWidth = topRow ? width / 4 : width / 3;
        const int column = topRow ? index : index - 4;
        Node* node = _nodes[index]->GetNode();
        node->Get<UIWidget>()->SetDimensions(nodeWidth, half);
        const float y = top - half * (topRow ? 0.5f : 1.5f);
        node->SetLocalPosition({left + nodeWidth * (column + 0.5f), y, 0});
    }
}

// Hidden nodes count as absent, since the pool keeps Days nodes even for fewer rewards: with 5
// rewards, index 5 gives null.
CalendarNodeWidget* WeeklyCalendarWidget::GetNodeWidget(int index) const {
    if (index < 0 || index >= _nodes.Count() || !_nodes[index]->GetNode()->IsActiveSelf()) return nullptr;
    return _nodes[index];
}

} // namespace Tarvish
