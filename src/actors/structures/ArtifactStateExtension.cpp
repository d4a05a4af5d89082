/*
 * Turns a structure's stored repair times into a duration and a share already passed, measured
 * against the predicted server time.
 */
#include "actors/structures/ArtifactStateExtension.h"

#include "net/Connections.h"
#include "net/messages/structures/ArtifactState.h"

namespace Tarvish::ArtifactStateExtension {

bool TryGetRepairInfo(const Messages::ArtifactState& state, RepairInfo& info) {
    info = {};
    if (!state.Repairement) return false;
    const double now = Connections::Frontend().GetPredictedServerTime();
    auto [start, end] = *state.Repairement;
    if (end <= now) return false;
    // Filled in before the division: with start 0, end 130 and now 100, the duration is 30 and the
    // ratio 0.
    if (start <= 0) start = now;
    if (end <= start) return false;
    info.Duration = static_cast<float>(end - start);
    info.Ratio = static_cast<float>(now - start) / static_cast<float>(end - start);
    return true;
}

bool IsRepairing(const Messages::ArtifactState& state) {
    RepairInfo info;
    return TryGetRepairInfo(state, info);
}

} // namespace Tarvish::ArtifactStateExtension
