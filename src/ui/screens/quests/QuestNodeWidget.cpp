/*
 * Binds one quest to a reusable card and handles the claim of its reward. Init prepares the item
 * pool and the button once; Set may then run many times, each time rewriting texts, rewards, time
 * and height. Set also raises _binding, and callbacks that finish later compare it with the number
 * they captured, so that work begun for one quest does not touch the next. A claim locks the
 * button until an answer, a new binding or the time-out releases it.
 */
#include "ui/screens/quests/QuestNodeWidget.h"

#include "core/logging/Debug.h"
#include "core/scene/QUtility.h"
#include "core/text/L10N.h"
#include "data/progress/Quests.h"
#include "devtools/console/Commands.h"
#include "engine/input/Input.h"
#include "logic/progression/quests/QuestSystem.h"
#include "logic/progression/quests/QuestUtil.h"
#include "net/Connection.h"
#include "net/Connections.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/popups/LoadingRingWidget.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/screens/UIBase.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/utility/WidgetLayout.h"
#include "ui/screens/quests/QuestItemWidget.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/scrolling/ProgressBar.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(QuestNodeWidget, _mainLayout, _infoLayout, _fgSprite, _titleLabel, _subscriptionLabel, _iconSprite,
                 _scoreLabel, _rewardLabel, _remainTimeLabel, _progress, _progressCountLabel, _receiveButton, _itemRoot,
                 _questItemBase);

using L10N::T::_;

namespace {

constexpr float FinishedAlpha = 0.7f;
constexpr int IconMargin = 10;
constexpr float CardPadding = 60;
// With 600 or more left the countdown is asked for in "min", below that in "sec": 600 gives
// minutes, 599 seconds.
constexpr double MinuteGranularityFrom = 600;

} // namespace

void QuestNodeWidget::Init() {
    // The pool gets its template before its own Init, and is then cleared so that the card starts
    // without items.
    _questItemPool.BaseObject = _questItemBase.Get();
    _questItemPool.UseBase = true;
    _questItemPool.Init();
    _questItemPool.Clear();
    _receiveButton->Clicked.Add(this, &QuestNodeWidget::OnClickReceiveButton);
    _receiveButton->SetEffect(PresetButton::Effect::Emphasis);
    if (Debug::IsDebugBuild()) PointerEvents::Get(GetNode())->Clicked.Add(this, [this](Node*) { OnClick(); });
}

void QuestNodeWidget::OnClick() {
    if (!Debug::IsDebugBuild() || !Input::IsHeld(KeyCode::LeftControl) || QuestId.empty()) return;
    Development::Commands::Instance()->Cheat(L10N::T::Format("aqp {0} 1", QuestId));
}

void QuestNodeWidget::Set(const Messages::QuestToDo& quest) {
    _quest = quest;
    QuestId = quest.Id;
    // A claim sent under binding 4 finds 5 here after the card has been reused, and its callback
    // then does nothing.
    ++_binding;
    if (const auto* record = Yaml::QuestsYml::Get(quest.Id)) _iconSprite->SetSprite(record->Icon);
    _mainLayout->UpdateLayout(static_cast<float>(GetWidth()), static_cast<float>(GetHeight()));
    // The card may have been waiting on a claim for its former quest; the ring and the lock must
    // not pass to this one.
    EndWaiting();
    UpdateProgressAndLabel();
    UpdateQuestRewards();
    UpdateQuestTime();
    UpdateNodeHeight();
    ResetAndUpdateAnchors();
}

void QuestNodeWidget::UpdateProgressAndLabel() {
    if (const auto* record = Yaml::QuestsYml::Get(_quest.Id)) {
        const std::string& subject = record->Subject;
        _titleLabel->SetText(
            _quest.Finished ? L10N::T::Format("{0} [247332][icon=icon_autoguidegroup_complete][-]", subject) : subject);
        _titleLabel->SetColor(_quest.Finished ? PresetColor::UILightSilverGray : PresetColor::UIYellow);
        _subscriptionLabel->SetText(record->Description);
    }
    // A goal of 0 counts as full, which also avoids dividing by zero. Progress 7 of 5 gives 1.4
    // and is capped to 1 for the bar, while the label still reads 7/5.
    const float ratio =
        _quest.GoalCount > 0 ? static_cast<float>(_quest.Progress) / static_cast<float>(_quest.GoalCount) : 1.f;
    _progress->SetValue(std::min(ratio, 1.f));
    _progressCountLabel->SetText(L10N::T::Format("{0}/{1}", _quest.Progress, _quest.GoalCount));
    _progressCountLabel->ResetAndUpdateAnchors();
    // Gray for a finished quest, blue while the goal is not reached, yellow when it is reached but
    // not yet finished. Finished is tested first because such a quest has usually reached its goal
    // too.
    const Color bar = _quest.Finished ? ProgressGray : !IsReached() ? ProgressBlue : PresetColor::UIYellow;
    if (_progress->Foreground) _progress->Foreground->SetColor(bar);
    if (UIWidget* card = _mainLayout->ParentWidget()) card->SetAlpha(_quest.Finished ? FinishedAlpha : 1.f);
    _fgSprite->GetNode()->SetActive(_quest.Finished);
}

void QuestNodeWidget::UpdateQuestRewards() {
    // Each reward entry takes the next pooled widget between BeginLoad and EndLoad, in the order
    // items, recipes, blueprints, titles. A quest without a reward takes none, and the item root
    // is hidden below.
    _questItemPool.BeginLoad();
    if (!_quest.Reward) {
        _rewardLabel->SetText("");
        _scoreLabel->SetText("0");
    } else {
        const auto& reward = *_quest.Reward;
        _rewardLabel->SetText(Logic::Quest::Util::RewardToString(reward));
        if (reward.Items)
            for (const auto& item : *reward.Items) _questItemPool.GetNext()->SetItem(item, _quest.Finished);
        if (reward.RecipeIds)
            for (const auto& id : *reward.RecipeIds) _questItemPool.GetNext()->SetRecipe(id, _quest.Finished);
        if (reward.BlueprintIds)
            for (const auto& id : *reward.BlueprintIds) _questItemPool.GetNext()->SetBlueprint(id, _quest.Finished);
        if (reward.Titles)
            for (const auto& id : *reward.Titles) _questItemPool.GetNext()->SetTitle(id, _quest.Finished);
        _scoreLabel->SetText(reward.QuestScore ? L10N::T::Format("[icon=crown:0.66] {0}", *reward.QuestScore)
                                               : std::string("[icon=crown:0.66]"));
    }
    _questItemPool.EndLoad();

    const UIBase* screen = GetNode()->GetInParents<UIBase>();
    const float height = static_cast<float>(_questItemBase->GetHeight());
    // In portrait the icons run rightwards from the left edge; otherwise they run leftwards from
    // the top right, set down by half an icon plus 20. An icon 60 high starts at -50.
    if (screen && screen->IsPortrait()) {
        _itemRoot->SetPivot(Pivot::Left);
        UIUtility::WidgetsReposition(_questItemPool, {1, 0}, {0, 0}, IconMargin);
    } else {
        _itemRoot->SetPivot(Pivot::TopRight);
        UIUtility::WidgetsReposition(_questItemPool, {-1, 0}, {-10, -20 - height / 2}, IconMargin);
    }
    _itemRoot->GetNode()->SetActive(_questItemPool.Count() > 0);
    // The button's parent is switched, not the button, so whatever else sits under that parent
    // hides with it.
    _receiveButton->GetNode()->Parent()->SetActive(IsReached() && !_quest.Finished);
}

void QuestNodeWidget::UpdateQuestTime() {
    const double endAt = _quest.EndAt;
    // No usable end means no time limit. The button is enabled explicitly because the card's
    // former quest may have expired and left it disabled.
    if (!std::isfinite(endAt) || endAt <= 0) {
        _remainTimeLabel->SetText("");
        _receiveButton->SetDisabled(false);
        return;
    }
    _lastRemain = endAt - Connections::Frontend().GetPredictedServerTime();
    if (_lastRemain < 0) {
        _remainTimeLabel->SetText(_("만료"));
        _receiveButton->SetDisabled(true);
        return;
    }
    _receiveButton->SetDisabled(false);
    // The label's delegate runs later, perhaps after the card has been bound again, so it carries
    // the number of its own binding.
    const int binding = _binding;
    _remainTimeLabel->SetText(SyncString(
        SyncString::UpdateDelegate{this, [this, endAt, binding](std::string& text, float& period) {
                                       if (binding != _binding) return;
                                       // The unit follows the time left at the previous update,
                                       // since the new value is known only after the call below.
                                       // If 605 was left last time, this update still uses "min"
                                       // even when 595 remains; the next one changes to "sec".
                                       const char* granularity = _lastRemain >= MinuteGranularityFrom ? "min" : "sec";
                                       _lastRemain = SyncString::UpdateRemainTimeMsg(endAt, _("{0} 남음"), text, period,
                                                                                     _("만료"), 2, granularity);
                                       // A quest can run out while its card is on show, and Set is
                                       // not called for that, so the countdown itself disables the
                                       // claim.
                                       if (_lastRemain <= 0) _receiveButton->SetDisabled(true);
                                   }}));
}

void QuestNodeWidget::UpdateNodeHeight() {
    UIWidget* info = _infoLayout->ParentWidget();
    // The info block is laid out at its parent's width with the height left open, which tells how
    // tall the texts are. A result of 140 makes the card 200 high, and the main layout is run
    // again for that height. This must follow the texts and rewards, or the height would be that
    // of the former quest.
    const Vector2 size = _infoLayout->UpdateLayout(info ? static_cast<float>(info->GetWidth()) : 0.f, std::nullopt);
    SetHeight(static_cast<int>(size.y + CardPadding));
    _mainLayout->UpdateLayout(static_cast<float>(GetWidth()), static_cast<float>(GetHeight()));
}

Node* QuestNodeWidget::GetRecieveButtonTransform() const {
    return _receiveButton->GetNode();
}

void QuestNodeWidget::OnClickReceiveButton() {
    // One claim at a time: further clicks are ignored until EndWaiting clears the flag.
    if (_isWaitRewardRequest) return;
    _isWaitRewardRequest = true;
    if (LoadingRingWidget* ring = LoadingRingWidget::Shared()) ring->AttachToWidget(_receiveButton->GetNode());
    Logic::QuestSystem::Instance()->RequestQuestReward(QuestId, {this, [this, binding = _binding] {
                                                                     if (binding == _binding) EndWaiting();
                                                                 }});
    // The result comes as a notice that rebinds the card; without one in the time that any answer is given, the button
    // comes back, and the player is told.
    QUtility::DelayedCall(
        this,
        [this, binding = _binding] {
            // Silent if the card now shows another binding or the wait has already ended, so the
            // message appears only for a claim still open.
            if (binding != _binding || !_isWaitRewardRequest) return;
            EndWaiting();
            UIManager::SystemMsg(_("보상을 받지 못했습니다. 잠시 후 다시 시도해 주세요."));
        },
        static_cast<float>(Network::Connection::ReplySeconds));
}

void QuestNodeWidget::EndWaiting() {
    // Also called from Set when nothing is pending, so it must not assume that a ring is attached
    // to this button.
    if (LoadingRingWidget* ring = LoadingRingWidget::Shared()) ring->DetachFromWidget(_receiveButton->GetNode());
    _isWaitRewardRequest = false;
}

} // namespace Tarvish
