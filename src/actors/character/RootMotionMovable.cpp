/*
 * Takes a clip's turn off the root bone and its drift off the mesh node, each worked out anew from
 * the current pose. The constructor keeps the mesh's resting offset, to which
 * ResetRootMotionOffset returns it.
 */
#include "actors/character/RootMotionMovable.h"

#include "actors/character/CharacterBehavior.h"
#include "actors/model/RootMotionExporter.h"
#include "core/maths/Maths.h"
#include "engine/math/Scalar.h"

namespace Tarvish {

RootMotionMovable::RootMotionMovable(CharacterBehavior& owner) : _owner(owner) {
    if (const Node* mesh = owner.MeshObjectTransform())
        _initRootMotionWorldOffset = Maths::Make2D(mesh->LocalPosition());
    const auto* exporter = owner.GetNode()->Get<RootMotionExporter>();
    _rootMotionForward = exporter ? exporter->RootMotionForward : Axis::Forward;
}

void RootMotionMovable::LateUpdateRootMotion() {
    // Skipping leaves the mesh at its last offset until ResetRootMotionOffset is called.
    if (!_isRootMotionEnable || _isInPlaceMotion) return;
    if (!_useLocalRootMotionYaw) ApplyRootMotionYaw();
    ApplyRootMotionPosition();
}

void RootMotionMovable::ResetRootMotionOffset() {
    Node* mesh = _owner.MeshObjectTransform();
    if (mesh && mesh->LocalPosition() != _initRootMotionWorldOffset) mesh->SetLocalPosition(_initRootMotionWorldOffset);
}

Vector3 RootMotionMovable::CurRootMotionForward() const {
    const Node* root = _owner.Bip001Transform();
    return (root ? root : _owner.GetNode())->Rotation() * _rootMotionForward;
}

void RootMotionMovable::ApplyRootMotionYaw() {
    Node* root = _owner.Bip001Transform();
    if (!root) return;
    // The turn from the clip's facing to the character's, applied about the up axis of the bone's
    // parent.
    const float turn = DeltaAngle(Maths::CalcYaw(CurRootMotionForward()), Maths::CalcYaw(*_owner.GetNode()));
    root->SetLocalRotation(AngleAxis(turn, Axis::Up) * root->LocalRotation());
}

void RootMotionMovable::ApplyRootMotionPosition() {
    Node* mesh = _owner.MeshObjectTransform();
    const Node* root = _owner.RootMotionTransform();
    // Measured in the mesh's own space, so its present offset does not add up over frames: a root
    // at x 3, z 5 there puts the mesh at x -3, z -5.
    if (mesh && root) mesh->SetLocalPosition(-Maths::Make2D(mesh->ToLocal(root->Position())));
}

} // namespace Tarvish
