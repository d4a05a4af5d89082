// The manage-rights page of the structure information screen: one row an audience of the structure's estate, each
// with an on/off slider and perhaps a take limit. It collects the player's changes; the screen sends them.
#pragma once

#include "engine/base/Callback.h"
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

class ArtifactInfoManageRightsNode;
class QScrollView;
class SelectableButton;
class UILabel;
class UIWidget;

class ArtifactInfoManageRights : public Component {
    COMPONENT(ArtifactInfoManageRights, Component)

public:
    using EstateInfo = Logic::Estate::EstateInfo;

    /// The player asked to go back.
    Event<> Closed;
    /// A take limit is to be edited: the row's text, its count, and where the new count goes.
    Event<const std::string&, int, Callback<void(int)>> InventoryAccessEdited;

    void Set(const Messages::ArtifactAccess& access, std::shared_ptr<EstateInfo> estate);
    /// The page's record with every changed row applied; false when no row changed.
    bool TryGetChangedAccess(Messages::ArtifactAccess& access) const;
    UIWidget& Widget() const { return *_widget; }
    int RowCount() const;
    ArtifactInfoManageRightsNode* Row(int index) const;

    /// Writes one row's choice into the record, by the row's place among the estate's audiences: a tribe's estate
    /// has a row for each role of the owner tribe but its superuser, before the others' row.
    static void Apply(Messages::ArtifactAccess& access, const EstateInfo& estate, int index, bool value,
                      std::optional<int> count, const Logic::Clan::Clan* ownerClan = nullptr);

private:
    void Init();
    void OnAwake() override;
    void UpdateRightsNodes(std::shared_ptr<Logic::Clan::Clan> clan);
    void AddRow(std::string text, bool value, std::optional<int> count);
    void OnClickInventoryAccessEdit(ArtifactInfoManageRightsNode* row);
    void ShowTooltip();
    void OpenEstateRights();

    Link<UIWidget> _widget;
    Link<UIWidget> _titleWidget;
    Link<UIWidget> _tooltipBox;
    Link<UILabel> _titleLabel;
    Link<SelectableButton> _moveToManageUIButton;
    Link<QScrollView> _scrollView;
    RectLayout _layout;

    Messages::ArtifactAccess _access;
    std::shared_ptr<EstateInfo> _estate;
    std::shared_ptr<Logic::Clan::Clan> _ownerClan;
    std::optional<std::string> _ownerClanId;
    bool _isInit = false;
};

} // namespace Tarvish
