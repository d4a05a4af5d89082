/*
 * Offers those actions whose to-do is under way and completes the to-do once the chosen action's
 * motion has ended. The to-do's key serves as the entry id, which links the menu to the click.
 */
#include "logic/interaction/client/ClientInteractionToDo.h"

#include "logic/interaction/InteractionMenuData.h"
#include "logic/interaction/InteractionMenuList.h"
#include "logic/interaction/client/ClientProps.h"
#include "logic/playguide/ToDoBase.h"
#include "logic/playguide/ToDoListSystem.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(ClientInteractionToDo, _actionList);

using Logic::PlayGuide::ToDoListSystem;

bool ClientInteractionToDo::IsToDoProgressing(std::string_view todo) {
    // An empty key counts as not progressing, so an action without a to-do is not offered.
    if (todo.empty() || !ToDoListSystem::HasInstance()) return false;
    const auto* found = ToDoListSystem::Instance()->FindToDo(todo);
    return found && !found->IsCompleted;
}

void ClientInteractionToDo::OnUpdate() {
    // This only ever switches the prop on; switching off is left to the finished action in
    // MenuClicked.
    if (Selectable) return;
    Selectable =
        std::ranges::any_of(_actionList, [](const ActionElem& action) { return IsToDoProgressing(action.ToDo); });
}

void ClientInteractionToDo::MakeInteractionMenuList() {
    InteractionMenuList& menu = ClientProps::BeginMenu();
    for (const ActionElem& action : _actionList)
        if (IsToDoProgressing(action.ToDo))
            menu.Add(ClientProps::Entry(action.Action, action.Name, action.Icon, action.ToDo));
    ClientProps::ShowMenu(*this);
}

bool ClientInteractionToDo::MenuClicked(Node*, const InteractionMenuData& entry) {
    const auto action =
        std::ranges::find_if(_actionList, [&](const ActionElem& element) { return element.ToDo == entry.Id; });
    if (action == _actionList.end()) return false;
    PlayAction(action->MotionName, action->Duration, [this, todo = action->ToDo] {
        // The next OnUpdate makes the prop selectable again if another of its to-dos is still
        // under way.
        Selectable = false;
        ToDoListSystem::Instance()->CallComplete(todo);
    });
    return true;
}

} // namespace Tarvish
