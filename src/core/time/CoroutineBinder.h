// Keeps at most one routine running for one purpose: starting another stops the last.
#pragma once

#include "core/session/Host.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class CoroutineBinder {
public:
    /// Starts nothing while the scene closes, and does nothing at all without an owner.
    RoutineHandle Start(Component* owner, Routine routine) {
        if (!owner) return {};
        Stop();
        if (Host::Current().IsSceneClosing()) return {};
        return _running = owner->StartRoutine(std::move(routine));
    }

    void Stop() { _running.Stop(); }
    bool IsRunning() const { return _running.IsRunning(); }

private:
    RoutineHandle _running;
};

} // namespace Tarvish
