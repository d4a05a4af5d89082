// Another player's profile: a figure that turns when dragged, portrait, level, name, radio frequency, tribe and
// islands, and a grid of what the player can do with them: talk, befriend, follow, block, report, invite.
#pragma once

#include "engine/base/Callback.h"
#include "engine/reflect/Enum.h"
#include "ui/framework/popups/TooltipBase.h"
#include "ui/toolkit/ListObjectPool.h"

#include <memory>
#include <vector>

namespace Tarvish {

class PlayerInfo;
class SelectableButton;
class UILabel;
class UIModelViewer;
class UITexture;
class UIWidget;

class PlayerInfoPopup : public TooltipBase {
    COMPONENT(PlayerInfoPopup, TooltipBase)

public:
    NESTED_ENUM(ButtonType, Chat, Timeline, Friend, Follow, Block, Report, ViewClan, VisitUrbanEstate,
                VisitPersonalEstate, Invite);

    /// Seconds within which a second press on the buttons is ignored.
    static constexpr float ClickInterval = 0.5f;
    /// How long the word that a profile could not be had stays.
    static constexpr float UnloadedSeconds = 3;

    /// Shows nothing for a player the gateway does not know, and tells the player so when it was asked. Without a
    /// callback the popup shows where it stands.
    static void RequestShow(const std::string& entityId, Callback<void(PlayerInfoPopup&)> callback = {});
    /// The card of that tribe, once the gateway told about it, with its top-left corner at `topLeft` in the space of
    /// the interface's root; the player is told when the gateway refuses it or never answers.
    static void ShowTribeCard(const std::string& clanId, Vector2 topLeft);
    void Set(std::shared_ptr<const PlayerInfo> player);
    /// In the middle of the screen.
    void ShowCentred();
    const std::vector<ButtonType>& ButtonTypes() const { return _buttonTypes; }

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FillData() override;
    void UpdateLayout() override;
    void OnChangeState() override;
    void OnHide() override;

private:
    void FillUpperPane();
    void FillLowerPane();
    void AddButton(ButtonType type);
    std::string ButtonText(ButtonType type) const;
    void RefreshButtonText(ButtonType type);
    void DoButtonClick(ButtonType type);
    void ToggleFriend();
    void ToggleFollow();

    Link<UIModelViewer> _previewTexture;
    Link<UIWidget> _upperPane;
    Link<UITexture> _portraitTexture;
    Link<UILabel> _textLevel;
    Link<UILabel> _textName;
    Link<UILabel> _textRadio;
    Link<UILabel> _textClanName;
    Link<UILabel> _textCurrentRegionName;
    /// The caption over the current island, which stands only over a name.
    Ref<Node> _currentRegionCaption;
    Link<Node> _iconReturningRegionName;
    Link<UILabel> _textReturningRegionName;
    Link<UIWidget> _lowerPane;
    ListObjectPool<SelectableButton> _buttons;
    int _buttonsCountPerLine = 3;

    std::shared_ptr<const PlayerInfo> _playerInfo;
    std::vector<ButtonType> _buttonTypes;
    int _defaultLowerPaneHeight = 0;
    double _lastButtonClickedAt = -1;
};

} // namespace Tarvish
