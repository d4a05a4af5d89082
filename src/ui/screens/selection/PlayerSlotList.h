// The rows of the in-game character list, the count of characters against slots, and the button under them.
#pragma once

#include "ui/screens/selection/PlayerSlotNode.h"
#include "ui/toolkit/widgets/UIWidget.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class QScrollView;
class SelectableButton;

class PlayerSlotList : public Component {
    COMPONENT(PlayerSlotList, Component)

public:
    using SlotType = PlayerSlotNode::SlotType;
    using Character = PlayerSlotNode::Character;

    Event<SlotType, const Character*> SlotSelected;
    Event<SlotType, std::optional<std::string>> ButtonClicked;

    void Set(const std::vector<Character>& characters, int emptyCount, int slotCount, int lockedCount, bool exceeded);
    PlayerSlotNode* GetSelectedNode() const;
    void Select(const std::string& entityId);
    void Select(PlayerSlotNode& row);
    /// The action button's caption and whether it may be pressed, for the row.
    static std::pair<std::string, bool> ButtonFor(const PlayerSlotNode& row);

private:
    void OnAwake() override;
    void OnSlotNodeSelected(PlayerSlotNode& row);
    void OnClickSlotNode();

    Link<QScrollView> _scrollView;
    Link<SelectableButton> _button;
    Link<UILabel> _countLabel;
    Link<Node> _countIcon;
    Link<Node> _exceededIcon;
};

} // namespace Tarvish
