/*
 * Draws the map marker of a player, who may be known through a live body, a party membership, a
 * warp rush membership or several of these at once. Each setter stores its source and recomputes
 * whichever of reveal, sprite and portrait depend on it, so the setters can be called in any
 * order. The update then takes the tile from the party member first, then from the warp rush
 * member, and turns the sprite by the body's yaw. Reasons to hide are kept as separate flags, so
 * clearing one leaves the others standing.
 */
#include "ui/screens/map/MapPlayerIndicator.h"
#include "logic/clan/ClanSystem.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/player/PlayerInfo.h"
#include "actors/portraits/PortraitBuilder.h"
#include "app/GameManager.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "logic/explore/Region.h"
#include "logic/party/Member.h"
#include "ui/screens/map/MapContext.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UITexture.h"

#include <glm/gtc/quaternion.hpp>

namespace Tarvish {

DEFINE_COMPONENT(MapPlayerIndicator, _sprite, _number, _border, _portraitTexture);

namespace {

constexpr Color OtherPlayerColor{188 / 255.0f, 185 / 255.0f, 183 / 255.0f, 1};
/// A member of the player's own tribe.
constexpr Color ClanPlayerColor{0, 230 / 255.0f, 113 / 255.0f, 1};
/// Over the dots of other players, and over a member's face.
constexpr int NumberDepth = 22;
constexpr Vector3 NumberOverFace{12, -12, 0};

} // namespace

// Starts the marker with no source. The map mode is read first because SetPartyMember refreshes
// the portrait, which depends on it.
void MapPlayerIndicator::OnInitialized() {
    MapIndicator::OnInitialized();
    _isWorldmapMode = MapContext::HasInstance() && MapContext::Instance()->IsWorldMapMode();
    SetPlayer(nullptr);
    SetPartyMember(nullptr, -1);
    _warpRushMember.reset();
    RefreshReveal();
}

// The member is held by value, unlike the shared party member, so a new tile or offline state
// shows only after another call.
void MapPlayerIndicator::SetWarpRushMember(std::optional<Logic::WarpRush::Member> member) {
    _warpRushMember = std::move(member);
    RefreshReveal();
}

void MapPlayerIndicator::SetDirectional(bool directional) {
    _isDirectional = directional;
    RefreshSprite();
}

void MapPlayerIndicator::SetPlayer(PlayerBehavior* player) {
    if (PlayerBehavior* previous = _player.Get()) previous->VisibleChanged.RemoveAll(this);
    _player = player;
    SetTarget(player ? player->GetNode() : nullptr);
    RefreshReveal();
    RefreshSprite();
    if (!player) return;
    player->VisibleChanged.Add(this, [this](bool visible) { ToggleHideFlag(HideFlag::EntityVisible, !visible); });
    // The event reports only later changes, so the present visibility is applied once by hand.
    ToggleHideFlag(HideFlag::EntityVisible, !player->GetVisible());
}

void MapPlayerIndicator::SetPartyMember(std::shared_ptr<Logic::Party::Member> member, int place) {
    // Must run before the pointer is replaced, or the old member would go on refreshing this
    // marker. It also keeps a repeated call with the same member at one subscription.
    if (_partyMember) _partyMember->PlayerInfoUpdated.RemoveAll(this);
    _partyMember = std::move(member);
    StickToBoundary = _partyMember != nullptr;
    _number->GetNode()->SetActive(_partyMember != nullptr);
    if (_partyMember) {
        // Place 3 gives "num_3"; the -1 passed along with a null member never gets here.
        _number->SetSpriteName(Concat("num_", place));
        _number->SetDepth(NumberDepth);
    }
    RefreshReveal();
    RefreshSprite();
    RefreshPortrait();
    if (_partyMember) _partyMember->PlayerInfoUpdated.Add(this, [this](const auto&) { RefreshPortrait(); });
}

void MapPlayerIndicator::RefreshPortrait() {
    const Logic::Party::Member* member = _partyMember.get();
    _border->SetActive(member && !_isWorldmapMode);
    // On the world map a member without valid info has neither border nor face, just the numbered
    // dot, until PlayerInfoUpdated brings the info.
    const bool shown = _isWorldmapMode && member && member->PlayerInfo && member->PlayerInfo->Valid;
    _portraitTexture->GetNode()->SetActive(shown);
    // Over a face the place moves to its corner, where it hides no more than a chin.
    _number->GetNode()->SetLocalPosition(shown ? NumberOverFace : Vector3());
    if (shown) PortraitBuilder::Set(member->PlayerInfo->GetPortraitArgument(), *_portraitTexture);
}

void MapPlayerIndicator::RefreshReveal() {
    const PlayerBehavior* player = _player.Get();
    // Offline, on a host's island, everyone is in plain sight.
    // A member of the player's own tribe or party is always shown.
    CheckReveal = player && !player->IsLocalPlayer() && GameManager::ClusterMode == ClusterMode::Online &&
                  !ClanSystem::IsMyClan(*player) && !_partyMember && !_warpRushMember;
    // Once the check is off, a flag left by an earlier one could keep the marker hidden, so it is
    // cleared here.
    if (!CheckReveal) ToggleHideFlag(HideFlag::Reveal, false);
}

void MapPlayerIndicator::RefreshSprite() {
    const PlayerBehavior* player = _player.Get();
    // Tested before party membership, so the local player keeps the larger icon at depth 90 even
    // in a party.
    if (player && player->IsLocalPlayer()) {
        _sprite->SetSpriteName(_isDirectional ? "icon_map_myplayer_dir" : "icon_map_myplayer");
        _sprite->SetColor(_isDirectional ? Colors::White : PresetColor::UIPaleRed);
        _sprite->SetDimensions(30, 30);
        _sprite->SetDepth(90);
        return;
    }
    // A party member's dot carries its number.
    _sprite->SetSpriteName(_partyMember ? "circle_32" : "icon_map_otherplayer");
    // Party goes before tribe: someone in both gets the black dot.
    _sprite->SetColor(_partyMember                              ? PresetColor::UIBlack
                      : player && ClanSystem::IsMyClan(*player) ? ClanPlayerColor
                                                                : OtherPlayerColor);
    _sprite->SetDimensions(20, 20);
    _sprite->SetDepth(20);
}

void MapPlayerIndicator::OnIndicatorUpdate() {
    const PlayerBehavior* player = _player.Get();
    if (const Logic::Party::Member* member = _partyMember.get()) {
        _number->SetColor(member->IsAlive() ? PresetColor::PlayerParty : PresetColor::UIPaleRed);
        Tile = member->Tile;
        // With no current region every member counts as elsewhere and is hidden.
        const bool elsewhere = !GameManager::Region || member->RegionId != GameManager::Region->Id;
        ToggleHideFlag(HideFlag::Member, elsewhere || member->IsOffline());
    } else if (_warpRushMember) {
        Tile = _warpRushMember->Tile;
        ToggleHideFlag(HideFlag::Member, _warpRushMember->IsOffline());
    } else if (!player) {
        Tile = {-1, -1};
        return;
    }
    // A member without a body has a tile but no yaw to turn by.
    if (!player) return;
    if (_isDirectional) {
        // Yaw 0 turns the sprite by 45 degrees, yaw 45 by none and yaw 90 by -45.
        _sprite->GetNode()->SetLocalRotation(glm::angleAxis(glm::radians(45 - player->CurrentYaw()), Vector3(0, 0, 1)));
    }
}

// A tribe change can alter the dot's colour, while a map mode change swaps border and face, so
// each redraws only its own part.
void MapPlayerIndicator::OnRefresh(Refresh refresh) {
    if (refresh == Refresh::ClanInfoUpdated || refresh == Refresh::PlayerClanChanged) RefreshSprite();
    if (refresh != Refresh::MapModeChanged) return;
    _isWorldmapMode = MapContext::HasInstance() && MapContext::Instance()->IsWorldMapMode();
    RefreshPortrait();
}

} // namespace Tarvish
