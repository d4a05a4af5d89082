// The part of Node that keeps its place in space. World matrices are worked out when asked for.
#include "engine/scene/Node.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace Tarvish {

void Node::SetLocalPosition(Vector3 position) {
    if (std::exchange(_position, position) != position) MarkMoved();
}

void Node::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(_rotation, rotation) != rotation) MarkMoved();
}

void Node::SetLocalScale(Vector3 scale) {
    if (std::exchange(_scale, scale) != scale) MarkMoved();
}

void Node::SetLocal(Vector3 position, Quaternion rotation, Vector3 scale) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
    SetLocalScale(scale);
}

Quaternion Node::Rotation() const {
    return Parent() ? Parent()->Rotation() * _rotation : _rotation;
}

Vector3 Node::WorldScale() const {
    if (!Parent()) return _scale;
    const Matrix4& world = LocalToWorld();
    const glm::mat3 axes = glm::mat3_cast(Rotation());
    return {glm::dot(axes[0], Vector3(world[0])), glm::dot(axes[1], Vector3(world[1])),
            glm::dot(axes[2], Vector3(world[2]))};
}

void Node::SetPosition(Vector3 position) {
    SetLocalPosition(Parent() ? Parent()->ToLocal(position) : position);
}

void Node::SetRotation(Quaternion rotation) {
    SetLocalRotation(Parent() ? glm::normalize(glm::conjugate(Parent()->Rotation()) * rotation) : rotation);
}

Matrix4 Node::WorldToLocal() const {
    const Matrix4& world = LocalToWorld();
    return glm::determinant(glm::mat3(world)) == 0 ? Matrix4(0) : glm::affineInverse(world);
}

void Node::MarkMoved() {
    if (std::exchange(_moved, true)) return; // Its descendants are marked already.
    for (const auto& child : _children) child->MarkMoved();
}

void Node::UpdateWorld() const {
    _localToWorld = ComposeTransform(_position, _rotation, _scale);
    if (Parent()) _localToWorld = Parent()->LocalToWorld() * _localToWorld;
    _moved = false;
    ++_placeVersion;
}

} // namespace Tarvish
