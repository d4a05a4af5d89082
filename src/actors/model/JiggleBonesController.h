// Swings a model's loose bones after the animation: its own, and those that the parts of its costume bring along.
#pragma once

#include "actors/model/JiggleBone.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class CharacterBehavior;

class JiggleBonesController : public Component {
    COMPONENT(JiggleBonesController, Component)

public:
    /// Finds the constraints' bones again, among the given nodes or else in the owner's model.
    void UpdateFramework(const Hierarchy::NodesByName* nodes = nullptr);
    /// Copies a part's bones under the character's bones that are named like their parents.
    void Add(const JiggleBonesController& source, std::span<Node* const> destinationBones, CostumeType type);
    /// The controller's own bones count as the body's.
    void Remove(CostumeType type);

private:
    void OnAwake() override;
    void OnLateUpdate() override;
    /// After the character has turned its head.
    int UpdateOrder() const override { return 10; }

    std::vector<JiggleBoneData> _jiggleBonesData;
    std::vector<SphereConstraint> _sphereConstraints;
    std::vector<JiggleBone> _jiggleBones;
    Ref<CharacterBehavior> _owner;
};

} // namespace Tarvish
