#include "prologue/guide/PrologueToDoListSystem.h"

#include "core/logging/Debug.h"
#include "logic/playguide/ToDoBase.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(PrologueToDoListSystem);

void PrologueToDoListSystem::AddToDoItem(ToDoPtr todo) {
    Add(std::move(todo));
    ListUpdated.Raise(_todoList, true);
}

void PrologueToDoListSystem::AddToDoItems(std::span<const ToDoPtr> todos) {
    for (const auto& todo : todos) Add(todo);
    ListUpdated.Raise(_todoList, true);
}

void PrologueToDoListSystem::Add(ToDoPtr todo) {
    if (FindToDo(todo->Key)) return Debug::LogError("Duplicate key: " + todo->Key);
    _todoList.push_back(todo);
    todo->OnAddItem();
}

void PrologueToDoListSystem::RemoveItem(const ToDoPtr& todo) {
    Drop(todo);
    ListUpdated.Raise(_todoList, false);
}

void PrologueToDoListSystem::RemoveItems(std::span<const ToDoPtr> todos) {
    for (const auto& todo : todos) Drop(todo);
    ListUpdated.Raise(_todoList, false);
}

void PrologueToDoListSystem::Drop(const ToDoPtr& todo) {
    std::erase(_todoList, todo);
    todo->OnRemoveItem();
}

void PrologueToDoListSystem::RemoveAll() {
    for (const auto& todo : ToDoList(_todoList)) todo->OnRemoveItem();
    _todoList.clear();
    ListUpdated.Raise(_todoList, false);
}

PrologueToDoListSystem::ToDoPtr PrologueToDoListSystem::FindToDo(std::string_view key) const {
    const auto found =
        std::ranges::find(_todoList, key, [](const ToDoPtr& todo) { return std::string_view(todo->Key); });
    return found == _todoList.end() ? nullptr : *found;
}

void PrologueToDoListSystem::SetProgress(std::string_view key, int value) {
    const ToDoPtr todo = FindToDo(key);
    if (!todo) return;
    todo->CurrentProgress = value;
    ProgressUpdated.Raise(*todo);
}

void PrologueToDoListSystem::SetText(std::string_view key, std::string text) {
    const ToDoPtr todo = FindToDo(key);
    if (!todo) return;
    todo->LocalText = std::move(text);
    TextUpdated.Raise(*todo);
}

void PrologueToDoListSystem::SetCompleted(std::string_view key, bool completed) {
    const ToDoPtr todo = FindToDo(key);
    if (!todo) return;
    todo->IsCompleted = completed;
    CompletionUpdated.Raise(*todo);
}

void PrologueToDoListSystem::SetCompleted(std::span<const ToDoPtr> todos, bool completed) {
    for (const auto& todo : todos) SetCompleted(todo->Key, completed);
}

void PrologueToDoListSystem::CallComplete(std::string_view key) {
    if (const ToDoPtr todo = FindToDo(key)) todo->CallComplete();
}

void PrologueToDoListSystem::OnUpdate() {
    // From the last, so that a to-do may take itself out while it is processed.
    const ToDoList snapshot = _todoList;
    for (auto todo = snapshot.rbegin(); todo != snapshot.rend(); ++todo)
        if (!(*todo)->IsCompleted) (*todo)->Process();
}

} // namespace Tarvish
