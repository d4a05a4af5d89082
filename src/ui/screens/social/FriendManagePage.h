// The third page of the friends screen: the players the player follows, shown as favourites, and those blocked,
// under two tabs that count them.
#pragma once

#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"
#include "net/messages/social/Friends.h"
#include "ui/framework/controls/scrolling/VirtualScrollView.h"

namespace Tarvish {

class BlockPlayerInfoWidget;
class FollowPlayerInfoWidget;
class HorizontalTabList;
class QInfiniteScrollView;
class SocialGroup;

class FriendManagePage : public Component {
    COMPONENT(FriendManagePage, Component)

public:
    NESTED_ENUM(ManageType, Follow, Block);

    void Select(ManageType type);

protected:
    void OnAwake() override;

private:
    void Refresh(const Messages::Social& social);

    Link<HorizontalTabList> _tabList;
    std::vector<Ref<Node>> _pages;
    ManageType _selectedType = ManageType::Follow;
    Ref<SocialGroup> _parent;
};

/// The followed players, each with a button that removes the favourite.
class FriendFollowList : public Component {
    COMPONENT(FriendFollowList, Component)

protected:
    void OnAwake() override;
    void OnEnable() override;

private:
    Link<QInfiniteScrollView> _scrollView;
    Link<Node> _noData;
    Ref<SocialGroup> _parent;
    VirtualScrollView::View<std::string, FollowPlayerInfoWidget>* _view = nullptr;
};

/// The blocked players, each with a button that asks to lift the block.
class FriendBlockList : public Component {
    COMPONENT(FriendBlockList, Component)

protected:
    void OnAwake() override;
    void OnEnable() override;

private:
    Link<QInfiniteScrollView> _scrollView;
    Link<Node> _noData;
    Ref<SocialGroup> _parent;
    VirtualScrollView::View<std::string, BlockPlayerInfoWidget>* _view = nullptr;
};

} // namespace Tarvish
