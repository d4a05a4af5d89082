// One member in a room's list of members, with their portrait, name and level; or, without an id, the entry that
// invites more.
#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace Tarvish {

class Node;
class Texture;
class UILabel;
class UITexture;

class ChattingMemberNode : public Component {
    COMPONENT(ChattingMemberNode, Component)

public:
    /// Empty for the invite entry.
    void Set(const std::string& entityId);
    const std::string& EntityId() const { return _entityId; }

private:
    Ref<Node> _iconInvite;
    Ref<UILabel> _labelInvite;
    Link<UILabel> _textName;
    Link<UILabel> _textLevel;
    Link<UITexture> _portrait;
    /// The shape that the member's portrait is cut to in this list.
    std::shared_ptr<Texture> _portraitMaskTexture;
    bool _isNameIncludeFreq = true;

    std::string _entityId;
};

} // namespace Tarvish
