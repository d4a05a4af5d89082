/*
 * Keeps the list of map markers in step with game events and places them each frame. OnAwake
 * gathers one template per marker class and subscribes; OnStart catches up with players, animals
 * and points that are already there. Handlers ask for a marker by class, id and kind, which
 * GetOrAddIndicator finds, takes from a pool or clones, and RemoveAt puts back. On each late
 * update markers without a valid target are dropped, the others are hidden by distance or placed
 * through MapContext, and then the area circles and labels, which have free lists of their own,
 * are brought up to date.
 */
#include "ui/screens/map/MapIndicators.h"

#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/AnimalManager.h"
#include "actors/character/ChatableBase.h"
#include "actors/pets/PetManager.h"
#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerInfo.h"
#include "actors/player/PlayerManager.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "app/GameManager.h"
#include "core/text/IconMap.h"
#include "data/social/Factions.h"
#include "data/structures/ArtifactPrototypes.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "logic/clan/ClanSystem.h"
#include "logic/gathering/GatheringSystem.h"
#include "logic/map/MapSystem.h"
#include "logic/map/WarpAcceleratorSystem.h"
#include "logic/missions/MissionToDo.h"
#include "logic/party/Member.h"
#include "logic/party/PartySystem.h"
#include "logic/playguide/ToDoListSystem.h"
#include "logic/progression/StatisticsSystem.h"
#include "logic/social/ChatStruct.h"
#include "logic/social/Conversation.h"
#include "logic/social/PlayerInfoManager.h"
#include "logic/social/SocialSystem.h"
#include "logic/warprush/WarpRushSystem.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/map/AreaEffectIndicator.h"
#include "ui/screens/map/FadeOutLabel.h"
#include "ui/screens/map/IndicatorLabel.h"
#include "ui/screens/map/MapAnimalIndicator.h"
#include "ui/screens/map/MapArtifactIndicator.h"
#include "ui/screens/map/MapContext.h"
#include "ui/screens/map/MapIconIndicator.h"
#include "ui/screens/map/MapPlayerIndicator.h"
#include "ui/screens/map/MapPositionParser.h"
#include "ui/screens/map/MapWarpAcceleratorIndicator.h"
#include "ui/screens/map/balloons/BalloonContainer.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIWidget.h"
#include "world/terrain/TerrainMeta.h"
#include "world/terrain/Util.h"

#include <algorithm>
#include <unordered_set>

namespace Tarvish {

DEFINE_COMPONENT(MapIndicators, _areaEffectIndicator, _indicatorLabel, _fadeOutTooltipLabel, _indicatorLabelOffset,
                 _isDirectionalLocalPlayerIndicator);

namespace {

/// The markers of warp-rush members out of sight, apart from those of the players in sight.

using Logic::Map::IndicatorType;

/// The minimap keeps markers that stick to its edge inside this box around the player's marker.
constexpr float MinimapRight = 75, MinimapTop = 75, MinimapLeft = 75, MinimapBottom = 55;
/// The world map keeps them this far inside the screen's edge.
constexpr float WorldMapMargin = 50;
/// The sizes of pets' markers, the player's own and others', and their depth, that of the guide dog's.
constexpr int OwnPetSize = 16, OtherPetSize = 10, PetDepth = 30;

// Clamps each axis by itself, so a marker slides to the edge or into a corner and the direction
// from the centre is not kept. Negative y counts as the bottom side. With the minimap's box around
// (0, 0), (100, -80) becomes (75, -55), and (10, -80) becomes (10, -55).
Vector2 StickToBoundary(Vector2 position, Vector2 centre, float right, float top, float left, float bottom) {
    const Vector2 d = position - centre;
    const float horizontal = d.x < 0 ? left : right;
    if (std::abs(d.x) >= horizontal) position.x = centre.x + std::copysign(horizontal, d.x);
    const float vertical = d.y < 0 ? bottom : top;
    if (std::abs(d.y) >= vertical) position.y = centre.y + std::copysign(vertical, d.y);
    return position;
}

} // namespace

void MapIndicators::OnAwake() {
    // When Used is off, no template is collected and no event is subscribed to, so
    // GetOrAddIndicator has no pool to draw from.
    if (!Used) return;
    // Every marker among the children is the template of its class.
    for (Node* child : GetNode()->Children()) {
        MapIndicator* indicator = child->Get<MapIndicator>();
        // Pools are keyed by the address of the class's ComponentType. The first child of a class
        // becomes its template; a later child of the same class is passed over and left as it is.
        if (!indicator || _pools.contains(&indicator->GetType())) continue;
        // The template itself is not handed out as a marker: it stays switched off and is only
        // cloned.
        _pools[&indicator->GetType()].Template = child;
        child->SetActive(false);
    }
    if (_indicatorLabel) _indicatorLabel->GetNode()->SetActive(false);
    _areaEffectIndicator->GetNode()->SetActive(false);
    if (_fadeOutTooltipLabel) _fadeOutTooltipLabel->GetNode()->SetActive(false);

    // Both handlers use MapContext::Instance() without a check, which holds because only the
    // context's own events lead to them.
    if (MapContext::HasInstance()) {
        MapContext::Instance()->ScaleChanged.Add(this, &MapIndicators::OnScaleChanged);
        MapContext::Instance()->Attached.Add(this, &MapIndicators::OnAttached);
    }
    MapSystem::Instance()->PointsUpdated.Add(this, &MapIndicators::OnPointsUpdated);
    WarpAcceleratorSystem::Instance()->WarpAcceleratorsUpdated.Add(this, &MapIndicators::OnWarpAcceleratorsUpdated);
    Artifact::ArtifactStateChanged.Add(this, &MapIndicators::OnArtifactChanged);
    Artifact::ArtifactDisplayChanged.Add(this, &MapIndicators::OnArtifactChanged);
    if (GameManager::HasInstance()) GameManager::Instance()->PreReconnect.Add(this, &MapIndicators::Clear);
    if (AnimalManager::HasInstance()) {
        AnimalManager::Instance()->AnimalAppeared.Add(this, &MapIndicators::OnAnimalAppeared);
        AnimalManager::Instance()->AnimalDisappeared.Add(this, &MapIndicators::OnAnimalDisappeared);
    }
    if (PetManager::HasInstance()) {
        PetManager::Instance()->PetAppeared.Add(this, &MapIndicators::OnPetAppeared);
        // Remove is static and looks up the instance itself, so this handler needs no captured
        // pointer.
        PetManager::Instance()->PetDisappeared.Add(this, [](AnimalBehavior* pet) {
            if (pet) Remove(pet->EntityId, IndicatorType::Pet);
        });
    }
    GatheringSystem::Instance()->CollectiblePermissionChanged.Add(this, &MapIndicators::OnGatheringPermission);
    StatisticsSystem::Instance()->LevelChanged.Add(this, [this] { RefreshAll(MapIndicator::Refresh::LevelChanged); });
    if (ClanSystem::HasInstance())
        ClanSystem::Instance()->ClanInfoUpdated.Add(this,
                                                    [this] { RefreshAll(MapIndicator::Refresh::ClanInfoUpdated); });
    if (Logic::PlayGuide::ToDoListSystem::HasInstance()) {
        auto& toDos = *Logic::PlayGuide::ToDoListSystem::Instance();
        toDos.Added.Add(this, &MapIndicators::OnToDoAdded);
        toDos.Removed.Add(this, &MapIndicators::OnToDoRemoved);
    }
    WarpRushSystem::Instance()->MembersUpdated.Add(this, &MapIndicators::OnWarpRushMembersUpdated);
    PartySystem::Instance()->MembersUpdated.Add(this, &MapIndicators::OnPartyMembersUpdated);
    SocialSystem::Instance()->ChatAdded.Add(this, [this](const SocialSystem::Chat& chat) {
        // A line without a Chatter is announced as well; where there is one, it decides whether
        // its line counts.
        if (!chat->Chatter || chat->Chatter->ChatLineAddible()) AnnouncePosition(*chat);
    });
    Logic::Social::Conversation::MessagesUpdated.Add(this, [this](Logic::Social::Conversation& room) {
        // Only the newest message is read, so an update that brings several announces the last one
        // at most. The check for an empty room keeps back() from being called on nothing.
        if (!room.Messages().empty()) AnnouncePosition(*room.Messages().back());
    });
}

void MapIndicators::OnStart() {
    if (PlayerManager::HasInstance()) {
        // Subscribed before the players already present are gone through. They take the same
        // handler as later arrivals, so both end up with the same kind of marker.
        PlayerManager::Instance()->PlayerAppeared.Add(this, &MapIndicators::OnPlayerAppeared);
        PlayerManager::Instance()->PlayerDisappeared.Add(this, &MapIndicators::OnPlayerDisappeared);
        PlayerManager::Instance()->PlayerClanChanged.Add(
            this, [this] { RefreshAll(MapIndicator::Refresh::PlayerClanChanged); });
        for (PlayerBehavior* player : PlayerManager::Instance()->GetPlayers()) OnPlayerAppeared(player);
    }
    // The local player may already have come up in the loop above; a second call finds the same id
    // and kind and only sets the marker again.
    if (PlayerBehavior* local = PlayerBehavior::LocalPlayer()) OnPlayerAppeared(local);
    if (ArtifactManager::HasInstance())
        ArtifactManager::Instance()->Removed.Add(this, &MapIndicators::OnArtifactRemoved);
    if (AnimalManager::HasInstance())
        for (const auto& [id, animal] : AnimalManager::Instance()->Animals())
            if (animal) OnAnimalAppeared(animal.Get());
    // Points that came before this component subscribed raise no further event for it, so they are
    // read once here.
    OnPointsUpdated();
}

// ---- The registry ----

MapIndicator* MapIndicators::GetOrAddIndicator(const ComponentType& type, const std::string& id, IndicatorType kind) {
    // Id and kind together identify a marker, so an animal and a pet may share an id without
    // clashing. Slots whose marker is gone are passed over.
    for (std::size_t i = 0; i < _indicators.size(); ++i) {
        MapIndicator* existing = _indicators[i].Get();
        if (!existing || existing->Id != id || existing->IndicatorKind != kind) continue;
        if (&existing->GetType() == &type) return existing;
        // The same id and kind may be asked for in another class, as when an animal's marker gives
        // way to a plain icon for its body. The old marker goes back to its own pool and a new one
        // is made below. RemoveAt shifts the list, so the loop must end here.
        RemoveAt(i);
        break;
    }
    const auto pool = _pools.find(&type);
    // A class with no template among the children has no markers at all. Callers have to expect
    // null and skip their work then.
    if (pool == _pools.end() || !pool->second.Template) return nullptr;
    Node* node = nullptr;
    // The free list does not keep its nodes alive: entries whose node is gone come out as null and
    // are thrown away until a usable one turns up or the list is empty.
    while (!node && !pool->second.Free.empty()) {
        node = pool->second.Free.back().Get();
        pool->second.Free.pop_back();
    }
    if (!node) node = pool->second.Template->Clone(GetNode());
    node->SetActive(true);
    auto* indicator = node->Get<MapIndicator>();
    // Id and kind are set ahead of OnInitialized, so that an override can already read them.
    indicator->Set(id, kind);
    _indicators.push_back(indicator);
    indicator->OnInitialized();
    // Has to follow OnInitialized, which clears the hide flags; set earlier, the flag would be
    // lost and a marker of a hidden type would show.
    if (_hideTypes[static_cast<int>(kind)]) indicator->ToggleHideFlag(MapIndicator::HideFlag::Type, true);
    return indicator;
}

// The one way back into a pool: the node is switched off and kept for reuse, not destroyed, and
// its state is reset only when it is handed out again. Entries after the index move down by one,
// so code that removes while looping either walks from the end or stops after the first hit.
void MapIndicators::RemoveAt(std::size_t index) {
    if (index >= _indicators.size()) return;
    MapIndicator* indicator = _indicators[index].Get();
    // The slot goes even when its marker no longer exists, which is what lets the loop in Clear
    // come to an end.
    _indicators.erase(_indicators.begin() + static_cast<std::ptrdiff_t>(index));
    if (!indicator) return;
    indicator->GetNode()->SetActive(false);
    _pools[&indicator->GetType()].Free.push_back(indicator->GetNode());
}

void MapIndicators::Remove(const std::string& id, IndicatorType type) {
    // Without an instance there is nothing to remove, so event handlers may call this at any time.
    // Only the first match goes, which is enough while GetOrAddIndicator keeps id and kind unique.
    if (!HasInstance()) return;
    auto& list = Instance()->_indicators;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] && list[i]->Id == id && list[i]->IndicatorKind == type) return Instance()->RemoveAt(i);
    }
}

void MapIndicators::Remove(IndicatorType type) {
    if (!HasInstance()) return;
    auto& list = Instance()->_indicators;
    // Walks from the end, since each removal shifts only the entries already visited.
    for (std::size_t i = list.size(); i-- > 0;) {
        if (list[i] && list[i]->IndicatorKind == type) Instance()->RemoveAt(i);
    }
}

// Takes from the back, so no entry has to move. Nodes and circles stay in their free lists and
// serve the markers made after a reconnect.
void MapIndicators::Clear() {
    while (!_indicators.empty()) RemoveAt(_indicators.size() - 1);
    while (!_areaEffects.empty()) ReleaseAreaEffect(_areaEffects.size() - 1);
}

// ---- Area circles ----

void MapIndicators::AddAreaEffectIndicator(MapIndicator& indicator, const Color& color, float radius, float validRadius,
                                           bool fixedScale) {
    // A marker has at most one circle: a second call for the same marker finds the first circle
    // and changes its radius and colour instead of stacking another on top.
    AreaEffectIndicator* circle = nullptr;
    for (const Ref<AreaEffectIndicator>& existing : _areaEffects)
        if (existing && existing->Indicator.Get() == &indicator) circle = existing.Get();
    if (!circle) {
        while (!circle && !_freeAreaEffects.empty()) {
            circle = _freeAreaEffects.back().Get();
            _freeAreaEffects.pop_back();
        }
        // Under the markers, which are drawn after it.
        if (!circle) circle = _areaEffectIndicator->GetNode()->Clone(GetNode())->Get<AreaEffectIndicator>();
        circle->GetNode()->SetSiblingIndex(0);
        _areaEffects.push_back(circle);
        circle->Show();
    }
    // Runs for new and found circles alike, so a circle from the free list loses the radii and
    // marker of its last use.
    circle->Set(indicator, radius, validRadius, fixedScale);
    circle->SetColor(color);
}

void MapIndicators::RemoveAreaEffectIndicator(const MapIndicator& indicator) {
    // From the end, because ReleaseAreaEffect erases the entry it is given.
    for (std::size_t i = _areaEffects.size(); i-- > 0;)
        if (_areaEffects[i] && _areaEffects[i]->Indicator.Get() == &indicator) ReleaseAreaEffect(i);
}

void MapIndicators::ReleaseAreaEffect(std::size_t index) {
    AreaEffectIndicator* circle = _areaEffects[index].Get();
    _areaEffects.erase(_areaEffects.begin() + static_cast<std::ptrdiff_t>(index));
    if (!circle) return;
    circle->Hide();
    // Markers are pooled too and may soon stand for something else, so a shelved circle must not
    // hold on to one.
    circle->Indicator = nullptr;
    _freeAreaEffects.push_back(circle);
}

void MapIndicators::UpdateAreaEffects(Vector2 playerTile) {
    const MapContext& map = *MapContext::Instance();
    // The drawn size of one unit of map size. With a zoom of 2, a tessel size of 1280 and a map
    // size of 640 it is 2 * 1280 / 640 = 4. The map size starts at 0, where 1 is used instead of
    // dividing by it.
    const float zoomed = map.MapSize() > 0 ? map.CurrentZoomScale() * static_cast<float>(map.MapTesselSize()) /
                                                 static_cast<float>(map.MapSize())
                                           : 1;
    for (std::size_t i = _areaEffects.size(); i-- > 0;) {
        AreaEffectIndicator* circle = _areaEffects[i].Get();
        // Check has to turn down a circle whose marker is gone, because the marker is read without
        // a test just below.
        if (!circle || !circle->Check(playerTile)) {
            ReleaseAreaEffect(i);
            continue;
        }
        circle->GetNode()->SetLocalPosition({map.TileToMapPosition(true, circle->Indicator->GetTile()), 0});
        // Circles with FixedScale keep their size at every zoom; the others grow and shrink with
        // the ground they cover.
        const float scale = circle->FixedScale ? 1 : zoomed;
        circle->GetNode()->SetLocalScale({scale, scale, 1});
    }
}

// A linear search through the live markers; null when none has both the id and the kind. Pooled
// markers are not in this list and so are not found.
MapIndicator* MapIndicators::GetIndicator(const std::string& id, IndicatorType type) const {
    for (const Ref<MapIndicator>& indicator : _indicators)
        if (indicator && indicator->Id == id && indicator->IndicatorKind == type) return indicator.Get();
    return nullptr;
}

bool MapIndicators::HasOneOrMoreWarpHoles() const {
    return std::ranges::any_of(_indicators, [](const Ref<MapIndicator>& indicator) {
        return indicator && indicator->IndicatorKind == IndicatorType::Warphole;
    });
}

void MapIndicators::Hide(IndicatorType type, bool hide) {
    // Remembered as well as applied: GetOrAddIndicator reads it, so markers made while the type is
    // hidden start out hidden. Showing the type again clears only the Type flag, and a marker
    // hidden for its zoom or distance stays hidden.
    _hideTypes[static_cast<int>(type)] = hide;
    for (const Ref<MapIndicator>& indicator : _indicators)
        if (indicator && indicator->IndicatorKind == type)
            indicator->ToggleHideFlag(MapIndicator::HideFlag::Type, hide);
}

void MapIndicators::HideTypesClear() {
    // Goes through Hide so that the markers already made lose their flag too; resetting the array
    // alone would leave them hidden.
    for (int type = 0; type < Logic::Map::IndicatorTypeCount; ++type)
        if (_hideTypes[type]) Hide(static_cast<IndicatorType>(type), false);
}

void MapIndicators::AddIndicatorLabel(MapIndicator& indicator, const std::string& icon, const std::string& text) {
    IndicatorLabel* label = nullptr;
    // Free labels whose node is gone are discarded on the way. There is no search for a label the
    // marker already has, so two calls give it two labels.
    while (!label && !_freeLabels.empty()) {
        label = _freeLabels.back().Get();
        _freeLabels.pop_back();
    }
    if (!label) label = _indicatorLabel->GetNode()->Clone(GetNode())->Get<IndicatorLabel>();
    label->GetNode()->SetActive(true);
    label->Set(indicator, icon, text);
    // Placed at once, so that a reused label does not show where its last marker stood until the
    // next late update.
    label->UpdatePosition(_indicatorLabelOffset);
    _labels.push_back(label);
}

void MapIndicators::ClearIndicatorLabels() {
    for (Ref<IndicatorLabel>& label : _labels) {
        if (!label) continue;
        // Labels are shelved for AddIndicatorLabel to use again; those that no longer exist are
        // just dropped with the list.
        label->GetNode()->SetActive(false);
        _freeLabels.push_back(label);
    }
    _labels.clear();
}

void MapIndicators::HideToolTipLabel() {
    if (_fadeOutTooltipLabel) _fadeOutTooltipLabel->GetNode()->SetActive(false);
}

// ---- Each frame ----

void MapIndicators::AnnouncePosition(Logic::Social::ChatStruct& chat) {
    if (chat.MsgType() != Logic::Social::ChatStruct::ChatMsgType::Talk) return;
    int x = 0;
    int y = 0;
    if (!MapPositionParser::TryGetPosition(chat.FindText(), x, y)) return;
    // The chat text holds coordinates as players read them. They are turned into a world position
    // first and then into a tile, the unit the balloons are placed by.
    const Vector2 tile = Terrain::Util::WorldPositionToTilePosition(
        MapPositionParser::HumaneTileToPosition({static_cast<float>(x), static_cast<float>(y)}));
    // The sender's details arrive by callback, so the tile is captured by value and the chat line
    // itself is not used again. An empty or invalid answer makes no balloon.
    PlayerInfoManager::Instance()->RequestPlayerInfo(chat.EntityId,
                                                     {this, [tile](const PlayerInfoManager::Info& info) {
                                                          if (info && info->Valid)
                                                              AddAnnounceBalloon(AnnounceType::MyPosition, tile, *info);
                                                      }});
}

void MapIndicators::AddAnnounceBalloon(AnnounceType kind, Vector2 tile, const PlayerInfo& player) {
    // With no BalloonContainer the announcement is dropped, not kept for later.
    if (BalloonContainer::HasInstance()) BalloonContainer::Instance()->AddAnnounceBalloon(kind, tile.x, tile.y, player);
}

void MapIndicators::AddAnnounceBalloon(AnnounceType kind, Vector2 tile, const std::string& id,
                                       const std::string& sprite, const std::string& title, int spriteSize) {
    if (BalloonContainer::HasInstance())
        BalloonContainer::Instance()->AddAnnounceBalloon(kind, tile.x, tile.y, id, sprite, title, spriteSize);
}

void MapIndicators::RemoveAnnounceBalloon(AnnounceType kind, const std::string& id) {
    if (BalloonContainer::HasInstance()) BalloonContainer::Instance()->RemoveAnnounceBalloons(kind, id);
}

void MapIndicators::OnLateUpdate() {
    if (!MapContext::HasInstance()) return;
    UpdateIndicators();
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // Without a local player the distances are measured from tile (0, 0).
    UpdateAreaEffects(player ? Terrain::Util::ClientPositionToTilePosition(player->CurrentPosition()) : Vector2());
    for (std::size_t i = _labels.size(); i-- > 0;) {
        IndicatorLabel* label = _labels[i].Get();
        // A label lives as long as its marker has something to point at. After that it is switched
        // off, shelved and erased, and walking from the end keeps the remaining indices right.
        if (label && label->Indicator && label->Indicator->IsValid()) {
            label->UpdatePosition(_indicatorLabelOffset);
            continue;
        }
        if (label) {
            label->GetNode()->SetActive(false);
            _freeLabels.push_back(label);
        }
        _labels.erase(_labels.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void MapIndicators::UpdateIndicators() {
    const MapContext& map = *MapContext::Instance();
    const bool worldMap = map.IsWorldMapMode();
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    const Vector2 p = player ? Terrain::Util::ClientPositionToTilePosition(player->CurrentPosition()) : Vector2();
    const Vector2 m = map.TileToMapPosition(true, p);
    // Half the screen less the margin: 1280 by 720 gives a box reaching 590 to each side and 310
    // up and down.
    const float halfWidth = UIManager::ScreenWidth() / 2.0f - WorldMapMargin;
    const float halfHeight = UIManager::ScreenHeight() / 2.0f - WorldMapMargin;
    // The centre of the box for markers that stick to the edge: on the world map it moves against
    // the pan, on the minimap it is the player's own place.
    const Vector2 centre = worldMap ? -map.Offset() : m;
    const float markerScale = map.MarkerScale();
    // The box is in the dock's units, which the picture's scale changes.
    const float right = MinimapRight * markerScale, top = MinimapTop * markerScale, left = MinimapLeft * markerScale,
                bottom = MinimapBottom * markerScale;

    for (std::size_t i = _indicators.size(); i-- > 0;) {
        MapIndicator* indicator = _indicators[i].Get();
        if (!indicator) {
            _indicators.erase(_indicators.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Runs for hidden markers too, and before the validity check, so that a target set or
        // dropped in the update counts in this same frame.
        indicator->OnIndicatorUpdate();
        if (!indicator->IsValid()) {
            RemoveAt(i);
            continue;
        }
        const Vector2 t = indicator->GetTile();
        // Markers that stick to the edge skip the distance flags, since being far away is just
        // when they are meant to show at the border.
        if (!indicator->StickToBoundary) {
            const Vector2 d = t - p;
            const float d2 = d.x * d.x + d.y * d.y;
            // Squares are compared, which spares a root per marker. The limit itself already
            // hides: with a reach of 9, (9, 0) gives 81 and is hidden, (8, 4) gives 80 and shows.
            // On the world map the Minimap flag is always cleared, while the Reveal test below
            // holds in both modes.
            indicator->ToggleHideFlag(MapIndicator::HideFlag::Minimap, !worldMap && d2 >= MinimapTiles * MinimapTiles);
            if (indicator->CheckReveal)
                indicator->ToggleHideFlag(MapIndicator::HideFlag::Reveal, d2 >= RevealTiles * RevealTiles);
        }
        // Comes after the flags, so a marker that has just come back into reach is placed in the
        // same frame and does not flash up at its old position.
        if (indicator->IsHidden) continue;
        Vector2 position = map.TileToMapPosition(true, t);
        if (indicator->StickToBoundary) {
            position = worldMap ? StickToBoundary(position, centre, halfWidth, halfHeight, halfWidth, halfHeight)
                                : StickToBoundary(position, centre, right, top, left, bottom);
        }
        indicator->GetNode()->SetLocalPosition({position, 0});
        indicator->GetNode()->SetLocalScale(Vector3(markerScale, markerScale, 1));
    }
}

void MapIndicators::OnScaleChanged() {
    const MapContext& map = *MapContext::Instance();
    for (const Ref<MapIndicator>& indicator : _indicators) {
        if (!indicator) continue;
        // Only the world map hides by zoom; on the minimap the flag is cleared. A flag marker,
        // whose VisibleZoom is 2, is hidden at a relative zoom of exactly 2 and shows at 2.1,
        // while a VisibleZoom of 0 opts out.
        const bool hide =
            map.IsWorldMapMode() && indicator->VisibleZoom() > 0 && map.RelativeZoomScale() <= indicator->VisibleZoom();
        indicator->ToggleHideFlag(MapIndicator::HideFlag::Zoom, hide);
    }
}

void MapIndicators::OnAttached() {
    for (const Ref<MapIndicator>& indicator : _indicators)
        if (indicator) indicator->OnRefresh(MapIndicator::Refresh::MapModeChanged);
    // The Zoom flag depends on the mode as well as the scale, so docking elsewhere has to work it
    // out again.
    OnScaleChanged();
}

bool MapIndicators::TryClickAt(Vector2 screenPosition) {
    // Markers are children of this node, so the tap is brought into its space to be compared with
    // their local positions.
    const Vector2 local = NodeSpace::FromScreen(*GetNode(), screenPosition);
    MapIndicator* nearest = nullptr;
    float best = TapUnits * TapUnits;
    for (const Ref<MapIndicator>& indicator : _indicators) {
        if (!indicator || indicator->IsHidden) continue;
        const Vector2 d = Vector2(indicator->GetNode()->LocalPosition()) - local;
        const float d2 = d.x * d.x + d.y * d.y;
        // Starting from the tap radius, this finds the nearest marker strictly within it. Of two
        // equally near, the one earlier in the list wins.
        if (d2 < best) {
            best = d2;
            nearest = indicator.Get();
        }
    }
    // False tells the caller that the tap was not taken. With no subscriber that holds even on a
    // marker, and its tooltip stays away too.
    if (!nearest || !IndicatorClicked.HasSubscribers()) return false;
    IndicatorClicked.Raise(nearest);
    if (!nearest->Tooltip.empty()) ShowTooltip(*nearest);
    return true;
}

void MapIndicators::ShowTooltip(MapIndicator& indicator) {
    if (_fadeOutTooltipLabel) _fadeOutTooltipLabel->Show(indicator, indicator.Tooltip);
}

// ---- Markers made from events ----

void MapIndicators::OnAnimalAppeared(AnimalBehavior* animal) {
    if (!animal) return;
    if (auto* marker = GetOrAdd<MapAnimalIndicator>(animal->EntityId, IndicatorType::Animal)) marker->SetAnimal(animal);
}

void MapIndicators::OnPartyMembersUpdated() {
    // Every party mark is wiped first, so that those who have left lose theirs; the loop below
    // gives the current members theirs back. The cast passes over other classes and markers that
    // are gone.
    for (const Ref<MapIndicator>& indicator : _indicators)
        if (auto* player = dynamic_cast<MapPlayerIndicator*>(indicator.Get())) player->SetPartyMember(nullptr, -1);
    const auto& members = PartySystem::Instance()->Members();
    // The places count the local player, who gets no party marker.
    for (std::size_t index = 0; index < members.size(); ++index) {
        const auto& member = members[index];
        if (!member || !member->IsAccepted || member->IsLocalPlayer()) continue;
        // Those skipped still use up a number: with A, the local player and B as members, A is 1
        // and B is 3.
        if (auto* marker = GetOrAdd<MapPlayerIndicator>(member->EntityId, IndicatorType::Player))
            marker->SetPartyMember(member, static_cast<int>(index) + 1);
    }
}

void MapIndicators::OnPetAppeared(AnimalBehavior* pet) {
    if (pet) MarkPet(*pet, PetManager::Instance()->GetPlayerPetId() == pet->EntityId);
}

void MapIndicators::MarkPet(AnimalBehavior& pet, bool own) {
    auto* marker = GetOrAdd<MapIconIndicator>(pet.EntityId, IndicatorType::Pet);
    if (!marker) return;
    marker->SetTarget(pet.GetNode());
    // The player's own pet stands out from those of others.
    marker->SetIcon("icon_map_animal", PresetColor::UISkyBlue, own ? OwnPetSize : OtherPetSize, PetDepth);
}

void MapIndicators::OnAnimalDisappeared(AnimalBehavior* animal) {
    // A living animal and the icon of its body share this kind, so either one is removed.
    if (animal) Remove(animal->EntityId, IndicatorType::Animal);
}

void MapIndicators::OnGatheringPermission(const std::string& animalId, bool granted) {
    // Only a grant changes the marker; a permission taken back leaves it as it stands.
    if (!granted || !AnimalManager::HasInstance()) return;
    AnimalBehavior* animal = AnimalManager::Instance()->GetAnimal(animalId);
    if (!animal) return;
    // A body the player may gather from is marked as such, in place of the animal.
    if (auto* carcass = GetOrAdd<MapIconIndicator>(animalId, IndicatorType::Animal)) {
        carcass->SetTarget(animal->GetNode());
        carcass->SetIcon("icon_map_poi_animal_dead", {163 / 255.f, 163 / 255.f, 163 / 255.f, 225 / 255.f}, 30, 20);
    }
}

void MapIndicators::RefreshAll(MapIndicator::Refresh refresh) {
    for (const Ref<MapIndicator>& indicator : _indicators)
        if (indicator) indicator->OnRefresh(refresh);
}

namespace {

/// The step of a listed faction mission whose target the map pins: the first open one with a tile, else the last.
const Logic::Faction::MissionToDo* PinnedMissionStep(const Logic::PlayGuide::ToDoCollection& collection) {
    if (collection.IsDisabled) return nullptr;
    const Logic::Faction::MissionToDo* last = nullptr;
    for (const auto& item : collection.ToDoList) {
        // Items of other kinds fail the cast and are skipped like steps without a tile. Given a
        // finished step with a tile, an open one without and an open one with, the third is
        // chosen; were the third finished too, it would still be chosen, as the last with a tile.
        const auto* step = dynamic_cast<const Logic::Faction::MissionToDo*>(item.get());
        if (!step || !step->HasTile()) continue;
        if (!step->IsCompleted) return step;
        last = step;
    }
    return last;
}

} // namespace

void MapIndicators::OnToDoAdded(const std::shared_ptr<Logic::PlayGuide::ToDoCollection>& collection, bool) {
    const Logic::Faction::MissionToDo* step = collection ? PinnedMissionStep(*collection) : nullptr;
    if (!step) return;
    const Yaml::Faction* faction = Yaml::Factions::Get(step->FactionType);
    // A faction without data still gets a readable title, from the name of its enum value.
    const std::string name = faction ? faction->Name.ToString() : std::string(EnumName(step->FactionType));
    AddAnnounceBalloon(AnnounceType::GeneralPoint, step->TargetTile, collection->Key(), IconMap::Get(step->FactionType),
                       name);
}

void MapIndicators::OnToDoRemoved(const std::shared_ptr<Logic::PlayGuide::ToDoCollection>& collection, bool) {
    const Logic::Faction::MissionToDo* step = collection ? PinnedMissionStep(*collection) : nullptr;
    if (!step) return;
    RemoveAnnounceBalloon(AnnounceType::GeneralPoint, step->Key.empty() ? collection->Key() : step->Key);
}

void MapIndicators::OnPointsUpdated() {
    const Messages::Points& points = MapSystem::Instance()->Points;
    // HomePoint is read only once this test has passed. The fixed id means that there is one home
    // marker, which moves to the new tile on each update; when no home can be reached, it is
    // removed by its kind.
    if (PointsExtension::HasReachableHomePoint(points)) {
        if (auto* home = GetOrAdd<MapIconIndicator>("myhome", IndicatorType::MyHome)) {
            home->SetTarget(points.HomePoint->Tile);
            home->SetIcon("icon_map_house", Colors::White, 35, 15);
        }
    } else {
        Remove(IndicatorType::MyHome);
    }
    if (PointsExtension::HasReachableDeathPoint(points)) {
        if (auto* death = GetOrAdd<MapIconIndicator>("death", IndicatorType::Death)) {
            death->SetTarget(points.DeathPoint->Tile);
            death->SetIcon("icon_map_dead", PresetColor::UIRed, 35, 10);
        }
    } else {
        Remove(IndicatorType::Death);
    }
}

void MapIndicators::OnPlayerAppeared(PlayerBehavior* player) {
    const bool isLocal = player->IsLocalPlayer();
    // The local player has a kind of its own, so hiding or clearing the Player kind leaves that
    // marker alone.
    auto* indicator =
        GetOrAdd<MapPlayerIndicator>(player->EntityId, isLocal ? IndicatorType::LocalPlayer : IndicatorType::Player);
    if (!indicator) return;
    if (isLocal) indicator->SetDirectional(_isDirectionalLocalPlayerIndicator);
    indicator->SetPlayer(player);
}

void MapIndicators::OnPlayerDisappeared(PlayerBehavior* player) {
    // Only the figure is taken from the marker, which stays listed; UpdateIndicators shelves it
    // once it has no valid target left.
    for (IndicatorType type : {IndicatorType::LocalPlayer, IndicatorType::Player}) {
        if (auto* indicator = dynamic_cast<MapPlayerIndicator*>(GetIndicator(player->EntityId, type)))
            indicator->SetPlayer(nullptr);
    }
}

void MapIndicators::OnArtifactChanged(Artifact* artifact) {
    // Artifacts with a global indicator are left out here and in OnArtifactRemoved alike, so
    // neither handler touches a marker for them.
    if (TerrainMeta::HasGlobalIndicator(artifact->EntityType, artifact->WorldTile)) return;
    const auto* prototype = Yaml::ArtifactPrototypeDict::Get(artifact->EntityType);
    const bool shown = prototype && prototype->indicator && prototype->indicator->active &&
                       artifact->BuildCompleted() && artifact->Condition != Shared::Building::Condition::Broken;
    // Each state or display change judges the artifact afresh: one that breaks loses its marker,
    // and one that is whole again gets it back through the same path.
    if (!shown) return Remove(artifact->EntityId, IndicatorType::Artifact);
    if (auto* indicator = GetOrAdd<MapArtifactIndicator>(artifact->EntityId, IndicatorType::Artifact))
        indicator->SetArtifact(artifact->GetNode(), *prototype->indicator);
}

void MapIndicators::OnArtifactRemoved(Artifact* artifact) {
    if (!TerrainMeta::HasGlobalIndicator(artifact->EntityType, artifact->WorldTile))
        Remove(artifact->EntityId, IndicatorType::Artifact);
}

void MapIndicators::OnWarpRushMembersUpdated() {
    // Wiped first and then set again, so that those no longer in the list lose their mark. The
    // test of the kind keeps the local player's marker out of it, just as the loop below skips the
    // player's own id.
    for (const Ref<MapIndicator>& indicator : _indicators) {
        if (auto* marker = dynamic_cast<MapPlayerIndicator*>(indicator.Get());
            marker && indicator->IndicatorKind == IndicatorType::Player)
            marker->SetWarpRushMember(std::nullopt);
    }
    // Members out of sight are marked where the server last saw them; those in sight follow their figure.
    for (const auto& member : WarpRushSystem::Instance()->Members()) {
        if (member.EntityId == GameManager::PlayerId) continue;
        if (auto* indicator = GetOrAdd<MapPlayerIndicator>(member.EntityId, IndicatorType::Player))
            indicator->SetWarpRushMember(member);
    }
}

void MapIndicators::OnWarpAcceleratorsUpdated() {
    // Starts with every id on the map and strikes out those still listed; what is left is removed.
    // With markers a and b, and a list of b in phase 1, c in phase 0 and d in phase 2, b is
    // updated, d is added, c is ignored and a goes.
    std::unordered_set<std::string> stale;
    for (const Ref<MapIndicator>& indicator : _indicators)
        if (indicator && indicator->IndicatorKind == IndicatorType::WarpAccelerator) stale.insert(indicator->Id);
    for (const auto& info : WarpAcceleratorSystem::Instance()->WarpAccelerators()) {
        if (info.Warpaccelerator.CurrentPhase < 1) continue;
        if (auto* indicator = GetOrAdd<MapWarpAcceleratorIndicator>(info.EntityId, IndicatorType::WarpAccelerator))
            indicator->SetInfo(info);
        stale.erase(info.EntityId);
    }
    // Removal waits until both loops are done, since Remove changes the list the first one walks.
    for (const std::string& id : stale) Remove(id, IndicatorType::WarpAccelerator);
}

} // namespace Tarvish
