/*
 * Lists the quests of a story chapter as rows along a progress bar. The viewer's Set shows either
 * a notice or the rows: it takes nodes from a pool in quest order, tells each whether an earlier
 * quest is unfinished, and stacks them by the height they have after their own layout. A row draws
 * its quest's state, and for a finished quest with messages it offers a button that puts them into
 * the dialogue again.
 */
#include "ui/screens/story/StoryChapterDetailViewer.h"

#include "core/text/L10N.h"
#include "data/progress/Quests.h"
#include "logic/progression/quests/QuestSystem.h"
#include "ui/framework/controls/selectables/Selectable.h"
#include "ui/framework/layout/RectLayoutComponent.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/dialogue/DialogueGroupBase.h"
#include "ui/screens/playguide/ToDoProgressGauge.h"
#include "ui/toolkit/scrolling/UIScrollView.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UISprite.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(StoryChapterDetailNode, _layout, _play, _circle, _current, _title, _description, _progress, _reward,
                 _rewardSp, _rewardCount, _rewardChecked);
DEFINE_COMPONENT(StoryChapterDetailViewer, _scroll, _noData, _circleProgress, _progressLabel, _progressBar,
                 _progressBarBg, Keyed("nodes", _pool));

using L10N::T::_;

void StoryChapterDetailNode::OnAwake() {
    _play->Clicked.Add(this, &StoryChapterDetailNode::Replay);
}

void StoryChapterDetailNode::Set(const Messages::QuestToDo& quest, bool locked) {
    // Only the id is kept; Replay looks the record up again when the button is clicked.
    _questId = quest.Id;
    const auto* record = Yaml::QuestsYml::Get(quest.Id);
    // A quest without a record is titled like a locked one. The reward below is shown in either
    // case.
    if (!record || locked) {
        _title->SetText("?");
        _title->SetColor(PresetColor::UIWhite);
        _description->GetNode()->SetActive(false);
    } else {
        const std::string& subject = record->Subject;
        _title->SetText(quest.Finished ? L10N::T::Format("[s]{0}[/s]", subject) : subject);
        _title->SetColor(quest.Finished ? PresetColor::UIDarkGray : PresetColor::UIYellow);
        _description->GetNode()->SetActive(!quest.Finished);
        _description->SetText(record->Description);
    }

    // No reward and a reward without skill points come out the same, and both hide the reward.
    const auto skillPoints = quest.Reward ? quest.Reward->SkillPoints : std::nullopt;
    _reward->SetActive(skillPoints.has_value());
    if (skillPoints) {
        _rewardCount->SetText(std::to_string(*skillPoints));
        _rewardChecked->SetActive(quest.Finished);
        _rewardSp->SetAlpha(quest.Finished ? 0.2f : 1.f);
    }

    // A goal of 1 has no steps in between to show, so the gauge starts at 2.
    const bool showGauge = !locked && quest.GoalCount >= 2 && !quest.Finished;
    _progress->GetNode()->SetActive(showGauge);
    if (showGauge) _progress->Set(quest.Progress, quest.GoalCount);

    const bool current = !locked && !quest.Finished;
    _current->SetActive(current);
    // Exactly one of the three markers shows: the current mark for an unlocked, unfinished quest,
    // the play button for a finished one with messages, and the circle for the rest, whether
    // locked or finished with nothing to replay.
    const bool replay = !locked && quest.Finished && record &&
                        (!record->QuestStartMessages.empty() || !record->QuestEndMessages.empty());
    _play->GetNode()->SetActive(replay);
    _circle->GetNode()->SetActive(!replay && !current);
    _circle->SetColor(locked ? PresetColor::UIDarkGray : PresetColor::UIYellow);
    // Comes last, after the parts have been switched on or off, because the viewer reads the row's
    // height right after this to place the next one.
    _layout->UpdateLayout();
}

void StoryChapterDetailNode::Replay() {
    const auto* record = Yaml::QuestsYml::Get(_questId);
    auto* dialogue = UIManager::FindScript<DialogueGroupBase>();
    if (!record || !dialogue) return;
    // Each batch goes in front, so the start comes first, then the end, then whatever was being told.
    if (!record->QuestEndMessages.empty()) dialogue->AddQuestMessages(_questId, record->QuestEndMessages, true);
    if (!record->QuestStartMessages.empty()) dialogue->AddQuestMessages(_questId, record->QuestStartMessages, true);
}

void StoryChapterDetailViewer::Set(const Yaml::Chapter& chapter, Yaml::Chapter::Kind kind) {
    const bool locked = kind == Yaml::Chapter::Kind::Locked;
    const bool empty = locked || chapter.Quests.empty();
    _scroll->GetNode()->SetActive(!empty);
    _noData->GetNode()->SetActive(empty);
    // Returns before the pool is touched: rows of an earlier chapter remain, but are hidden with
    // the scroll view.
    if (empty) {
        _noData->SetText(locked ? _("이전 챕터를 완료하면 개방됩니다.") : _("챕터 목표가 없습니다."));
        return;
    }

    const auto& quests = *Logic::QuestSystem::Instance();
    const float progress = quests.GetChapterProgress(chapter);
    _circleProgress->SetFillAmount(progress);
    _progressLabel->SetText(L10N::T::Format("{0:P0}", progress));

    _pool.BeginLoad();
    float y = FirstRowY, last = y, current = y;
    bool earlierUnfinished = false;
    for (const std::string& id : chapter.Quests) {
        const Messages::QuestToDo quest = quests.GetEpicQuest(id);
        StoryChapterDetailNode* node = _pool.GetNext();
        node->GetNode()->SetActive(true);
        node->Set(quest, earlierUnfinished);
        Vector3 position = node->GetNode()->LocalPosition();
        // y counts downwards from the top, while local positions grow upwards, hence the sign.
        node->GetNode()->SetLocalPosition({position.x, -y, position.z});
        last = y;
        // Ends up at the first unfinished quest, or at the last row when the whole chapter is
        // finished.
        if (!earlierUnfinished) current = y;
        const auto* widget = node->GetNode()->Get<UIWidget>();
        // The height plus the gap, but never less than MinRowStep, so that low rows, or one
        // without a widget, don't crowd together.
        y += std::max(static_cast<float>(widget ? widget->Height() : 0) + RowGap, MinRowStep);
        // Updated after the row is set, so the first unfinished quest is itself still unlocked:
        // with finished, unfinished, unfinished, only the third row is locked.
        earlierUnfinished = earlierUnfinished || !quest.Finished;
    }
    const float barTop = std::round(std::abs(_progressBar->GetNode()->LocalPosition().y));
    // The bar reaches down to the current row and its background to the last one. Each adds its
    // own distance from the origin: with the bar at a local y of 20 and the current row at 300,
    // the height is 320.
    _progressBar->SetHeight(static_cast<int>(barTop + current));
    _progressBarBg->SetHeight(
        static_cast<int>(last + std::round(std::abs(_progressBarBg->GetNode()->LocalPosition().y))));
    _pool.EndLoad();
    _scroll->ResetPosition();
}

} // namespace Tarvish
