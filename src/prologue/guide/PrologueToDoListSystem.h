// The prologue's own short tasks (move, eat, drink, dodge, hit), apart from the play guide's cards. Callers advance and
// complete them by key; the prologue's to-do screen mirrors the list through the four events.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Event.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Tarvish::Logic::PlayGuide {
class ToDoBase;
}

namespace Tarvish {

class PrologueToDoListSystem : public GameSystem<PrologueToDoListSystem> {
    COMPONENT(PrologueToDoListSystem, GameSystem)

public:
    using ToDoPtr = std::shared_ptr<Logic::PlayGuide::ToDoBase>;
    using ToDoList = std::vector<ToDoPtr>;

    /// The whole list, and whether it grew.
    Event<const ToDoList&, bool> ListUpdated;
    Event<const Logic::PlayGuide::ToDoBase&> ProgressUpdated;
    Event<const Logic::PlayGuide::ToDoBase&> TextUpdated;
    Event<const Logic::PlayGuide::ToDoBase&> CompletionUpdated;

    const ToDoList& List() const { return _todoList; }

    /// A key that is listed already is refused, and logged.
    void AddToDoItem(ToDoPtr todo);
    void AddToDoItems(std::span<const ToDoPtr> todos);
    void RemoveItem(const ToDoPtr& todo);
    void RemoveItems(std::span<const ToDoPtr> todos);
    void RemoveAll();
    ToDoPtr FindToDo(std::string_view key) const;

    // Nothing happens for a key that is not listed. Progress never completes a to-do by itself.
    void SetProgress(std::string_view key, int value);
    void SetText(std::string_view key, std::string text);
    void SetCompleted(std::string_view key, bool completed);
    void SetCompleted(std::span<const ToDoPtr> todos, bool completed);
    void CallComplete(std::string_view key);

private:
    void OnUpdate() override;
    void Add(ToDoPtr todo);
    void Drop(const ToDoPtr& todo);

    ToDoList _todoList;
};

} // namespace Tarvish
