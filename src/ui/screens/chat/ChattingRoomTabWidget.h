// One room's tab in the mobile chat window: its title, the partner's frequency or a group's label, the members'
// portraits, the unread count, and whether its pushes are off or it is kept out of the one-line chat.
#pragma once

#include "actors/portraits/PortraitArgument.h"
#include "engine/reflect/Fields.h"
#include "ui/framework/controls/selectables/SelectableWidget.h"
#include "ui/toolkit/ListObjectPool.h"
#include "ui/toolkit/widgets/AnchorPoint.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

namespace Logic::Social {
class Conversation;
}

class NotificationControl;
class Texture;
class PlayerInfo;
class UILabel;
class UISprite;
class UITexture;
class UIWidget;

class ChattingRoomTabWidget : public SelectableWidget {
    COMPONENT(ChattingRoomTabWidget, SelectableWidget)

public:
    using Room = std::shared_ptr<Logic::Social::Conversation>;

    /// Where one face of a room's portraits stands, in fractions of the portraits' area, and how it is cut out.
    struct PortraitPosition {
        std::shared_ptr<Texture> Mask;
        Vector2 MaskTiling{1, 1};
        Vector2 MaskOffset;
        /// The face's centre.
        Vector2 Pivot{0.5f, 0.5f};
        Vector2 Size{1, 1};
        FIELDS(Mask, MaskTiling, MaskOffset, Pivot, Size)
    };
    /// The faces of so many members.
    struct PortraitPositions {
        std::vector<PortraitPosition> Positions;
        FIELDS(Positions)
    };

    void Set(const Room& room);
    const Room& Conversation() const { return _conversation; }
    /// As many faces as the template has layouts for.
    int MaxPlayerPortraitCount() const { return static_cast<int>(_portraitPositions.size()); }

protected:
    void OnInit() override;
    void OnDisable() override;

private:
    void SetConversation(const Room& room);
    bool RequestNextMember();
    void OnMemberInfo(const Room& room, const PlayerInfo& info);
    void DrawPortraits();
    /// An empty room's title moves to where the faces go; every other room's stays where the template puts it.
    void PlaceTitle(bool alone);

    Link<UIWidget> _portraitWidget;
    ListObjectPool<UITexture> _portraitTextures;
    Ref<UISprite> _portraitBg;
    Ref<Node> _unknownPlayerIcon;
    Link<UILabel> _titleLabel;
    Link<UILabel> _freqLabel;
    Link<UISprite> _pushStateSprite;
    Link<UISprite> _hideStateSprite;
    Link<NotificationControl> _notification;
    /// Entry i lays out i + 1 faces.
    std::vector<PortraitPositions> _portraitPositions;
    /// The title's left and vertical anchors as the template gives them, while an empty room's title is moved.
    std::optional<std::array<AnchorPoint, 2>> _titleAnchors;

    std::vector<std::string> _entityIds;
    int _loadPlayerIndex = 0;
    Room _conversation;
    std::vector<PortraitArgument> _portraits;
    int _infoCount = 0;
};

} // namespace Tarvish
