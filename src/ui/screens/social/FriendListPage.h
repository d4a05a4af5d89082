// The first page of the friends screen: the friends, filtered by a name and sorted by name, tribe, last connection
// or relation. Sorting by what only the gateway knows waits behind the loading ring.
#pragma once

#include "engine/scene/Component.h"
#include "net/messages/social/Friends.h"
#include "ui/framework/controls/inputs/SortableColumnWidget.h"
#include "ui/framework/controls/scrolling/VirtualScrollView.h"

#include <array>

namespace Tarvish {

class FriendListColumnHeaderWidget;
class PlayerInfoWidget;
class QInfiniteScrollView;
class SocialGroup;
class UIInput;
class UILabel;

class FriendListPage : public Component {
    COMPONENT(FriendListPage, Component)

public:
    /// The ids as the list shows them.
    std::vector<std::string> ShownIds() const;
    /// While a sort or search waits for the friends' details.
    bool IsLoading() const { return _isLoading; }

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    using SortState = SortableColumnBase::State;

    void Refresh(const Messages::Social& social);
    void Show(const std::vector<std::string>& ids);
    void StartLoading();
    void StopLoading();
    void OnSubmit();
    void OnHeaderClicked(const std::string& key);
    void ClearSearch();
    void OnScreenResized();

    Link<UIInput> _searchInput;
    Link<Node> _searchClearButton;
    Link<FriendListColumnHeaderWidget> _friendHeader;
    Link<FriendListColumnHeaderWidget> _clanHeader;
    Link<FriendListColumnHeaderWidget> _connectHeader;
    Link<FriendListColumnHeaderWidget> _relationHeader;
    Link<Node> _noData;
    Link<QInfiniteScrollView> _friendList;

    VirtualScrollView::View<std::string, PlayerInfoWidget>* _view = nullptr;
    std::string _sortedKey;
    SortState _sortState = SortState::None;
    std::string _searchName;
    Ref<SocialGroup> _parent;
    std::array<FriendListColumnHeaderWidget*, 4> _headers{};
    Messages::Social _social;
    bool _isLoading = false;
    /// Answers of an older refresh are dropped.
    int _refreshCount = 0;
};

} // namespace Tarvish
