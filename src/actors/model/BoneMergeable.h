// Binds separately built models (a held tool, a saddle) to a character: their bones copy its bones of the same name.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Node.h"

#include <span>

namespace Tarvish {

class BoneMergeable {
public:
    /// The components of `character` that are an IBoneMergedObserver hear of the renderers that come and go.
    BoneMergeable(Node* character, Node* meshObject, Node* rootBone)
        : _character(character), _meshObjectTransform(meshObject), _rootBone(rootBone) {}

    /// Also moves the model under the mesh object's child "Equipment".
    void AttachBoneMerge(Node& model);
    /// As above, but the named bones follow a second skeleton, as reins do the rider's hands.
    void AttachBoneMergeTwoObjects(Node& model, Node& secondaryParent, std::span<const std::string> secondaryNames);
    /// Leaves the model where it is in the hierarchy.
    void DetachBoneMerge(Node& model);

    /// Copies the poses; call it once a frame, after the animation.
    void UpdateBoneMergeSet();

    /// The last chance to move the character's bones before they are copied.
    Event<> PreUpdate;

private:
    struct BonePair {
        Ref<Node> Source;
        Ref<Node> Follower;

        void CopyPose() const;
    };
    struct BoneMergeSet {
        Ref<Node> Model;
        std::vector<BonePair> Pairs;
    };

    BoneMergeSet* FindSet(const Node& model);
    /// Without names, any bone may pair. False when none did.
    bool PairBones(Node& skeleton, Node& model, std::span<const std::string> names = {});

    Ref<Node> _character;
    Ref<Node> _meshObjectTransform;
    Ref<Node> _rootBone;
    std::vector<BoneMergeSet> _boneMergeSets;
};

} // namespace Tarvish
