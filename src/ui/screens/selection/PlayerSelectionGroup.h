// The in-game character list: every character of the account on this server, to switch to, delete, or start anew.
#pragma once

#include "ui/framework/screens/UIBase.h"
#include "ui/screens/selection/PlayerSlotNode.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class PlayerPreviewPage;
class PlayerSlotList;

class PlayerSelectionGroup : public UIBase {
    COMPONENT(PlayerSelectionGroup, UIBase)

public:
    using SlotType = PlayerSlotNode::SlotType;
    using Character = PlayerSlotNode::Character;

    bool Open() override;

private:
    static constexpr float FailedMessageSeconds = 3;

    void OnStart() override;
    void OnAccountsUpdated(const std::vector<Character>& characters);
    void OnPlayerSlotSelected(SlotType type, const Character* character);
    void OnPlayerSlotActionButtonClicked(SlotType type, std::optional<std::string> entityId);
    void PlayerSelectionGroup_OnVisible(bool visible);

    Link<PlayerSlotList> _playerList;
    Link<PlayerPreviewPage> _playerPreviewPage;
};

} // namespace Tarvish
