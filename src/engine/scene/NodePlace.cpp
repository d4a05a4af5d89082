// The part of Node that keeps its place in space. World matrices are worked out when asked for.
#include "engine/scene/Node.h"
#include "engine/scene/NodeFollowing.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <array>
#include <cstdint>

namespace Tarvish {
namespace {

/// How many followed nodes share each slot. A node is looked up by where it lies, so that a move costs one read when
/// nothing follows the node; the nodes that share a slot with a followed one are listed too, which costs only a
/// look-up.
std::array<std::uint16_t, 1 << 16> FollowedIn;

/// Never destroyed, so that a node may still move while the program ends.
std::vector<const Node*>& Moved() {
    static auto& moved = *new std::vector<const Node*>;
    return moved;
}

std::uint16_t& SlotOf(const Node* node) {
    const auto address = reinterpret_cast<std::uintptr_t>(node);
    return FollowedIn[static_cast<std::uint32_t>((address >> 4) * 0x9E3779B97F4A7C15ull >> 48)];
}

} // namespace

void NodeFollowing::Follow(const Node& node) {
    ++SlotOf(&node);
}

void NodeFollowing::LetGo(const Node& node) {
    --SlotOf(&node);
}

void NodeFollowing::TakeMoved(std::vector<const Node*>& moved) {
    moved.clear();
    std::swap(moved, Moved());
}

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
    if (std::exchange(_moved, true)) return; // Its descendants are marked already, and listed if followed.
    if (SlotOf(this) != 0) Moved().push_back(this);
    for (const auto& child : _children) child->MarkMoved();
}

void Node::UpdateWorld() const {
    _localToWorld = ComposeTransform(_position, _rotation, _scale);
    if (Parent()) _localToWorld = Parent()->LocalToWorld() * _localToWorld;
    _moved = false;
    ++_placeVersion;
}

} // namespace Tarvish
