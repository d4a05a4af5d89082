/*
 * Turns touches into a tile and a rotation for a structure, shows its preview there and judges
 * whether the place will take it. SetArtifactBuildingMode starts a placement and ResetBuildingMode
 * ends it. In between, moves and turns change WorldTilePos and Rotation and end in
 * UpdateTransform, which judges the footprint again, moves the preview and refills the grid. The
 * grid colours its tiles by the same test as the footprint, GetTileBuildState. Changes in the
 * world only set a mark, which OnUpdate acts on. GetResult reads the chosen place out, and
 * BuildGrid is the box drawn round the footprint.
 */
#include "ui/screens/building/BuildLocator.h"

#include "actors/naturals/NaturalObject.h"
#include "actors/structures/Artifact.h"
#include "actors/structures/ArtifactManager.h"
#include "actors/structures/ArtifactUtil.h"
#include "actors/structures/model/ModelComponent.h"
#include "actors/structures/modular/EnterableArtifact.h"
#include "actors/structures/modular/ModularArtifact.h"
#include "app/GameManager.h"
#include "app/assets/AssetBundleManager.h"
#include "core/text/L10N.h"
#include "core/text/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/window/Screen.h"
#include "logic/building/Blueprint.h"
#include "logic/estates/EstateSystem.h"
#include "logic/explore/Region.h"
#include "logic/input/InputSystem.h"
#include "logic/input/InputTouch.h"
#include "logic/input/TouchEvent.h"
#include "render/camera/CameraController.h"
#include "render/camera/MainCamera.h"
#include "render/camera/OverlayCamera.h"
#include "ui/framework/skin/UISound.h"
#include "ui/screens/building/GridAreaViewer.h"
#include "ui/screens/building/PreviewMaterial.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"
#include "world/terrain/Util.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(BuildLocator, _buildGridPrefab, _previewMinAlpha, _previewMaxAlpha, _gridStateColors, _previewMaterial,
                 WateringTileColor, FertilizingTileColor);
DEFINE_COMPONENT(BuildGrid, _height, _yOffset);

namespace {

/// The kind of what stands on the tile, as the player knows it: a plant's or a stone's name, or a structure's kind
/// (never the name a player gave it); empty when it has none.
std::string StandingName(const TileObject& tile) {
    // A natural object goes before a structure. A name that reads as a whole number counts as
    // none, and the caller then falls back to a refusal that names nothing.
    if (tile.NaturalObject) {
        std::string name = tile.NaturalObject->GetName();
        return Strings::TryInt(name) ? std::string() : name;
    }
    const Artifact* artifact = tile.GetArtifact();
    return artifact && artifact->Blueprint.Recipe ? std::string(artifact->Blueprint.Name()) : std::string();
}

using RotationType = Shared::Etc::Rotation;
using State = BuildLocator::BuildGridState;
namespace Util = Terrain::Util;

constexpr float TileSize = Util::SingleTileSize;
constexpr int AreaTiles = GridAreaViewer::TileCount;
/// How near the screen's edges, as a share of its shorter side, the footprint's middle may come before the camera
/// follows it.
constexpr float FollowMargin = 0.25f;
constexpr float FollowSeconds = 0.8f;
Point2 TileUnder(Vector3 client) {
    const Vector3 world = Util::ClientPositionToWorldPosition(client);
    return {static_cast<int>(world.x / TileSize), static_cast<int>(world.z / TileSize)};
}

// Relies on the rotations being numbered without gaps from None to ThreeQuarter.
bool IsDefined(int rotation) {
    return rotation >= int(RotationType::None) && rotation <= int(RotationType::ThreeQuarter);
}

} // namespace

// The result keeps a pointer to the blueprint, and its function a reference to it, so the
// blueprint must outlive the arguments and the locator that holds them. Area, floor, storeys and
// display are left for the caller to fill in.
BuildLocator::Arguments BuildLocator::Arguments::MakeFrom(const Building::Blueprint& blueprint) {
    return {.Blueprint = &blueprint,
            .Size = blueprint.Size,
            .RotatableDirections = blueprint.RotatableDirections,
            .BuildableBiomes = blueprint.BuildableBiomes,
            .Exterior = blueprint.Exterior,
            .Interior = blueprint.Interior,
            .MinDepth = blueprint.MinBuildableDepth,
            .MaxDepth = blueprint.MaxBuildableDepth,
            .GetEffectTilesFunc = [&blueprint](RotationType rotation) { return blueprint.GetEffectTiles(rotation); }};
}

BuildLocator::BuildLocator() = default;
BuildLocator::~BuildLocator() = default;

void BuildLocator::OnAwake() {
    // An unused locator gets no preview node, and ShowPreview needs one, so a placement may start
    // only on a locator that was marked Used before it awoke.
    if (!Used) return;
    _previewObject = Node::Create("Preview", GetNode());
    _previewModel = std::make_unique<ModelComponent>(_previewObject.Get(), 0);
    // Cloned so that changes made for the preview do not reach the material other users share.
    if (_previewMaterial) _previewMaterial = _previewMaterial->Clone();
    _previewModel->ModelLoaded.Add(this, &BuildLocator::OnModelLoaded);
    _previewModel->LoadCompleted.Add(this, &BuildLocator::OnLoadCompleted);
    _previewObject->SetActive(false);
}

void BuildLocator::OnStart() {}

void BuildLocator::OnDestroy() {
    // The move lock is held only while a placement runs, which is what the visible preview tells.
    // A locator destroyed in the middle of one must let the player walk again.
    if (_isPreviewVisible && InputSystem::HasInstance()) InputSystem::Instance()->SetMoveLock(false);
    ReturnCamera();
    _previewModel.reset();
}

// ---- Placement ----

void BuildLocator::SetArtifactBuildingMode(Arguments arguments) {
    // The arguments, size and rotation come first, because the steps below measure the footprint
    // from them.
    _arguments = std::move(arguments);
    Size = _arguments.Size;
    Rotation = RotationType::None;
    RefreshEffectTiles();
    // When the caller gave no area this leaves the tile as it is. EnableGridView then chooses an
    // area, and LoadPreviewModel places the footprint again within it.
    WorldTilePos = ToIntoArea(ScreenCentreTile());
    UpdateTransform();
    EnableGridView();
    ShowPreview();
    if (InputSystem::HasInstance()) InputSystem::Instance()->SetMoveLock(true);
}

void BuildLocator::ResetBuildingMode() {
    DisableGridView();
    HidePreview();
    ReturnCamera();
    if (InputSystem::HasInstance()) InputSystem::Instance()->SetMoveLock(false);
}

Point2 BuildLocator::ScreenCentreTile() const {
    // Without a camera the footprint stays where it was.
    if (!MainCamera::HasInstance()) return WorldTilePos;
    const Vector2 centre(float(Screen::Width()) / 2, float(Screen::Height()) / 2);
    return TileUnder(MainCamera::ScreenPosToWorldPos(centre));
}

bool BuildLocator::IsPerpendicular() const {
    return Rotation == RotationType::Quarter || Rotation == RotationType::ThreeQuarter;
}

// Quarter turns swap the sides: a 3 by 2 structure covers 2 by 3 tiles at Quarter and
// ThreeQuarter.
Point2 BuildLocator::FootprintSize() const {
    return IsPerpendicular() ? Point2(Size.y, Size.x) : Size;
}

// The middle in fractions of tiles: an origin of (10, 20) with a 3 by 2 footprint gives (11.5,
// 21).
Vector2 BuildLocator::CenterTile() const {
    return WorldTilePos.ToVector2() + FootprintSize().ToVector2() * 0.5f;
}

// The offset from the footprint's origin to its middle tile, not a place in the world. A side of 3
// gives 1; a side of 4 gives 1.5, cut down to 1, so even sides take the lower of the two middle
// tiles.
Point2 BuildLocator::GetCenterTile() const {
    const Point2 size = IsPerpendicular() ? Point2(_arguments.Size.y, _arguments.Size.x) : _arguments.Size;
    return {static_cast<int>(float(size.x) * 0.5f - 0.5f), static_cast<int>(float(size.y) * 0.5f - 0.5f)};
}

Point2 BuildLocator::ToIntoArea(Point2 tile) const {
    if (!_arguments.Area) return tile;
    const TileRect& area = *_arguments.Area;
    const Point2 size = FootprintSize();
    // The maximum edges lie just outside the area: with XMax 40 and a width of 3, tile 39 is drawn
    // back to 37 and covers 37 to 39.
    if (tile.x + size.x >= area.XMax()) tile.x = area.XMax() - size.x;
    if (tile.y + size.y >= area.YMax()) tile.y = area.YMax() - size.y;
    // The lower edge is applied last, so a footprint larger than the area starts at its first tile
    // and sticks out on the far side.
    tile.x = std::max(tile.x, area.XMin());
    tile.y = std::max(tile.y, area.YMin());
    return tile;
}

// Has to run after each change of Rotation and before UpdateTransform, whose judging of tiles
// reads the list.
void BuildLocator::RefreshEffectTiles() {
    _effectTiles.reset();
    if (_arguments.GetEffectTilesFunc) _effectTiles = _arguments.GetEffectTilesFunc(Rotation);
}

Vector3 BuildLocator::FootprintMiddle() const {
    const Point2 size = FootprintSize();
    Vector3 position =
        Util::TilePositionToClientPosition(WorldTilePos) + Vector3(float(size.x), 0, float(size.y)) * TileSize * 0.5f;
    // Each storey raises the middle by the length of one tile.
    if (_arguments.Floor) position.y += float(*_arguments.Floor) * TileSize;
    return position;
}

// Has to follow any change to the position, the rotation or the tiles beneath. The states, the
// refusal and IsAreaInAndOut are all written before PreviewPositionUpdated is raised, so its
// listeners read values that belong to the new place.
void BuildLocator::UpdateTransform() {
    const Point2 size = FootprintSize();
    const Vector3 position = FootprintMiddle();

    std::tie(CurrentGridMinState, CurrentGridMaxState) = GetAreaState(WorldTilePos, size);
    IsAreaInAndOut = UpdateAreaInOut(WorldTilePos, size);
    // Only something that may stand indoors opens a house, and the tile at the footprint's origin
    // decides which. Anything else passes null, which closes a house opened earlier.
    OpenBuildingUnder(_arguments.Interior ? BuildingAt(WorldTilePos) : nullptr);

    if (_previewObject) {
        // The default preview of a modular structure is built from the already turned footprint,
        // so turning its node too would turn it twice. All other previews are turned by the node.
        const bool turnsModel = _isPresetPreview || !_arguments.Blueprint || !_arguments.Blueprint->IsModular;
        const Vector3 angle =
            turnsModel ? ArtifactUtil::DirectionToAngle(ArtifactUtil::RotationToDirection(Rotation)) : Vector3(0);
        _previewObject->SetLocalRotation(FromEuler(angle));
        _previewObject->SetLocalPosition(position + Vector3(0, 1, 0));
    }
    PreviewPositionUpdated.Raise();
    // The effected tiles move with the footprint, so the colours of the whole grid are stale after
    // every move.
    if (GridAreaViewer::HasInstance() && GridAreaViewer::Instance()->IsShown())
        GridAreaViewer::Instance()->FillGridTexture();
}

std::pair<State, State> BuildLocator::GetAreaState(Point2 origin, Point2 size) {
    // The two start at opposite ends so that the first tile replaces both. An empty footprint
    // would return them unchanged.
    State least = State::Effected, most = State::Invalid;
    CurrentRefusal.clear();
    for (int i = 0; i < size.x; ++i) {
        for (int j = 0; j < size.y; ++j) {
            // The string is handed over only while it is empty, so the first refusal stays.
            // Columns are the outer loop: if tiles (0, 1) and (2, 0) both refuse, the player reads
            // the reason of (0, 1).
            const State state =
                GetTileBuildState(origin + Point2(i, j), CurrentRefusal.empty() ? &CurrentRefusal : nullptr);
            least = std::min(least, state);
            most = std::max(most, state);
        }
    }
    return {least, most};
}

// True only for a footprint that straddles a wall: with 3 by 2 tiles, 1 to 5 indoor ones give
// true, 0 or 6 give false. A tile that does not exist counts as outdoor.
bool BuildLocator::UpdateAreaInOut(Point2 origin, Point2 size) const {
    if (!TerrainBase::HasInstance()) return false;
    const TerrainBase& terrain = *TerrainBase::Instance();
    int indoor = 0;
    for (int i = 0; i < size.x; ++i) {
        for (int j = 0; j < size.y; ++j) {
            const TileObject* tile = terrain.GetTileObject(origin + Point2(i, j));
            indoor += tile && tile->IsIndoor;
        }
    }
    return indoor > 0 && indoor != size.x * size.y;
}

// The first rule that applies decides, so their order matters. The grid calls this for its tiles
// without a refusal string, and then no text is translated.
State BuildLocator::GetTileBuildState(Point2 tile, std::string* refusal) const {
    // Each refusal names the rule that made it, in the player's words.
    const auto refuse = [refusal](std::string_view why) {
        if (refusal) *refusal = L10N::T::_(why);
        return State::Invalid;
    };
    if (!TerrainBase::HasInstance()) return refuse("섬 밖에는 지을 수 없습니다.");
    const TerrainBase& terrain = *TerrainBase::Instance();
    const TileObject* tileObject = terrain.GetTileObject(tile);
    if (!tileObject) return refuse("섬 밖에는 지을 수 없습니다.");

    const auto role = GameManager::Region ? GameManager::Region->Role() : Shared::Region::Role::Invalid;
    if (role == Shared::Region::Role::Tutorial) return refuse("이 섬에서는 아무것도 지을 수 없습니다.");
    // Dump lifts the rule about land ownership and no other.
    if (role == Shared::Region::Role::Personal && !_arguments.Dump) {
        const auto estate = EstateSystem::GetEstateInfo(tile);
        if (!estate || estate->OwnerType() == Shared::Estate::OwnerType::System)
            return refuse("내 땅에만 지을 수 있습니다.");
    }

    // The raw value carries flags beside the biome. They are tested first, and the biome is
    // compared only after GetUnmaskedBiome has stripped them.
    const uint8_t raw = terrain.TilePositionToRawBiome(tile);
    if (Util::IsCollidableMasked(raw) || Util::IsNotPlantableMasked(raw))
        return refuse("이곳의 땅에는 지을 수 없습니다.");

    if (_effectTiles) {
        // Effect tiles are counted from the footprint's origin: with the origin at (10, 20), tile
        // (12, 21) is looked up as (2, 1). A match returns before the biome, depth and occupancy
        // rules, so an effected tile may be water or already taken.
        const Point2 local = tile - WorldTilePos;
        if (std::ranges::find(*_effectTiles, local) != _effectTiles->end()) return State::Effected;
    }

    const auto biome = Util::GetUnmaskedBiome(raw);
    // Water is refused outright only for a structure with no biome or depth limits. As soon as it
    // has one, its own limits decide instead.
    if (!_arguments.BuildableBiomes && !_arguments.MinDepth && !_arguments.MaxDepth) {
        if (Util::IsWater(biome)) return refuse("물 위에는 지을 수 없습니다.");
    } else {
        if (_arguments.BuildableBiomes &&
            std::ranges::find(*_arguments.BuildableBiomes, biome) == _arguments.BuildableBiomes->end())
            return refuse("이런 땅에는 지을 수 없는 것입니다.");
        if (_arguments.MinDepth || _arguments.MaxDepth) {
            const float depth = terrain.GetTileMinDepth(tile);
            // Both limits are themselves allowed: with 2 and 5, a depth of 2 or 5 passes and 1.5
            // is too shallow.
            if (_arguments.MinDepth && depth < *_arguments.MinDepth) return refuse("물이 너무 얕습니다.");
            if (_arguments.MaxDepth && depth > *_arguments.MaxDepth) return refuse("물이 너무 깊습니다.");
        }
    }

    // Everything not settled here goes on to GetInteriorState: tiles holding something, and all
    // tiles for structures that may not stand outdoors.
    if (_arguments.Exterior && tileObject->IsEmpty()) {
        const auto estate = EstateSystem::GetEstateInfo(tile);
        return estate && estate->IsLocalPlayers() ? State::Estate : State::Vaild;
    }
    return GetInteriorState(*tileObject, tile, refusal);
}

State BuildLocator::GetInteriorState(const TileObject& tileObject, Point2 tile, std::string* refusal) const {
    const auto refuse = [refusal](std::string_view why) {
        if (refusal) *refusal = L10N::T::_(why);
        return State::Invalid;
    };
    const Artifact* building = tileObject.GetArtifact();
    // No usable interior here. A structure that may only stand indoors is told so; for one that
    // may stand outdoors the tile must be occupied, since an empty one was accepted before this
    // call.
    if (!_arguments.Interior || !building || !building->IsAvailableInterior()) {
        if (!_arguments.Exterior) return refuse("집 안에만 놓을 수 있습니다.");
        // The refusal names what stands there, so that the player knows what to clear or where else to look.
        const std::string standing = StandingName(tileObject);
        if (standing.empty()) return refuse("이미 다른 것이 자리를 차지하고 있습니다. 먼저 치워 주세요.");
        if (refusal) *refusal = L10N::T::_("{0:이} 자리를 차지하고 있습니다. 먼저 치워 주세요.", standing);
        return State::Invalid;
    }
    const int floor = _arguments.Floor.value_or(0);
    const int height = _arguments.Blueprint ? _arguments.Blueprint->Height : 1;
    // The storeys from the chosen floor up must hold the whole height: in a house of 2 storeys,
    // floor 1 takes a height of 1 (2 - 1 = 1) but refuses 2. A house with no storey count skips
    // this test.
    if (const auto stories = building->Stories.Value(); stories && *stories - floor < height)
        return refuse("이 집은 그만큼 높지 않습니다.");
    if (!building->BuildCompleted()) return refuse("집을 다 지은 뒤에 놓을 수 있습니다.");
    // The interior is addressed from the house's own origin tile, not by world tiles.
    const Point2 inside = tile - building->WorldTile;
    if (!building->IsOccupiablePos(inside)) return refuse("그 자리에는 놓을 수 없습니다.");
    // Every storey the piece reaches must be free: floor 1 with height 2 asks storeys 1 and 2.
    for (int storey = floor; storey < floor + height; ++storey) {
        if (building->GetInterior(inside, storey)) return refuse("그 자리에는 이미 다른 것이 놓여 있습니다.");
    }
    return State::Vaild;
}

// The state's number is the index into _gridStateColors, so that table must keep the order of
// BuildGridState. A state without an entry gives a clear colour and false, as does an entry with
// zero alpha.
bool BuildLocator::GetTileStateColor(Point2 tile, Color& color) const {
    const auto index = static_cast<size_t>(GetTileBuildState(tile));
    color = index < _gridStateColors.size() ? _gridStateColors[index].GridColor : Color(0, 0, 0, 0);
    return color.a > 0;
}

// ---- The grid ----

void BuildLocator::EnableGridView() {
    if (InputSystem::HasInstance()) InputSystem::Instance()->On(InputCommand::Touch, this, &BuildLocator::InputTouched);
    if (ArtifactManager::HasInstance()) {
        ArtifactManager::Instance()->Added.Add(this, &BuildLocator::StructuresChanged);
        ArtifactManager::Instance()->Removed.Add(this, &BuildLocator::StructuresChanged);
    }
    if (TerrainBase::HasInstance()) TerrainBase::Instance()->NaturalChanged.Add(this, &BuildLocator::NaturalChanged);
    // The chosen area is kept in the arguments, so moves, turns and NaturalChanged stay bound to
    // the same tiles until the next placement replaces them.
    if (!_arguments.Area) _arguments.Area = TileRect{GridAreaViewer::GetTileOffset(), {AreaTiles, AreaTiles}};
    auto area = std::make_shared<RectGridArea>();
    area->Tile = _arguments.Area->Position;
    area->Size = _arguments.Area->Size;
    // Asks for the state at the time of filling, so a refill after a move shows the new footprint
    // without a new area.
    area->TileColorFunc = [this](Point2 tile, Color& color) { return GetTileStateColor(tile, color); };
    GridAreaViewer::Instance()->Show({area}, _arguments.Floor, GridAreaViewer::LayerType::Upper, false);
}

// Takes back each subscription made by EnableGridView; a handler added there needs its removal
// here.
void BuildLocator::DisableGridView() {
    if (GridAreaViewer::HasInstance()) GridAreaViewer::Instance()->Hide();
    if (InputSystem::HasInstance())
        InputSystem::Instance()->Off(InputCommand::Touch, this, &BuildLocator::InputTouched);
    if (ArtifactManager::HasInstance()) {
        ArtifactManager::Instance()->Added.Remove(this, &BuildLocator::StructuresChanged);
        ArtifactManager::Instance()->Removed.Remove(this, &BuildLocator::StructuresChanged);
    }
    if (TerrainBase::HasInstance()) TerrainBase::Instance()->NaturalChanged.Remove(this, &BuildLocator::NaturalChanged);
    // A mark left over from this placement must not cause a refresh in the next one.
    _structuresChanged = false;
}

// A structure comes or goes before its tiles are filled or cleared.
void BuildLocator::StructuresChanged(Artifact*) {
    // Judging now would read the old tiles, so this only leaves a mark for OnUpdate. Several
    // changes before the next update cost one refresh.
    _structuresChanged = true;
}

// A natural object is told once its tile holds it. The grid colours the whole area by what may stand where, so one
// anywhere in it counts, and one outside it does not.
void BuildLocator::NaturalChanged(Point2 tile) {
    if (!_arguments.Area) return;
    const TileRect& area = *_arguments.Area;
    if (tile.x >= area.XMin() && tile.x < area.XMax() && tile.y >= area.YMin() && tile.y < area.YMax())
        _structuresChanged = true;
}

// ---- The preview ----

Artifact* BuildLocator::BuildingAt(Point2 tile) {
    const TileObject* object = TerrainBase::HasInstance() ? TerrainBase::Instance()->GetTileObject(tile) : nullptr;
    Artifact* building = object ? object->GetArtifact() : nullptr;
    // Structures that cannot be entered count as no building, so OpenBuildingUnder can rely on the
    // component being there.
    return building && building->GetArtifactComponent<EnterableArtifact>() ? building : nullptr;
}

void BuildLocator::OpenBuildingUnder(Artifact* building) {
    // UpdateTransform calls this on every move, and most stay over the same house or none.
    if (_openedBuilding.Get() == building) return;
    // What goes inside a house would stand hidden under its roof and behind its walls: the house opens as it does
    // for the player inside, until the preview leaves it.
    if (const Artifact* before = _openedBuilding.Get()) {
        auto* enterable = before->GetArtifactComponent<EnterableArtifact>();
        // A house the player is standing in stays open when the preview leaves it.
        if (enterable && !enterable->LocalPlayerIsInHere())
            enterable->SetVisible(EnterableArtifact::VisibleState::Normal);
    }
    _openedBuilding = building;
    if (building)
        building->GetArtifactComponent<EnterableArtifact>()->SetVisible(EnterableArtifact::VisibleState::PlayerInside);
}

void BuildLocator::ShowPreview() {
    if (_buildGrid) _buildGrid->GetNode()->SetActive(true);
    _previewObject->SetActive(true);
    LoadPreviewModel();
}

void BuildLocator::HidePreview() {
    // The house is closed here, since no later move will do it once the preview is gone.
    OpenBuildingUnder(nullptr);
    if (_buildGrid) _buildGrid->GetNode()->SetActive(false);
    if (_previewModel) _previewModel->Clear();
    if (_previewObject) _previewObject->SetActive(false);
    // This flag also stops touches, turns and the per-frame tinting.
    _isPreviewVisible = false;
}

void BuildLocator::LoadPreviewModel() {
    _isPreviewVisible = true;
    InitBuildgrid();
    // Repeats the placing done at the start, now that the grid has set an area to stay within.
    WorldTilePos = ToIntoArea(ScreenCentreTile());
    Rotation = RotationType::None;
    RefreshEffectTiles();
    UpdateTransform();
    // Taken as true until LoadDefaultPreview says otherwise; OnLoadCompleted reads it to know
    // whether there is still something to fall back on.
    _isPresetPreview = true;
    _isReplacePreivewMaterial = false;

    std::optional<std::string> path;
    // A display given by the caller is the look to show, so no ready-made preview is sought for
    // it.
    if (!_arguments.Display && _arguments.Blueprint) {
        const auto& blueprint = *_arguments.Blueprint;
        path = !blueprint.Preview.empty() ? ModelComponent::GetAssetPath(blueprint.Preview, {}, 0)
                                          : ModelComponent::GetPreviewAssetPath(blueprint.DefaultLook, 0);
        // Structures without a preview of their own are shown by their default look.
        const bool exists = path && AssetBundleManager::HasInstance() &&
                            AssetBundleManager::Instance()->Contains(ArtifactUtil::GetAssetDirectory(*path));
        if (!exists) path.reset();
    }
    _previewMaterials.clear();
    // With no ready-made preview the default look is built at once; one that is found but fails to
    // load gets there through OnLoadCompleted.
    if (!path) return LoadDefaultPreview();
    _previewModel->BeginLoad();
    _previewModel->PathLoad("preview", *path);
    _previewModel->EndLoad();
}

void BuildLocator::LoadDefaultPreview() {
    // Cleared before loading, so that a failure of the default look does not start it again
    // without end.
    _isPresetPreview = false;
    // Only the blueprint's own default look gets the preview material; a display given by the
    // caller keeps its own.
    _isReplacePreivewMaterial = !_arguments.Display;
    _previewModel->BeginLoad();
    _previewModel->SetColor(Colors::White);
    FillDefaultPreview();
    _previewModel->EndLoad();
}

void BuildLocator::FillDefaultPreview() {
    // The grid's cells alone show where a piece of road goes.
    if (!_arguments.Blueprint || _arguments.Blueprint->IsRoad()) return;
    const Building::Blueprint& blueprint = *_arguments.Blueprint;
    const Messages::ArtifactDisplay display = _arguments.Display ? *_arguments.Display : blueprint.GetDefaultDisplay();
    if (blueprint.IsModular) {
        // Takes the turned footprint, which is why RotatePreview fills the models again for
        // modular structures.
        ModularArtifact::FillModels(nullptr, *_previewModel, display, FootprintSize(), _arguments.Stories.value_or(1),
                                    _arguments.HasRoof, {0.5f, 0.5f});
    } else {
        // Always unturned, since UpdateTransform turns the node that holds it.
        Artifact::FillModels(*_previewModel, display, Vector3(0), RotationType::None);
    }
}

void BuildLocator::OnModelLoaded(IModelHandle& model) {
    if (_isReplacePreivewMaterial && _previewMaterial && model.GetObject())
        UsePreviewMaterial(*model.GetObject(), _previewMaterial);
}

void BuildLocator::OnLoadCompleted(bool success) {
    if (!success && _isPresetPreview) LoadDefaultPreview();
}

void BuildLocator::InitBuildgrid() {
    // Made once and kept for later placements. As a child of the preview node it moves along with
    // it.
    if (!_buildGrid && _buildGridPrefab) {
        if (Node* box = _buildGridPrefab.Instantiate(_previewObject.Get())) {
            _buildGrid = box->GetOrAdd<BuildGrid>();
            box->SetLayerRecursively(OverlayCamera::Layer());
        }
    }
    if (!_buildGrid) return;
    _buildGrid->GetNode()->SetActive(true);
    _buildGrid->Init(Size);
}

void BuildLocator::OnUpdate() {
    if (!_isPreviewVisible || !_previewModel) return;
    // What another player built, or what grew, under the preview refuses the place as the player's own moves would.
    if (std::exchange(_structuresChanged, false)) UpdateTransform();
    // A footprint half indoors takes the first colour entry whatever its tiles say; otherwise its
    // lowest state chooses.
    const size_t index = IsAreaInAndOut ? 0 : static_cast<size_t>(CurrentGridMinState);
    const Color c = index < _gridStateColors.size() ? _gridStateColors[index].PreviewColor : Colors::White;
    // The factor 5 makes one pulse last 2π / 5, about 1.26 units of Time::Now().
    const float alpha = _previewMinAlpha +
                        (_previewMaxAlpha - _previewMinAlpha) * (0.5f + std::sin(5 * static_cast<float>(Time::Now())));
    if (_buildGrid && index < _gridStateColors.size()) _buildGrid->Tint(_gridStateColors[index].GridColor);
    // The preview is tinted through its model tree, whose renderers take the colour as it comes.
    _previewModel->SetColor(_isPresetPreview ? Color(c.r, c.g, c.b, alpha)
                                             : Color(c.r * alpha, c.g * alpha, c.b * alpha, 1));
    if (_isPresetPreview && alpha < 1) KeepPreviewDepth();
}

// A faded preview blends without writing depth, so whatever of its mesh is drawn after its front walls and roof,
// the far walls' insides and the floor, covers them: a house would look cut away while it pulses. Keeping its depth
// shows it whole, its front over its back.
void BuildLocator::KeepPreviewDepth() {
    for (Renderer* renderer : _previewObject->GetAllInChildren<Renderer>()) {
        // The footprint box hangs under the same node but is no part of the structure, so its
        // material is left alone.
        if (renderer->GetNode()->GetInParents<BuildGrid>()) continue;
        for (const auto& material : renderer->Materials())
            if (material && material->Queue() >= RenderQueue::Transparent && material->HasProperty("_ZWrite"))
                material->SetFloat("_ZWrite", 1);
    }
}

// ---- Input ----

void BuildLocator::InputTouched(const InputCommandMessage& message) {
    if (!_isPreviewVisible || message.Touches.empty()) return;
    const double now = Time::Now();
    int counted = 0;
    const TouchEvent* candidate = nullptr;
    for (const auto& touch : message.Touches) {
        // Only touches active at this very moment count; the small tolerance stands in for
        // comparing the two times exactly.
        if (std::abs(touch->LastActivateTime - now) > 1e-9 || touch->IsTesselTouched) continue;
        if (touch->Used == TouchEvent::UsedBy::Gesture) continue;
        ++counted;
        candidate = touch.get();
    }
    // With two or more fingers down none of them moves the preview.
    if (counted > 1 || !candidate) return;
    const Vector2 at = candidate->CurrentPos;
    if (at.x < 0 || at.y < 0 || at.x >= float(Screen::Width()) || at.y >= float(Screen::Height())) return;
    MoveTo(candidate->TouchId == TouchEvent::MouseFingerId ? Input::MousePosition() : at);
    // Reported even when the finger stayed on the same tile and MoveTo changed nothing.
    InputSystem::Instance()->Touch->NotifyTouchProcessed();
}

void BuildLocator::MoveTo(Vector2 screenPosition) {
    // The touch is projected at the height of the chosen floor; on the ground plane, an upper
    // storey would be hit at a tile off from the one under the finger.
    const float height = float(_arguments.Floor.value_or(0)) * TileSize;
    const Point2 tile = TileUnder(MainCamera::ScreenPosToWorldPos(screenPosition, height));
    // The finger holds the middle tile, not the corner: touching (15, 15) with a 3 by 3 footprint
    // puts the origin at (14, 14).
    const Point2 origin = ToIntoArea(tile - GetCenterTile());
    // A finger resting on one tile must not repeat the click or the judging.
    if (origin == WorldTilePos) return;
    UISound::PlayClick(UISound::ClickType::InteractionTarget);
    WorldTilePos = origin;
    UpdateTransform();
    FollowPreview();
}

// The player's feet are held while placing, so the camera, which follows them, would leave the tiles past the screen's
// edges out of reach: a preview taken near an edge draws the camera after it, as far as brings its middle back inside
// the margin. A finger held at the edge goes on moving the preview, and with it the camera, until the area ends.
void BuildLocator::FollowPreview() {
    if (!MainCamera::HasInstance() || !CameraController::HasInstance()) return;
    const Vector3 middle = FootprintMiddle();
    const Vector2 size{float(Screen::Width()), float(Screen::Height())};
    const float margin = std::min(size.x, size.y) * FollowMargin;
    const Vector2 drawn(MainCamera::WorldToScreenPos(middle));
    // On a 1920 by 1080 screen the margin is 270, so a middle drawn at (1800, 500) is kept at
    // (1650, 500), and the camera moves by the distance in the world between the two. A
    // FollowMargin above 0.5 would put the clamp's lower bound over its upper one.
    const Vector2 kept = glm::clamp(drawn, Vector2(margin), size - margin);
    if (kept == drawn) return;
    const Vector3 shift =
        MainCamera::ScreenPosToWorldPos(drawn, middle.y) - MainCamera::ScreenPosToWorldPos(kept, middle.y);
    CameraController& camera = *CameraController::Instance();
    // Saved at the first shift only; later ones would store a target that this method itself had
    // set.
    if (!_cameraBefore) _cameraBefore = camera.TargetGoal();
    camera.Target(camera.LastTargetPosition() + Vector3(shift.x, 0, shift.z), FollowSeconds, EaseType::EaseOutQuad);
}

// To whatever the camera looked at before: the player, or the house that a screen showed.
void BuildLocator::ReturnCamera() {
    // Emptied as it is read, so that after ResetBuildingMode a second call from OnDestroy leaves
    // the camera alone.
    const std::optional<CameraTarget> before = std::exchange(_cameraBefore, std::nullopt);
    if (!before || !CameraController::HasInstance()) return;
    CameraController::Instance()->Target(*before, FollowSeconds, EaseType::EaseOutQuad);
}

void BuildLocator::RotatePreview() {
    if (!_isPreviewVisible) return;
    const Point2 before = GetCenterTile();
    int next = int(Rotation) + 1;
    // With 2 directions, rotation 1 is followed by 0. With 0 directions nothing is wrapped here,
    // and the step past ThreeQuarter falls back to None below.
    if (_arguments.RotatableDirections != 0) next %= std::abs(_arguments.RotatableDirections);
    Rotation = IsDefined(next) ? static_cast<RotationType>(next) : RotationType::None;
    const Point2 after = GetCenterTile();
    // Keeps the middle tile in place: a 3 by 1 footprint at (10, 10) has its middle at (11, 10);
    // turned to 1 by 3 it moves to (11, 9), whose middle is (11, 10) again. The area's edge may
    // still push it aside.
    WorldTilePos = ToIntoArea(WorldTilePos + before - after);
    RefreshEffectTiles();
    if (!_isPresetPreview && _arguments.Blueprint && _arguments.Blueprint->IsModular) {
        _previewModel->BeginLoad();
        FillDefaultPreview();
        _previewModel->EndLoad();
    }
    UpdateTransform();
}

// Size is the unturned one, to be read together with Rotation. Whether the place is allowed is not
// part of the result; that is told by the states and the refusal.
BuildSystem::GridResult BuildLocator::GetResult() const {
    BuildSystem::GridResult result{.Blueprint = _arguments.Blueprint,
                                   .Tile = WorldTilePos,
                                   .Size = _arguments.Size,
                                   .Floor = _arguments.Floor,
                                   .Stories = _arguments.Stories,
                                   .Rotation = Rotation};
    if (!result.Floor && TerrainBase::HasInstance()) {
        const TileObject* tile = TerrainBase::Instance()->GetTileObject(WorldTilePos);
        // A place in an enterable building without a chosen floor means its lowest storey. Only
        // the origin tile is asked.
        if (tile && tile->GetArtifact() && tile->GetArtifact()->IsEnterable()) result.Floor = 0;
    }
    if (!result.Stories && _arguments.Blueprint && _arguments.Blueprint->IsSizeVariable) result.Stories = 1;
    return result;
}

// ---- The footprint box ----

void BuildGrid::OnAwake() {
    // Two faces an axis, the second the first moved to the far side, both facing out.
    const float h = _height;
    std::vector<Vector3> positions;
    std::vector<int> indices;
    // Each face has four corners of its own, so the box has 24 positions and 36 indices. Shifting
    // by 100 centres the 200 by 200 base on the node, and flip reverses the winding for the
    // opposite face.
    const auto face = [&](std::array<Vector3, 4> corners, bool flip) {
        const int first = int(positions.size());
        for (Vector3 corner : corners) positions.push_back(corner - Vector3(100, 0, 100));
        if (flip) {
            indices.insert(indices.end(), {first, first + 2, first + 1, first + 2, first, first + 3});
        } else {
            indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
        }
    };
    face({Vector3(0, 0, 0), Vector3(0, h, 0), Vector3(200, h, 0), Vector3(200, 0, 0)}, false);
    face({Vector3(0, 0, 200), Vector3(0, h, 200), Vector3(200, h, 200), Vector3(200, 0, 200)}, true);
    face({Vector3(0, 0, 0), Vector3(0, 0, 200), Vector3(0, h, 200), Vector3(0, h, 0)}, false);
    face({Vector3(200, 0, 0), Vector3(200, 0, 200), Vector3(200, h, 200), Vector3(200, h, 0)}, true);
    face({Vector3(0, h, 0), Vector3(0, h, 200), Vector3(200, h, 200), Vector3(200, h, 0)}, false);
    face({Vector3(0, 0, 0), Vector3(0, 0, 200), Vector3(200, 0, 200), Vector3(200, 0, 0)}, true);
    auto mesh = std::make_shared<Mesh>();
    mesh->Name = "build grid";
    mesh->SetPositions(positions);
    mesh->SetTriangles(indices);
    GetNode()->GetOrAdd<MeshRenderer>()->SetMesh(std::move(mesh));
}

void BuildGrid::Init(Point2 size) {
    _size = size;
    InitGrids();
}

void BuildGrid::Tint(const Color& stateColor) {
    auto* renderer = GetNode()->Get<MeshRenderer>();
    const auto material = renderer ? renderer->OwnMaterial() : nullptr;
    if (!material) return;
    // The material's first alpha is remembered and kept through every tint; only the red, green
    // and blue of the state's colour are used.
    if (!_alpha) _alpha = material->MainColor().a;
    material->SetMainColor(Color(stateColor.r, stateColor.g, stateColor.b, *_alpha));
}

void BuildGrid::InitGrids() {
    GetNode()->SetLocalPosition({0, _yOffset, 0});
    GetNode()->SetLocalRotation(Quaternion(1, 0, 0, 0));
    // Stretches the one box to the footprint: 3 by 2 tiles make the 200 by 200 base 600 by 400,
    // while the height stays the same.
    GetNode()->SetLocalScale({float(_size.x), 1, float(_size.y)});
}

} // namespace Tarvish
