/*
 * Builds a house out of the parts named by its display and decides which of them show.
 * `FillModels` lays tiles, roof, pillars, walls and add-ons into categories of the model tree, and
 * the passes for fading, hiding and sharing materials find them again by category path. Its
 * callers here run `UpdateVisibleState` afterwards, because a fill knows nothing of the visible
 * state. Walls, add-ons and rooftop railings share the slot numbering of `WallIndexToPos`, so a
 * change there moves them all. Furniture, neighbours' pillars and covered ground lie outside the
 * building's own models and are changed from here too.
 */
#include "actors/structures/modular/ModularArtifact.h"

#include "actors/player/PlayerBehavior.h"

#include "actors/structures/ArtifactUtil.h"
#include "actors/structures/model/ModelComponent.h"
#include "app/assets/Asset.h"
#include "app/assets/AssetBundleManager.h"
#include "core/text/Strings.h"
#include "engine/base/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Node.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TileObject.h"

namespace Tarvish {
namespace {

using Shared::Etc::Direction;

constexpr float TileSize = 200;
constexpr float StoreyHeight = 200;
// Tiles and pillars use this same postfix whatever the number of storeys; pillars extend it, as in
// "1f_a".
constexpr const char* StoreyPostfix = "1f";
constexpr float FadeSeconds = 0.2f;
/// The mask reaches a little over the top storey, and stays inside the walls.
constexpr float IndoorMaskHeadroom = 30;
constexpr float IndoorMaskInset = 12;
constexpr Color AddonOutline{1, 1, 1, 0.39f};

const std::string* Entry(const OrderedMap<std::string, std::string>& map, const char* key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

std::string Text(const std::string* entry) {
    return entry ? *entry : std::string();
}

std::string Format(std::string_view format, std::string_view value) {
    std::string text(format);
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

int Sign(float value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

/// The building standing on a tile, when it is modular and has pillars.
ModularArtifact* PillaredNeighbour(Point2 tile) {
    const TileObject* object = TerrainBase::HasInstance() ? TerrainBase::Instance()->GetTileObject(tile) : nullptr;
    Artifact* artifact = object ? object->GetArtifact() : nullptr;
    auto* modular = artifact ? artifact->GetArtifactComponent<ModularArtifact>() : nullptr;
    // A missing entry and an empty one both mean that the building has no pillars.
    const auto pillar = modular ? modular->GetModel(ModularArtifact::Pillar) : std::nullopt;
    return pillar && !pillar->empty() ? modular : nullptr;
}

} // namespace

// ---- The part ----

void ModularArtifact::PostInit(const std::string& blueprintId, Point2 worldTile, Shared::Etc::Rotation rotation,
                               Point2 size) {
    EnterableArtifact::PostInit(blueprintId, worldTile, rotation, size);
    // Grouping does nothing unless a finished load has asked for it, so this handler costs little
    // on other changes.
    Models().MaterialPropertyChanged.Add(this, [this] { GroupMaterialsByCategory(); });
    // A storey built on or taken off, or a roof put on, changes every part.
    const auto reshaped = [this] {
        Refill();
        UpdateIndoorMaskSize();
        _isDirtyRooftopCollider = true;
    };
    Artifact->Stories.Changed.Add(this, [reshaped](const std::optional<int>&) { reshaped(); });
    Artifact->HasRoof.Changed.Add(this, [reshaped](const std::optional<bool>&) { reshaped(); });
    _isDirtyRooftopCollider = true;
}

void ModularArtifact::Refill() {
    // Until a display has arrived there are no parts to lay out.
    if (Artifact->Display.EntityId.empty()) return;
    FillModels(this, Models(), Artifact->Display, Size(), Stories(), HasRoof(), {0, 0});
    CheckTilesIndoor();
    UpdateVisibleState();
}

bool ModularArtifact::CoversGroundSite() const {
    const std::optional<std::string> tile = GetModel(Tile);
    return _shutAround && Artifact->BuildCompleted() && tile && !tile->empty();
}

void ModularArtifact::Update() {
    // The base goes first because it may settle whether the player is inside, which
    // `UpdateRooftopColliders` reads in this same frame.
    EnterableArtifact::Update();
    if (std::exchange(_isDirtyTile, false)) UpdateTiles();
    if (std::exchange(_isDirtyRooftopCollider, false)) UpdateRooftopColliders();
    // A house is not treated as closed while its walls or roof still fade. Once the fades are
    // over, one more visible pass is asked for, and that pass can put out what lies inside.
    if (_awaitsEnclosure && AlphaTweens().empty()) {
        _awaitsEnclosure = false;
        MarkVisibleDirty();
    }
}

bool ModularArtifact::OnUpdateDisplay(const Messages::ArtifactDisplay& display) {
    FillModels(this, Models(), display, Size(), Stories(), HasRoof(), {0, 0});
    CheckTilesIndoor();
    // A new look comes with every part shown; what the player inside should not see goes again.
    UpdateVisibleState();
    // Remembered even when the mask is not loaded yet; the load applies it on arrival. Without a
    // colour the mask falls back to its own.
    _indoorMaskColor = display.IndoorColor ? ArtifactUtil::ParseHexColor(*display.IndoorColor) : std::nullopt;
    UpdateIndoorMaskColor();
    return true;
}

void ModularArtifact::ArtifactPlaced() {
    EnterableArtifact::ArtifactPlaced();
    // The neighbours' pillars are redone as well, since their shape depends on who stands next to
    // them.
    UpdatePillars(true);
}

void ModularArtifact::ResourcesLoadCompleted() {
    _needToGroupMaterials = true;
    EnterableArtifact::ResourcesLoadCompleted();
}

void ModularArtifact::OnPlayerEnter() {
    EnterableArtifact::OnPlayerEnter();
    _isDirtyRooftopCollider = true;
}

void ModularArtifact::OnPlayerExit() {
    EnterableArtifact::OnPlayerExit();
    _isDirtyRooftopCollider = true;
}

void ModularArtifact::OnPlayerFloorChange() {
    EnterableArtifact::OnPlayerFloorChange();
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // Applied at once, without waiting for a visible pass, so the storeys match the new floor
    // straight away.
    if (PlayerEntered && player) HideUpperFloor(int(player->Floor.Value()));
}

void ModularArtifact::OnChangeInterior() {
    EnterableArtifact::OnChangeInterior();
    // Tall furniture leaves gaps in the floor above it, so the tiles depend on what stands inside.
    _isDirtyTile = true;
    // What comes to stand inside a closed building is hidden with the rest.
    MarkVisibleDirty();
}

void ModularArtifact::OnRemoved() {
    EnterableArtifact::OnRemoved();
    CoverGround(false);
    // These are structures of their own that this building switched off, so they have to be
    // switched on again before it goes.
    for (const Ref<Tarvish::Artifact>& inside : std::exchange(_hiddenInside, {})) {
        if (inside && inside->Models) inside->Models->SetActive(true);
    }
    for (const Ref<BoxCollider>& railing : _rooftopColliders) {
        if (railing) railing->GetNode()->Destroy();
    }
    _rooftopColliders.clear();
}

bool ModularArtifact::HasWall() const {
    const auto wall = GetModel(Wall);
    return wall && !wall->empty();
}

std::optional<std::string> ModularArtifact::GetModel(const std::string& part) const {
    const std::string* entry = Entry(Artifact->Display.Parts, part.c_str());
    return entry ? std::optional(*entry) : std::nullopt;
}

std::optional<std::string> ModularArtifact::GetTexture(const std::string& part) const {
    const std::string* entry = Entry(Artifact->Display.Textures, part.c_str());
    return entry ? std::optional(*entry) : std::nullopt;
}

// Draws the walls with the add-ons passed in and leaves the building's own list as it is.
void ModularArtifact::UpdateWalls(const ModularAddons& addons) {
    UpdateWalls(Models(), GetModel(Wall).value_or(""), GetTexture(Wall).value_or(""), Size(), Stories(), HasRoof(), {},
                addons);
}

void ModularArtifact::UpdatePillars(bool knockNeighborhood) {
    UpdatePillars(EntityId(), Models(), GetModel(Pillar).value_or(""), Size(), Stories(), HasRoof(), {}, WorldTile(),
                  knockNeighborhood);
    if (ModelComponent* pillars = Models().GetCategory(Pillar, false))
        pillars->SetPatternTex(GetTexture(Pillar).value_or(""));
}

void ModularArtifact::UpdateTiles() {
    UpdateTiles(Models(), GetModel(Tile).value_or(""), GetTexture(Tile).value_or(""), Size(), Stories(), {},
                Artifact->GetInteriors());
}

void ModularArtifact::UpdateVisibleState() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // Whatever shows now starts from far walls drawn whole, so that its fades start from there; a closed house clears
    // them again below.
    ShowFarSides();
    // Taken before the far walls of the closed storeys are drawn clear, which then no longer count as whole.
    std::optional<int> enclosedFrom;
    switch (Visible) {
    case VisibleState::Obstruction:
        GroupMaterialsByCategory();
        HideWallAndRoof();
        // Treated as if someone stood on the ground storey: higher floors, the near walls above
        // and the furniture upstairs all go.
        HideUpperFloor(0);
        break;
    case VisibleState::PlayerInside:
        GroupMaterialsByCategory();
        HideRoof();
        HideUpperFloor(player ? int(player->Floor.Value()) : 0);
        break;
    default:
        ShowWallAndRoof();
        // Under a closed roof and behind closed walls, the floors and the furniture cover no pixel: they cost their
        // triangles for nothing.
        enclosedFrom = EnclosedFrom();
        // While a fade still runs, `EnclosedFrom` gives none and everything is shown; the flag
        // below then brings about another pass when the fades have ended.
        HideUpperFloor(std::nullopt, enclosedFrom);
        _awaitsEnclosure = !AlphaTweens().empty();
        break;
    }
    // The mask is loaded the first time it is needed; until it arrives there is nothing to switch.
    if (_indoorMaskObject)
        _indoorMaskObject->SetActive(Visible == VisibleState::PlayerInside);
    else if (Visible == VisibleState::PlayerInside)
        LoadIndoorMask();
    ShowAddonOutline(IsGodModeTarget());
    // Set before the site is refreshed, since `CoversGroundSite` answers from it.
    _shutAround = ShowsWhole();
    Artifact->RefreshGroundSite();
    // Under a closed roof and behind walls closed all round from the ground storey up, whose floors are put out
    // above, the ground is drawn for nothing; a doorway would show the ground storey's floor, between whose planks
    // it shows.
    CoverGround(enclosedFrom == 0);
}

void ModularArtifact::CoverGround(bool covered) {
    if (!TerrainBase::HasInstance()) return;
    TerrainBase& terrain = *TerrainBase::Instance();
    const auto wanted = covered ? std::optional(std::pair{WorldTile(), Size()}) : std::nullopt;
    // Terrain calls are made only when the covered area changes, however often the visible pass
    // runs.
    if (_coveredGround == wanted) return;
    // Lifted with the tile and size that were covered at the time, so a building that has moved or
    // been resized since still uncovers the right ground.
    if (_coveredGround) terrain.CoverGround(_coveredGround->first, _coveredGround->second, false);
    if (wanted) terrain.CoverGround(wanted->first, wanted->second, true);
    _coveredGround = wanted;
}

// Gives the path of each storey with those of its sides, such as "wall/0" with "wall/0/South", in
// the form that the fades take as a name. Sides without a category name are left out.
std::vector<std::pair<std::string, std::vector<std::string>>> ModularArtifact::WallSides() {
    std::vector<std::pair<std::string, std::vector<std::string>>> storeys;
    ModelComponent* walls = Models().GetCategory(Wall, false);
    for (int index = 0; walls && index < walls->ChildCount(); ++index) {
        const ModelComponent& storey = walls->GetChild(index);
        const std::string path = Concat(Wall, "/", storey.Category.value_or(""));
        std::vector<std::string> sides;
        for (int side = 0; side < storey.ChildCount(); ++side) {
            if (const auto& name = storey.GetChild(side).Category; name && !name->empty())
                sides.push_back(Concat(path, "/", *name));
        }
        storeys.emplace_back(path, std::move(sides));
    }
    return storeys;
}

void ModularArtifact::HideRoof() {
    AlphaTweenArtifactComponent(Roof, 0, FadeSeconds);
    FadeFrontPillar(0.5f);
}

void ModularArtifact::FadeFrontPillar(float alpha) {
    // The corner nearest the camera stands in line with the middle of the room, before whoever stands there.
    AlphaTweenArtifactComponent(Concat(Pillar, "/", EnumName(Direction::South)), alpha, FadeSeconds);
}

void ModularArtifact::HideWallAndRoof() {
    AlphaTweenArtifactComponent(Roof, 0, FadeSeconds);
    FadeFrontPillar(0.5f);
    // Walls and add-ons go half clear, while the decoration category, which holds the window bloom
    // and the inner shadows, fades out altogether.
    for (const auto& [storey, sides] : WallSides()) {
        for (const std::string& side : sides)
            AlphaTweenArtifactComponent(side, side.ends_with(Concat("/", AddonDeco)) ? 0 : 0.5f, FadeSeconds);
    }
}

void ModularArtifact::ShowWallAndRoof() {
    AlphaTweenArtifactComponent(Roof, 1, FadeSeconds);
    FadeFrontPillar(1);
    for (const auto& [storey, sides] : WallSides()) {
        for (const std::string& side : sides) AlphaTweenArtifactComponent(side, 1, FadeSeconds);
    }
}

// True when the house looks closed from outside: normal state, finished, roofed, walled, nothing
// loading or fading, and the roof fully opaque. Whether each storey's walls are whole is judged
// apart, by `StoreyWalledWhole`.
bool ModularArtifact::ShowsWhole() {
    if (Visible != VisibleState::Normal || IsGodModeTarget() || !Artifact->BuildCompleted() || !HasRoof() ||
        !HasWall() || !AlphaTweens().empty())
        return false;
    bool loaded = true;
    if (Models().IsLoading(loaded) || !loaded) return false;
    ModelComponent* roof = Models().GetCategory(Roof, false);
    return roof && roof->GetActive() && roof->Count() > 0 && roof->GetColor().a >= 1 &&
           Models().GetCategory(Wall, false);
}

// Counts the walls in the near and far categories of a storey and wants one for each slot. A house
// of 2 by 3 tiles needs 10; an empty doorway, or a door without a model of its own, puts nothing
// there and leaves 9. A side that is hidden or partly clear adds none.
bool ModularArtifact::StoreyWalledWhole(int storey) {
    ModelComponent* walls = Models().GetCategory(Wall, false);
    if (!walls) return false;
    int wholeWalls = 0;
    for (const char* side : {"/South", "/North"}) {
        ModelComponent* walled = walls->GetCategory(Concat(storey, side), false);
        if (walled && walled->GetActive() && walled->GetColor().a >= 1) wholeWalls += walled->Count();
    }
    return wholeWalls == 2 * (Size().x + Size().y);
}

bool ModularArtifact::Opens(const ModularAddon& addon) {
    // A window's pane fills its opening and a decoration hangs on a whole wall, but a door swings open and a doorway
    // has no wall at all.
    return addon.Type != "window" && addon.Type != "wall_deco";
}

bool ModularArtifact::WalledAllRound(int storey) {
    const int slots = 2 * (Size().x + Size().y);
    return StoreyWalledWhole(storey) && std::ranges::none_of(_addons.All(), [&](const ModularAddon& addon) {
               // For 2 by 3 tiles there are 10 slots to a storey, so storey 1 owns the indices 10
               // to 19.
               return addon.Index >= slots * storey && addon.Index < slots * (storey + 1) && Opens(addon);
           });
}

std::optional<int> ModularArtifact::EnclosedFrom() {
    if (!ShowsWhole()) return std::nullopt;
    std::optional<int> enclosed;
    // Goes down from the top and stops at the first storey that is open. With 3 storeys and a door
    // on the ground storey the answer is 1: storeys 1 and 2 are closed. If the top storey is open,
    // the answer is none.
    for (int storey = Stories() - 1; storey >= 0 && WalledAllRound(storey); --storey) enclosed = storey;
    return enclosed;
}

bool ModularArtifact::IsFarSide(const std::string& name) {
    return name == FarSide || name == FarSide + std::string(Addon);
}

void ModularArtifact::ShowFarSides() {
    ModelComponent* walls = Models().GetCategory(Wall, false);
    for (int index = 0; walls && index < walls->ChildCount(); ++index) {
        ModelComponent& storey = walls->GetChild(index);
        for (int side = 0; side < storey.ChildCount(); ++side) {
            ModelComponent& part = storey.GetChild(side);
            // Only a closed storey draws a side quite clear; a fade leaves the walls half clear at the least.
            if (const Color tint = part.GetColor(); IsFarSide(part.Category.value_or("")) && tint.a == 0)
                part.SetColor({tint.r, tint.g, tint.b, 1});
        }
    }
}

// Shows the building as seen from `storey`, or whole when there is none, in which case the storeys
// from `enclosedFrom` up lose their floors and furniture. Tiles, near walls and interiors are all
// judged again on each call, so it also brings back what an earlier call put out.
void ModularArtifact::HideUpperFloor(std::optional<int> storey, std::optional<int> enclosedFrom) {
    // `OnPlayerFloorChange` calls this without a visible pass, so far walls that were drawn clear
    // must be restored here too.
    if (storey) ShowFarSides();
    const auto setActive = [](ModelComponent& node, bool active) {
        if (node.GetActive() != active) node.SetActive(active);
    };
    const auto enclosed = [&](int number) { return enclosedFrom && number >= *enclosedFrom; };
    if (ModelComponent* tiles = Models().GetCategory(Tile, false)) {
        for (int index = 0; index < tiles->ChildCount(); ++index) {
            ModelComponent& floor = tiles->GetChild(index);
            const auto number = Strings::TryInt(floor.Category.value_or(""));
            // Seen from storey 1, floors 0 and 1 show and floor 2 goes. A category whose name is
            // not a number shows only in the whole view.
            setActive(floor, (!storey || (number && *number <= *storey)) && !(number && enclosed(*number)));
        }
    }
    if (ModelComponent* walls = Models().GetCategory(Wall, false)) {
        for (int index = 0; index < walls->ChildCount(); ++index) {
            ModelComponent& floor = walls->GetChild(index);
            const auto number = Strings::TryInt(floor.Category.value_or(""));
            // From storey 1 of three, the near walls of storey 0 stay whole, those of storey 1
            // turn half clear, and those of storey 2 are put out.
            const float alpha = !storey              ? 1.0f
                                : !number            ? 0.0f
                                : *number == *storey ? 0.5f
                                : *number < *storey  ? 1.0f
                                                     : 0.0f;
            for (int side = 0; side < floor.ChildCount(); ++side) {
                ModelComponent& part = floor.GetChild(side);
                const std::string name = part.Category.value_or("");
                if (name == "South" || name == "South" + std::string(Addon)) {
                    if (alpha > 0) {
                        setActive(part, true);
                        const Color tint = part.GetColor();
                        part.SetColor({tint.r, tint.g, tint.b, alpha});
                    } else {
                        setActive(part, false);
                    }
                } else if (name == AddonDeco) {
                    // Bloom and inner shadows go with a whole wall only, so the storey being
                    // looked into has none.
                    setActive(part, alpha >= 1);
                } else if (IsFarSide(name) && !storey && number && enclosed(*number) && *number < Stories() - 1) {
                    // The far walls of a closed storey under another turn only their inner faces to the camera,
                    // behind the near walls and the storey above, so they cover no pixel (the top storey's show a
                    // sliver under the gable's eaves). Drawn clear rather than put out, they still cast their shadows.
                    const Color tint = part.GetColor();
                    part.SetColor({tint.r, tint.g, tint.b, 0});
                }
            }
        }
    }
    std::vector<Ref<Tarvish::Artifact>> hidden;
    if (const auto* interiors = Artifact->GetInteriors()) {
        for (const Ref<Tarvish::Artifact>& inside : *interiors) {
            // Whatever has no floor number or no models yet cannot be placed on a storey and is
            // left alone.
            if (!inside || !inside->Floor() || !inside->Models) continue;
            // Seen from storey 1, things on floors 0 and 1 show. The list may hold the same
            // structure for several cells, which gives the same answer each time.
            const bool shows = (!storey || *storey >= *inside->Floor()) && !enclosed(*inside->Floor());
            if (inside->Models->GetActive() != shows) inside->Models->SetActive(shows);
            if (!shows) hidden.push_back(inside);
        }
    }
    // What was hidden here and has gone elsewhere since shows again.
    for (const Ref<Tarvish::Artifact>& gone : _hiddenInside) {
        if (gone && gone->Models && std::ranges::find(hidden, gone) == hidden.end()) gone->Models->SetActive(true);
    }
    _hiddenInside = std::move(hidden);
}

// Each `shared` set gathers parts that may use the same materials; clearing it starts a new group
// that shares nothing with the one before. Runs only after a load has raised the flag, and lowers
// it at the end.
void ModularArtifact::GroupMaterialsByCategory() {
    if (!_needToGroupMaterials) return;
    ModelComponent::SharedMaterials shared;
    Models().GetCategory(Roof, true)->SetMaterialsToBeShared(shared);
    const auto storeys = WallSides();
    for (const auto& [storey, sides] : storeys) {
        // Near walls are grouped storey by storey, because `HideUpperFloor` gives each storey its
        // own alpha: 1 below the player, 0.5 on the same floor.
        shared.clear();
        Models().GetCategory(Concat(storey, "/South"), true)->SetMaterialsToBeShared(shared);
    }
    shared.clear();
    for (const auto& [storey, sides] : storeys)
        Models().GetCategory(Concat(storey, "/North"), true)->SetMaterialsToBeShared(shared);
    shared.clear();
    ModelComponent* tiles = Models().GetCategory(Tile, true);
    for (int index = 0; index < tiles->ChildCount(); ++index) tiles->GetChild(index).SetMaterialsToBeShared(shared);
    shared.clear();
    // The front pillar fades alone, as the front walls do.
    ModelComponent::SharedMaterials front;
    Models().GetCategory(Pillar, true)->SetMaterialsToBeShared(shared, std::string(EnumName(Direction::South)), front);
    _needToGroupMaterials = false;
}

void ModularArtifact::ShowAddonOutline(bool on) {
    // An outline with alpha 0 stands for none.
    const Color outline = on ? AddonOutline : Color{0, 0, 0, 0};
    for (const auto& [storey, sides] : WallSides()) {
        for (const std::string& side : sides) {
            // Add-on categories alone take the outline; the walls and the decoration category are
            // passed over.
            if (side.ends_with("South" + std::string(Addon)) || side.ends_with("North" + std::string(Addon)))
                Models().GetCategory(side, false)->SetOutlineColor(outline);
        }
    }
}

// ---- The indoor mask ----

void ModularArtifact::LoadIndoorMask() {
    // The wall test comes first, so a building without walls does not use up its single request
    // and can still load the mask once it has some.
    if (!HasWall() || std::exchange(_indoorMaskRequested, true)) return;
    AssetBundleManager::Instance()->RequestAsset<Prefab>(
        IndoorMaskAssetPath, {this, [this](std::shared_ptr<Prefab> prefab) {
                                  // The answer may come late, after the building is gone.
                                  if (!prefab || !Artifact) return;
                                  _indoorMaskObject = prefab->Instantiate(Artifact->GetNode());
                                  if (!_indoorMaskObject) return;
                                  UpdateIndoorMaskSize();
                                  // The player may have left while the mask was loading, so the
                                  // current state decides and not the one that asked.
                                  _indoorMaskObject->SetActive(Visible == VisibleState::PlayerInside);
                                  UpdateIndoorMaskColor();
                              }});
}

void ModularArtifact::UpdateIndoorMaskSize() {
    if (!_indoorMaskObject) return;
    // Without a roof the top storey has no walls and is not masked: 3 storeys give 2, for a height
    // of 430. A single storey still counts as one.
    const int storeys = HasRoof() ? Stories() : std::max(1, Stories() - 1);
    const float height = static_cast<float>(storeys) * StoreyHeight + IndoorMaskHeadroom;
    const float w = Size().x * TileSize, h = Size().y * TileSize;
    // The mask's height runs along its y.
    _indoorMaskObject->SetLocalScale({w - IndoorMaskInset * 1.5f, height, h - IndoorMaskInset * 1.5f});
    // Two tiles of width give a scale of 382 and a position of 194, a little short of the middle
    // at 200.
    _indoorMaskObject->SetLocalPosition({(w - IndoorMaskInset) * 0.5f, height * 0.5f, (h - IndoorMaskInset) * 0.5f});
}

void ModularArtifact::UpdateIndoorMaskColor() {
    // Without a colour of its own, now or earlier, the building keeps the mask's shared material
    // and no copy is made.
    if (!_indoorMaskObject || (!_indoorMaskMaterial && !_indoorMaskColor)) return;
    if (!_indoorMaskMaterial) {
        auto* renderer = _indoorMaskObject->GetInChildren<Renderer>();
        // The colour goes on the second material, so a renderer with fewer is left as it is.
        if (!renderer || renderer->Materials().size() < 2) return;
        std::vector<std::shared_ptr<Material>> materials = renderer->Materials();
        // Copied, so that the colour stays with this building and does not reach the other masks
        // made from the same prefab.
        _indoorMaskMaterial = materials[1]->Clone();
        materials[1] = _indoorMaskMaterial;
        renderer->SetMaterials(std::move(materials));
        // Read before the first colour is set, so that a later display without a colour can go
        // back to it.
        _indoorMaskDefaultColor = _indoorMaskMaterial->MainColor();
    }
    _indoorMaskMaterial->SetMainColor(_indoorMaskColor.value_or(_indoorMaskDefaultColor));
}

// ---- Rooftop railings ----

void ModularArtifact::UpdateRooftopColliders() {
    const int slots = 2 * (Size().x + Size().y);
    const int count = LocalPlayerIsInHere() && !HasRoof() && Artifact->BuildCompleted() ? slots : 0;
    // The boxes are made anew only when their number changes; their places and whether they are on
    // are worked out on every call with railings.
    if (count != static_cast<int>(_rooftopColliders.size())) {
        for (const Ref<BoxCollider>& railing : _rooftopColliders) {
            if (railing) railing->GetNode()->Destroy();
        }
        _rooftopColliders.clear();
        for (int index = 0; index < count; ++index) {
            Node* holder = Node::Create(Concat("Railing_", index), Artifact->GetNode());
            auto* box = holder->Add<BoxCollider>();
            box->Size = {20, 200, 200};
            // The origin lies at the foot of the box, so the railing can take a wall's position
            // unchanged and stands 200 high from the floor.
            box->Center = {0, 100, 0};
            box->ShapeChanged();
            _rooftopColliders.emplace_back(box);
        }
    }
    if (count == 0) return;
    // Floors count from 0, so 3 storeys put the railings on floor 2, at a height of 400.
    const int floor = std::max(0, Stories() - 1);
    for (int slot = 0; slot < count; ++slot) {
        BoxCollider* railing = _rooftopColliders[slot].Get();
        if (!railing) continue;
        const WallPos at = WallIndexToPos(slot, Size(), true);
        const auto [position, angle] = GetWallPosition(floor, at.Tile, at.Direction);
        railing->GetNode()->SetLocalPosition(position);
        railing->GetNode()->SetLocalRotation(FromEuler(angle));
        // One step across the edge, to the tile on the other side of this railing.
        const Point2 outward = at.Direction == Direction::SouthEast   ? Point2(0, -1)
                               : at.Direction == Direction::NorthWest ? Point2(0, 1)
                               : at.Direction == Direction::SouthWest ? Point2(-1, 0)
                                                                      : Point2(1, 0);
        const TileObject* tile = TerrainBase::HasInstance()
                                     ? TerrainBase::Instance()->GetTileObject(WorldTile() + at.Tile + outward)
                                     : nullptr;
        const Tarvish::Artifact* neighbour = tile ? tile->GetArtifact() : nullptr;
        // For floor 2, a neighbour of 3 storeys or more has a floor at this height, so the railing
        // between them is off; beside one of 2 storeys it stays. A neighbour without a storey
        // count leaves it on.
        const bool continued = neighbour && neighbour->Stories.Value() && *neighbour->Stories.Value() > floor;
        railing->SetEnabled(!continued);
    }
}

// Collects whatever stands in one wall slot: wall, add-on and decoration lie in separate
// categories of the storey but under the same key.
std::vector<IModelHandle*> ModularArtifact::GetWallModels(int floor, Point2 tile, Direction direction) {
    std::vector<IModelHandle*> models;
    ModelComponent& storey = *Models().GetCategory(Concat(Wall, "/", floor), true);
    const std::string key = GetWallPosKey(tile, direction);
    for (int index = 0; index < storey.ChildCount(); ++index) {
        ModelComponent& category = storey.GetChild(index);
        if (const int at = category.IndexOf(key); at >= 0) models.push_back(&category.Item(at));
    }
    return models;
}

// ---- Geometry ----

bool ModularArtifact::FillModels(ModularArtifact* owner, ModelComponent& models,
                                 const Messages::ArtifactDisplay& display, Point2 size, int stories, bool hasRoof,
                                 Vector2 pivot) {
    const std::string tile = Text(Entry(display.Parts, Tile)), roof = Text(Entry(display.Parts, Roof));
    const std::string pillar = Text(Entry(display.Parts, Pillar)), wall = Text(Entry(display.Parts, Wall));
    // A display that names none of the four parts leaves the models untouched.
    if (tile.empty() && roof.empty() && pillar.empty() && wall.empty()) return false;
    const std::string wallTexture = Text(Entry(display.Textures, Wall));
    const std::string tileTexture = Text(Entry(display.Textures, Tile));
    const std::string roofTexture = Text(Entry(display.Textures, Roof));

    models.BeginLoad();
    // In tiles, from 0 to 1 across the footprint: a pivot of (0.5, 0.5) on 2 by 3 tiles shifts
    // everything by (-200, -300), so that the node stands in the middle.
    const Vector3 offset = -Vector3(size.x * pivot.x, 0, size.y * pivot.y) * TileSize;
    UpdateTiles(models, tile, tileTexture, size, stories, offset, owner ? owner->Artifact->GetInteriors() : nullptr);
    if (hasRoof) UpdateRoof(models, roof, roofTexture, size, stories, offset);
    // Without an owner there is no place in the world, so no neighbours are consulted and the
    // corners keep their plain pillars.
    UpdatePillars(owner ? owner->EntityId() : std::string(), models, pillar, size, stories, hasRoof, offset,
                  owner ? std::optional(owner->WorldTile()) : std::nullopt, false);
    if (ModelComponent* pillars = models.GetCategory(Pillar, false))
        pillars->SetPatternTex(Text(Entry(display.Textures, Pillar)));
    ModularAddons ownless;
    // The owner keeps the add-ons, since the check for closed storeys reads them later; without an
    // owner a list that lasts for this call serves.
    ModularAddons& addons = owner ? owner->_addons : ownless;
    addons.Set(&display.AddOns);
    UpdateWalls(models, wall, wallTexture, size, stories, hasRoof, offset, addons);
    models.EndLoad();
    return true;
}

void ModularArtifact::UpdateTiles(ModelComponent& models, const std::string& model, const std::string& texture,
                                  Point2 size, int stories, Vector3 offset,
                                  const std::vector<Ref<Tarvish::Artifact>>* interiors) {
    ModelComponent& category = *models.GetCategory(Tile, true);
    // An empty model means that the part was taken away, so what stood there is cleared.
    if (model.empty()) return category.Clear();
    category.BeginLoad();
    const int w = size.x, h = size.y, perStorey = w * h;
    const auto skipped = [&](int index) {
        // The ground storey has no cell below it, so its tiles are not left out.
        if (!interiors || index >= static_cast<int>(interiors->size()) || index - perStorey < 0) return false;
        const Tarvish::Artifact* inside = (*interiors)[index].Get();
        // The same tall structure in this cell and the one below means that it reaches through the
        // floor. With 2 by 3 tiles, cells 1 and 7 are the same spot on storeys 0 and 1; if both
        // hold it, the tile of cell 7 is left out.
        return inside && inside->Height() > 1 && (*interiors)[index - perStorey].Get() == inside;
    };
    for (int floor = 0; floor < stories; ++floor) {
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y) {
                if (skipped(x + w * y + perStorey * floor)) continue;
                // The storey is the category, so the key needs only the cell. `HideUpperFloor`
                // reads the storey number back from that category name.
                category.Load(Concat(x, ",", y), model, StoreyPostfix, Concat(floor))
                    .SetPosition(
                        {(x + 0.5f) * TileSize + offset.x, floor * StoreyHeight, (y + 0.5f) * TileSize + offset.z});
            }
        }
    }
    category.SetPatternTex(texture);
    category.EndLoad();
}

// Puts the roof together from two ends and a row of middle pieces along the longer side. For 4 by
// 2 tiles, `a` is 2 and `b` is 4: the ends take "2t_a", and `b - a` = 2 middles take "2t_b". A
// square has ends only.
void ModularArtifact::UpdateRoof(ModelComponent& models, const std::string& model, const std::string& texture,
                                 Point2 size, int stories, Vector3 offset) {
    ModelComponent& category = *models.GetCategory(Roof, true);
    if (model.empty()) return category.Clear();
    category.BeginLoad();
    const int w = size.x, h = size.y, a = std::min(w, h), b = std::max(w, h);
    const Direction direction = h > w ? Direction::SouthEast : Direction::SouthWest;
    const Vector2 pivot = ArtifactUtil::GetDirectionPivot(direction);
    const float yaw = ArtifactUtil::DirectionToAngle(direction).y;
    // The pieces stand at the foot of the top storey, not on its ceiling: 3 storeys put them at
    // 400.
    const float top = static_cast<float>(stories - 1);
    const Vector3 start(a * (1 - pivot.y) * 0.5f, top, a * (1 - pivot.x) * 0.5f);
    const Vector3 end(w - start.x, top, h - start.z);
    const auto place = [&](Vector3 cell) {
        return Vector3(cell.x * TileSize, cell.y * StoreyHeight, cell.z * TileSize) + offset;
    };
    const std::string ends = Concat(a, "t_a"), middle = Concat(a, "t_b");
    category.Load("start", model, ends).SetPosition(place(start)).SetAngle({0, yaw, 0});
    // The same piece as the start, turned half round.
    category.Load("end", model, ends).SetPosition(place(end)).SetAngle({0, yaw + 180, 0});
    const Vector3 axis = h == a ? Vector3(1, 0, 0) : Vector3(0, 0, 1);
    // In cells from the start piece: for `a` = 2 the first middle is 2 × 0.25 + 0.5 = 1 cell
    // further, and the rest follow one cell apart.
    const Vector3 first = start + axis * (a * 0.25f + 0.5f);
    for (int index = 0; index < b - a; ++index) {
        category.Load(Concat("center_", index), model, middle)
            .SetPosition(place(first + axis * static_cast<float>(index)))
            .SetAngle({0, yaw, 0});
    }
    category.SetPatternTex(texture);
    category.EndLoad();
}

void ModularArtifact::UpdatePillars(const std::string& entityId, ModelComponent& models, const std::string& model,
                                    Point2 size, int stories, bool hasRoof, Vector3 offset,
                                    std::optional<Point2> worldTile, bool knockNeighborhood) {
    ModelComponent& category = *models.GetCategory(Pillar, true);
    if (model.empty()) return category.Clear();
    category.BeginLoad();
    // One pillar is stretched over the whole height. With 3 storeys it is scaled by 2.4 under a
    // roof and by 1.5 without one, where it ends near the terrace.
    const float scaleY = hasRoof ? stories * 0.7f + 0.3f : std::max(0, stories - 1) * 0.7f + 0.1f;
    constexpr std::array Corners{Direction::South, Direction::East, Direction::North, Direction::West};
    for (size_t index = 0; index < Corners.size(); ++index) {
        const Direction corner = Corners[index];
        const std::string key(EnumName(corner));
        // Goes by place in the list above: South and North start with "_a", East and West with
        // "_b". A neighbour may change it below.
        std::string format = index % 2 == 0 ? "{0}_a" : "{0}_b";
        float angleOffset = 0;
        if (!UpdatePillarModel(entityId, corner, size, worldTile, knockNeighborhood, angleOffset, format)) {
            // An earlier pass may have put a pillar here before the neighbours came, so it has to
            // go.
            category.Unload(key);
            continue;
        }
        const Vector2 pivot = ArtifactUtil::GetDirectionPivot(corner);
        category.Load(key, model, Format(format, StoreyPostfix))
            .SetPosition(Vector3(size.x * pivot.x, 0, size.y * pivot.y) * TileSize + offset)
            .SetAngle({0, ArtifactUtil::DirectionToAngle(corner).y + angleOffset, 0})
            .SetScale({1, scaleY, 1});
    }
    category.EndLoad();
}

// Chooses the pillar for a corner by which of the three tiles around it outside hold another
// building with pillars. Returns false when the corner should have none; otherwise it may change
// the postfix and the turn, which stay as given when there is no neighbour.
bool ModularArtifact::UpdatePillarModel(const std::string& entityId, Direction corner, Point2 size,
                                        std::optional<Point2> worldTile, bool knockNeighborhood, float& angleOffset,
                                        std::string& postfixFormat) {
    if (!worldTile) return true;
    const Vector2 pivot = ArtifactUtil::GetDirectionPivot(corner);
    // For 2 by 3 tiles, a corner pivot of (1, 1) gives the tile (1, 2), the last one inside the
    // footprint.
    const Point2 cornerTile =
        *worldTile + Point2(static_cast<int>(pivot.x * (size.x - 1)), static_cast<int>(pivot.y * (size.y - 1)));
    // Points diagonally away from the building: a pivot of 0 gives -1, and 1 gives 1.
    const Point2 out(Sign(pivot.x - 0.5f), Sign(pivot.y - 0.5f));
    const bool southOrNorth = corner == Direction::South || corner == Direction::North;
    // The axes swap between South or North and the other two corners, so that before and after
    // keep the same order all the way round the building, and the turns below hold for every
    // corner.
    const Point2 beforeTile = cornerTile + (southOrNorth ? Point2(out.x, 0) : Point2(0, out.y));
    const Point2 afterTile = cornerTile + (southOrNorth ? Point2(0, out.y) : Point2(out.x, 0));
    ModularArtifact* before = PillaredNeighbour(beforeTile);
    ModularArtifact* diagonal = PillaredNeighbour(cornerTile + out);
    ModularArtifact* after = PillaredNeighbour(afterTile);
    // A building never joins itself.
    for (ModularArtifact** neighbour : {&before, &diagonal, &after}) {
        if (*neighbour && (*neighbour)->EntityId() == entityId) *neighbour = nullptr;
    }

    // Neighbours on both sides with an open diagonal: the corner gets no pillar at all.
    if (before && after && !diagonal) return false;
    // A neighbour on one side gives "_d" turned by 45 degrees, one side and the diagonal "_c"
    // turned by 90, the sign telling which side. The diagonal alone, or all three, gives "_e"
    // unturned.
    if (before && !diagonal && !after)
        postfixFormat = "{0}_d", angleOffset = -45;
    else if (!before && !diagonal && after)
        postfixFormat = "{0}_d", angleOffset = 45;
    else if (!before && diagonal && !after)
        postfixFormat = "{0}_e", angleOffset = 0;
    else if (before && diagonal && !after)
        postfixFormat = "{0}_c", angleOffset = -90;
    else if (!before && diagonal && after)
        postfixFormat = "{0}_c", angleOffset = 90;
    else if (before && diagonal && after)
        postfixFormat = "{0}_e", angleOffset = 0;

    if (knockNeighborhood) {
        for (ModularArtifact* neighbour : {before, diagonal, after}) {
            // Passing false keeps the neighbours from knocking in turn, which would send the two
            // buildings back and forth without end.
            if (neighbour) neighbour->UpdatePillars(false);
        }
    }
    return true;
}

void ModularArtifact::UpdateWalls(ModelComponent& models, const std::string& model, const std::string& texture,
                                  Point2 size, int stories, bool hasRoof, Vector3 offset, const ModularAddons& addons) {
    ModelComponent& category = *models.GetCategory(Wall, true);
    if (model.empty()) return category.Clear();
    category.BeginLoad();
    const int slots = 2 * (size.x + size.y);
    // A roofless building has its terrace on the top storey, so 3 storeys get walls on 2. A single
    // storey keeps its walls.
    const int walled = hasRoof ? stories : std::max(1, stories - 1);
    for (int floor = 0; floor < walled; ++floor) {
        ModelComponent& storey = *category.GetCategory(Concat(floor), true);
        for (int slot = 0; slot < slots; ++slot) {
            const WallPos at = WallIndexToPos(slot, size, true);
            const std::string key = GetWallPosKey(at.Tile, at.Direction);
            auto [position, angle] = GetWallPosition(floor, at.Tile, at.Direction);
            position += offset;
            const bool south = at.Direction == Direction::SouthWest || at.Direction == Direction::SouthEast;
            const std::string side = south ? "South" : "North", addonSide = side + Addon;
            // Add-ons are numbered through the whole building: with 10 slots to a storey, slot 4
            // of storey 1 is 14.
            const ModularAddon* addon = addons.Get(slot + slots * floor);

            // Each branch also unloads the categories it does not fill for this key, so a slot
            // that changes from door to wall leaves no old model behind.
            if (!addon) {
                storey.Unload(addonSide, key);
                storey.Load(key, model, {}, side).SetPosition(position).SetAngle(angle);
            } else if (addon->IsEmptyDoor()) {
                storey.Unload(addonSide, key);
                storey.Unload(side, key);
            } else if (addon->Type == "door" && addon->ModelKey.empty()) {
                // A door without a model is the wall's own door variant. It goes among the
                // add-ons, so it takes their outline and is not counted as a wall.
                storey.Load(key, model, "door", addonSide).SetPosition(position).SetAngle(angle);
                storey.Unload(side, key);
            } else {
                storey.Load(key, addon->ModelKey, {}, addonSide)
                    .SetPosition(position)
                    .SetAngle(addon->GetAngle(at.Direction));
                // A door or window gets the wall with the fitting opening; a wall decoration has
                // an empty postfix and so hangs on the plain wall.
                storey.Load(key, model, addon->GetWallPostfix(), side).SetPosition(position).SetAngle(angle);
            }
            if (!addon) continue;
            if (!south && addon->Type == "window")
                storey.PathLoad(key, WindowBloomAssetPath, AddonDeco, true).SetPosition(position).SetAngle(angle);
            if (south && addon->NeedInnerShadow()) {
                // Moves the shadow 20 units inwards from the wall: along z on the edge at y 0,
                // along x on the edge at x 0. In an empty doorway it stays in line with the wall.
                const Vector3 shift = addon->IsEmptyDoor()                   ? Vector3(0)
                                      : at.Direction == Direction::SouthEast ? Vector3(0, 0, 20)
                                                                             : Vector3(20, 0, 0);
                storey.PathLoad(key, ModularAddon::InnerShadowPrefab, AddonDeco)
                    .SetPosition(position + shift)
                    .SetAngle(-angle);
            }
        }
    }
    category.SetPatternTex(texture);
    category.EndLoad();
}

// Numbers the wall slots once round the footprint. For 2 by 3 tiles, 0 and 1 are SouthEast, 2 to 4
// NorthEast, 5 and 6 NorthWest, 7 to 9 SouthWest; the last two sides run backwards, so that
// neighbouring numbers meet at the corners. Stored add-on indices depend on this order.
ModularArtifact::WallPos ModularArtifact::WallIndexToPos(int slot, Point2 size, bool perStorey) {
    const int w = size.x, h = size.y, slots = 2 * (w + h);
    if (!perStorey) {
        // An empty footprint has no slots and would otherwise divide by zero below.
        if (slots <= 1) return {0, {0, 0}, Direction::Invalid};
        // With 10 slots, index 14 is slot 4 of floor 1: the NorthEast wall of tile (1, 2).
        WallPos at = WallIndexToPos(slot % slots, size, true);
        at.Floor = slot / slots;
        return at;
    }
    if (slot < w) return {0, {slot, 0}, Direction::SouthEast};
    if (slot < w + h) return {0, {w - 1, slot - w}, Direction::NorthEast};
    if (slot < 2 * w + h) return {0, {2 * w + h - 1 - slot, h - 1}, Direction::NorthWest};
    return {0, {0, slots - 1 - slot}, Direction::SouthWest};
}

// Relative to the footprint's origin corner, with the foot of the storey as height: floor 2 lies
// at 400. Callers that fill around another pivot add their offset.
std::pair<Vector3, Vector3> ModularArtifact::GetWallPosition(int floor, Point2 tile, Direction direction) {
    const Vector2 pivot = ArtifactUtil::GetDirectionPivot(direction);
    return {{(tile.x + pivot.x) * TileSize, floor * StoreyHeight, (tile.y + pivot.y) * TileSize},
            ArtifactUtil::DirectionToAngle(direction)};
}

std::pair<Vector3, Vector3> ModularArtifact::GetWallPosition(int index, Point2 size) {
    const WallPos at = WallIndexToPos(index, size);
    return GetWallPosition(at.Floor, at.Tile, at.Direction);
}

std::string ModularArtifact::GetWallPosKey(Point2 tile, Direction direction) {
    // A corner tile has two walls, so the tile alone would not tell them apart. Loading and
    // `GetWallModels` must build the key alike.
    return Concat(tile.x, ",", tile.y, ":", EnumName(direction));
}

// The reverse of `WallIndexToPos` within one storey: for 2 by 3 tiles, (0, 2) facing SouthWest is
// 10 - 1 - 2 = 7. A tile that does not lie on that edge gives -1. The coordinate along the edge is
// not checked, so the tile must be inside the footprint.
int ModularArtifact::WallPosToIndex(Point2 tile, Direction direction) const {
    const int w = Size().x, h = Size().y;
    switch (direction) {
    case Direction::SouthEast: return tile.y == 0 ? tile.x : -1;
    case Direction::NorthEast: return tile.x == w - 1 ? w + tile.y : -1;
    case Direction::NorthWest: return tile.y == h - 1 ? 2 * w + h - 1 - tile.x : -1;
    case Direction::SouthWest: return tile.x == 0 ? 2 * (w + h) - 1 - tile.y : -1;
    default: return -1;
    }
}

} // namespace Tarvish
