// The whole island as a map the player pans and zooms, with the island's name and scale, the explored points, and
// the buttons that leave the place: warps between warpholes, home and port, and, on a local server, a tap-to-go
// teleport. It also serves the choice of a warphole to warp to or to be revived at.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/Chat.h"
#include "engine/math/Color.h"
#include "net/messages/estates/Estate.h"
#include "net/messages/map/Warp.h"
#include "ui/framework/screens/UIBase.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class CurrencyWidgetBase;
class ExploreReward;
class TweenerPlayer;
class UIGaugeWithPercentage;
class MapIndicator;
struct InteractionMenuData;
class SelectableButton;
class UILabel;
class UIWidget;
class WorldMapEnvWidget;
class WorldMapScaleInfo;
struct InputCommandMessage;

class WorldMapGroup : public UIBase {
    COMPONENT(WorldMapGroup, UIBase)

public:
    std::string_view UriKey() const override { return "Map"; }
    NESTED_ENUM(WorldOpenMode, None, Warp, Revive, MapDownloading, SharePos, SharePosToClan);
    NESTED_ENUM(InfoType, None, PickForSharePos, ConfirmToSharePos, SelectWarpHoleForEntry, SelectWarpHoleForRevive);
    NESTED_ENUM(ButtonType, WarpBack, WarpToPort, ReturnToHome, ReturnToUrbanEstate, ReturnToPersonalEstate,
                ReturnToCamp, ReturnToClanEstate, SharePosToClan, PurchaseMap, Teleport);

    struct ButtonInfo {
        ButtonType Type;
        std::string Icon;
        std::function<void()> Function;
        /// None is always valid.
        std::function<bool()> ValidFunc;
    };

    void OpenForWarp(std::optional<Point2> entryTile);
    void OpenForRevive();
    /// Opens for the player to pick a position to share there; without a channel, on the chat's current one.
    void OpenForSharePos(std::optional<Shared::Chat::ChannelType> channel, std::string conversationId);
    /// Opens on a pin of this island that a player shared; without an entity id there is no sharer to show.
    void OpenForAnnounceBalloon(Vector2 pinTile, const std::string& entityId);
    /// Shares where the local player stands, without opening the map.
    static void ShareCurrentPos(std::optional<Shared::Chat::ChannelType> channel, const std::string& conversationId);
    WorldOpenMode OpenMode() const { return _worldOpenMode; }
    bool IsTeleportMode() const { return _isTeleportMode; }
    /// What the guide points at for that action; null when no button shows it.
    Node* GetButtonTransform(ButtonType type) const;
    /// The island's lifetime as shown to players.
    static std::string GetIslandLifeTimeText();
    static std::string ButtonName(ButtonType type);
    /// The caption of the map purchase: its voucher, or that one is to be bought.
    static std::string GetPurchaseMapButtonText();
    void UpdateButtons();

protected:
    void OnAwake() override;
    bool TryOpen() override;
    bool TryClose() override;

private:
    void OnOpened();
    void OnClosed();
    void SetWorldOpenMode(WorldOpenMode mode);
    void SetInformation(std::optional<InfoType> info);
    void SetMapForWarp(const Color& colour, InfoType info);
    void OnWarpCosts(const Messages::WarpCosts& costs);
    void OnIndicatorClicked(MapIndicator* indicator);
    /// A tribe flag's tap shows the tribe's card beside it.
    void ShowFlagsClan(MapIndicator& indicator);
    void WarpAt(Point2 tile);
    void ReviveAt(Point2 tile);
    void OnDrag(Vector2 delta);
    /// A drag that the window's lost focus lets go of leaves the map where the press found it.
    void OnSurfacePress(bool pressed);
    void OnPinch(const InputCommandMessage& message);
    void OnDoubleTap();
    void OnTap();
    void ShareTouchedPosition();
    /// After sharing to the tribe: the way to its chat.
    void ShowSharePosPopup();
    void RefreshExploredPoints();
    void RefreshScale();
    void RefreshVoucher();
    void PlayDownload(bool play);

    void BuildButtonTable();
    /// The alternatives of the slot that may be offered now, in the table's order.
    std::vector<std::size_t> ValidAlternatives(std::size_t slot) const;
    void OnButtonClicked(std::size_t slot);
    void OpenButtonSelector(std::size_t slot);
    void PurchaseMap();
    void ToggleTeleportMode();
    void WarpBack();
    static bool CanAction(ButtonType type);

    Link<Node> _attachDock;
    Link<Node> _closeButton;
    Link<UIWidget> _buttonContainer;
    Link<SelectableButton> _actionButtonBase;
    Link<Node> _worldMapBG;
    Ref<Node> _exploredPoints;
    /// Found of all the island's points to explore.
    Ref<UIGaugeWithPercentage> _exploreGauge;
    Link<ExploreReward> _exploreReward;
    Link<UIWidget> _infoContainer;
    Link<UILabel> _informationLabel;
    Link<WorldMapScaleInfo> _scaleInfo;
    Link<WorldMapEnvWidget> _mapEnvironmentWidget;
    Link<UILabel> _indicatorLabel;
    /// The map vouchers held, while the island's map can be bought.
    Link<CurrencyWidgetBase> _voucherWidget;
    /// The reveal of a bought map.
    Link<TweenerPlayer> _downloadTweenerPlayer;
    std::string _warpCostIcon = "tstone_icon";
    std::string _defendingWarphole = "icon_lock";

    void FindContextActions(std::vector<InteractionMenuData>& result);

    std::vector<std::vector<ButtonInfo>> _buttonInfos;
    Messages::EstateLicenses _estateLicenses;
    std::vector<std::size_t> _buttonIndexes;
    int _buttonSelectorIndex = -1;
    float _downloadTweenDuration = 2.5f;
    std::vector<Ref<SelectableButton>> _actionButtons;
    WorldOpenMode _worldOpenMode = WorldOpenMode::None;
    Vector2 _offsetAtPress{};
    std::optional<Point2> _warpEntryTile;
    std::optional<Shared::Chat::ChannelType> _sharePosChannel;
    std::string _sharePosConvId;
    std::optional<Vector2> _openFocusPosition;
    std::map<std::pair<int, int>, Messages::WarpCost> _latestWarpholeCosts;
    Color _warpMarkColor = Colors::White;
    bool _isTeleportMode = false;
    bool _tableBuilt = false;
};

} // namespace Tarvish
