/*
 * Holds one category's quests, loads them on first demand and keeps their sorted list and reward
 * flag as caches. Callers wait in _onQuestList until SetQuests brings the answer. Later updates
 * change the loaded map and go through SetDirtyQuests, which drops the caches before telling
 * listeners; the next getter rebuilds what it needs.
 */
#include "logic/progression/quests/Category.h"

#include "core/enums/Enums.h"
#include "core/text/Strings.h"
#include "data/progress/Quests.h"
#include "logic/progression/quests/QuestSystem.h"

#include <algorithm>

namespace Tarvish::Logic::Quest {

namespace {

PlayGuide::NPCType NPCTypeOf(const std::optional<Shared::Faction::FactionType>& faction) {
    if (!faction) return PlayGuide::NPCType::Unknown;
    // The two enums are tied only by the spelling of their names, ignoring case. Renaming a value
    // in one of them quietly turns its factions into Unknown.
    const std::string_view name = EnumName(*faction);
    for (const auto type : Enums<PlayGuide::NPCType>::All()) {
        if (Strings::EqualsIgnoreCase(EnumName(type), name)) return type;
    }
    return PlayGuide::NPCType::Unknown;
}

bool ReachedGoal(const Messages::QuestToDo& quest) {
    return quest.Progress >= quest.GoalCount;
}

/// A quest without a goal counts as done, which keeps the order total.
float Ratio(const Messages::QuestToDo& quest) {
    // Dividing 0 by 0 would give NaN, which differs even from itself and would upset the sort.
    if (quest.GoalCount <= 0) return 1;
    return static_cast<float>(quest.Progress) / static_cast<float>(quest.GoalCount);
}

} // namespace

void Category::Set(const Messages::QuestCategory& entry) {
    Key = entry.Category;
    Name = entry.Name;
    Season = entry.Season.value_or("");
    _unreceivedCount = entry.UnreceivedCount;
    NPCType = NPCTypeOf(entry.Faction);
    // A request under way is left running, and its waiting callbacks are answered by SetQuests.
    _quests.reset();
    _questList.clear();
    _isDirtyQuestList = false;
    _hasReward.reset();
    HasQuestScore.reset();
}

const Category::QuestList& Category::GetQuestList() {
    if (!_isDirtyQuestList) return _questList;
    _isDirtyQuestList = false;
    _questList.clear();
    if (_quests) {
        for (const auto& [id, quest] : *_quests) _questList.push_back(quest);
    }
    std::ranges::stable_sort(_questList, &Category::QuestComprarison);
    return _questList;
}

void Category::GetQuestList(QuestListCallback callback) {
    _onQuestList.push_back(std::move(callback));
    if (_quests) return AnswerWaiting();
    if (_isLoadingQuests) return;
    // Set before the request, so an answer that came during the call would not have its cleared
    // flag overwritten.
    _isLoadingQuests = true;
    QuestSystem::Instance()->GetQuests(Key);
}

void Category::SetQuests(const Messages::Quests* quests) {
    _hasReward.reset();
    _isLoadingQuests = false;
    _isDirtyQuestList = true;
    if (quests) {
        _quests.emplace();
        for (const auto& quest : quests->Todos) (*_quests)[quest.Id] = quest;
    } else {
        // After a failure the callbacks get an empty list, and the next demand sends a new
        // request.
        _quests.reset();
    }
    AnswerWaiting();
}

void Category::AnswerWaiting() {
    // Taken out before the calls, so a callback may ask again without disturbing this loop.
    const auto waiting = std::exchange(_onQuestList, {});
    for (const auto& callback : waiting) callback(GetQuestList());
}

void Category::UpdateQuests(const std::vector<Messages::QuestToDo>& quests) {
    // Nothing to update before loading. Afterwards an unknown id is added here, while the two
    // methods below ignore one.
    if (!_quests) return;
    for (const auto& quest : quests) (*_quests)[quest.Id] = quest;
    SetDirtyQuests();
}

void Category::UpdateQuestProceed(const Messages::NotifyQuestProceed& proceed) {
    if (!_quests) return;
    auto found = _quests->find(proceed.QuestId);
    if (found == _quests->end()) return;
    found.value().Progress = proceed.Progress;
    found.value().Finished = proceed.Finished;
    SetDirtyQuests();
}

void Category::SetQuestRewardResults(const Messages::QuestRewardResults& results) {
    if (!_quests) return;
    auto found = _quests->find(results.QuestId);
    if (found == _quests->end()) return;
    // Progress is filled up to the goal, so a quest at 3 of 5 reads 5 of 5 once rewarded.
    found.value().Progress = found->second.GoalCount;
    found.value().Finished = true;
    SetDirtyQuests();
}

void Category::SetDirtyQuests() {
    _isDirtyQuestList = true;
    _hasReward.reset();
    Changed.Raise(*this);
}

bool Category::HasReward() {
    if (!_quests) return false;
    if (!_hasReward) {
        _hasReward = std::ranges::any_of(
            *_quests, [](const auto& entry) { return ReachedGoal(entry.second) && !entry.second.Finished; });
    }
    return *_hasReward;
}

bool Category::HasNotification() {
    // Until the quests are loaded, the announced count has to stand in for them.
    if (!_quests) return _unreceivedCount > 0;
    return HasReward() || HasScoreReward;
}

bool Category::QuestComprarison(const Messages::QuestToDo& q1, const Messages::QuestToDo& q2) {
    if (q1.Finished != q2.Finished) return !q1.Finished;
    if (!q1.Finished && ReachedGoal(q1) != ReachedGoal(q2)) return ReachedGoal(q1);

    const auto* r1 = Yaml::QuestsYml::Get(q1.Id);
    const auto* r2 = Yaml::QuestsYml::Get(q2.Id);
    if (!r1 || !r2) {
        // A quest with a table row goes before one without; two without compare by id.
        if (r1 || r2) return r1 != nullptr;
        return q1.Id < q2.Id;
    }
    if (r1->Order != r2->Order) return r1->Order < r2->Order;
    const float ratio1 = Ratio(q1), ratio2 = Ratio(q2);
    // The further one goes first: 3 of 4 before 1 of 2.
    if (ratio1 != ratio2) return ratio1 > ratio2;
    return r1->Subject.ToString() < r2->Subject.ToString();
}

} // namespace Tarvish::Logic::Quest
