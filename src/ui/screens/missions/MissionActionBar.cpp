/*
 * Offers the buttons that fit the state of the selected faction's mission, and two timed texts
 * beside them. SetFaction rebuilds the buttons from that state, and their clicks are passed on as
 * events, so the owner decides what they do. The faction and the shuffle condition are kept as
 * pointers and read again on later clicks and updates, so both must stay alive while the bar holds
 * them. The shuffle button's text and timer depend on both, so either setter refreshes them.
 */
#include "ui/screens/missions/MissionActionBar.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "logic/factions/Faction.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/tooltips/WidgetTooltipControl.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"

namespace Tarvish {

DEFINE_COMPONENT(MissionActionBar, _baseButton, _timerWidget, _timerLabel, _infoLabel);

using L10N::T::_;
using Logic::Faction::ServerNow;

namespace {

constexpr int InfoTooltipWidth = 360;
constexpr float InfoTooltipSeconds = 60;
constexpr float TimerGap = 15;

} // namespace

void MissionActionBar::OnAwake() {
    _buttons.BaseObject = _baseButton.Get();
    _buttons.UseBase = true;
    // Read before any layout: the base is itself one of the buttons, and SetFaction moves it, so
    // its later position can't serve as the anchor.
    _basePosition = _baseButton->GetNode()->LocalPosition();
    _buttons.Init();
    _buttons.Clear();
    _timerWidget->SetActive(false);
    PointerEvents::Get(_infoLabel->GetNode())->Clicked.Add(this, [this](Node*) {
        auto* tooltip = PopupGroup::Take<WidgetTooltipControl>();
        if (!tooltip) return;
        tooltip->Direction = TooltipBase::TooltipDirection::Vertical;
        tooltip->Set({}, _("매일 처음 완료하는 임무는 평소보다 더 많은 보상을 받습니다!"), InfoTooltipWidth);
        tooltip->Show(_infoLabel->GetNode(), {}, InfoTooltipSeconds);
    });
}

void MissionActionBar::AddButton(int index, bool solid, std::string caption, Callback<> action) {
    SelectableButton* button = _buttons.GetOrAdd(index);
    button->GetNode()->SetActive(true);
    button->SetStyle(solid ? PresetButton::Style::Solid : PresetButton::Style::Border);
    button->SetText(std::move(caption));
    // Buttons are reused between factions. Without this, a button would also run the action of the
    // state it showed before.
    button->Clicked.RemoveAll(this);
    button->Clicked.Add(this, [action] { action(); });
}

void MissionActionBar::RaiseMission(Event<const Messages::Mission&>& event) {
    if (!_faction || !_faction->Mission) return;
    // A copy, because a listener may cause the faction's mission to be replaced or removed while
    // the event is still being handled.
    const Messages::Mission mission = *_faction->Mission;
    event.Raise(mission);
}

void MissionActionBar::SetFaction(const Logic::Faction::Faction* faction) {
    _faction = faction;
    // Reset before the branches, since only the state with an unstarted mission has a shuffle
    // button; a pointer left over would write the shuffle count on another button.
    _refreshMissionButton = nullptr;
    _buttons.Clear();
    // Order matters: a running mission is tested before one that is merely there. With neither
    // mission nor waiting time, the bar stays empty.
    if (faction && faction->Mission && faction->Mission->StartedAt) {
        AddButton(0, false, _("자세히 보기"), {this, [this] { RaiseMission(MissionDetailClicked); }});
        AddButton(1, false, _("임무 중단"), {this, [this] { RaiseMission(MissionCancelClicked); }});
    } else if (faction && faction->Mission) {
        AddButton(0, true, _("임무 시작"), {this, [this] { RaiseMission(MissionStartClicked); }});
        AddButton(1, false, _("다른 임무 받기"), {this, [this] { RaiseMission(MissionRefreshClicked); }});
        _refreshMissionButton = _buttons[1];
    } else if (faction && faction->MissionAvailableAt > 0) {
        AddButton(0, false, _("임무 바로 받기"), {this, [this] {
                                                      if (_faction) MissionResetCooltimeClicked.Raise(_faction->Type());
                                                  }});
    }
    // Button 0 is rightmost; the others line up to its left.
    float right = _basePosition.x + _baseButton->GetNode()->Get<UIWidget>()->Width() / 2.0f;
    // Positions are centres, and right is the free edge. With a base at x 200 and 100 wide, the
    // edge starts at 250: button 0, also 100 wide, is centred at 200, and the next one ends at 150
    // less Margin.
    for (SelectableButton* button : _buttons) {
        const float width = static_cast<float>(button->GetNode()->Get<UIWidget>()->Width());
        button->GetNode()->SetLocalPosition({right - width / 2, _basePosition.y, _basePosition.z});
        right -= width + Margin;
    }
    UpdateRefreshMissionButton();
}

void MissionActionBar::SetShuffleCondition(const Logic::Faction::ShuffleCondition* condition) {
    _shuffleCondition = condition;
    UpdateRefreshMissionButton();
}

void MissionActionBar::UpdateRefreshMissionButton() {
    // The timer belongs to the shuffle button, so it is hidden along with it.
    if (!_refreshMissionButton || !_shuffleCondition) {
        _timerWidget->SetActive(false);
        return;
    }
    _refreshMissionButton->SetText(
        _("다른 임무 받기({0}/{1})", _shuffleCondition->RemainCount(), _shuffleCondition->MaxCount()));
    const double endsAt = _shuffleCondition->RechargeEndsAt();
    // An end time of 0 or less means that no recharge is running.
    if (endsAt <= 0) {
        _timerWidget->SetActive(false);
        return;
    }
    const auto* button = _refreshMissionButton->GetNode()->Get<UIWidget>();
    const Vector3 at = _refreshMissionButton->GetNode()->LocalPosition();
    const auto* timer = _timerWidget->Get<UIWidget>();
    // Half the timer's height is added because its position is its centre. On a button 200 wide
    // and 60 high with a timer 20 high, the timer sits 50 right of the button's position and 30 -
    // 15 + 10 = 25 above it.
    const float timerHalf = timer ? timer->Height() / 2.0f : 0;
    _timerWidget->SetLocalPosition(
        {at.x + button->Width() * 0.25f, at.y + button->Height() / 2.0f - TimerGap + timerHalf, at.z});
    _timerWidget->SetActive(true);
    // The label calls this back to renew its text, each second while time is left. At the end, or
    // once the shuffle button is gone, it empties the text, sets the period to 0 and hides the
    // timer.
    _timerLabel->SetText(SyncString({this, [this, endsAt](std::string& text, float& period) {
                                         const double left = endsAt - ServerNow();
                                         const bool running = left > 0 && _refreshMissionButton;
                                         text = running ? TimedeltaFormatter::ColonFormat(left) : std::string();
                                         period = running ? 1 : 0;
                                         _timerWidget->SetActive(running);
                                     }}));
}

void MissionActionBar::SetDailyMissionAvailableAt(double availableAt) {
    _infoLabel->SetText(SyncString({this, [availableAt](std::string& text, float& period) {
                                        const double left = availableAt - ServerNow();
                                        if (left > 0) {
                                            text = _("<link>오늘의 첫 임무</link> 보상까지 <em>{0}</em> 남음",
                                                     TimedeltaFormatter::Format(left, 2, "sec"));
                                            // The last step is shortened to the time that remains:
                                            // with 0.4 seconds left, the next update comes after
                                            // 0.4 and not 1, so the text changes to the ready
                                            // message on time.
                                            period = static_cast<float>(std::min(left, 1.0));
                                            return;
                                        }
                                        text =
                                            L10N::T::Format("[preset=particle_warpgem:1.5]  {0}",
                                                            _("<link>오늘의 첫 임무</link> 보상을 받을 수 있습니다."));
                                        period = 0;
                                    }}));
}

// Only a mission that has not been started gives a start button, and SetFaction puts it at index
// 0. In the other states that index holds a different button, so null is returned.
SelectableButton* MissionActionBar::GetStartButton() const {
    if (!_faction || !_faction->Mission || _faction->Mission->StartedAt || _buttons.Count() == 0) return nullptr;
    return _buttons[0];
}

} // namespace Tarvish
