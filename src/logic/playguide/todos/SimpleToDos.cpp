/*
 * Completes to-dos from a single signal: a registered click, a clock polled in Process, or a named
 * external event.
 */
#include "logic/playguide/todos/SimpleToDos.h"

#include "logic/playguide/PlayGuideSystem.h"
#include "ui/framework/screens/UIManager.h"
#include "world/environment/TimeGauge.h"

namespace Tarvish::Logic::PlayGuide {

void ClickButtonToDo::OnAddItem() {
    UIManager::ToggleClickEventHandler(_id, this, [this] { CallComplete(); }, true);
}

void ClickButtonToDo::OnRemoveItem() {
    // Must name the same path and owner as OnAddItem; the empty handler goes with the false that
    // switches it off.
    UIManager::ToggleClickEventHandler(_id, this, {}, false);
}

void WaitTimeToDo::Process() {
    if (TimeGauge::CheckTime(static_cast<float>(_timeBegin), static_cast<float>(_timeEnd))) CallComplete();
}

void RestToDo::OnAddItem() {
    PlayGuideSystem::Instance()->ExternalEventOccured.Add(this, &RestToDo::OnExternalEvent);
}

void RestToDo::OnRemoveItem() {
    if (PlayGuideSystem::HasInstance())
        PlayGuideSystem::Instance()->ExternalEventOccured.Remove(this, &RestToDo::OnExternalEvent);
}

// The event is shared by several types, told apart by an exact name; the parameter is ignored.
void RestToDo::OnExternalEvent(const std::string& type, const std::string&) {
    if (type == "rest") CallComplete();
}

} // namespace Tarvish::Logic::PlayGuide
