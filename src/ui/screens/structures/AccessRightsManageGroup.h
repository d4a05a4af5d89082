// The screen "권한 관리": what each audience may do on the whole of one of the player's estates, an audience a tab.
// It opens only for an estate, and sends the rights when it closes with changes.
#pragma once

#include "core/shared/Estate.h"
#include "core/shared/Player.h"
#include "engine/base/Callback.h"
#include "net/messages/estates/Estate.h"
#include "ui/framework/screens/UIBase.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Logic::Clan {
class Clan;
}
namespace Tarvish::Messages {
struct MemberRole;
}

namespace Tarvish {

class AccessRightsPage;
class QScrollView;
class UITitle;

class AccessRightsManageGroup : public UIBase {
    COMPONENT(AccessRightsManageGroup, UIBase)

public:
    using OwnerType = Shared::Estate::OwnerType;

    struct Tab {
        std::string Name;
        Shared::Estate::AccessRights Rights{};
        bool Editable = false;
    };

    /// Only for an estate: this throws.
    bool Open() override;
    /// The player's own estate, on the tab of that friend type.
    void Open(Shared::Player::FriendType friendType, Callback<> onFailed);
    void Open(OwnerType owner, Callback<void(const Messages::EstateLicense&)> onChanged, Callback<> onFailed,
              int tabIndex);

    /// The second half of opening, once the player's licences are known.
    void OpenOn(const Messages::EstateLicenses& licenses, OwnerType owner,
                Callback<void(const Messages::EstateLicense&)> onChanged, Callback<> onFailed, int tabIndex);

    int SelectedTab() const { return _selectedTabIndex; }
    void SelectTab(int index);
    /// A tab that the player clicks, the one in view too: the page's changes are kept first.
    void ClickTab(int index);
    Node* TabNode(int index) const;
    int TabCount() const;
    AccessRightsPage& Page() const { return *_accessRightsPage; }
    const Messages::AccessRights& WorkingRights() const { return _rights; }
    /// The audience of that tab of the licence being edited; none past the last.
    std::optional<Tab> GetAccessRights(int index) const;
    /// The owner tribe's roles, in the order of its table; none before the tribe is known.
    std::vector<const Messages::MemberRole*> Roles() const;

protected:
    bool TryClose() override;

private:
    void OnStart() override;
    void CopyRights();
    void MakeTabList(int index);
    void StorePage();
    void SendChanges();

    Link<UITitle> _titleWidget;
    Link<QScrollView> _tabScrollView;
    Link<AccessRightsPage> _accessRightsPage;

    int _selectedTabIndex = 0;
    Messages::EstateLicense _license;
    /// The tribe that owns a tribe's estate, once it is known: a tab for each of its roles.
    std::shared_ptr<Logic::Clan::Clan> _ownerClan;
    Messages::AccessRights _rights;
    bool _isLoaded = false;
    bool _isChanged = false;
    Callback<void(const Messages::EstateLicense&)> _onChanged;
};

} // namespace Tarvish
