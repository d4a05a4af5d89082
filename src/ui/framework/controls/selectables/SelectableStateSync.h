// Merges the states of several controls, so that hovering any part of a row lights all of it.
#pragma once

#include "ui/framework/controls/selectables/SelectableWidget.h"

namespace Tarvish {

class SelectableStateSync : public Component {
    COMPONENT(SelectableStateSync, Component)

public:
    using State = Selectable::State;
    /// A member's state is kept to itself, is shared, or counts as another one that is shared.
    NESTED_ENUM(SyncType, None, Sync, Fake);

    struct SyncInfo {
        SyncType Type = SyncType::None;
        State FakeState = State::Normal;
        FIELDS(Type, FakeState)
    };

    /// Raised after each merge, of which there is at most one a frame.
    Event<State> StateChanged;

    State CurrentState() const { return _currentState; }

    void AddTarget(SelectableWidget* target);
    /// Gives the node a SelectableWidget if it has none.
    void AddTarget(Node* node) { AddTarget(node->GetOrAdd<SelectableWidget>()); }
    void RemoveTarget(SelectableWidget* target);
    void RemoveTarget(Node* node) { RemoveTarget(node->Get<SelectableWidget>()); }
    void AddTargets(const auto& targets) {
        for (const auto& target : targets) AddTarget(target);
    }
    void RemoveTargets(const auto& targets) {
        for (const auto& target : targets) RemoveTarget(target);
    }
    void ClearTargets();

private:
    void OnAwake() override;
    void OnLateUpdate() override;

    void Watch(SelectableWidget& target);
    bool IsShared(State state) const { return _syncInfos[static_cast<int>(state)].Type == SyncType::Sync; }
    State MergedState() const;

    /// By state. Unless the template says otherwise, only hovering is shared.
    std::array<SyncInfo, Selectable::StateCount> _syncInfos{{{}, {}, {}, {}, {SyncType::Sync}}};
    std::vector<Ref<SelectableWidget>> _targets;
    State _currentState = State::Normal;
    bool _stateUpdated = false;
};

} // namespace Tarvish
