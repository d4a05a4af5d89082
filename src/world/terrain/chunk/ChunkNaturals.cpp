// How TerrainChunkBase places and removes natural objects.
#include "actors/animals/AnimalBehavior.h"
#include "actors/animals/AnimalNaturalObject.h"
#include "actors/naturals/NaturalPrefabObject.h"
#include "actors/naturals/PrefabSettings.h"
#include "core/scene/QUtility.h"
#include "core/text/Strings.h"
#include "engine/base/Log.h"
#include "engine/math/Scalar.h"
#include "render/shadows/PlaneShadowManager.h"
#include "world/terrain/DataHelper.h"
#include "world/terrain/StaticObjectPool.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/chunk/TerrainChunkBase.h"

namespace Tarvish {

using namespace Terrain;
using Category = ChunkHash::Category;

namespace {

// The size test comes first because a shorter name would make the subtraction wrap round.
bool IsModelName(std::string_view name) {
    constexpr std::string_view Extension = ".prefab";
    return name.size() >= Extension.size() &&
           Strings::EqualsIgnoreCase(name.substr(name.size() - Extension.size()), Extension);
}

} // namespace

void TerrainChunkBase::OnReceivedNaturals(std::span<const NaturalInfo> naturals) {
    for (const NaturalInfo& natural : naturals) ApplyNatural(natural);
}

// Brings one tile in line with what was received: an unchanged type is left as it stands, anything
// else is cleared and added anew.
void TerrainChunkBase::ApplyNatural(const NaturalInfo& natural) {
    const Point2 tile = FromWorldTile(natural.Tile());
    TileObject* object = GetTileObject(tile);
    // A natural of another chunk cannot come from a sound chunk body.
    if (!object) return Log::Error("GetTileObject failed - " + tile.ToString());
    NaturalObject* present = object->NaturalObject;
    if (present && present->EntityType == natural.EntityType) return;

    // A model asked for earlier may still be on its way; without this it could be placed later,
    // over what the tile holds by then.
    _naturalRequests[Util::LocalTileIndex(tile)].LapseCallbacks();
    if (present || natural.EntityType == 0) {
        // Comes before RemoveImmovable, which clears the tile's reference and tells the object
        // that it is gone.
        RemoveFromCollisionGrid(present, true);
        object->RemoveImmovable(false);
        // A puddle is a natural of the garden, but lies on the tile as its grass.
        RemoveGrass(tile);
        if (present) NaturalChanged(tile);
    }
    AddNaturalEntity(natural.EntityType, tile);
}

// Listeners get world tiles, not local ones. Without a terrain instance nobody is told.
void TerrainChunkBase::NaturalChanged(Point2 tile) const {
    if (TerrainBase::HasInstance()) TerrainBase::Instance()->NaturalChanged.Raise(ToWorldTile(tile));
}

void TerrainChunkBase::AddNaturalEntity(int entityType, Point2 tile) {
    const BiomeSpriteInfo* info =
        DataHelper::IsNaturalObject(entityType) ? DataHelper::GetBiomeSpriteInfo(entityType) : nullptr;
    if (!info || info->SpriteNames.empty()) return;

    // The choice indexes SpriteNames, so it must stay below their number. It hangs on the tile and
    // the entity type, not on a fresh random draw, so the same natural object keeps its look.
    const int choice = Hash().Range(0, int(info->SpriteNames.size()), tile, Category::NaturalName, entityType);
    const std::string& name = info->SpriteNames[choice];
    // An empty name adds nothing, so a type can leave some of its tiles bare.
    if (IsModelName(name))
        AddNaturalPrefab(entityType, name, tile);
    else if (!name.empty())
        AddNaturalFromSpriteName(*info, name, tile);
}

void TerrainChunkBase::AddNaturalPrefab(int entityType, const std::string& path, Point2 tile) {
    // Copies what it needs, as it may run after this method has returned. The tile's own request
    // slot is what lets ApplyNatural cancel it.
    const auto place = [=, this](Node* model) { SetNaturalPrefab(model, entityType, tile, path); };
    StaticObjectPool::Instance()->Obtain(path, {&_naturalRequests[Util::LocalTileIndex(tile)], place});
}

void TerrainChunkBase::SetNaturalPrefab(Node* model, int entityType, Point2 tile, const std::string& poolName) {
    // A carcass lies at a yaw of its own tile's, unless its settings choose one.
    // A model may bring its own kind, such as a person to rescue; else an animal's body makes a carcass.
    NaturalPrefabObject* natural = model->Get<NaturalPrefabObject>();
    if (!natural && model->Get<AnimalBehavior>()) natural = model->Add<AnimalNaturalObject>();
    if (!natural) natural = model->Add<NaturalPrefabObject>();
    const bool isCarcass = dynamic_cast<AnimalNaturalObject*>(natural) != nullptr;
    natural->SetEntity("", entityType, ToWorldTile(tile));
    natural->PoolName = poolName;

    const Point2 worldTile = ToWorldTile(tile);
    float yaw = isCarcass ? static_cast<float>(
                                QUtility::GetRandomHashRange(0, 360, QUtility::GetRandomHash(worldTile.x, worldTile.y)))
                          : 0;
    float height = 0;
    if (const auto* settings = model->Get<PrefabSettings>()) {
        // Each trait hashes under its own category, so size, height and colour vary apart from one
        // another.
        const auto ratio = [&](Category category) { return Hash().Value(tile, category, entityType); };
        yaw = settings->GetYaw(Hash().Value(tile, Category::NaturalYaw));
        // Both bounds must be above zero, else the model's scale is left alone. Bounds of 0.8 and
        // 1.2 with a hash value of 0.25 give 0.9.
        if (settings->MinSizeRatio > 0 && settings->MaxSizeRatio > 0)
            model->SetLocalScale(
                Vector3(Lerp(settings->MinSizeRatio, settings->MaxSizeRatio, ratio(Category::NaturalScale))));
        if (settings->MinHeight > 0 && settings->MaxHeight > 0)
            height = Lerp(settings->MinHeight, settings->MaxHeight, ratio(Category::NaturalHeight));
        if (settings->HasRandomColor()) natural->SetThreeColor(settings->GetRandomColor(ratio(Category::NaturalColor)));
    }
    _staticObjectChunk->AttachObject(tile, model, true, {0, height, 0}, AngleAxis(yaw, Axis::Up));
    PlaneShadowManager::ExpandBound(*model);
    RemoveGrass(tile);
    // Set before the event is raised, so a listener that looks up the tile finds the new object.
    GetTileObject(tile)->NaturalObject = natural;
    NaturalChanged(tile);
}

} // namespace Tarvish
