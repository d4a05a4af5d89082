// The three lists of the page that adds friends: requests received, requests sent and waiting, and the results of a
// player search. Each initialises itself when first used and binds its rows to the friends screen's operations.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "net/messages/social/Friends.h"
#include "ui/framework/controls/scrolling/VirtualScrollView.h"

namespace Tarvish {

class BeRequestedPlayerInfoWidget;
class FriendSearchPlayerInfoWidget;
class QInfiniteScrollView;
class Selectable;
class SelectableButton;
class SocialGroup;
class UILabel;
class WaitAcceptPlayerInfoWidget;

class FriendBeRequestedList : public Component {
    COMPONENT(FriendBeRequestedList, Component)

public:
    /// The link to the requests the player sent.
    Event<> WaitAcceptListClicked;

    void Set(const Messages::Social& social);

private:
    void Init();

    Link<UILabel> _titleLabel;
    Link<Selectable> _requestedAlarmToggleButton;
    Link<QInfiniteScrollView> _scrollList;
    Link<SelectableButton> _acceptAllButton;
    Link<SelectableButton> _rejectAllButton;
    Link<Selectable> _waitAcceptListButton;
    Link<UILabel> _waitAcceptCountLabel;
    Link<Node> _noData;
    VirtualScrollView::View<std::string, BeRequestedPlayerInfoWidget>* _listView = nullptr;
    Ref<SocialGroup> _parent;
    bool _isInit = false;
};

class FriendWaitAcceptList : public Component {
    COMPONENT(FriendWaitAcceptList, Component)

public:
    void Set(const Messages::Social& social);

private:
    void Init();

    Link<UILabel> _titleLabel;
    Link<QInfiniteScrollView> _scrollList;
    Link<Node> _noData;
    VirtualScrollView::View<std::string, WaitAcceptPlayerInfoWidget>* _listView = nullptr;
    Ref<SocialGroup> _parent;
    bool _isInit = false;
};

class FriendSearchResultList : public Component {
    COMPONENT(FriendSearchResultList, Component)

public:
    /// The frequency may be empty.
    void Search(const std::string& key, const std::string& freq);
    /// Searches nothing and asks for a name: the directory is searched by name, and a frequency only tells apart
    /// players of one name.
    void AskForName();

private:
    void Init();

    Link<QInfiniteScrollView> _scrollView;
    Link<UILabel> _titleLabel;
    Link<Node> _noData;
    VirtualScrollView::View<std::string, FriendSearchPlayerInfoWidget>* _view = nullptr;
    Ref<SocialGroup> _parent;
    bool _isInit = false;
    /// Answers of an older search are dropped.
    int _searchCount = 0;
};

} // namespace Tarvish
