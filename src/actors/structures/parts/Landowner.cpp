/*
 * Keeps an estate marker in step with the estate it stands on: the map flag, the emblem on its
 * board, the gauge of a running protection, and the banners and effect when something changes. The
 * lookup, first run when the models load, finds the estate under the marker's corners and hands
 * its owner and state to SetState, which compares them with the stored ones and announces only
 * differences. Emblems and tribe names come through callbacks, which check that the owner is still
 * the one they were asked for.
 */
#include "actors/structures/parts/Landowner.h"

#include "actors/structures/parts/BoardSurface.h"
#include "audio/media/ApngTexture.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "logic/clan/Clan.h"
#include "logic/clan/ClanSystem.h"
#include "logic/estates/EstateInfo.h"
#include "logic/estates/EstateSystem.h"
#include "logic/timers/Timer.h"
#include "net/Connections.h"
#include "render/particles/ParticleManager.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "ui/screens/alarms/AlarmWar.h"
#include "ui/screens/hud/gauges/TimerProgressGauge.h"
#include "ui/screens/map/MapFlagIndicator.h"
#include "ui/screens/map/MapIndicators.h"
#include "ui/screens/social/emblems/EmblemAtlas.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/Util.h"

#include <algorithm>
#include <cstdlib>

namespace Tarvish {
namespace {

using Logic::Timer::InterruptCondition;
using Banner = AlarmWar::BannerType;

/// How far from the centre chunk a corner may lie, in chunks, for its estate to be looked up.
constexpr int ChunkReach = 2;
constexpr const char* ProtectedSubject = "protected";

constexpr std::string_view EffectChild = "effect";

// Searches depth first in child order. An inactive child is passed over with everything below it,
// and the starting node itself is not tested.
const Node* FirstActive(const Node& node, std::string_view name) {
    for (const Node* child : node.Children()) {
        if (!child->IsActive()) continue;
        if (child->Name == name) return child;
        if (const Node* found = FirstActive(*child, name)) return found;
    }
    return nullptr;
}

// The reach is a square: around centre chunk (10, 10), chunk (12, 8) is within it and (13, 10) is
// not. Without a terrain no tile is within reach.
bool WithinReach(Point2 tile) {
    if (!TerrainBase::HasInstance()) return false;
    const Point2 centre = TerrainBase::Instance()->CenterChunkCoords();
    const Point2 chunk = Terrain::Util::TilePositionToChunkCoords(tile);
    return std::abs(chunk.x - centre.x) <= ChunkReach && std::abs(chunk.y - centre.y) <= ChunkReach;
}

/// An estate that passed from one tribe to another, when neither is the player's side, is another tribe's conquest;
/// one that stayed with its tribe only changed its protection.
std::optional<Banner> BannerOf(Landowner::Owner before, Landowner::Owner after, bool tribeChanged,
                               Landowner::State state) {
    using Owner = Landowner::Owner;
    using State = Landowner::State;
    // The side can stay the same while the tribe changes: one enemy tribe following another gives
    // OtherOccupied, one allied tribe following another gives Occupied.
    if (before != after || tribeChanged) {
        if (after == Owner::Ally) return Banner::Occupied;
        return before == Owner::Ally ? Banner::Unoccupied : Banner::OtherOccupied;
    }
    // Owner and tribe are unchanged from here on, and SetState drops calls that change nothing. So
    // War means that a protection has ended, and Protected that one has begun.
    if (state == State::War) return Banner::ProtectedEnded;
    if (state == State::Protected) return after == Owner::Ally ? Banner::DefenceSuccess : Banner::AttackFail;
    return std::nullopt;
}

} // namespace

MeshRenderer* Landowner::DrawContainer() {
    // The board is made once, when the structure has a child. Before that the flag stays unset, so
    // that a later call tries again.
    if (!_drawContainerFlag && !Artifact->GetNode()->Children().empty()) {
        _drawContainer = BoardSurface::Make(*Artifact->GetNode(), DrawContainerName);
        _drawContainerFlag = true;
    }
    return _drawContainer.Get();
}

void Landowner::ResourcesLoadCompleted() {
    // The board must come first, because the estate lookup asks for an emblem only when the
    // board's texture exists.
    MakeComponent();
    OnUpdateEstate();
    // The flag keeps a second load of the models from subscribing twice.
    if (!_eventFlag && EstateSystem::HasInstance()) {
        EstateSystem::Instance()->EstateGridUpdated.Add(this, &Landowner::OnUpdateEstateGrids);
        _eventFlag = true;
    }
}

// The map flies the holding tribe's flag where the marker stands; a marker of no tribe's estate has none.
void Landowner::FlyFlagOnMap(const std::string& clanId) {
    using Logic::Map::IndicatorType;
    if (clanId.empty()) return MapIndicators::Remove(EntityId(), IndicatorType::ClanFlag);
    auto* flag = MapIndicators::GetOrAdd<MapFlagIndicator>(EntityId(), IndicatorType::ClanFlag);
    if (!flag) return;
    flag->SetTarget(Artifact->GetNode());
    // An unchanged tribe is not set again, since lookups repeat far more often than estates change
    // hands.
    if (flag->ClanId() != clanId) flag->SetOwnerClan(clanId);
}

void Landowner::OnRemoved() {
    MapIndicators::Remove(EntityId(), Logic::Map::IndicatorType::ClanFlag);
    if (_eventFlag && EstateSystem::HasInstance())
        EstateSystem::Instance()->EstateGridUpdated.Remove(this, &Landowner::OnUpdateEstateGrids);
    // Cleared so that a later load can subscribe again.
    _eventFlag = false;
    StopProtectedTimer();
}

void Landowner::MakeComponent() {
    MeshRenderer* container = DrawContainer();
    if (!container) return;
    _drawTexture = container->GetNode()->GetOrAdd<ApngTexture>();
    // Shown only once the tribe's emblem is known.
    container->SetEnabled(false);
}

void Landowner::OnUpdateEstate() {
    const Point2 origin = WorldTile();
    const Point2 size = Size();
    bool found = false;
    std::shared_ptr<Logic::Estate::EstateInfo> taken;
    // Each axis steps from its first tile straight to its last, so only corners are visited: a
    // size of 3 gives 0 and 2. For a size of 1 the step would be 0 and the loop endless, hence the
    // minimum of 1.
    for (int x = 0; x < size.x; x += std::max(1, size.x - 1)) {
        for (int y = 0; y < size.y; y += std::max(1, size.y - 1)) {
            const Point2 tile = origin + Point2(x, y);
            EstateSystem::EstatePtr estate;
            if (!WithinReach(tile) || !EstateSystem::TryGetEstateInfo(tile, estate)) continue;
            // An answer without an estate counts as well: it means land that nobody holds, unlike
            // a corner that could not be looked up.
            found = true;
            if (estate) {
                taken = std::move(estate);
                break;
            }
        }
    }
    // Nothing is known about any corner, so the flag goes but the stored owner and state stay.
    // When the estate can be looked up again with the same owner and state, no banner appears.
    if (!found) {
        _estateInfo.reset();
        FlyFlagOnMap({});
        return;
    }
    _estateInfo = std::move(taken);
    FlyFlagOnMap(_estateInfo && _estateInfo->OwnerType() == Shared::Estate::OwnerType::ClanEstate
                     ? _estateInfo->License.OwnerId
                     : std::string());
    if (!_estateInfo) {
        if (_drawContainer) _drawContainer->SetEnabled(false);
        StopProtectedTimer();
        // Land without an estate is stored as an enemy's, at war, with an empty tribe id. A later
        // claim by the player's side thus reads as a change of hands and shows Occupied.
        SetState(Owner::Enemy, State::War, {});
        return;
    }
    const Messages::EstateLicense& license = _estateInfo->License;
    const Owner owner = ClanSystem::IsMyClanOrAlliance(license.OwnerId) ? Owner::Ally : Owner::Enemy;
    State state = State::War;
    if (EstateLicenseExtension::IsProtected(license)) {
        // The timer takes the time left: protection until 500, seen at 380, runs for 120.
        PlayProtectedTimer(
            static_cast<float>(*license.ProtectedUntil - Connections::Frontend().GetPredictedServerTime()));
        state = State::Protected;
    } else {
        StopProtectedTimer();
    }
    SetState(owner, state, license.OwnerId);
    if (_drawTexture) {
        // The owner asked for last is remembered, so an emblem that arrives after the estate has
        // passed to another tribe is dropped.
        _emblemOwner = license.OwnerId;
        ClanSystem::GetEmblem(license.OwnerId, {this, [this, owner = license.OwnerId](Point2 cell) {
                                                    if (owner == _emblemOwner) OnEmblem(cell);
                                                }});
    }
}

void Landowner::PlayProtectedTimer(float duration) {
    using Logic::Timer::Timer;
    // A running timer is given the new duration and keeps its gauge; only a missing or stopped one
    // is replaced.
    if (_protectedTimer && !_protectedTimer->IsStop) {
        _protectedTimer->SetDuration(EntityId(), ProtectedSubject, duration, 0, InterruptCondition::All);
        return;
    }
    _protectedTimer = std::make_shared<Timer>(EntityId(), ProtectedSubject, duration, 0, InterruptCondition::All);
    _protectedTimer->Finished.Add(this, [this](Timer*) { _protectedTimer.reset(); });
    if (auto* gauge = Timer::Play<UnknownSinceProgressGauge>(_protectedTimer)) {
        Node* node = Artifact->GetNode();
        // The gauge's place is given relative to the node, so the node's own position is taken
        // off.
        gauge->SetTarget(node, Artifact->InteractionPosition() - node->Position());
    }
}

void Landowner::StopProtectedTimer() {
    if (!_protectedTimer) return;
    // The member is emptied before the timer is stopped, so it is already null if stopping sets
    // off the Finished handler, which resets the same member.
    const auto timer = std::move(_protectedTimer);
    if (!timer->IsStop) timer->Stop(true);
}

void Landowner::SetState(Owner owner, State state, const std::string& ownerClanId) {
    const Owner before = _owner;
    const State was = _state;
    const bool tribeChanged = ownerClanId != _ownerClanId;
    if (before == owner && was == state && !tribeChanged) return;
    // All three are stored before anything is announced, because the conqueror's callback compares
    // its tribe with the stored one.
    _owner = owner;
    _state = state;
    _ownerClanId = ownerClanId;
    // While the stored owner or state was still None there is nothing to compare with, so the
    // first one found is recorded without a banner or an effect.
    if (before == Owner::None || was == State::None) return;
    const auto banner = BannerOf(before, owner, tribeChanged, state);
    // This banner names the new tribe, whose name has to be fetched first; the others can be shown
    // at once.
    if (banner == Banner::OtherOccupied)
        ShowConqueror(ownerClanId);
    else if (auto* alarms = UIManager::FindScript<AlarmGroup>(); alarms && banner)
        alarms->War().Show(*banner);
    // A protection that begins or ends under the same tribe shows its banner but plays no effect.
    if (before != owner || tribeChanged) PlayOccupationEffect();
}

void Landowner::ShowConqueror(const std::string& clanId) {
    ClanSystem::GetClanInfo(clanId, {this, [this, clanId](const ClanSystem::ClanPtr& clan) {
                                         // Too late when the estate has changed hands again meanwhile.
                                         if (!clan || clan == ClanSystem::InvalidClan() || clanId != _ownerClanId)
                                             return;
                                         if (auto* alarms = UIManager::FindScript<AlarmGroup>())
                                             alarms->War().Show(Banner::OtherOccupied, std::nullopt,
                                                                std::vector<std::string>{clan->Name});
                                     }});
}

void Landowner::PlayOccupationEffect() {
    Node* root = Artifact->GetNode();
    // Without an active child of that name the effect plays at the structure's own position.
    const Node* effect = FirstActive(*root, EffectChild);
    ParticleManager::DoEmit({.Path = OccupationEffect,
                             .Position = effect ? effect->Position() : root->Position(),
                             .ComeForwardToCamera = false,
                             .GroundDecal = false,
                             .Reusable = true,
                             .Limit = true});
}

void Landowner::OnEmblem(Point2 cell) {
    if (!_drawTexture || !_drawContainer) return;
    // A negative cell means that there is no emblem to draw; hiding the board keeps a former
    // tribe's emblem from staying on it.
    if (cell.x < 0 || cell.y < 0) {
        _drawContainer->SetEnabled(false);
        return;
    }
    UI::EmblemAtlas* atlas = ClanSystem::EmblemAtlas();
    if (!atlas) return;
    // The picture is set before the board is enabled, so the board does not appear with the
    // previous one.
    _drawTexture->Set(atlas->Texture(), atlas->GetUvRect(cell));
    _drawContainer->SetEnabled(true);
}

} // namespace Tarvish
