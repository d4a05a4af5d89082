/*
 * Pairs the bones of an attached model with the character's bones of the same name and copies
 * world poses from one to the other. A model that finds at least one partner gets a set, and
 * UpdateBoneMergeSet goes through the sets each time it is called, after PreUpdate has let
 * listeners adjust the character. A model bound to two skeletons has two sets, one for each.
 */
#include "actors/model/BoneMergeable.h"

#include "actors/model/Hierarchy.h"
#include "actors/model/IBoneMergedObserver.h"
#include "core/collections/Collections.h"
#include "engine/base/Log.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"

namespace Tarvish {
namespace {

constexpr auto HolderName = "Equipment";

} // namespace

void BoneMergeable::BonePair::CopyPose() const {
    // Scale is not copied, and a pair that has lost either end is passed over.
    if (!Source || !Follower) return;
    Follower->SetPosition(Source->Position());
    Follower->SetRotation(Source->Rotation());
}

void BoneMergeable::AttachBoneMerge(Node& model) {
    if (FindSet(model)) return;
    if (!_meshObjectTransform) {
        Log::Error("MeshObjectTransform is null");
        return;
    }
    Node* holder = _meshObjectTransform->Find(HolderName);
    model.SetParent(holder ? holder : Node::Create(HolderName, _meshObjectTransform));
    model.SetLocal({}, {}, Vector3(1));
    // The model has already been moved under the holder here, and stays there even if no bone
    // pairs; observers hear only of a model that did pair.
    if (!_rootBone || !PairBones(*_rootBone, model)) return;

    const auto renderers = model.GetAllInChildren<SkinnedMeshRenderer>();
    for (auto* observer : _character->GetAll<IBoneMergedObserver>()) observer->OnAttached(renderers);
}

void BoneMergeable::AttachBoneMergeTwoObjects(Node& model, Node& secondaryParent,
                                              std::span<const std::string> secondaryNames) {
    AttachBoneMerge(model);
    BoneMergeSet* set = FindSet(model);
    if (!set) return;
    // PairBones takes an empty list to mean any bone, so it must not get that far.
    if (secondaryNames.empty()) {
        Log::Error("Needs to define secondaryAttachmentNames!");
        return;
    }
    // The named bones leave the first set, or both skeletons would write to them. PairBones then
    // grows the vector, so the set pointer must not be used after it.
    std::erase_if(set->Pairs, [&](const BonePair& pair) {
        return pair.Source && Collections::Contains(secondaryNames, pair.Source->Name);
    });
    PairBones(secondaryParent, model, secondaryNames);
}

void BoneMergeable::DetachBoneMerge(Node& model) {
    const auto renderers = model.GetAllInChildren<SkinnedMeshRenderer>();
    for (auto* observer : _character->GetAll<IBoneMergedObserver>()) observer->OnDetached(renderers);
    // Removes both sets of a model bound to two skeletons, along with sets whose model is gone.
    std::erase_if(_boneMergeSets, [&](const BoneMergeSet& set) { return !set.Model || set.Model == &model; });
}

void BoneMergeable::UpdateBoneMergeSet() {
    PreUpdate.Raise();
    for (const auto& set : _boneMergeSets) {
        if (!set.Model || !set.Model->IsActiveSelf()) continue;
        // Parents first: moving a bone afterwards would carry its children off their places.
        for (const auto& pair : set.Pairs) pair.CopyPose();
    }
}

BoneMergeable::BoneMergeSet* BoneMergeable::FindSet(const Node& model) {
    const auto found = std::ranges::find_if(_boneMergeSets, [&](const auto& set) { return set.Model == &model; });
    return found != _boneMergeSets.end() ? &*found : nullptr;
}

bool BoneMergeable::PairBones(Node& skeleton, Node& model, std::span<const std::string> names) {
    const auto sources = Hierarchy::List(skeleton, Inactive::Include);
    BoneMergeSet set{&model};
    for (Node* follower : Hierarchy::List(model, Inactive::Include)) {
        if (!names.empty() && !Collections::Contains(names, follower->Name)) continue;
        const auto source = std::ranges::find(sources, follower->Name, &Node::Name);
        // Copied at once, so the model is in pose before the next update. If several source bones
        // share a name, the first is used.
        if (source != sources.end()) set.Pairs.emplace_back(*source, follower).CopyPose();
    }
    if (set.Pairs.empty()) return false;
    _boneMergeSets.push_back(std::move(set));
    return true;
}

} // namespace Tarvish
