/*
 * Runs the world map screen: opening it for a task, moving and zooming the map, and acting on
 * taps. An Open function opens the screen and then sets the mode, and SetWorldOpenMode clears what
 * the last mode drew before setting up the next. The warp and revive modes ask the server for
 * prices; OnWarpCosts stores them by tile and labels the warpholes, and later taps on a warphole
 * look up the same table. Taps arrive through OnTap, which shares a position, teleports or passes
 * the point to the markers, depending on the current state. OnOpened subscribes to input, map and
 * wallet events, and OnClosed must undo those subscriptions and return the mode to None.
 */
#include "ui/screens/map/WorldMapGroup.h"

#include "actors/ImmovableBase.h"
#include "actors/control/PlayerController.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerInfo.h"
#include "app/GameManager.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/logging/Debug.h"
#include "core/text/L10N.h"
#include "data/economy/Costs.h"
#include "data/islands/RegionTemplates.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "logic/clan/ClanSystem.h"
#include "logic/estates/EstateSystem.h"
#include "logic/explore/Region.h"
#include "logic/input/InputGesture.h"
#include "logic/input/InputSystem.h"
#include "logic/interaction/InteractionObject.h"
#include "logic/interaction/InteractionSystem.h"
#include "logic/inventory/InventorySystem.h"
#include "logic/map/MapSystem.h"
#include "logic/social/PlayerInfoManager.h"
#include "logic/social/SocialSystem.h"
#include "logic/timers/PredictTimer.h"
#include "net/Connections.h"
#include "net/messages/session/Developer.h"
#include "net/messages/session/Replies.h"
#include "net/messages/social/Radio.h"
#include "ui/framework/controls/buttons/SelectableButton.h"
#include "ui/framework/controls/currency/CurrencyWidgetBase.h"
#include "ui/framework/controls/gauges/UIGaugeWithPercentage.h"
#include "ui/framework/effects/TweenerPlayer.h"
#include "ui/framework/popups/PopupGroup.h"
#include "ui/framework/popups/inputs/ConfirmPopup.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/framework/screens/VisibleController.h"
#include "ui/framework/skin/UISound.h"
#include "ui/screens/chat/ChattingGroup.h"
#include "ui/screens/chat/ChattingGroup_PC.h"
#include "ui/screens/clan/ClanInfoPopup.h"
#include "ui/screens/hud/gauges/DefaultProgressGauge.h"
#include "ui/screens/map/ExploreReward.h"
#include "ui/screens/map/MapActionButtonSelector.h"
#include "ui/screens/map/MapContext.h"
#include "ui/screens/map/MapFlagIndicator.h"
#include "ui/screens/map/MapIndicators.h"
#include "ui/screens/map/WorldMapWidgets.h"
#include "ui/screens/map/balloons/AnnounceBalloon.h"
#include "ui/screens/messagebox/MessageBox.h"
#include "ui/screens/social/SharePointConfirmPopup.h"
#include "ui/toolkit/events/EventCamera.h"
#include "ui/toolkit/events/Pointer.h"
#include "ui/toolkit/events/PointerEvents.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"
#include "world/terrain/TerrainMeta.h"
#include "world/terrain/Util.h"

#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(WorldMapGroup, _attachDock, _closeButton, _buttonContainer, _actionButtonBase, _worldMapBG,
                 _exploredPoints, _exploreGauge, _exploreReward, _infoContainer, _informationLabel, _scaleInfo,
                 _mapEnvironmentWidget, _indicatorLabel, _warpCostIcon, _defendingWarphole, _voucherWidget,
                 _downloadTweenerPlayer, _downloadTweenDuration);

namespace {

using L10N::T::_;
using Logic::Map::IndicatorType;
using Mode = WorldMapGroup::WorldOpenMode;
using Button = WorldMapGroup::ButtonType;
using PointOfInterest = Shared::System::PointOfInterest;

// Names this screen's claim on the hidden widgets. TryOpen and TryClose must pass the same key, or
// the widgets hidden on opening would not be matched by the release on closing.
constexpr const char* HideKey = "WorldMap";
/// The circle round a warphole that can be chosen, in map units.
constexpr float WarpMarkRadius = 32;
/// A tribe card shown from a flag on the map stays until it is closed.
constexpr float ClanCardSeconds = 3600;

// The constant exists so that the names are registered during static initialisation, before
// SetInformation looks them up. InfoType::None has no entry, which is why SetInformation never
// asks for its name.
const bool infoNamed = L10N::T::NameEnumerators({
    {WorldMapGroup::InfoType::PickForSharePos, "공유할 위치를 선택하세요."},
    {WorldMapGroup::InfoType::ConfirmToSharePos, "선택한 위치를 공유하시겠습니까?"},
    {WorldMapGroup::InfoType::SelectWarpHoleForEntry, "진입할 워프홀을 선택하세요."},
    {WorldMapGroup::InfoType::SelectWarpHoleForRevive, "부활할 워프홀을 선택하세요."},
});

// Registered the same way; ButtonName returns these texts, so a new button type needs a line here
// to get a label.
const bool buttonsNamed = L10N::T::NameEnumerators({
    {Button::WarpBack, "모험 복귀"},
    {Button::WarpToPort, "항구로"},
    {Button::ReturnToHome, "귀환 지점으로"},
    {Button::ReturnToUrbanEstate, "도시섬 사유지로"},
    {Button::ReturnToPersonalEstate, "개인섬 사유지로"},
    {Button::ReturnToCamp, "캠프로"},
    {Button::ReturnToClanEstate, "부족영토로"},
    {Button::SharePosToClan, "위치 공유"},
    {Button::PurchaseMap, "지도 열기"},
    {Button::Teleport, "워프"},
});

// Turns a tile into the key of _latestWarpholeCosts. Storing and looking up both go through here,
// so x and y keep the same order on both sides.
std::pair<int, int> Key(Point2 tile) {
    return {tile.x, tile.y};
}

// Cuts toward zero instead of rounding: (12.9, 7.2) becomes (12, 7), and -0.5 becomes 0. Marker
// tiles pass through here before they are compared with the server's whole tiles, so labelling and
// tapping a warphole arrive at the same key.
Point2 Truncated(Vector2 tile) {
    return {static_cast<int>(std::trunc(tile.x)), static_cast<int>(std::trunc(tile.y))};
}

void CloseAll() {
    UIBase::CloseAllUI();
}

// Sends the tile as a text command: (12.7, 40.2) goes out as "m 12 40". Nothing is moved locally
// here.
void SendTeleport(Vector2 tile) {
    const Point2 target = Truncated(tile);
    Connections::Frontend().Send(Messages::Cheat{L10N::T::Format("m {0} {1}", target.x, target.y)});
}

} // namespace

std::string WorldMapGroup::ButtonName(ButtonType type) {
    return L10N::T::GetName(type);
}

// ---- Set-up, opening and closing ----

void WorldMapGroup::OnAwake() {
    UIBase::OnAwake();
    MapSystem& map = *MapSystem::Instance();
    // A purchase brings the map up and plays the reveal. The entry tile is dropped because an
    // earlier warp may have left one behind, and the explored points and buttons are refreshed
    // because the purchase can change both.
    map.MapPurchased.Add(this, [this] {
        Open();
        _warpEntryTile.reset();
        SetWorldOpenMode(Mode::MapDownloading);
        RefreshExploredPoints();
        UpdateButtons();
    });
    // The warp timer is looked up again at each MainSceneLoaded and may be null, in which case no
    // progress gauge is hooked up for that scene.
    if (GameManager::HasInstance())
        GameManager::Instance()->MainSceneLoaded.Add(this, [this] {
            if (const auto& timer = MapSystem::Instance()->WarpTimer)
                timer->Started.Add(this, [](Logic::Timer::PredictTimer* started) {
                    Logic::Timer::Timer::Play<DefaultProgressGauge>(started->GetTimer());
                });
        });
    // Closing depends on the mode. Picking a place for the clan started from the open map, so it
    // falls back to the plain map; SharePos closes this screen alone and leaves other UI up; the
    // remaining modes close all UI.
    PointerEvents::Get(_closeButton.Get())->Clicked.Add(this, [this](Node*) {
        if (_worldOpenMode == Mode::SharePosToClan) return SetWorldOpenMode(Mode::None);
        if (_worldOpenMode == Mode::SharePos) return void(Close());
        CloseAll();
    });
    OnOpenSucceed.Add(this, &WorldMapGroup::OnOpened);
    OnCloseSucceed.Add(this, &WorldMapGroup::OnClosed);
    PointerEvents* surface = PointerEvents::Get(_worldMapBG.Get());
    surface->Pressed.Add(this, [this](Node*, bool pressed) { OnSurfacePress(pressed); });
    surface->Dragged.Add(this, [this](Node*, Vector2 delta) { OnDrag(delta); });
    surface->Clicked.Add(this, [this](Node*) { OnTap(); });
    surface->DoubleClicked.Add(this, [this](Node*) { OnDoubleTap(); });
    _indicatorLabel->SetText(
        L10N::T::Format("[icon=icon_map_myplayer_dir] {0}  [icon=icon_map_otherplayer] {1}  [icon=icon_map_house] {2}  "
                        "[icon=icon_map_port] {3}  [FF6A00][icon=icon_map_bonfire][-] {4}",
                        _("내 위치"), _("다른 유저"), _("숙소"), _("항구"), _("모닥불")));
    SetInformation(std::nullopt);

    InteractionSystem& interactions = *InteractionSystem::Instance();
    interactions.AddInteractionHandler(
        Shared::System::Interaction::Warp,
        {this, [this](InteractionObject* target) {
             // The lookup is guarded against a null target because it runs before the null test
             // below. No target opens the warp map at once, a target that belongs to no placed
             // object does nothing, and a placed warphole opens the map after the server has
             // answered OK for that entity and tile.
             const ImmovableBase* placed =
                 target && target->Target() ? target->Target()->GetInParents<ImmovableBase>() : nullptr;
             if (!target) return OpenForWarp(std::nullopt);
             if (!placed) return;
             Connections::Frontend()
                 .Send(Messages::IsWarpholeAvailable{.EntityId = placed->EntityId, .Tile = placed->WorldTile})
                 .On<Messages::OK>(this, [this] { OpenForWarp(std::nullopt); });
         }});
    interactions.AddInteractionHandler(Shared::System::Interaction::WarpToPort,
                                       {this, [](InteractionObject*) {
                                            CloseAll();
                                            MapSystem::Instance()->WarpToPort();
                                        }});
    interactions.RegisterContextActionFinder({this, &WorldMapGroup::FindContextActions});
}

// Adds the warp entries to the context menu, by region role and by who owns the ground under the
// player. With no region loaded the role is Invalid, so the port entry is left out but the estate
// test still runs.
void WorldMapGroup::FindContextActions(std::vector<InteractionMenuData>& result) {
    if (GameManager::ClusterMode == ClusterMode::Offline || GameManager::ClusterMode == ClusterMode::Editable) return;
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player) return;
    using Role = Shared::Region::Role;
    const Role role = GameManager::Region ? GameManager::Region->Role() : Role::Invalid;
    const bool moving = player->IsMoving.Value();
    if (role == Role::Rural || role == Role::Outpost || role == Role::Urban || role == Role::Personal) {
        // The port entry needs the player to stand still; the estate entry below has no such
        // condition. A Personal region returns before the estate test, so it never offers Warp
        // from here.
        if (!moving) result.emplace_back(Shared::System::Interaction::WarpToPort);
        if (role == Role::Personal) return;
    }
    // The estate is the one under the player's current tile, and Warp is offered to its owner
    // alone. Ground with no estate gives a null result and adds nothing.
    const auto estate = EstateSystem::GetEstateInfo(player->CurrentTile());
    if (estate && estate->License.OwnerId == GameManager::PlayerId)
        result.emplace_back(Shared::System::Interaction::Warp);
}

bool WorldMapGroup::TryOpen() {
    // The button table is built on the first opening and reused later. It has to exist before
    // UpdateButtons runs.
    if (!_tableBuilt) BuildButtonTable();
    // The coordinates under the player's marker are drawn over no words or buttons of the screen.
    if (MapContext::HasInstance())
        MapContext::Instance()->Attach(true, _attachDock.Get(),
                                       {_scaleInfo->GetNode(), _indicatorLabel->GetNode(), _buttonContainer->GetNode(),
                                        _mapEnvironmentWidget->GetNode()});
    UpdateButtons();
    // The column stays unseen until the licences say which estates it leads to, so no estate's button shows and
    // then vanishes; a refusal or a time-out shows it as it is.
    _buttonContainer->SetAlpha(0);
    // Alpha is already 0 when the request goes out, so an answer of either kind can only reveal
    // the column. The licences are kept even if the screen has closed in the meantime, ready for
    // the next opening, but the buttons are refreshed only while it is open.
    EstateSystem::GetEstateLicenses({this,
                                     [this](const Messages::EstateLicenses& licenses) {
                                         _estateLicenses = licenses;
                                         _buttonContainer->SetAlpha(1);
                                         if (IsOpened()) UpdateButtons();
                                     }},
                                    {this, [this] { _buttonContainer->SetAlpha(1); }});
    VisibleController::Hide(VisibleType::HideOnWorldMap, true, HideKey);
    return UIBase::TryOpen();
}

bool WorldMapGroup::TryClose() {
    VisibleController::Hide(VisibleType::HideOnWorldMap, false, HideKey);
    return UIBase::TryClose();
}

// The entry tile is the warphole the player is standing at, and it is left out as a destination.
// It must be set before the mode, since setting the mode requests the prices and their answer is
// compared with it. An empty value excludes no warphole.
void WorldMapGroup::OpenForWarp(std::optional<Point2> entryTile) {
    Open();
    _warpEntryTile = entryTile;
    SetWorldOpenMode(Mode::Warp);
}

void WorldMapGroup::OpenForRevive() {
    Open();
    _warpEntryTile.reset();
    SetWorldOpenMode(Mode::Revive);
}

// Channel and conversation are only stored here; ShareTouchedPosition hands them to the confirm
// popup once the player has tapped a place.
void WorldMapGroup::OpenForSharePos(std::optional<Shared::Chat::ChannelType> channel, std::string conversationId) {
    Open();
    _warpEntryTile.reset();
    _sharePosChannel = channel;
    _sharePosConvId = std::move(conversationId);
    SetWorldOpenMode(Mode::SharePos);
}

// Opens the map centred on a shared pin, with the sender's balloon when the sender is known. An
// empty entity id skips the request and uses EmptyPlayer, which passes the first check even when
// it is not valid, so the map can open without a balloon. A failed lookup of a named player opens
// nothing.
void WorldMapGroup::OpenForAnnounceBalloon(Vector2 pinTile, const std::string& entityId) {
    const auto openAt = [this, pinTile](const PlayerInfoManager::Info& info) {
        if (!info->Valid && info != PlayerInfoManager::EmptyPlayer()) return;
        // Set before Open because OnOpened reads the position to choose where to centre the map.
        _openFocusPosition = pinTile;
        Open();
        if (info->Valid) MapIndicators::AddAnnounceBalloon(AnnounceType::SharePinPoint, pinTile, *info);
    };
    if (entityId.empty()) return openAt(PlayerInfoManager::EmptyPlayer());
    PlayerInfoManager::Instance()->RequestPlayerInfo(entityId, {this, openAt});
}

// Shares the player's own tile without opening the map: a balloon is added locally and a RadioPin
// goes to the given channel or conversation. The tile is taken now, so walking on while the player
// info is being fetched does not move the pin.
void WorldMapGroup::ShareCurrentPos(std::optional<Shared::Chat::ChannelType> channel,
                                    const std::string& conversationId) {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player) return;
    const Point2 tile = player->CurrentTile();
    // The callback belongs to PlayerInfoManager, not to this screen, and captures copies of its
    // values, so it does not depend on the map being open when the answer comes.
    PlayerInfoManager::Instance()->RequestPlayerInfo(
        player->EntityId,
        {PlayerInfoManager::Instance().Get(), [tile, channel, conversationId](const auto& info) {
             if (!info->Valid || !SocialSystem::HasInstance()) return;
             MapIndicators::AddAnnounceBalloon(AnnounceType::SharePinPoint,
                                               Vector2(static_cast<float>(tile.x), static_cast<float>(tile.y)), *info);
             SocialSystem::Instance()->SystemSay(Messages::RadioPin{.RegionId = GameManager::Region->Id, .Tile = tile},
                                                 channel, conversationId);
         }});
}

// Runs after a successful opening. The mode may already be set by then, so the two mode checks
// below keep a task's instruction line and a running reveal from being switched off.
void WorldMapGroup::OnOpened() {
    _isTeleportMode = false;
    // Opening has switched every part on; the information line shows only for a task.
    if (_worldOpenMode == Mode::None) SetInformation(std::nullopt);
    // Opening switches every part on; the reveal plays only for a bought map.
    if (_worldOpenMode != Mode::MapDownloading) PlayDownload(false);
    UpdateButtons();
    RefreshExploredPoints();
    // These subscriptions last while the screen is open. OnClosed removes them, so a handler added
    // here needs its counterpart there, or reopening would register it again.
    InputSystem::Instance()->On(InputCommand::GestureZoom, this, &WorldMapGroup::OnPinch);
    MapSystem::Instance()->ExploredPOIsUpdated.Add(this, &WorldMapGroup::RefreshExploredPoints);
    InventorySystem::Instance()->WalletUpdated.Add(this, &WorldMapGroup::UpdateButtons);
    if (!MapContext::HasInstance()) return;
    MapContext& map = *MapContext::Instance();
    if (_openFocusPosition) {
        // The exchange empties the stored position as it is used, so the pin steers one opening
        // and the next centres on the player again.
        map.FocusToTilePostion(*std::exchange(_openFocusPosition, std::nullopt));
    } else if (const PlayerBehavior* player = PlayerBehavior::LocalPlayer()) {
        map.FocusToTilePostion(Terrain::Util::ClientPositionToTilePosition(player->CurrentPosition()));
    }
    if (MapIndicators::HasInstance())
        MapIndicators::Instance()->IndicatorClicked.Add(this, &WorldMapGroup::OnIndicatorClicked);
    map.ScaleChanged.Add(this, &WorldMapGroup::RefreshScale);
    // ScaleChanged reports later changes, so the scale is drawn once by hand for the zoom the map
    // opens with.
    RefreshScale();
    RefreshVoucher();
}

// Shows the voucher balance while the plain map is open and the map can still be bought. Since
// shown includes the checks on costs and OpenMap, both can be dereferenced once it is true.
void WorldMapGroup::RefreshVoucher() {
    const auto* costs = Yaml::CostsYaml::Instance();
    const bool shown =
        _worldOpenMode == Mode::None && costs && costs->OpenMap && MapSystem::Instance()->CanPurchaseMap();
    _voucherWidget->GetNode()->SetActive(shown);
    if (shown) _voucherWidget->SetVoucherType(costs->OpenMap->GetVoucher().VoucherId);
}

// Leaves the mode first, which takes down warp marks, labels and hidden marker types while the
// markers can still be reached. The systems are tested with HasInstance because closing can also
// happen when some of them no longer exist.
void WorldMapGroup::OnClosed() {
    SetWorldOpenMode(Mode::None);
    if (InputSystem::HasInstance())
        InputSystem::Instance()->Off(InputCommand::GestureZoom, this, &WorldMapGroup::OnPinch);
    if (MapSystem::HasInstance()) MapSystem::Instance()->ExploredPOIsUpdated.RemoveAll(this);
    if (InventorySystem::HasInstance()) InventorySystem::Instance()->WalletUpdated.RemoveAll(this);
    if (auto* selector = UIManager::Popup()->FindTooltip<MapActionButtonSelector>(); selector && selector->IsVisible())
        selector->Hide();
    if (auto* share = UIManager::Popup()->FindTooltip<SharePointConfirmPopup>(); share && share->IsVisible())
        share->Hide();
    if (MapIndicators::HasInstance()) {
        MapIndicators::Instance()->HideToolTipLabel();
        MapIndicators::Instance()->IndicatorClicked.RemoveAll(this);
    }
    if (MapContext::HasInstance()) MapContext::Instance()->ScaleChanged.RemoveAll(this);
}

// ---- Modes ----

void WorldMapGroup::SetWorldOpenMode(WorldOpenMode mode) {
    if (mode == _worldOpenMode) return;
    _worldOpenMode = mode;
    RefreshVoucher();
    MapIndicators* markers = MapIndicators::HasInstance() ? MapIndicators::Instance().Get() : nullptr;
    MapContext* map = MapContext::HasInstance() ? MapContext::Instance().Get() : nullptr;
    if (markers) {
        // The warp marks: every warphole's circle and every label.
        for (const Ref<MapIndicator>& indicator : markers->Indicators())
            if (indicator && indicator->IndicatorKind == IndicatorType::Warphole)
                markers->RemoveAreaEffectIndicator(*indicator);
        markers->ClearIndicatorLabels();
        markers->HideTypesClear();
    }
    switch (mode) {
    case Mode::None:
    case Mode::MapDownloading:
        SetInformation(mode == Mode::None ? std::nullopt : std::optional(InfoType::None));
        // The reveal sweeps the whole island, under no coordinates.
        if (map && mode == Mode::None) map->ShowPosLabel();
        if (map && mode == Mode::MapDownloading) {
            map->HidePosLabel();
            map->ZoomOut(false);
        }
        PlayDownload(mode == Mode::MapDownloading);
        break;
    case Mode::Warp:
    case Mode::Revive:
        if (markers) {
            // Hides all marker types except the player, docks, warpholes and POIBiocom. The filter
            // holds until the next mode change, where HideTypesClear lifts it.
            for (int type = 0; type < Logic::Map::IndicatorTypeCount; ++type) {
                const auto kind = static_cast<IndicatorType>(type);
                const bool shown = kind == IndicatorType::LocalPlayer || kind == IndicatorType::Dock ||
                                   kind == IndicatorType::Warphole || kind == IndicatorType::POIBiocom;
                markers->Hide(kind, !shown);
            }
        }
        if (map) map->HidePosLabel();
        SetMapForWarp(mode == Mode::Warp ? PresetColor::UIDarkOrange : PresetColor::UILightGreen,
                      mode == Mode::Warp ? InfoType::SelectWarpHoleForEntry : InfoType::SelectWarpHoleForRevive);
        break;
    case Mode::SharePos:
    case Mode::SharePosToClan:
        SetInformation(InfoType::PickForSharePos);
        if (map) map->ShowPosLabel();
        break;
    }
    UpdateButtons();
}

void WorldMapGroup::PlayDownload(bool play) {
    // The legend gives way to the reveal of a bought map, and comes back after it.
    _indicatorLabel->GetNode()->SetActive(!play);
    _downloadTweenerPlayer->GetNode()->SetActive(play);
    if (!play) return;
    // When the reveal ends, the map returns to the plain mode, which calls PlayDownload(false) and
    // switches the effect off. The mode is tested because the player may have closed the map or
    // started another task before the end.
    _downloadTweenerPlayer->Play({this,
                                  [this] {
                                      if (_worldOpenMode == Mode::MapDownloading) SetWorldOpenMode(Mode::None);
                                  }},
                                 0, 0, 0);
}

void WorldMapGroup::SetInformation(std::optional<InfoType> info) {
    // The line shows only while a task asks something of the player.
    const bool shown = info && *info != InfoType::None;
    _infoContainer->GetNode()->SetActive(shown);
    if (shown) _informationLabel->SetText(L10N::T::GetName(*info));
}

// Starts the warp or revive view. The colour is stored because the circles are drawn later, in
// OnWarpCosts, when the server has answered.
void WorldMapGroup::SetMapForWarp(const Color& colour, InfoType info) {
    _warpMarkColor = colour;
    MapContext::Instance()->ZoomOut(true);
    SetInformation(info);
    Connections::Frontend().Send(Messages::GetWarpCosts{}).On<Messages::WarpCosts>(this, &WorldMapGroup::OnWarpCosts);
}

// Receives the server's prices and marks the warpholes. With one entry or none there is nowhere to
// warp to, so the player gets a message; reviving is exempt, as a single warphole is enough for
// it.
void WorldMapGroup::OnWarpCosts(const Messages::WarpCosts& costs) {
    if (costs.Costs.size() <= 1 && _worldOpenMode != Mode::Revive)
        UIManager::SystemMsg(_("워프하려면 워프홀을 두 곳 이상 찾아야 합니다."), 3);
    // Prices from an earlier answer are dropped first, so a warphole missing from the new list can
    // no longer be chosen by a tap.
    _latestWarpholeCosts.clear();
    for (const Messages::WarpCost& cost : costs.Costs) _latestWarpholeCosts[Key(cost.Tile)] = cost;
    MapIndicators& markers = *MapIndicators::Instance();
    for (const Ref<MapIndicator>& indicator : markers.Indicators()) {
        if (!indicator || indicator->IndicatorKind != IndicatorType::Warphole) continue;
        const Point2 tile = Truncated(indicator->GetTile());
        const auto found = _latestWarpholeCosts.find(Key(tile));
        // The entry warphole and those without a price stay unmarked. WarpAt makes the same test,
        // so what carries no label there cannot be tapped either.
        if (tile == _warpEntryTile || found == _latestWarpholeCosts.end()) continue;
        if (found->second.Prohibited)
            markers.AddIndicatorLabel(*indicator, _defendingWarphole, _("사용 불가"));
        else {
            markers.AddIndicatorLabel(*indicator, _warpCostIcon, std::to_string(found->second.Cost));
            markers.AddAreaEffectIndicator(*indicator, _warpMarkColor, WarpMarkRadius, 0, true);
        }
    }
}

// The plain map and the reveal react to clan flags; the other modes look at warpholes alone. In
// the two sharing modes a warphole passes the filter but neither branch below matches, so nothing
// happens.
void WorldMapGroup::OnIndicatorClicked(MapIndicator* indicator) {
    if (!indicator) return;
    if (_worldOpenMode == Mode::None || _worldOpenMode == Mode::MapDownloading) return ShowFlagsClan(*indicator);
    if (indicator->IndicatorKind != IndicatorType::Warphole) return;
    const Point2 tile = Truncated(indicator->GetTile());
    if (_worldOpenMode == Mode::Warp) WarpAt(tile);
    if (_worldOpenMode == Mode::Revive) ReviveAt(tile);
}

void WorldMapGroup::ShowFlagsClan(MapIndicator& indicator) {
    auto* flag = dynamic_cast<MapFlagIndicator*>(&indicator);
    if (!flag || flag->ClanId().empty()) return;
    // The clan info may arrive much later, so the callback holds a Ref to the marker and tests it
    // again, along with the screen still being open, before attaching the card to it.
    ClanSystem::GetClanInfo(flag->ClanId(),
                            {this, [this, marker = Ref<MapFlagIndicator>(flag)](const ClanSystem::ClanPtr& clan) {
                                 if (!clan || clan == ClanSystem::InvalidClan() || !marker || !IsOpened()) return;
                                 auto* popup = UIManager::Popup()->Tooltip<UI::ClanInfoPopup>();
                                 if (!popup) return;
                                 popup->SetForClan(clan, false);
                                 popup->Show(marker->Widget(), Vector2(0, 0), ClanCardSeconds);
                             }});
}

// Asks for confirmation and payment before warping. The tile is looked up in the last price
// answer, so a tap before that answer arrives finds nothing and is ignored. A prohibited warphole
// gets an explanation instead of the payment box.
void WorldMapGroup::WarpAt(Point2 tile) {
    const auto found = _latestWarpholeCosts.find(Key(tile));
    if (tile == _warpEntryTile || found == _latestWarpholeCosts.end()) return;
    if (found->second.Prohibited)
        return UIManager::SystemMsg(_("전쟁 기간이거나 점령되지 않은 화물 워프홀은 이용할 수 없습니다"), 3);
    UIManager::GetMessageBox()->ShowPayConfirm(found->second.Cost, Shared::Economy::Currency::TStone,
                                               _("<em>워프</em> 하시겠습니까?"), {this, [tile](bool confirmed) {
                                                                                      if (!confirmed) return;
                                                                                      // The tile was copied into the callback, so closing
                                                                                      // all UI, this screen included, does not lose the
                                                                                      // destination.
                                                                                      CloseAll();
                                                                                      MapSystem::Instance()->Warp(tile);
                                                                                  }});
}

// Works like WarpAt but ends in a resurrection request. The controller is looked up when the
// player confirms, not when the box opens, because it may have gone by then.
void WorldMapGroup::ReviveAt(Point2 tile) {
    const auto found = _latestWarpholeCosts.find(Key(tile));
    if (found == _latestWarpholeCosts.end()) return;
    UIManager::GetMessageBox()->ShowPayConfirm(
        found->second.Cost, Shared::Economy::Currency::TStone,
        _("지금 부활하면 아이템을 잃을 수 있습니다.\n(상점에서 구매한 아이템 포함)\n<em>부활</em> 하시겠습니까?"),
        {this, [tile](bool confirmed) {
             if (!confirmed) return;
             CloseAll();
             if (PlayerController::HasInstance()) PlayerController::Instance()->ResurrectionRequest(tile);
         }});
}

// ---- Input ----

void WorldMapGroup::OnDrag(Vector2 delta) {
    MapContext& map = *MapContext::Instance();
    map.Focus(map.Offset() + delta);
}

// Remembers the map offset when a press begins, so that a cancelled release can undo the drag made
// since. A normal release leaves the map where it was dragged.
void WorldMapGroup::OnSurfacePress(bool pressed) {
    MapContext& map = *MapContext::Instance();
    if (pressed)
        _offsetAtPress = map.Offset();
    else if (Pointer::IsReleaseCancelled())
        map.Focus(_offsetAtPress);
}

// The z part of the gesture vector is the zoom amount, and its Vector2 part is the point to zoom
// about. The gesture is then reported as processed.
void WorldMapGroup::OnPinch(const InputCommandMessage& message) {
    MapContext::Instance()->Zoom(message.GestureVector.z, Vector2(message.GestureVector));
    InputSystem::Instance()->Gesture->NotifyGestureProcessed();
}

void WorldMapGroup::OnDoubleTap() {
    const Pointer* touch = EventCamera::CurrentTouch();
    if (!touch) return;
    MapContext& map = *MapContext::Instance();
    // In a debug build, a double tap with two or more touches offers a teleport instead of
    // zooming.
    if (Debug::IsDebugBuild() && Input::Touches().size() >= 2) {
        const Point2 tile = Truncated(map.ScreenPosToTilePos(touch->Position));
        UIManager::GetMessageBox()->Show(L10N::T::Format("Do you want to teleport to ({0},{1})", tile.x, tile.y),
                                         MessageBox::OnOkCancel{this, [tile](bool confirmed) {
                                                                    if (confirmed) SendTeleport(tile.ToVector2());
                                                                }});
        return;
    }
    // Zooms to the next half step above the current scale, about the touched point. Zoom takes a
    // difference, so the scale is subtracted: at 1.2, (1.2 + 0.5) * 2 = 3.4 is cut to 3, giving
    // 1.5 and a change of 0.3. At exactly 1.5 the result is 2.0, a full half step.
    const float z = map.CurrentZoomScale();
    map.Zoom(std::trunc((z + 0.5f) * 2) * 0.5f - z, touch->Position);
}

// Sharing comes first, then teleport mode, then the markers, so a tap on a marker while picking a
// place shares that place and does not trigger the marker.
void WorldMapGroup::OnTap() {
    const Pointer* touch = EventCamera::CurrentTouch();
    if (!touch) return;
    if (_worldOpenMode == Mode::SharePos || _worldOpenMode == Mode::SharePosToClan) return ShareTouchedPosition();
    if (_isTeleportMode) {
        // The tile is worked out before Close, while the map still has the offset and zoom the
        // player tapped on.
        const Vector2 tile = MapContext::Instance()->ScreenPosToTilePos(touch->Position);
        Close();
        return SendTeleport(tile);
    }
    MapIndicators::Instance()->TryClickAt(touch->Position);
}

void WorldMapGroup::ShareTouchedPosition() {
    const Pointer* touch = EventCamera::CurrentTouch();
    auto* popup = UIManager::Popup()->Tooltip<SharePointConfirmPopup>();
    // Without a touch or a popup, nothing has changed yet and the instruction line still asks for
    // a place.
    if (!touch || !popup) return;
    SetInformation(InfoType::ConfirmToSharePos);
    const Vector2 touched = MapContext::Instance()->ScreenPosToTilePos(touch->Position);
    // Halves go to the even neighbour.
    const Vector2 tile{std::nearbyint(touched.x), std::nearbyint(touched.y)};
    const Callback<> backToPicking{this, [this] { SetInformation(InfoType::PickForSharePos); }};
    // Clan sharing keeps the map open: it uses the Clan channel with no conversation id, and ends
    // in the offer to go to the chat. SharePos uses the stored channel and conversation, and
    // closes the screen when it is done.
    if (_worldOpenMode == Mode::SharePosToClan) {
        popup->Set(tile, {this, &WorldMapGroup::ShowSharePosPopup}, backToPicking,
                   {this, [this] { SetWorldOpenMode(Mode::None); }}, Shared::Chat::ChannelType::Clan, {});
    } else {
        popup->Set(tile, {this, [this] { Close(); }}, backToPicking, {this, [this] { Close(); }}, _sharePosChannel,
                   _sharePosConvId);
    }
    popup->Show();
}

// Returns to the plain map before asking for a popup, so picking ends even when none is available.
// The button closes the map and opens the clan chat, taking the PC chat window if there is one and
// the touch version otherwise.
void WorldMapGroup::ShowSharePosPopup() {
    SetWorldOpenMode(Mode::None);
    auto* popup = ConfirmPopup::Next();
    if (!popup) return;
    popup
        ->AddButton({_("부족 채팅 이동"), PresetButton::Style::Solid},
                    {this,
                     [this] {
                         Close();
                         if (auto* pc = UIManager::FindScript<ChattingGroup_PC>())
                             pc->Open(Logic::Social::ChatFilterType::Clan, {});
                         else if (auto* touch = UIManager::FindScript<ChattingGroup>())
                             touch->Open(Logic::Social::ChatFilterType::Clan, {});
                     }})
        .ShowInTurn(_("부족 채팅에 위치가 공유 되었습니다."), 600);
}

// ---- Overlays ----

void WorldMapGroup::RefreshExploredPoints() {
    // Shows how many exploration points have been found and the state of the reward for finding
    // them all. An island with none hides both the gauge and the reward.
    const MapSystem& map = *MapSystem::Instance();
    const int found = map.GetPOICount(PointOfInterest::Warphole) + map.GetPOICount(PointOfInterest::CargoWarphole) +
                      map.GetPOICount(PointOfInterest::Crater) + map.GetPOICount(PointOfInterest::Rift);
    const int total = map.EntireWarpholeCount() + map.EntireCraterCount() + map.EntireRiftCount();
    if (!_exploredPoints) return;
    _exploredPoints->SetActive(total >= 1);
    if (total >= 1 && _exploreGauge) _exploreGauge->SetTitle(_("발견한 탐험지점")).SetGauge(found, total);
    const auto cost = map.GetRewardtCost();
    const bool rewarded = total >= 1 && cost && cost->Amount > 0;
    _exploreReward->GetNode()->SetActive(rewarded);
    if (rewarded) {
        using State = ExploreReward::RewardState;
        // The count is tested before HasRewarded: 3 of 8 found is Locked, 8 of 8 is Available, and
        // 8 of 8 with the reward already taken is Received.
        _exploreReward->Set(found < total       ? State::Locked
                            : map.HasRewarded() ? State::Received
                                                : State::Available,
                            *cost);
    }
}

void WorldMapGroup::RefreshScale() {
    const MapContext& map = *MapContext::Instance();
    // The cast makes the whole calculation run in floating point, so the fraction survives the
    // division. A map size of 1000 gives 2000, which is then divided by WorldMapSize.
    const float metresPerUnit = static_cast<float>(map.MapSize()) * 200 / 100 / MapContext::WorldMapSize;
    _scaleInfo->Refresh(map.CurrentZoomScale(), metresPerUnit);
}

// Needs a current region. With 45 seconds left it returns the "about to be destroyed" text, from
// 60 up the formatted time, and at zero or below a dash.
std::string WorldMapGroup::GetIslandLifeTimeText() {
    const double remaining = GameManager::Region->RemaingTime();
    if (remaining > 0 && remaining < 60) return _("곧 파괴됨");
    if (remaining >= 60) return TimedeltaFormatter::Format(remaining, 2, "min");
    return "-";
}

} // namespace Tarvish
