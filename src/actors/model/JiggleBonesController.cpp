/*
 * Owns the loose bones of a model and steps them in the late update against a shared list of
 * spheres. The model's own bones are set up in OnAwake, while Add copies those of another
 * controller onto a given skeleton and tags them with a costume type, by which Remove later finds
 * them.
 */
#include "actors/model/JiggleBonesController.h"

#include "actors/character/CharacterBehavior.h"

namespace Tarvish {
namespace {

Node* FindNamed(std::span<Node* const> nodes, const std::string& name) {
    const auto found = std::ranges::find(nodes, name, &Node::Name);
    return found != nodes.end() ? *found : nullptr;
}

} // namespace

DEFINE_COMPONENT(JiggleBonesController, _jiggleBonesData, _sphereConstraints);

void JiggleBonesController::OnAwake() {
    for (const auto& data : _jiggleBonesData) {
        // JiggleBone reads the bone's parent and local pose when constructed, so an entry without
        // a bone must be left out.
        if (data.Bone) _jiggleBones.emplace_back(data, CostumeType::Body);
    }
    _owner = GetNode()->Get<CharacterBehavior>();
    UpdateFramework();
}

void JiggleBonesController::UpdateFramework(const Hierarchy::NodesByName* nodes) {
    if (!_owner) return;
    Hierarchy::NodesByName ofModel;
    if (!nodes && GetNode()->ChildCount() > 0) ofModel = Hierarchy::ByName(*GetNode()->Child(0));
    for (auto& sphere : _sphereConstraints) sphere.Bone.Resolve(nodes ? *nodes : ofModel);
}

void JiggleBonesController::Add(const JiggleBonesController& source, std::span<Node* const> destinationBones,
                                CostumeType type) {
    std::vector<JiggleBoneData> entries = source._jiggleBonesData;
    std::erase_if(entries, [](const auto& entry) { return !entry.Bone; });

    std::vector<Node*> copies;
    // All copies are made before any is parented, because a bone's parent may itself be a copy
    // listed later.
    for (const auto& entry : entries) copies.push_back(Node::Create(entry.Bone->Name));
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Node& original = *entries[index].Bone;
        const std::string parentName = original.Parent() ? original.Parent()->Name : std::string();
        Node* parent = FindNamed(destinationBones, parentName);
        copies[index]->SetParent(parent ? parent : FindNamed(copies, parentName));
        copies[index]->SetLocal(original.LocalPosition(), original.LocalRotation(), original.LocalScale());
        entries[index].Bone = copies[index];
        // Comes after SetParent and SetLocal, since the new JiggleBone takes its rest pose and
        // parent from the copy.
        _jiggleBones.emplace_back(entries[index], type);
    }
}

void JiggleBonesController::Remove(CostumeType type) {
    for (const auto& bone : _jiggleBones) {
        // Type Body also covers the bones from OnAwake, which are the model's own nodes and not
        // copies.
        if (bone.Type() == type && bone.Bone()) bone.Bone()->DestroyNow();
    }
    std::erase_if(_jiggleBones, [type](const auto& bone) { return bone.Type() == type; });
}

void JiggleBonesController::OnLateUpdate() {
    if (_jiggleBones.empty() || (_owner && !_owner->WillBeRendered())) return;
    for (auto& sphere : _sphereConstraints) sphere.FollowBone();
    // Bones step in list order, so one listed after its parent starts from the pose the parent has
    // just been given.
    for (auto& bone : _jiggleBones) bone.Step(_sphereConstraints);
}

} // namespace Tarvish
