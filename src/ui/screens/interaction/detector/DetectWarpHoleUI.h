// The warp-hole detector around the local player: the scanner that sweeps out a search's results, and the marker
// towards the nearest point of interest. It works each frame only while one of them is on.
#pragma once

#include "core/scene/Singleton.h"
#include "engine/reflect/Enum.h"
#include "logic/map/POIUpdater.h"

#include <array>
#include <optional>
#include <vector>

namespace Tarvish {

namespace Messages {
struct SearchResult;
}

class DetectWarpHoleNearbyMarker;
class DetectWarpHoleScanner;

class DetectWarpHoleUI : public Singleton<DetectWarpHoleUI> {
    COMPONENT(DetectWarpHoleUI, Singleton)

public:
    enum class EnabledType { Scanner, NearbyMarker, Count };

    /// Does nothing when the detector is not in the scene.
    static void ShowScanner(const std::vector<Messages::SearchResult>& results);
    void Active(EnabledType type, bool active);
    bool IsActive(EnabledType type) const { return _enabledType[static_cast<int>(type)]; }

    DetectWarpHoleScanner& Scanner() const { return *_scanner; }
    DetectWarpHoleNearbyMarker& NearbyMarker() const { return *_nearbyMarker; }

private:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnScannerFinish();
    void OnNearbyPOIUpdated(const std::optional<Logic::Map::POIUpdater::NearbyPOI>& nearby);
    void OnMoveStarted();
    void ShowScannerImpl(const std::vector<Messages::SearchResult>& results);
    static Vector3 AvatarPosition();
    void LayOnGround();

    Link<Node> _projectionObject;
    /// Under the projection object: turned by the camera's heading, so that north on it is north on the ground.
    Link<Node> _groundPlane;
    Link<DetectWarpHoleScanner> _scanner;
    Link<DetectWarpHoleNearbyMarker> _nearbyMarker;
    Ref<Node> _transformCenter;
    std::array<bool, static_cast<int>(EnabledType::Count)> _enabledType{};
};

} // namespace Tarvish
