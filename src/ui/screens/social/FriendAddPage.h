// The second page of the friends screen: the requests received (the default view), those sent, or the results of a
// search by name and frequency; "name#0042" in the name field searches with that frequency.
#pragma once

#include "engine/scene/Component.h"
#include "net/messages/social/Friends.h"

namespace Tarvish {

class FriendBeRequestedList;
class FriendSearchResultList;
class FriendWaitAcceptList;
class SocialGroup;
class UIInput;

class FriendAddPage : public Component {
    COMPONENT(FriendAddPage, Component)

public:
    static constexpr char Separator = '#';

    void ShowReceived();
    void ShowSent();
    void ShowSearch(const std::string& key, const std::string& freq);
    void AskForName(const std::string& freq);

protected:
    void OnAwake() override;
    void OnEnable() override;

private:
    void Refresh(const Messages::Social& social);
    void OnSubmit();
    void OnNameChanged();
    void OnFreqChanged();
    void ShowOnly(Component& list);
    void ClearFields();

    Link<UIInput> _searchInput;
    Link<UIInput> _freqInput;
    Link<Node> _searchClearButton;
    Link<Node> _freqClearButton;
    Link<FriendBeRequestedList> _beRequestedList;
    Link<FriendWaitAcceptList> _waitAcceptList;
    Link<FriendSearchResultList> _searchList;
    Ref<SocialGroup> _parent;
    Messages::Social _social;
    /// Setting the fields from code runs their change rules; this keeps those from going back to the received view.
    bool _settingFields = false;
};

} // namespace Tarvish
