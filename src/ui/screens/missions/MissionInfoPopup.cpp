/*
 * Shows one mission's details on a card and lets the player start or stop it. Show copies the
 * mission, sets the texts, picks what the confirm button will do, then settles the timer and the
 * layout in that order. The click on the button and the modal's confirm both run the stored
 * _confirmAction, which leads to Accept or Cancel and from there to FactionSystem. While the card
 * is visible, OnVisibleUpdate keeps the countdown of a started mission going. The blur is switched
 * on and off with the card under one key.
 */
#include "ui/screens/missions/MissionInfoPopup.h"

#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/IconMap.h"
#include "core/text/L10N.h"
#include "data/social/Factions.h"
#include "engine/base/Time.h"
#include "logic/factions/FactionSystem.h"
#include "net/messages/clan/Missions.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/effects/blur/BlurController.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/missions/MissionGroup.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(MissionInfoPopup, _container, _titleLabel, _missionLabel, _timerLabel, _descriptionLabel, _rewardLabel,
                 _separatorTop, _separatorBottom, _confirmButton, _cancelButton);

using L10N::T::_;

namespace {

// Time::Now() does not pass this, so a timer due at Never is not refreshed.
constexpr float Never = std::numeric_limits<float>::max();
constexpr int CardPadding = 48;

// A faction without a row in the data gives an empty name. Otherwise the icon's markup comes
// first, then the name.
std::string FactionClientName(Shared::Faction::FactionType faction) {
    const Yaml::Faction* row = Yaml::Factions::Get(faction);
    if (!row) return {};
    return L10N::T::Format("[icon={0}:1.3]  {1}", IconMap::Get(faction), row->Name.ToString());
}

// Takes the upper edge that the widget should have and sets its centre: with a top of -100 and a
// height of 40 the node goes to -120.
void PlaceBelow(UIWidget& widget, float x, float top) {
    widget.GetNode()->SetLocalPosition({x, top - widget.Height() / 2.0f, 0});
}

} // namespace

// The faction is turned into its display text here, so the popup needs nothing more of the message
// later.
MissionInfoPopup::Data::Data(const Messages::Mission& mission)
    : Id(mission.Id), ClientName(FactionClientName(mission.Faction)), Subject(mission.Subject),
      Description(mission.Description), StartedAt(mission.StartedAt), TimeLimit(mission.TimeLimit),
      Reward(mission.Reward) {}

void MissionInfoPopup::Show(const Data& mission, bool isAcceptable, bool isCancel) {
    // Show runs once for every mission shown, but the cancel button must be subscribed to just
    // once; the exchange gives false on the first call alone.
    if (!std::exchange(_isInit, true))
        PointerEvents::Get(_cancelButton->GetNode())->Clicked.Add(this, [this](Node*) { Hide(); });
    _mission = mission;
    _titleLabel->SetText(_mission.ClientName);
    _missionLabel->SetText(_mission.Subject);
    // UpdateLayout reads this flag: without a description, its line and both separators take no
    // room.
    _descriptionLabel->GetNode()->SetActive(!_mission.Description.empty());
    _descriptionLabel->SetText(_mission.Description);
    _rewardLabel->SetText(_("임무 성공 보상 ") + FactionSystem::MissionRewardToString(_mission.Reward));
    if (isAcceptable) {
        _confirmButton->SetStyle(isCancel ? PresetButton::Style::Border : PresetButton::Style::Solid);
        _confirmButton->SetText(isCancel ? _("임무 중단") : _("임무 시작"));
        // Set together with the style and the text, so that a press does what the button says.
        _confirmAction =
            isCancel ? Callback<>{this, &MissionInfoPopup::Cancel} : Callback<>{this, &MissionInfoPopup::Accept};
    } else {
        // An action left from a mission shown earlier must not stay behind the hidden button.
        _confirmAction = {};
    }
    _confirmButton->GetNode()->SetActive(isAcceptable);
    // The timer comes before the layout, which asks whether its label is active and how tall it
    // is.
    RefreshTimer();
    UpdateLayout();
    TooltipBase::Show(0.0f);
}

void MissionInfoPopup::OnAwake() {
    TooltipBase::OnAwake();
    // The action is looked up at the moment of the click, so one subscription serves whatever Show
    // has chosen since.
    _confirmButton->Clicked.Add(this, [this] {
        if (_confirmAction) _confirmAction();
    });
}

void MissionInfoPopup::Accept() {
    // The radio station and its tile are known to the mission screen alone. Without that screen no
    // request is made, and the card just hides.
    if (auto* screen = UIManager::FindScript<MissionGroup>())
        FactionSystem::AcceptMission(screen->EntityId(), screen->Tile(), _mission.Id);
    Hide();
}

void MissionInfoPopup::Cancel() {
    // The answer comes later, when _mission may already hold another mission, so the question
    // keeps its own copy.
    const Data mission = _mission;
    Hide();
    UIManager::GetMessageBox()->Show(_("진행 중인 임무를 중단합니다."),
                                     {this, [this, mission](bool confirmed) {
                                          if (confirmed) return FactionSystem::CancelMission(mission.Id);
                                          // A refusal brings the card back as it was, with the
                                          // button that stops the mission.
                                          Show(mission, true, true);
                                      }});
}

void MissionInfoPopup::OnVisibleUpdate() {
    if (Time::Now() > _nextTimerUpdateAt) RefreshTimer();
}

// Three cases: without a limit the label is hidden; with a limit but no start the whole limit
// stands still; once started, the rest counts down and the next refresh is set.
void MissionInfoPopup::RefreshTimer() {
    if (!_mission.TimeLimit) {
        _timerLabel->GetNode()->SetActive(false);
        _nextTimerUpdateAt = Never;
        return;
    }
    _timerLabel->GetNode()->SetActive(true);
    double seconds = *_mission.TimeLimit;
    _nextTimerUpdateAt = Never;
    if (_mission.StartedAt) {
        // Started at 1000 with a limit of 600, the mission has 150 seconds left at server time
        // 1450. From 1600 on it stays at 0.
        seconds = std::max(0.0, *_mission.StartedAt + *_mission.TimeLimit - Logic::Faction::ServerNow());
        _nextTimerUpdateAt = static_cast<float>(Time::Now()) + 1;
    }
    _timerLabel->SetText(L10N::T::Format("[icon=icon_timer2:1.1] {0}", TimedeltaFormatter::Format(seconds, 2, "sec")));
}

// Here y is the upper edge of the next line and falls as lines are placed. The title stays put and
// the rest hangs from it, so a hidden line must not lower y.
void MissionInfoPopup::UpdateLayout() {
    const int screenWidth = UIManager::ScreenWidth();
    // On a screen 800 wide the separators get 750, on one of 1280 their full 850. These widths are
    // set before the heights below are read.
    for (UISprite* separator : {_separatorTop.Get(), _separatorBottom.Get()})
        separator->SetWidth(std::min(screenWidth - 50, SeperatorWidth));
    _descriptionLabel->SetWidth(std::min(screenWidth - 150, DescriptionWidth));
    // The lines stack downwards under the title, and the whole block is centred.
    const float x = _titleLabel->GetNode()->LocalPosition().x;
    // A title centred at 200 and 40 tall ends at 180, so the mission's line starts at 158.
    float y = _titleLabel->GetNode()->LocalPosition().y - _titleLabel->Height() / 2.0f - 22;
    PlaceBelow(*_missionLabel, x, y);
    y -= _missionLabel->Height();
    if (_timerLabel->GetNode()->IsActiveSelf()) {
        PlaceBelow(*_timerLabel, x, y - 22);
        y -= 22 + _timerLabel->Height();
    }
    if (_descriptionLabel->GetNode()->IsActiveSelf()) {
        PlaceBelow(*_separatorTop, x, y - 24);
        y -= 24 + _separatorTop->Height() + 40;
        PlaceBelow(*_descriptionLabel, x, y);
        y -= _descriptionLabel->Height() + 40;
        PlaceBelow(*_separatorBottom, x, y);
        y -= _separatorBottom->Height();
    }
    _separatorTop->GetNode()->SetActive(_descriptionLabel->GetNode()->IsActiveSelf());
    _separatorBottom->GetNode()->SetActive(_descriptionLabel->GetNode()->IsActiveSelf());
    y -= 34;
    PlaceBelow(*_rewardLabel, x, y);
    // Without a button the block is counted as ending 10 above the reward's lower edge.
    float bottom = y - _rewardLabel->Height() + 10;
    if (_confirmButton->GetNode()->IsActiveSelf()) {
        Node* button = _confirmButton->GetNode();
        // This is the button's centre, 50 under the reward's lower edge; its own x and z are kept.
        const float buttonY = y - _rewardLabel->Height() - 50;
        const Vector3 at = button->LocalPosition();
        button->SetLocalPosition({at.x, buttonY, at.z});
        bottom = buttonY - button->Get<UIWidget>()->Height() / 2.0f;
    }
    // The card fits the block, which sits in its middle.
    const float top = _titleLabel->GetNode()->LocalPosition().y + _titleLabel->Height() / 2.0f;
    // A block from 200 down to -300 makes a card of 500 + 96 = 596. Its middle is at -50, so the
    // container moves up by 50 to centre it.
    Widget().SetHeight(static_cast<int>(top - bottom) + CardPadding * 2);
    _container->SetLocalPosition({0, -(top + bottom) / 2, 0});
}

void MissionInfoPopup::OnShow() {
    TooltipBase::OnShow();
    BlurController::BlurOn(std::string(BlurKey), BlurController::Mask::UI);
}

void MissionInfoPopup::OnHide() {
    TooltipBase::OnHide();
    BlurController::BlurOff(std::string(BlurKey));
    // Raised last, so that listeners find the blur already released.
    Closed.Raise();
}

// Confirms like a click, but not while the button is hidden.
void MissionInfoPopup::OnTryConfirmOnModal() {
    if (_confirmButton->GetNode()->IsActive() && _confirmAction) _confirmAction();
}

} // namespace Tarvish
