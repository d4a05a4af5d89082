// The kinds that follow quests: a quest shown as a to-do, and taking a quest's reward.
#pragma once

#include "logic/playguide/ToDoBase.h"

#include <string>

namespace Tarvish::Messages {
struct QuestRewardResults;
}

namespace Tarvish::Logic::PlayGuide {

/// The quest system moves its counts; a tap opens the quest screen on the quest's category.
class QuestTodo : public ToDoBase {
public:
    QuestTodo(const std::string& questId, int current, int goal);
    bool OnClicked() override;
};

/// Completes once the quest's reward has been taken, or the quest has not begun.
class QuestRewardToDo : public ToDoBase {
public:
    explicit QuestRewardToDo(std::string questId) : _questId(std::move(questId)) {}
    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    void OnRewarded(const Messages::QuestRewardResults& results);

    std::string _questId;
};

} // namespace Tarvish::Logic::PlayGuide
