// Carries things on a character's bones, such as a flag, where the worn body's model says that they belong.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Node.h"

#include <map>

namespace Tarvish {

class AttachBoneHelper {
public:
    explicit AttachBoneHelper(Node* rootBone = nullptr) : _root(rootBone) {}

    /// Puts a copy of the template in the place of the named bone, replacing what the key held.
    void AddAttach(const std::string& key, const std::string& boneName, const Node& original);
    void RemoveAttach(const std::string& key);
    void SetVisible(const std::string& key, bool visible);
    /// The template of the worn body, whose own bone of that name overrides the skeleton's.
    void SetModelLink(const Node* body);

    /// Raised with the copy.
    Event<Node&, bool> VisibleChanged;

private:
    struct BoneAttach {
        std::string BoneName;
        Ref<Node> Copy;
        bool HasPlace = false;
        bool Visible = true;
        bool IsShown = false;
    };

    void Place(BoneAttach& attach);
    void Show(BoneAttach& attach, bool shown);

    Ref<Node> _root;
    Ref<const Node> _modelLink;
    std::map<std::string, BoneAttach> _boneInfos;
};

} // namespace Tarvish
