// One quest category as the client knows it: what the server announced, and its quests once a screen asked for them.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "logic/playguide/ToDoBase.h"
#include "net/messages/progression/Quests.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Logic::Quest {

/// The quests load on demand and then follow the records that the quest system receives.
class Category : public Owner {
public:
    using QuestList = std::vector<Messages::QuestToDo>;
    using QuestListCallback = std::function<void(const QuestList&)>;

    /// Whenever its loaded quests change.
    Event<Category&> Changed;

    std::string Key;
    std::string Name;
    std::string Season;
    PlayGuide::NPCType NPCType = PlayGuide::NPCType::Unknown;
    /// Unset until the first score information arrives.
    std::optional<bool> HasQuestScore;
    /// A score reward can be taken.
    bool HasScoreReward = false;

    /// Takes what the server announced, and forgets the loaded quests.
    void Set(const Messages::QuestCategory& entry);

    bool IsLoaded() const { return _quests.has_value(); }
    bool IsLoading() const { return _isLoadingQuests; }
    /// Sorted; empty while not loaded.
    const QuestList& GetQuestList();
    const QuestList& GetCachedQuestList() { return GetQuestList(); }
    /// At once when loaded; otherwise once the one request for them is answered.
    void GetQuestList(QuestListCallback callback);
    /// The answer to that request; none for a failed one.
    void SetQuests(const Messages::Quests* quests);

    void UpdateQuests(const std::vector<Messages::QuestToDo>& quests);
    void UpdateQuestProceed(const Messages::NotifyQuestProceed& proceed);
    void SetQuestRewardResults(const Messages::QuestRewardResults& results);
    void SetDirtyQuests();

    /// A loaded quest waits for its reward to be taken.
    bool HasReward();
    bool HasNotification();

    /// Waiting rewards first, then the table's order, progress and subject; finished ones last.
    static bool QuestComprarison(const Messages::QuestToDo& q1, const Messages::QuestToDo& q2);

private:
    void AnswerWaiting();

    int _unreceivedCount = 0;
    std::optional<bool> _hasReward;
    bool _isLoadingQuests = false;
    std::optional<OrderedMap<std::string, Messages::QuestToDo>> _quests;
    bool _isDirtyQuestList = false;
    QuestList _questList;
    std::vector<QuestListCallback> _onQuestList;
};

} // namespace Tarvish::Logic::Quest
