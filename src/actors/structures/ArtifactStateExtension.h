// What a structure's state record says of a repair under way.
#pragma once

namespace Tarvish::Messages {
struct ArtifactState;
}

namespace Tarvish::ArtifactStateExtension {

struct RepairInfo {
    float Duration = 0;
    /// How much of it has passed, from 0 to 1.
    float Ratio = 0;
};

/// False, with zeroes, when no repair runs at the predicted server time; a repair without a start began now.
bool TryGetRepairInfo(const Messages::ArtifactState& state, RepairInfo& info);
bool IsRepairing(const Messages::ArtifactState& state);

} // namespace Tarvish::ArtifactStateExtension
