/*
 * Shows a quest as a to-do whose key is the quest's id, and completes another kind when a quest's
 * reward is taken.
 */
#include "logic/playguide/todos/QuestToDos.h"

#include "data/progress/Quests.h"
#include "logic/progression/quests/QuestSystem.h"
#include "ui/screens/quests/QuestGroup.h"

namespace Tarvish::Logic::PlayGuide {

QuestTodo::QuestTodo(const std::string& questId, int current, int goal) {
    Key = questId;
    if (const auto* quest = Yaml::QuestsYml::Get(questId)) LocalText = quest->Description;
    // The goal is set before the count is reported, so whatever reacts to the change already sees
    // it.
    TargetProgress = goal;
    CallProgressChange(current);
}

// The tap counts as handled even if the quest is unknown or its screen does not exist.
bool QuestTodo::OnClicked() {
    const auto* quest = Yaml::QuestsYml::Get(Key);
    if (quest && QuestGroup::Exists()) QuestGroup::Open(quest->Category);
    return true;
}

void QuestRewardToDo::OnAddItem() {
    auto quests = QuestSystem::Instance();
    // Subscribes before asking for the state, so a reward taken while the answer is under way is
    // not missed.
    quests->Rewarded.Add(this, &QuestRewardToDo::OnRewarded);
    // An answer that comes after the card has left still completes it.
    quests->GetQuestState(_questId, {this, [this](Shared::Quest::QuestState state) {
                                         using enum Shared::Quest::QuestState;
                                         if (state == Finished || state == NotActivated) CallComplete();
                                     }});
}

void QuestRewardToDo::OnRemoveItem() {
    if (QuestSystem::HasInstance()) QuestSystem::Instance()->Rewarded.RemoveAll(this);
}

void QuestRewardToDo::OnRewarded(const Messages::QuestRewardResults& results) {
    if (results.QuestId == _questId) CallComplete();
}

} // namespace Tarvish::Logic::PlayGuide
