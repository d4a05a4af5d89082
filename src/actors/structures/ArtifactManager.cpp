#include "actors/structures/ArtifactManager.h"
#include "actors/vehicles/Driver.h"
#include "core/scene/LayerHelper.h"

#include "actors/player/PlayerBehavior.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactComponent.h"
#include "actors/structures/modular/EnterableArtifact.h"
#include "actors/structures/modular/ModularArtifact.h"
#include "actors/structures/modular/SidedEnterables.h"
#include "actors/structures/parts/BridgeAndStairs.h"
#include "actors/structures/parts/Cage.h"
#include "actors/structures/parts/Catapult.h"
#include "actors/structures/parts/Defensive.h"
#include "actors/structures/parts/Farm.h"
#include "actors/structures/parts/FenceAndGate.h"
#include "actors/structures/parts/Landowner.h"
#include "actors/structures/parts/Mannequin.h"
#include "actors/structures/parts/MessageBoard.h"
#include "actors/structures/parts/Sprinklable.h"
#include "actors/structures/parts/Trap.h"
#include "actors/structures/parts/WarpAccelerator.h"
#include "app/GameManager.h"
#include "audio/SoundManager.h"
#include "core/text/L10N.h"
#include "data/structures/InteriorEffects.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "logic/building/Blueprint.h"
#include "logic/crafting/RecipeSystem.h"
#include "net/Connections.h"
#include "net/messages/items/Items.h"
#include "net/messages/music/Concerts.h"
#include "net/messages/structures/Artifacts.h"
#include "offline/Limits.h"
#include "render/camera/CameraController.h"
#include "render/particles/ParticleManager.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/alarms/AlarmGroup.h"
#include "world/environment/OccluderVisibleManager.h"
#include "world/roads/Road.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"
#include "world/terrain/chunk/TerrainChunkBase.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <utility>

namespace Tarvish {

using Network::PacketHeader;

namespace {

constexpr std::string_view InteriorSound = "ui_setmood_activation";
constexpr const char* InteriorNoticeKey = "artifact_interior";
/// The most structures kept at once: as many as an island may hold. A host that floods is not let have a model made
/// for each of more.
constexpr size_t MostStructures = Offline::Limits::Structures;
constexpr int MostSide = Offline::Limits::StructureSide;
constexpr int MostStories = Offline::Limits::Stories;
/// Refusals are logged once until there is room again.
bool refusedStructuresLogged = false;
/// How far from the player's tile the ground may be seen at the widest zoom that the player may choose: the screen's
/// corners fall within 8 tiles of them on either form of the game, and the rest is room to spare. Views zoomed out
/// further see further in proportion; a structure is seen a storey further for each that it stands above the ground.
constexpr int SightTiles = 12;
/// How long a frame may spend making the models of structures out of sight. The arrival of what they ask for follows
/// in the next frame and costs about as much.
constexpr double WaitingShareSeconds = 0.003;

/// Where the local player stands, or, before the player's figure is made, where the land is centred for it.
std::optional<Point2> PlayerTile() {
    if (const PlayerBehavior* player = PlayerBehavior::LocalPlayer()) return player->CurrentTile();
    if (TerrainBase::HasInstance() && TerrainBase::IsPlayerInitialized())
        return Point2(glm::floor(Terrain::Util::ClientPositionToTilePosition(TerrainBase::Instance()->PlayerPosition)));
    return std::nullopt;
}

/// How far from the player's tile the camera may see now, or as far as it may be zoomed out to.
int SightNow() {
    float zoom = CameraController::DefaultMinZoom;
    if (CameraController::HasInstance()) {
        const CameraController& camera = *CameraController::Instance();
        zoom = std::min(camera.CurrentZoom(), camera.CurrentZoomRange().x);
    }
    return static_cast<int>(std::ceil(SightTiles * CameraController::DefaultMinZoom / std::max(zoom, 0.05f)));
}

/// Tiles from `tile` to the nearest of the structure's own, less those it stands high.
int TilesAway(const Artifact& artifact, Point2 tile) {
    const Point2 first = artifact.WorldTile;
    const Point2 last = first + Point2(std::max(artifact.Size.x, 1) - 1, std::max(artifact.Size.y, 1) - 1);
    const int across = std::max({first.x - tile.x, tile.x - last.x, 0});
    const int along = std::max({first.y - tile.y, tile.y - last.y, 0});
    return std::max(across, along) - artifact.Floor().value_or(0) - std::max(artifact.Height(), 1);
}

} // namespace

DEFINE_COMPONENT(ArtifactManager, _artifactPrefab, _siteIconPrefab, _modularArtifactMoodEffect);

ArtifactManager::ArtifactManager() = default;
ArtifactManager::~ArtifactManager() = default;

std::unique_ptr<ArtifactComponent> ArtifactManager::MakeComponentScript(const std::string& name) {
    using Make = std::function<std::unique_ptr<ArtifactComponent>()>;
    static const std::map<std::string, Make, std::less<>> factory{
        {"Fence", [] { return std::make_unique<Fence>(); }},
        {"Gate", [] { return std::make_unique<Gate>(); }},
        {"Road", [] { return std::make_unique<Road>(); }},
        {"Modular", [] { return std::make_unique<ModularArtifact>(); }},
        {"FourSideEnterable", [] { return std::make_unique<FourSideEnterable>(); }},
        {"Landmark", [] { return std::make_unique<TwoSideEnterable>(); }},
        {"Scribble", [] { return std::make_unique<MessageBoard>(); }},
        {"Mannequin", [] { return std::make_unique<Mannequin>(); }},
        {"Landowner", [] { return std::make_unique<Landowner>(); }},
        {"Bridge", [] { return std::make_unique<Bridge>(); }},
        {"Stairs", [] { return std::make_unique<Stairs>(); }},
        {"Growable", [] { return std::make_unique<Farm>(); }},
        {"Sprinklable", [] { return std::make_unique<Sprinklable>(); }},
        {"Trap", [] { return std::make_unique<Trap>(); }},
        {"WarpAccelerator", [] { return std::make_unique<WarpAccelerator>(); }},
        {"Cage", [] { return std::make_unique<Cage>(); }},
        {"GrowCage", [] { return std::make_unique<Cage>(); }},
        {"DomesticCage", [] { return std::make_unique<DomesticCage>(); }},
        {"Defensive", [] { return std::make_unique<Defensive>(); }},
        {"Catapult", [] { return std::make_unique<Catapult>(); }},
    };
    const auto found = factory.find(name);
    return found == factory.end() ? nullptr : found->second();
}

bool ArtifactManager::IsEnterable(const Artifact& artifact) {
    return artifact.GetArtifactComponent<EnterableArtifact>() != nullptr;
}

bool ArtifactManager::IsStairs(const Artifact& artifact) {
    return artifact.GetArtifactComponent<Stairs>() != nullptr;
}

void ArtifactManager::OnStart() {
    GameManager::Instance()->PreReconnect.Add(this, [this] {
        StopAllRoutines();
        RemoveAll();
    });
    if (TerrainBase::HasInstance()) {
        TerrainBase::Instance()->CenterChunkChanged.Add(this, &ArtifactManager::RemoveFarArtifacts);
        TerrainBase::Instance()->ChunkLoaded.Add(this, &ArtifactManager::OnChunkLoaded);
    }
    Network::Connection& frontend = Connections::Frontend();
    frontend.On<Messages::AppearArtifact>(this, &ArtifactManager::OnAppear);
    frontend.On<Messages::ArtifactState>(this, &ArtifactManager::OnState);
    frontend.On<Messages::Bandstand>(this, &ArtifactManager::OnBandstand);
    frontend.On<Messages::Tags>(this, &ArtifactManager::OnTags);
    frontend.On<Messages::ArtifactDisplay>(this, &ArtifactManager::OnDisplay);
    frontend.On<Messages::InteriorSetEffectChanged>(this, &ArtifactManager::OnInteriorSetEffect);
}

void ArtifactManager::OnAppear(const Messages::AppearArtifact& record, const PacketHeader& header) {
    Appear(record, header.Time, true);
}

void ArtifactManager::AddArtifact(const Messages::AppearArtifact& record) {
    Appear(record, 0, false);
}

void ArtifactManager::Appear(const Messages::AppearArtifact& record, double eventTime, bool mayWait) {
    const Artifact* known = Find(record.EntityId);
    // One already shown keeps showing what it is told.
    mayWait = mayWait && (!known || !known->IsDisplayShown());
    Artifact* artifact = Add(record.EntityId, record.Tile, record.EntityType, record.Rotation, record.Size,
                             record.Floor, record.Stories, record.HasRoof, record.Height);
    if (!artifact) return;
    artifact->FounderId = record.FounderEntityId;
    UpdateArtifactState(artifact, record.States, eventTime);
    UpdateTagList(artifact, record.Tags._Tags);
    // An island's worth of structures comes at landing and at each step into new chunks. Those that the player cannot
    // see yet make their models over the next frames, so that the land is not kept waiting for them.
    const std::optional<Point2> playerTile = mayWait ? PlayerTile() : std::nullopt;
    if (!playerTile || TilesAway(*artifact, *playerTile) <= SightNow()) return artifact->UpdateDisplay(record.Display);
    const bool wasWaiting = !artifact->IsDisplayShown();
    artifact->KeepDisplay(record.Display);
    if (!wasWaiting) _waiting.emplace_back(artifact);
}

void ArtifactManager::ShowWaiting() {
    std::erase_if(_waiting, [](const Ref<Artifact>& artifact) { return !artifact || artifact->IsDisplayShown(); });
    if (_waiting.empty()) return;
    const std::optional<Point2> playerTile = PlayerTile();
    if (!playerTile) {
        // No longer knowing where the player is, nothing can be left unseen.
        for (const Ref<Artifact>& artifact : std::exchange(_waiting, {})) {
            if (artifact) artifact->ShowDisplay();
        }
        return;
    }
    const int sight = SightNow();
    const bool landed = TerrainBase::HasInstance() && TerrainBase::Instance()->IsReady();
    std::vector<std::pair<int, Ref<Artifact>>> byDistance;
    byDistance.reserve(_waiting.size());
    for (const Ref<Artifact>& artifact : _waiting) {
        const int distance = TilesAway(*artifact, *playerTile);
        if (landed || distance <= sight) byDistance.emplace_back(distance, artifact);
    }
    std::ranges::stable_sort(byDistance, {}, &std::pair<int, Ref<Artifact>>::first);
    const auto began = std::chrono::steady_clock::now();
    for (auto& [distance, artifact] : byDistance) {
        if (distance > sight &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() >= WaitingShareSeconds)
            break;
        // A part's display may remove the structure or others.
        if (artifact) artifact->ShowDisplay();
    }
    std::erase_if(_waiting, [](const Ref<Artifact>& artifact) { return !artifact || artifact->IsDisplayShown(); });
}

Artifact* ArtifactManager::Add(const std::string& entityId, Point2 worldTile, int entityType,
                               Shared::Etc::Rotation rotation, Point2 size, std::optional<int> floor,
                               std::optional<int> stories, std::optional<bool> hasRoof, int height) {
    const auto blueprint = ArtifactBlueprint::OfEntityType(entityType);
    if (!blueprint) return nullptr;
    // A server that is not ours may describe a structure larger or higher than any that is built, whose every tile
    // and storey would be a model: the game would stall making them.
    if (size.x > MostSide || size.y > MostSide || stories.value_or(0) > MostStories) {
        Log::Warning(Concat("Not showing the structure ", entityId, " of ", size.x, " by ", size.y, " tiles and ",
                            stories.value_or(0), " storeys"));
        return nullptr;
    }
    Artifact* artifact = Find(entityId);
    if (!artifact && _artifacts.size() >= MostStructures) {
        if (!std::exchange(refusedStructuresLogged, true))
            Log::Warning(
                Concat("Not showing more than ", MostStructures, " structures at once; later refusals are not logged"));
        return nullptr;
    }
    if (!artifact) {
        refusedStructuresLogged = false;
        artifact = Create(*blueprint);
        artifact->SetEntity(entityId, static_cast<uint16_t>(entityType), worldTile);
        artifact->Init(*blueprint, worldTile, rotation, size, floor, stories, hasRoof, height);
        _artifacts[entityId] = artifact;
        Added.Raise(artifact);
    } else {
        artifact->SetStories(stories, hasRoof);
    }
    ArtifactIntoTileObject(*artifact);
    return artifact;
}

Artifact* ArtifactManager::Create(const ArtifactBlueprint& blueprint) {
    Node* node = _artifactPrefab ? _artifactPrefab.Instantiate(GetNode()) : nullptr;
    if (!node) {
        // As the template would have it: what the pointer and the camera's view checks meet of a structure is a prop.
        node = Node::Create(blueprint.Id, GetNode());
        node->Layer = LayerHelper::PropLayer();
        node->Tag = OccluderVisibleManager::BlockableTag;
    }
    node->Name = blueprint.Id;
    Artifact* artifact = node->GetOrAdd<Artifact>();
    for (const auto& name : blueprint.Components()) {
        if (auto component = MakeComponentScript(name)) artifact->AddArtifactComponent(std::move(component));
    }
    return artifact;
}

Artifact* ArtifactManager::Find(const std::string& entityId) const {
    const auto found = _artifacts.find(entityId);
    return found == _artifacts.end() ? nullptr : found->second.Get();
}

std::vector<Artifact*> ArtifactManager::GetArtifacts() const {
    std::vector<Artifact*> all;
    for (const auto& [id, artifact] : _artifacts) {
        if (artifact) all.push_back(artifact.Get());
    }
    return all;
}

void ArtifactManager::Remove(Artifact* artifact) {
    if (!artifact) return;
    const auto found = _artifacts.find(artifact->EntityId);
    if (found == _artifacts.end() || found->second.Get() != artifact) return;
    _artifacts.erase(found);
    Removed.Raise(artifact);
    artifact->OnRemoved();
    artifact->GetNode()->Destroy();
}

bool ArtifactManager::RemoveArtifact(const std::string& entityId) {
    Artifact* artifact = Find(entityId);
    if (!artifact) return false;
    Remove(artifact);
    return true;
}

void ArtifactManager::RemoveAll() {
    _waiting.clear();
    std::vector<Ref<Artifact>> all;
    for (const auto& [id, artifact] : _artifacts) all.push_back(artifact);
    for (const Ref<Artifact>& artifact : all) {
        if (artifact) Remove(artifact.Get());
    }
    _artifacts.clear();
}

void ArtifactManager::HandleDisappearEntitiesMsg(const std::vector<std::string>& entityIds) {
    for (const auto& id : entityIds) RemoveArtifact(id);
}

void ArtifactManager::UpdateArtifactState(Artifact* artifact, const Messages::ArtifactState& state, double eventTime) {
    if (!artifact) return;
    const Messages::ArtifactState previous = artifact->ArtifactState;
    artifact->SetArtifactState(state, eventTime);
    StateChanged.Raise(artifact);
    StateChangedWithPrev.Raise(artifact, previous);
}

void ArtifactManager::UpdateTagList(Artifact* artifact, const std::optional<std::vector<Messages::Tag>>& tags) {
    if (artifact && tags) artifact->SetTagList(*tags);
}

void ArtifactManager::OnState(const Messages::ArtifactState& record, const PacketHeader& header) {
    UpdateArtifactState(Find(record.EntityId), record, header.Time);
}

void ArtifactManager::OnBandstand(const Messages::Bandstand& record, const PacketHeader& header) {
    Artifact* artifact = Find(record.PropKey.EntityId);
    if (!artifact) return;
    Messages::ArtifactState state = artifact->ArtifactState;
    state.Bandstand = record;
    UpdateArtifactState(artifact, state, header.Time);
}

void ArtifactManager::OnTags(const Messages::Tags& record) {
    UpdateTagList(Find(record.EntityId), record._Tags);
}

void ArtifactManager::OnDisplay(const Messages::ArtifactDisplay& record) {
    if (Artifact* artifact = Find(record.EntityId)) artifact->UpdateDisplay(record);
}

void ArtifactManager::OnInteriorSetEffect(const Messages::InteriorSetEffectChanged& record,
                                          const PacketHeader& header) {
    Artifact* artifact = Find(record.ModularEntityId);
    if (!artifact) return;
    // The notice names the set and mood that the building now has, so its info shows them as well.
    UpdateArtifactState(artifact, record.ModularArtifactState, header.Time);
    if (!ShowArtifactInteriorMsg(*artifact, record.ModularArtifactState, true)) return;
    SoundManager::PlayEvent(InteriorSound);
    if (!_modularArtifactMoodEffect.Path.empty())
        ParticleManager::Emit(_modularArtifactMoodEffect, artifact->Center(), Quaternion(1, 0, 0, 0));
}

// ---- The interior's notice ----

bool ArtifactManager::ShowArtifactInteriorMsg(const Artifact& artifact, const Messages::ArtifactState& state,
                                              bool hidePreviousMsg) {
    const Building::Blueprint* blueprint = RecipeSystem::GetBlueprint(artifact.BlueprintId);
    if (!blueprint || !blueprint->InteriorSetEffect) return false;
    const std::string set = GetInteriorSetName(state.InteriorSet), mood = GetInteriorMoodName(state.InteriorMood);
    std::string text;
    if (set.empty())
        text = mood.empty() ? std::string() : L10N::T::_("{0} 공간", mood);
    else
        text = mood.empty() ? set : L10N::T::Format("{0} {1}", mood, set);
    if (text.empty()) return false;
    if (hidePreviousMsg) HideArtifactInteriorMsg();
    if (AlarmGroup* alarms = UIManager::Alarm())
        alarms->RewardAlarm(InteriorNoticeKey, {.Main = text}, RewardEffectType::ArtifactInterior);
    return true;
}

void ArtifactManager::HideArtifactInteriorMsg() {
    if (AlarmGroup* alarms = UIManager::Alarm()) alarms->StopRewardAlarm(InteriorNoticeKey);
}

namespace {

template <class Effects>
std::string SelectedName(const Effects& effects, const std::optional<std::string>& selected) {
    if (!selected || selected->empty()) return {};
    const auto found = effects.find(*selected);
    return found != effects.end() ? std::string(found->second.Name) : std::string();
}

} // namespace

std::string ArtifactManager::GetInteriorSetName(const std::optional<Messages::ArtifactSet>& set) {
    const auto* table = Yaml::ArtifactSetEffectsYaml::Instance();
    return set && table ? SelectedName(table->InteriorSet, set->SelectedId) : std::string();
}

std::string ArtifactManager::GetInteriorMoodName(const std::optional<Messages::ArtifactMood>& mood) {
    const auto* table = Yaml::ArtifactSetEffectsYaml::Instance();
    return mood && table ? SelectedName(table->InteriorMood, mood->SelectedId) : std::string();
}

// ---- Tiles ----

void ArtifactManager::ArtifactIntoTileObject(Artifact& artifact) {
    if (!TerrainBase::HasInstance()) return;
    TerrainBase& terrain = *TerrainBase::Instance();
    const Point2 origin = artifact.WorldTile, size = artifact.Size;
    const int height = std::max(1, artifact.Height());
    const std::optional<int> floor = artifact.Floor();
    if (size.y < 1) return;

    bool changed = false;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Point2 tile = origin + Point2(x, y);
            TileObject* object = terrain.GetTileObject(tile);
            if (!object || object->GetArtifact() == &artifact) continue;
            Artifact* other = object->GetArtifact();
            if (floor) {
                if (!other) continue;
                for (int level = 0; level < height; ++level)
                    other->SetInterior(tile - other->WorldTile, *floor, level, &artifact);
            } else {
                if (other && !IsEnterable(artifact)) continue;
                object->SetArtifact(&artifact);
            }
            changed = true;
        }
    }
    if (!changed) return;

    for (int y = -1; y <= size.y; ++y) {
        for (int x = -1; x <= size.x; ++x) {
            const Point2 tile = origin + Point2(x, y);
            if (TerrainChunkBase* chunk = terrain.GetChunkFromTile(tile))
                chunk->RemoveGrass(chunk->FromWorldTile(tile));
        }
    }
    artifact.ArtifactPlaced();

    if (!artifact.Stories.Value()) return;
    // Only what stands inside is gathered: a list of every structure for each house would make an island's worth of
    // them appear in a time that grows with the square of their number.
    std::vector<Artifact*> insides;
    for (const auto& [id, inside] : _artifacts) {
        if (!inside || inside.Get() == &artifact || inside->IsFullyAttached()) continue;
        const Point2 offset = inside->WorldTile - origin;
        if (offset.x >= 0 && offset.y >= 0 && offset.x < size.x && offset.y < size.y) insides.push_back(inside.Get());
    }
    for (Artifact* inside : insides) ArtifactIntoTileObject(*inside);
}

void ArtifactManager::OnChunkLoaded(TerrainChunkBase*) {
    for (Artifact* artifact : GetArtifacts()) {
        if (!artifact->IsFullyAttached()) ArtifactIntoTileObject(*artifact);
    }
}

void ArtifactManager::RemoveFarArtifacts() {
    const TerrainBase& terrain = *TerrainBase::Instance();
    for (Artifact* artifact : GetArtifacts()) {
        bool visible = false;
        for (int y = 0; y < artifact->Size.y && !visible; ++y) {
            for (int x = 0; x < artifact->Size.x && !visible; ++x)
                visible = terrain.IsVisibleChunk(
                    Terrain::Util::TilePositionToChunkCoords(artifact->WorldTile + Point2(x, y)));
        }
        if (!visible) _willBeRemoved.push_back(artifact);
    }
    for (Artifact* artifact : _willBeRemoved) Remove(artifact);
    _willBeRemoved.clear();
}

// ---- The local player ----

void ArtifactManager::OnUpdate() {
    CheckPlayerPresence();
    ShowWaiting();
}

// Watched each frame rather than by events, since the server's appear record replaces the local player.
void ArtifactManager::CheckPlayerPresence() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (!player || !TerrainBase::HasInstance()) {
        _hasPlayerTile = false;
        return;
    }
    if (player->Driver && player->Driver->IsHovering()) return;
    const Point2 tile = player->CurrentTile();
    const int floor = player->Floor.Value();
    const TerrainBase& terrain = *TerrainBase::Instance();
    if (!_hasPlayerTile || tile != _playerTile) {
        const TileObject* before = _hasPlayerTile ? terrain.GetTileObject(_playerTile) : nullptr;
        Artifact* a = before ? before->GetArtifact() : nullptr;
        Artifact* b = player->GetTileObject() ? player->GetTileObject()->GetArtifact() : nullptr;
        if (a && a != b) a->OnPlayerExit();
        if (b && b != a) b->OnPlayerEnter();
        _playerTile = tile;
        _hasPlayerTile = true;
    }
    // A step up a stair may reach a new tile and a new storey in one frame: both are told.
    if (floor != _playerFloor) {
        if (const TileObject* object = player->GetTileObject(); object && object->GetArtifact())
            object->GetArtifact()->OnPlayerFloorChange();
    }
    _playerFloor = floor;
}

} // namespace Tarvish
