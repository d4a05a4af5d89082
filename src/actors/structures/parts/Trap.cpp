/*
 * Passes the structure's events on to the TrapBase in its model. Completion is passed on at once,
 * while a catch or a break waits until the buffered server clock reaches the event's time.
 */
#include "actors/structures/parts/Trap.h"

#include "actors/structures/traps/TrapBase.h"
#include "core/scene/QUtility.h"
#include "engine/scene/Node.h"
#include "net/Connections.h"

#include <algorithm>

namespace Tarvish {

TrapBase* Trap::TrapBase() {
    if (!_trapBase) _trapBase = Artifact->GetNode()->GetInChildren<Tarvish::TrapBase>(Inactive::Include);
    return _trapBase.Get();
}

void Trap::OnCompleted() {
    _isConstruct = true;
    OnConstruct();
}

void Trap::ResourcesLoadCompleted() {
    OnConstruct();
}

void Trap::OnConstruct() {
    if (!_isConstruct) return;
    // Only a model that is there at the completion plays it; one that comes later does not.
    _isConstruct = false;
    if (Tarvish::TrapBase* trap = TrapBase()) trap->OnConstruct();
}

bool Trap::OnUpdateState(double eventTime) {
    const auto& trap = Artifact->ArtifactState.Trap;
    if (!trap || (!trap->Trapped && !trap->Broken)) return false;
    // An event at 100.5 with the buffered clock at 100.2 waits 0.3 seconds; one already past gives
    // a negative wait, which is raised to 0.
    const double wait = eventTime - Connections::Frontend().GetBufferedServerTime();
    Ref<Tarvish::Artifact> artifact = Artifact;
    QUtility::DelayedCall(
        artifact.Get(),
        [this, artifact] {
            if (artifact) React();
        },
        static_cast<float>(std::max(0.0, wait)));
    return false;
}

// Reads the state as it is when the wait ends, not as it was when the call was scheduled. Broken
// is tested first, so a trap that both caught something and broke plays only the break.
void Trap::React() {
    const auto& state = Artifact->ArtifactState.Trap;
    Tarvish::TrapBase* trap = TrapBase();
    if (!state || !trap) return;
    if (state->Broken)
        trap->OnBreak();
    else if (state->Trapped)
        trap->OnTrapped();
}

} // namespace Tarvish
