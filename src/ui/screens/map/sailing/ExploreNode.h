// The node family of the sea-route charts: the common base of every island and sea-area node, with its name label,
// biome picture, new-island mark, season emblem and the marks of party members on that island, and a click event.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "ui/toolkit/ListObjectPool.h"

#include <memory>
#include <vector>

namespace Tarvish {

class UILabel;
class UISprite;
class UIWidget;

namespace Logic::Party {
class Member;
}

/// One party member's mark inside a node: the member's number, and a crown for the leader.
class ExploreAreaPartyInfo : public Component {
    COMPONENT(ExploreAreaPartyInfo, Component)

public:
    void Set(int memberIndex, bool isLeader);

private:
    Link<UISprite> _memberIndex;
    Ref<Node> _partyLeaderMarker;
};

class ExploreNodeBase : public Component {
    COMPONENT(ExploreNodeBase, Component)

public:
    using Members = std::vector<std::shared_ptr<Logic::Party::Member>>;

    virtual void SetMarkers() {}
    /// Those on another island than the local player's, online and accepted.
    void ShowPartyMembersMarker(const Members* members);

protected:
    void OnAwake() override;
    void OnEnable() override;
    virtual void RaiseClicked() = 0;

    Ref<UILabel> _nameLabel;
    Ref<UISprite> _biomeSprite;
    Ref<Node> _newMarker;
    Ref<UISprite> _seasonEmblem;
    Ref<UIWidget> _memberListParent;
    ListObjectPool<ExploreAreaPartyInfo> _memberList;
    Ref<Node> _storyEmblem;
};

template <class T>
class ExploreNode : public ExploreNodeBase {
public:
    Event<T*> Clicked;

protected:
    void RaiseClicked() override { Clicked.Raise(static_cast<T*>(this)); }
};

} // namespace Tarvish
