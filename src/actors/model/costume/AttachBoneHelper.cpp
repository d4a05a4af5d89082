/*
 * Keeps one copy of a template per key, hung beside the bone that it stands for. Place works out
 * parent and pose, and Show switches the copy and reports real changes, so both adding and a new
 * body end in the same two steps. An entry outlives its copy, so a visibility set before AddAttach
 * still counts.
 */
#include "actors/model/costume/AttachBoneHelper.h"

#include "actors/model/Hierarchy.h"
#include "core/scene/QUtility.h"

namespace Tarvish {

void AttachBoneHelper::AddAttach(const std::string& key, const std::string& boneName, const Node& original) {
    RemoveAttach(key);
    if (!_root) return;
    BoneAttach& attach = _boneInfos[key];
    attach.BoneName = boneName;
    attach.Copy = original.Clone(_root);
    attach.Copy->SetLayerRecursively(_root->Layer);
    for (Node* child : attach.Copy->Children()) child->SetLocal({}, {}, Vector3(1));
    Place(attach);
}

void AttachBoneHelper::RemoveAttach(const std::string& key) {
    BoneAttach& attach = _boneInfos[key];
    if (!attach.Copy) return;
    // Hidden first, so that subscribers hear of it while the copy still exists.
    Show(attach, false);
    attach.Copy->DestroyNow();
}

void AttachBoneHelper::SetVisible(const std::string& key, bool visible) {
    BoneAttach& attach = _boneInfos[key];
    attach.Visible = visible;
    if (attach.Copy) Show(attach, visible && attach.HasPlace);
}

void AttachBoneHelper::SetModelLink(const Node* body) {
    if (std::exchange(_modelLink, body) == body) return;
    for (auto& [key, attach] : _boneInfos) {
        if (attach.Copy) Place(attach);
    }
}

void AttachBoneHelper::Place(BoneAttach& attach) {
    // The copy's own bones must not be taken for the character's.
    attach.Copy->SetActive(false);
    const Node* bone = QUtility::FindObjectByName(_root, attach.BoneName);
    Node* parent = bone ? bone->Parent() : nullptr;
    // The body's template gives the pose, but its nodes are not the character's, so the parent is
    // looked up again by name. If the skeleton lacks that parent, the copy waits hidden under the
    // root.
    if (const Node* linked = Hierarchy::FindInTemplate(_modelLink, attach.BoneName)) {
        bone = linked;
        if (linked->Parent()) parent = QUtility::FindObjectByName(_root, linked->Parent()->Name);
    }
    attach.HasPlace = parent != nullptr;
    attach.Copy->SetParent(parent ? parent : _root.Get());
    if (bone) attach.Copy->SetLocal(bone->LocalPosition(), bone->LocalRotation(), bone->LocalScale());
    Show(attach, attach.Visible && attach.HasPlace);
}

void AttachBoneHelper::Show(BoneAttach& attach, bool shown) {
    attach.Copy->SetActive(shown);
    if (std::exchange(attach.IsShown, shown) != shown) VisibleChanged.Raise(*attach.Copy, shown);
}

} // namespace Tarvish
