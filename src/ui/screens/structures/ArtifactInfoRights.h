// The section "공개 대상" of the structure information: who may use the structure, how many items the viewer may
// still take out of it, and the button that takes the estate's administrator to the manage-rights page.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "net/messages/structures/ArtifactState.h"
#include "ui/toolkit/layout/RectLayout.h"

#include <memory>
#include <optional>
#include <string>

namespace Tarvish::Logic::Estate {
class EstateInfo;
}
namespace Tarvish::Logic::Clan {
class Clan;
}

namespace Tarvish {

class KeyValueLabel;
class SelectableButton;
class UILabel;
class UIWidget;

class ArtifactInfoRights : public Component {
    COMPONENT(ArtifactInfoRights, Component)

public:
    using EstateInfo = Logic::Estate::EstateInfo;

    Event<> ManageButtonClicked;

    void Set(const Messages::ArtifactAccess& access, std::shared_ptr<EstateInfo> estate, bool secured);
    UIWidget& Widget() const { return *_widget; }
    const std::string& Sentence() const { return _sentence; }

    /// The audiences that may use it, as the section names them.
    /// The owner tribe, once known, names its roles that the settings let in.
    static std::string PermissionSentence(const Messages::ArtifactAccess& access, bool secured,
                                          const Logic::Clan::Clan* ownerClan = nullptr);
    /// How many items the viewer may take per period, or none when no limit concerns the viewer. On a player's estate
    /// the limit waits for the viewer's friend type (none while it is being asked; Invalid for no friend), so that a
    /// friend never sees the outsiders' limit first.
    static std::optional<int> ViewerLimit(const Messages::ArtifactAccess& access, const EstateInfo& estate,
                                          std::optional<Shared::Player::FriendType> friendType);

private:
    void Init();
    void OnAwake() override;
    void OnDisable() override;
    void RefreshHasPermissionList();
    void ShowInventoryAccessHelp();

    Link<UIWidget> _widget;
    Link<UILabel> _titleLabel;
    Link<SelectableButton> _manageButton;
    Link<UIWidget> _rightsWidget;
    Link<UILabel> _rightsLabel;
    Link<KeyValueLabel> _inventoryAccessWidget;
    RectLayout _layout;

    Messages::ArtifactAccess _access;
    std::shared_ptr<EstateInfo> _estate;
    bool _secured = false;
    std::string _sentence;
    int _settingFrame = 0;
    /// None while it is being asked.
    std::optional<Shared::Player::FriendType> _friendType = Shared::Player::FriendType::Invalid;
    std::shared_ptr<Logic::Clan::Clan> _ownerClan;
    bool _isClickableInventoryAccessTooltip = false;
    uint32_t _sequence = 0;
    bool _isInit = false;
};

} // namespace Tarvish
