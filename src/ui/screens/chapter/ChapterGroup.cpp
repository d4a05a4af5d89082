/*
 * Collects requests for chapter and quest cards and lets one time sequence player show them in
 * turn. Requests come from started quests, play guide events and direct calls, and land in the
 * queue of an effect. OnUpdate then drives the player, but only while the group is visible, so
 * requests made during loading wait. A change of visibility interrupts the card on show and puts
 * it back in its queue.
 */
#include "ui/screens/chapter/ChapterGroup.h"

#include "core/scene/LayerHelper.h"
#include "core/text/L10N.h"
#include "data/progress/Quests.h"
#include "logic/playguide/GuideEvent.h"
#include "logic/playguide/PlayGuideSystem.h"
#include "logic/progression/quests/QuestSystem.h"
#include "ui/framework/screens/ScreenHooks.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/screens/chapter/ChapterEffect.h"
#include "ui/screens/chapter/QuestFinishedEffect.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ChapterGroup, _chapterEffects, _questFinishedEffect);

namespace {

constexpr std::string_view LoadingKey = "Loading";

const bool hooked = ScreenHooks::Add("ChapterGroup", [](const Owner& owner) {
    // A quest that opens a story chapter announces the chapter with its card.
    ScreenHooks::Forward(owner, Logic::QuestSystem::Instance()->ChapterStarted, &ChapterGroup::OnChapterStarted);
    if (!Logic::PlayGuide::PlayGuideSystem::HasInstance()) return;
    Logic::PlayGuide::PlayGuideSystem::Instance()->EventChanged.Add(
        &owner, [](const std::shared_ptr<Logic::PlayGuide::GuideEvent>& previous,
                   const std::shared_ptr<Logic::PlayGuide::GuideEvent>& current) {
            // A resumed guide event is passed over, so its chapter is not announced again.
            if (!current || current->Resumed || current->Chapter.empty()) return;
            if (auto* chapters = UIManager::FindScript<ChapterGroup>())
                chapters->PlayGuideSystem_EventChanged(previous, current);
        });
});

} // namespace

void ChapterGroup::OnStart() {
    UIBase::OnStart();
    for (const auto& effect : _chapterEffects) _timeSequencePlayer.AddPlayer(*effect);
    if (_questFinishedEffect) _timeSequencePlayer.AddPlayer(*_questFinishedEffect);
    SetChildrenActive(false);
    GetVisibleController().Changed.Add(this, &ChapterGroup::OnVisibleChanged);
    // Hidden under its own key until the loading curtain is gone; cards asked for before that stay
    // queued, because ProcessQueue does nothing while the group is hidden.
    SetVisible(false, std::string(LoadingKey));
    UIManager::OnLoadingCurtainHidden({this, [this] { SetVisible(true, std::string(LoadingKey)); }});
    GetNode()->SetLayerRecursively(LayerHelper::UIOverLayer());
}

void ChapterGroup::Show(std::string title, std::string subtitle, int index, Callback<> finished) {
    if (_chapterEffects.empty()) return;
    // An index out of range picks the nearest effect: with 3 effects, 5 becomes 2 and -1 becomes
    // 0. The check above is needed first, as an empty list would give clamp an upper bound of -1.
    index = std::clamp(index, 0, static_cast<int>(_chapterEffects.size()) - 1);
    _chapterEffects[index]->Set(std::move(title), std::move(subtitle), std::move(finished));
}

void ChapterGroup::ShowQuestFinished(const Messages::QuestRewardResults& results) {
    if (_questFinishedEffect) _questFinishedEffect->Set(results);
}

void ChapterGroup::OnUpdate() {
    ProcessQueue();
}

void ChapterGroup::ProcessQueue() {
    // Cards never overlap, and those of all kinds play in the order they were asked for.
    if (IsVisible()) _timeSequencePlayer.Update();
}

void ChapterGroup::PlayGuideSystem_EventChanged(const std::shared_ptr<Logic::PlayGuide::GuideEvent>&,
                                                const std::shared_ptr<Logic::PlayGuide::GuideEvent>& current) {
    if (!current || current->Chapter.empty()) return;
    // The first entry of Chapter is the title and the second, which may be absent, the subtitle.
    const std::string subtitle = current->Chapter.size() > 1 ? L10N::T::_(current->Chapter[1]) : std::string();
    Show(L10N::T::_(current->Chapter[0]), subtitle, 0);
}

void ChapterGroup::OnChapterStarted(const std::string& questId) {
    const auto* quest = Yaml::QuestsYml::Get(questId);
    if (!quest) return;
    Show(quest->ChapterSubject.ToString(), quest->Description.ToString(), 0);
}

// Runs on hiding and on showing alike. Each effect is told to stop, not just the one playing; one
// without a current card has nothing to put back.
void ChapterGroup::OnVisibleChanged(bool) {
    if (!_timeSequencePlayer.IsPlaying()) return;
    for (const auto& effect : _chapterEffects) effect->Stop();
    if (_questFinishedEffect) _questFinishedEffect->Stop();
}

} // namespace Tarvish
