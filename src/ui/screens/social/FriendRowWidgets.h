// The player rows of the friend pages, each a player-info row with the buttons of its list.
#pragma once

#include "ui/framework/controls/scrolling/QInfiniteScrollView.h"
#include "ui/screens/social/PlayerInfoWidget.h"

namespace Tarvish {

class SelectableButton;

/// A friend request received: accept or reject it.
class BeRequestedPlayerInfoWidget : public PlayerInfoWidget {
    COMPONENT(BeRequestedPlayerInfoWidget, PlayerInfoWidget)

public:
    Event<const std::string&> Accepted;
    Event<const std::string&> Rejected;

protected:
    void OnStart() override;

private:
    Link<SelectableButton> _acceptButton;
    Link<SelectableButton> _rejectButton;
};

/// A request the player sent, which may be taken back.
class WaitAcceptPlayerInfoWidget : public PlayerInfoWidget {
    COMPONENT(WaitAcceptPlayerInfoWidget, PlayerInfoWidget)

public:
    Event<const std::string&> Canceled;

protected:
    void OnStart() override;

private:
    Link<SelectableButton> _cancelButton;
};

/// A search hit, to whom a request can be sent; once sent, the row says so and offers it no more.
class FriendSearchPlayerInfoWidget : public PlayerInfoWidget {
    COMPONENT(FriendSearchPlayerInfoWidget, PlayerInfoWidget)

public:
    Event<const std::string&> Requested;

    /// Shows whether a request to the row's player is pending; the list calls it as it binds the row to a player.
    void ShowRequest();

protected:
    void OnStart() override;

private:
    Link<SelectableButton> _requestButton;
};

/// A followed player, shown as a favourite.
class FollowPlayerInfoWidget : public PlayerInfoWidget {
    COMPONENT(FollowPlayerInfoWidget, PlayerInfoWidget)

public:
    Event<const std::string&> RemoveClicked;

protected:
    void OnStart() override;

private:
    Link<SelectableButton> _removeButton;
};

/// A blocked player, who may be unblocked.
class BlockPlayerInfoWidget : public PlayerInfoWidget {
    COMPONENT(BlockPlayerInfoWidget, PlayerInfoWidget)

public:
    Event<const std::string&> RemoveClicked;

protected:
    void OnStart() override;

private:
    Link<SelectableButton> _removeButton;
};

/// Lists the players, or shows the no-data widget in place of the list when there are none.
template <class Row>
void ShowPlayerRows(VirtualScrollView::View<std::string, Row>& view, QInfiniteScrollView& list, Node& noData,
                    const std::vector<std::string>& ids) {
    list.GetNode()->SetActive(!ids.empty());
    noData.SetActive(ids.empty());
    if (!ids.empty()) view.SetList(ids);
}

} // namespace Tarvish
