// The warp accelerators that the client knows on this island, and how much warp matter the player may still gain.
#pragma once

#include "app/GameSystem.h"
#include "engine/base/Event.h"
#include "net/messages/progression/WarpAccelerator.h"

#include <optional>
#include <utility>
#include <vector>

namespace Tarvish {

class Artifact;

class WarpAcceleratorSystem : public GameSystem<WarpAcceleratorSystem> {
    COMPONENT(WarpAcceleratorSystem, GameSystem)

public:
    Event<> WarpAcceleratorsUpdated;

    const std::vector<Messages::WarpAcceleratorInfo>& WarpAccelerators() const { return _warpAccelerators; }
    /// The running one the player takes part in, else the first the player takes part in.
    std::optional<Messages::WarpAcceleratorInfo> GetMyWarpAcceleratorInfo() const;
    /// The ended one the player took part in that a reward is for: the one at the tile last interacted with, when
    /// given, else the last in the list.
    std::optional<Messages::WarpAcceleratorInfo> GetRewardedWarpAcceleratorInfo(std::optional<Point2> tile) const;
    /// (still to gain, limit).
    std::pair<int, int> GetWarpMatterAcquisition() const;

private:
    void OnAwake() override;
    void OnRegionList(const Messages::WarpAcceleratorsInRegion& list);
    void OnInfo(const Messages::WarpAcceleratorInfo& info);
    void OnArtifactStateChanged(Artifact* artifact);

    std::vector<Messages::WarpAcceleratorInfo> _warpAccelerators;
    Messages::WarpAcceleratorAcquisition _warpAcceleratorAcquisition;
};

} // namespace Tarvish
