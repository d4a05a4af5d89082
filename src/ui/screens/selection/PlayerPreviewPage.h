// The page beside the in-game character list that shows the chosen slot: a character's name, figure and islands and
// the button that deletes it or cancels its deletion, or a hint for an empty or locked slot.
#pragma once

#include "ui/screens/selection/PlayerSlotNode.h"

#include <optional>
#include <string>

namespace Tarvish {

class PlayerBehavior;
class SelectableButton;
class UIModelRender;

class PlayerPreviewPage : public Component {
    COMPONENT(PlayerPreviewPage, Component)

public:
    using SlotType = PlayerSlotNode::SlotType;
    using Character = PlayerSlotNode::Character;

    /// "삭제까지 {0} 남음" while the deletion lies ahead, else empty.
    static std::string DeletionCountdown(std::optional<double> deletesAt, double now);
    /// The island the character is on and its home, named as their owners typed them.
    static std::string IslandsText(const std::string& current, const std::string& home);

    void Set(SlotType type, const Character* character);
    /// Shows nothing, before a slot is chosen.
    void Clear();
    bool IsWaitingRequests() const { return _isWaitingRequests; }
    void OnButtonClicked();

private:
    void OnStart() override;
    void OnDisable() override;
    void ShowPublicInfo(const class PlayerInfo& info);
    void OnRequestDeletePlayer();
    void Wait(bool waiting);
    void Preview_Drag(Vector2 delta);
    void ReleasePreviewRenderers();

    Owner _infoRequest;
    Link<UILabel> _playerNameLabel;
    Link<UITexture> _playerPreview;
    Link<UITexture> _playerShadow;
    Link<Node> _emptyPlayerLabel;
    Link<UILabel> _deleteHelperLabel;
    Link<Node> _grassObject;
    Link<Node> _needMoreSlotLabel;
    Link<UILabel> _islandLabel;
    Link<SelectableButton> _button;
    Ref<UIModelRender> _uiModelRender;
    Ref<PlayerBehavior> _previewModel;
    std::optional<Character> _selectedPlayerInfo;
    bool _isWaitingRequests = false;
};

} // namespace Tarvish
