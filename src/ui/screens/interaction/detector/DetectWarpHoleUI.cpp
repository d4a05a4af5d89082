/*
 * Draws a radar around the avatar and passes the avatar's position on to two parts, a scanner and
 * a nearby marker. Search results enter through the static ShowScanner, and the nearest point of
 * interest arrives by the map system's event. Each part has a flag, and the component is enabled
 * while at least one flag is set, which is what lets OnUpdate run.
 */
#include "ui/screens/interaction/detector/DetectWarpHoleUI.h"

#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "logic/map/MapSystem.h"
#include "render/camera/MainCamera.h"
#include "ui/screens/interaction/detector/DetectWarpHoleNearbyMarker.h"
#include "ui/screens/interaction/detector/DetectWarpHoleScanner.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace Tarvish {

DEFINE_COMPONENT(DetectWarpHoleUI, _projectionObject, _groundPlane, _scanner, _nearbyMarker);

void DetectWarpHoleUI::OnAwake() {
    if (!Used) return;
    _transformCenter = _projectionObject.Get();
    _scanner->Init();
    _scanner->Finished.Add(this, &DetectWarpHoleUI::OnScannerFinish);
    _nearbyMarker->Hide();
    MapSystem::Instance()->NearbyPOIUpdated().Add(this, &DetectWarpHoleUI::OnNearbyPOIUpdated);
    _enabledType.fill(false);
}

void DetectWarpHoleUI::OnStart() {
    if (PlayerController::HasInstance())
        PlayerController::Instance()->MoveStarted.Add(this, &DetectWarpHoleUI::OnMoveStarted);
}

void DetectWarpHoleUI::ShowScanner(const std::vector<Messages::SearchResult>& results) {
    if (HasInstance()) Instance()->ShowScannerImpl(results);
}

void DetectWarpHoleUI::ShowScannerImpl(const std::vector<Messages::SearchResult>& results) {
    _scanner->Show(results, AvatarPosition());
    Active(EnabledType::Scanner, true);
}

void DetectWarpHoleUI::Active(EnabledType type, bool active) {
    _enabledType[static_cast<int>(type)] = active;
    // With the flags at {false, true} the component stays on: the end of a scan does not stop the
    // marker.
    SetEnabled(std::ranges::any_of(_enabledType, [](bool on) { return on; }));
}

Vector3 DetectWarpHoleUI::AvatarPosition() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // Without a local player the position is the origin.
    return player ? player->CurrentPosition() : Vector3{};
}

void DetectWarpHoleUI::OnUpdate() {
    const Vector3 position = AvatarPosition();
    // The radar lies on the interface, so its centre is where the avatar stands on screen.
    if (_transformCenter && MainCamera::HasInstance()) {
        _transformCenter->SetLocalPosition(MainCamera::WorldToTesselPos(position, _transformCenter->Parent()));
        LayOnGround();
    }
    _scanner->UpdatePosition(position);
    _nearbyMarker->UpdatePosition(position);
}

void DetectWarpHoleUI::LayOnGround() {
    // The camera looks down at a slant from a heading of its own: the radar is squashed by the slant and turned by
    // the heading, as a circle drawn on the ground would look.
    const Vector3 forward = glm::normalize(Vector3(MainCamera::Instance()->GetNode()->LocalToWorld()[2]));
    // Measured from +z towards +x: a forward of (0, 0, 1) gives 0 degrees and (1, 0, 0) gives 90.
    const float heading = glm::degrees(std::atan2(forward.x, forward.z));
    // A forward.y of -0.7 gives a slant of 0.7. The lower bound keeps the radar from collapsing to
    // a line when the camera looks almost level.
    const float slant = std::clamp(-forward.y, 0.2f, 1.f);
    _transformCenter->SetLocalScale({1, slant, 1});
    _groundPlane->SetLocalRotation(FromEuler({0, 0, heading}));
}

void DetectWarpHoleUI::OnScannerFinish() {
    Active(EnabledType::Scanner, false);
}

void DetectWarpHoleUI::OnMoveStarted() {
    // The Scanner flag is left alone here; OnScannerFinish is what clears it.
    _scanner->Hide();
}

void DetectWarpHoleUI::OnNearbyPOIUpdated(const std::optional<Logic::Map::POIUpdater::NearbyPOI>& nearby) {
    if (!nearby) {
        _nearbyMarker->Hide();
        Active(EnabledType::NearbyMarker, false);
        return;
    }
    _nearbyMarker->Show(nearby->Type, nearby->Position);
    // Placed at once, without waiting for the next OnUpdate.
    _nearbyMarker->UpdatePosition(AvatarPosition());
    Active(EnabledType::NearbyMarker, true);
}

} // namespace Tarvish
