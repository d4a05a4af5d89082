/*
 * Collects the states of its targets and has them show a common one. A target's StateUpdated only
 * sets a flag; OnLateUpdate then merges once, however many targets changed, and passes the result
 * on through HoldWidgetState.
 */
#include "ui/framework/controls/selectables/SelectableStateSync.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(SelectableStateSync, _syncInfos, _targets);

namespace {

using State = Selectable::State;

// The enumeration's own order does not give strength: Hovered is its last value but ranks 1, below
// Selected at 2.
int Rank(State state) {
    constexpr State Order[] = {State::Normal, State::Hovered, State::Selected, State::Pressed, State::Disabled};
    return static_cast<int>(std::ranges::find(Order, state) - Order);
}

} // namespace

void SelectableStateSync::OnAwake() {
    for (const auto& target : _targets) {
        if (target) Watch(*target);
    }
}

void SelectableStateSync::Watch(SelectableWidget& target) {
    target.StateUpdated.RemoveAll(this);
    target.StateUpdated.Add(this, [this] { _stateUpdated = true; });
}

void SelectableStateSync::AddTarget(SelectableWidget* target) {
    if (!target || std::ranges::count(_targets, target, &Ref<SelectableWidget>::Get) > 0) return;
    Watch(*target);
    _targets.emplace_back(target);
}

void SelectableStateSync::RemoveTarget(SelectableWidget* target) {
    if (!target || std::erase(_targets, target) == 0) return;
    target->StateUpdated.RemoveAll(this);
    target->HoldWidgetState(false);
}

void SelectableStateSync::ClearTargets() {
    // RemoveTarget erases from _targets, so the loop runs over a copy. It skips empty references,
    // which the clear then drops.
    RemoveTargets(std::vector(_targets));
    _targets.clear();
}

State SelectableStateSync::MergedState() const {
    State merged = State::Normal;
    for (const auto& target : _targets) {
        State state = target->GetState();
        // With Pressed faked as Hovered, a pressed target counts as hovered, provided that Hovered
        // itself is shared.
        if (const SyncInfo& info = _syncInfos[static_cast<int>(state)]; info.Type == SyncType::Fake)
            state = info.FakeState;
        if (IsShared(state) && Rank(state) > Rank(merged)) merged = state;
    }
    return merged;
}

void SelectableStateSync::OnLateUpdate() {
    if (!std::exchange(_stateUpdated, false)) return;
    std::erase_if(_targets, [](const auto& target) { return !target; });
    _currentState = MergedState();
    for (const auto& target : _targets) {
        const State own = target->GetState();
        // With Hovered merged and only hovering shared, a Normal target shows the hover look,
        // while a Pressed one outranks it and keeps its own.
        target->HoldWidgetState(IsShared(own) || Rank(own) <= Rank(_currentState), _currentState);
    }
    StateChanged.Raise(_currentState);
}

} // namespace Tarvish
