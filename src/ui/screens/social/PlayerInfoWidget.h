// A row that shows another player: portrait, level, name with radio frequency and, as its mask asks, tribe, online
// status, island and pioneer grade. A click on it opens the player's profile.
#pragma once

#include "engine/base/Event.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace Tarvish {

class PlayerInfo;
class Selectable;
class SelectableButton;
class UILabel;
class UITexture;
struct PlayerConnected;

class PlayerInfoWidget : public Component {
    COMPONENT(PlayerInfoWidget, Component)

public:
    NESTED_FLAGS_ENUM(Visible, None = 0, Clan = 1, Connected = 2, RegionName = 4, RegionInfo = 8, PioneerGrade = 16,
                      All = -1);

    /// Rows are recycled: an answer for a player the row no longer shows is dropped.
    void Set(const std::string& entityId, Visible visible = Visible::All);
    const std::string& EntityId() const { return _entityId; }
    /// Opens the profile popup in the middle of the screen.
    void ShowProfileTooltip();

    Event<const std::string&> Clicked;

protected:
    void OnAwake() override;

private:
    void OnPlayer(const PlayerInfo& info);
    void OnConnectedInfo(const PlayerConnected& connected);
    void ShowPlayerParts(bool shown);
    void OnClick();

    Ref<Selectable> _button;
    Ref<UITexture> _portraitTexture;
    Ref<UILabel> _levelLabel;
    Ref<UILabel> _nameLabel;
    Ref<UILabel> _clanLabel;
    Ref<UILabel> _connectLabel;
    Ref<UILabel> _regionNameLabel;
    Ref<UILabel> _regionInfoLabel;
    /// Its caption names the friend's level.
    Ref<SelectableButton> _relationButton;
    Ref<UILabel> _pioneerGradeLabel;
    bool _showProfileToolTip = true;

    bool _valid = false;
    bool _connectedValid = false;
    Visible _visibleFlag = Visible::All;
    std::string _entityId;
};

} // namespace Tarvish
