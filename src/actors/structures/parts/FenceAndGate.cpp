#include "actors/structures/parts/FenceAndGate.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/Node.h"
#include "net/messages/structures/ArtifactDisplay.h"

namespace Tarvish {
namespace {

/// The top of a gate's lintel, the highest of what a fence or a gate draws.
constexpr float LatticeHeight = 160;
constexpr float TileSide = 200;

} // namespace

bool WallJointPart::OnUpdateDisplay(const Messages::ArtifactDisplay& display) {
    _jointMaterial = {};
    for (const auto& [part, model] : display.Parts) {
        if (model.empty()) continue;
        _jointMaterial.Model = model;
        if (const auto pattern = display.Textures.find(part); pattern != display.Textures.end())
            _jointMaterial.Pattern = pattern->second;
        break;
    }
    UpdateWallJoint();
    return false;
}

void WallJointPart::ArtifactPlaced() {
    _placed = true;
    UpdateWallJoint();
}

void WallJointPart::OnRemoved() {
    ArtifactComponent::OnRemoved();
    _jointMaterial = {};
    UpdateWallJoint();
    _placed = false;
}

void Fence::UpdateWallJoint() {
    // Joints exist only while the structure holds its tiles.
    if (!_placed || !WallJointGridManager::HasInstance()) return;
    WallJointGridManager::Instance()->SetWallJoint(WorldTile(), _jointMaterial, false, false);
}

void Gate::UpdateWallJoint() {
    if (!_placed || !WallJointGridManager::HasInstance()) return;
    WallJointGridManager& grid = *WallJointGridManager::Instance();
    const Point2 origin = WorldTile(), size = Size();
    grid.SetWallJoint(origin, _jointMaterial, false, false);
    if (size.x > 1) grid.SetWallJoint(origin + Point2(size.x - 1, 0), _jointMaterial, true, false);
    if (size.y > 1) grid.SetWallJoint(origin + Point2(0, size.y - 1), _jointMaterial, false, true);
    if (size.x > 1 && size.y > 1) grid.SetWallJoint(origin + size - Point2(1, 1), _jointMaterial, true, true);
}

void WallJointPart::OnUpdateCollider() {
    // A lattice lower than a figure hides no one behind it, nor one who stands in its row: the camera's view checks
    // pass it, and the pointer meets no more of it than is drawn.
    Artifact->GetNode()->Tag.clear();
    Artifact->CreateCollider(Vector3(Size().x * TileSide, LatticeHeight, Size().y * TileSide), {});
}

AnimationPlayer* Gate::Anim() {
    if (!_anim) _anim = Artifact->GetNode()->GetInChildren<AnimationPlayer>(Inactive::Include);
    return _anim.Get();
}

void Gate::UpdateOpenState() {
    if (Artifact->ArtifactState.GateOpened)
        Open();
    else
        Close();
}

bool Gate::OnUpdateState(double) {
    UpdateOpenState();
    return false;
}

void Gate::ResourcesLoadCompleted() {
    // The model may have come after the state: it swings to the state that it missed.
    UpdateOpenState();
    _openStateInitialized = true;
}

void Gate::Open() {
    Swing(true, "open_gate");
}

void Gate::Close() {
    Swing(false, "close_gate");
}

void Gate::Swing(bool open, const char* clip) {
    if (_opened == open && _openStateInitialized) return;
    _opened = open;
    if (AnimationPlayer* anim = Anim()) anim->Play(clip);
}

} // namespace Tarvish
