// The friends screen: the friend list, the page of requests and search, and the follow and block lists under a row
// of icon tabs. It holds the friend operations that the pages' buttons call, a stack of close actions through which
// a page takes over Back. It is made when first opened: a hook beside it tells of requests received and accepted,
// and the social system counts the received ones for the menu's badge.
#pragma once

#include "ui/framework/controls/badges/NotificationControl.h"
#include "ui/framework/screens/UIBase.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Tarvish {

namespace Messages {
struct Social;
}

class IconTabList;
class PlayerInfo;
class UIWidget;
template <class Key, class Value>
class AsyncStackableAlarm;

class SocialGroup : public UIBase {
    COMPONENT(SocialGroup, UIBase)

public:
    std::string_view UriKey() const override { return "Social"; }
    NESTED_ENUM(MenuType, List, Add, Manage);
    using Refresher = std::function<void(const Messages::Social&)>;

    SocialGroup();
    ~SocialGroup() override;

    /// The notice that a player took up the local player's friend request.
    static std::string AcceptedText(const PlayerInfo& info);

    /// Back runs the last action first and keeps the screen open; an entry of the same key is replaced in place.
    void AddCloseStack(const std::string& key, std::function<void()> action);
    void RemoveCloseStack(const std::string& key);
    /// Called at once with the current record, then with every new one while the screen is open.
    void AddOnUpdated(Owner* owner, Refresher refresher);

    void AcceptFriend(const std::string& entityId);
    void AcceptAllFriend();
    void RejectFriend(const std::string& entityId);
    void RejectAllFriend();
    void RequestFriend(const std::string& entityId);
    /// Asks first; the other side may have accepted meanwhile.
    void CancelRequest(const std::string& entityId);
    void CancelFollow(const std::string& entityId);
    void CancelBlock(const std::string& entityId);

    /// Opens on that tab.
    void OpenTab(MenuType type);
    MenuType SelectedMenu() const { return _selectedMenu; }

protected:
    void OnAwake() override;
    bool TryOpen() override;
    bool TryClose() override;

private:
    using Alarm = AsyncStackableAlarm<std::string, std::shared_ptr<const PlayerInfo>>;

    void SelectMenu(int index);
    void OnSocialUpdated();
    void OnFriendRequestAccepted(const std::string& entityId);

    Event<const Messages::Social&> _updated;
    Link<UIWidget> _mainWidget;
    Link<IconTabList> _tabs;
    std::vector<Ref<Node>> _menuPages;
    MenuType _selectedMenu = MenuType::List;
    std::vector<std::pair<std::string, std::function<void()>>> _closeStack;
    std::unique_ptr<Alarm> _friendAcceptAlarms;
};

} // namespace Tarvish
