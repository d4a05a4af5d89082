/*
 * Turns changes of the per-tile joint bytes into wall models standing between neighbouring joints.
 * SetWallJoint writes the byte into the chunk's grid and UpdateWalls then creates or removes the
 * walls around that tile, so the byte has to be stored before the walls are worked out. Materials
 * are numbered in order of first use, and the byte carries that number next to two ban bits. The
 * walls of a chunk hang in a ModelComponent of their own, made with its first wall and dropped
 * with its last.
 */
#include "actors/structures/joints/WallJointGridManager.h"

#include "actors/structures/joints/WallJointGrid.h"
#include "actors/structures/model/ModelComponent.h"
#include "engine/base/Strings.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/Util.h"
#include "world/terrain/chunk/TerrainChunkBase.h"

#include <functional>

namespace Tarvish {
namespace {

TerrainChunkBase* LoadedChunkOf(Point2 worldTile) {
    return TerrainBase::HasInstance() ? TerrainBase::Instance()->GetChunkFromTile(worldTile) : nullptr;
}

WallJointGrid* GridOf(TerrainChunkBase* chunk) {
    return chunk ? chunk->GetWallJointGrid() : nullptr;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that itself contains `from` is
    // not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

size_t WallJointMaterialHash::operator()(const WallJointMaterial& material) const {
    const auto hash = [](const std::optional<std::string>& text) { return text ? std::hash<std::string>{}(*text) : 0; };
    return hash(material.Model) ^ hash(material.Pattern);
}

DEFINE_COMPONENT(WallJointGridManager, _extendWalls);

WallJointGridManager::WallJointGridManager() = default;
WallJointGridManager::~WallJointGridManager() = default;

bool WallJointGridManager::SetWallJoint(Point2 worldTile, const WallJointMaterial& material, bool banXAlign,
                                        bool banYAlign) {
    TerrainChunkBase* chunk = LoadedChunkOf(worldTile);
    WallJointGrid* grid = GridOf(chunk);
    if (!grid) return false;
    const Point2 local = chunk->FromWorldTile(worldTile);
    if (material.IsEmpty()) {
        // Walls are worked out only when the byte really changed; setting the same joint twice
        // still returns true.
        if (grid->RemoveWallJoint(local)) UpdateWalls(worldTile, false);
    } else if (grid->AddWallJoint(local, ModelKeyToJointType(material, banXAlign, banYAlign))) {
        UpdateWalls(worldTile, true);
    }
    return true;
}

std::uint8_t WallJointGridManager::ModelKeyToJointType(const WallJointMaterial& material, bool banXAlign,
                                                       bool banYAlign) {
    auto found = _jointTypes.find(material);
    if (found == _jointTypes.end()) {
        // The key goes in first, so its number is the new size: the third material gets 3 and sits
        // at _modelKeys[2]. Numbers start at 1 because a byte of 0 means no joint. With banXAlign
        // the third material becomes 3 | 128 = 131.
        _modelKeys.push_back(material);
        found = _jointTypes.emplace(material, static_cast<std::uint8_t>(_modelKeys.size())).first;
    }
    std::uint8_t joint = found->second;
    if (banXAlign) joint |= WallJointGrid::XAlignBannedMask;
    if (banYAlign) joint |= WallJointGrid::YAlignBannedMask;
    return joint;
}

// Strips the ban bits before the lookup: 131 & 0x3F = 3, the material at index 2. Number 0, or one
// not handed out, yields an empty material, which CreateWall ignores.
WallJointMaterial WallJointGridManager::JointTypeToModelKey(std::uint8_t joint) const {
    const int number = joint & WallJointGrid::MaterialMask;
    return number == 0 || number > static_cast<int>(_modelKeys.size()) ? WallJointMaterial{} : _modelKeys[number - 1];
}

bool WallJointGridManager::ToBeLinked(std::uint8_t joint, bool xAligned) {
    return (joint & (xAligned ? WallJointGrid::XAlignBannedMask : WallJointGrid::YAlignBannedMask)) == 0;
}

bool WallJointGridManager::IsJoint(Point2 worldTile) {
    TerrainChunkBase* chunk = LoadedChunkOf(worldTile);
    const WallJointGrid* grid = GridOf(chunk);
    return grid && grid->IsJoint(chunk->FromWorldTile(worldTile));
}

WallJointMaterial WallJointGridManager::GetJointMaterial(Point2 worldTile) const {
    TerrainChunkBase* chunk = LoadedChunkOf(worldTile);
    const WallJointGrid* grid = GridOf(chunk);
    return grid ? JointTypeToModelKey(grid->GetJointType(chunk->FromWorldTile(worldTile))) : WallJointMaterial{};
}

bool WallJointGridManager::IsImmovableTile(Point2 worldTile) {
    TerrainChunkBase* chunk = LoadedChunkOf(worldTile);
    return chunk && chunk->HasTileBiome() &&
           (chunk->GetRawTileBiome(chunk->FromWorldTile(worldTile)) & Terrain::Util::CollidableMask) != 0;
}

void WallJointGridManager::UpdateWalls(Point2 worldTile, bool isJoint) {
    for (const Point2 step : Point2::dirs) {
        const Point2 neighbour = worldTile + step;
        // The wall between two tiles belongs to the one with the larger coordinate, whichever of
        // them changed. Between (4, 3) and (5, 3) the owner is (5, 3) from both sides, so both
        // arrive at the key "5_3_H" and the wall is not doubled. The owner's byte supplies
        // material and ban bit, matching the masks, which speak of the tile at x − 1 or y − 1.
        const bool ownsItself = step.x < 0 || step.y < 0;
        const Point2 owner = ownsItself ? worldTile : neighbour;
        const bool xAligned = step.x != 0;
        TerrainChunkBase* chunk = LoadedChunkOf(owner);
        if (!GridOf(chunk)) continue;
        Node* parent = chunk->GetStaticObjectChunk()->GetNode();
        const std::uint8_t type = chunk->GetWallJointGrid()->GetJointType(chunk->FromWorldTile(owner));
        const std::string key = ToWallKey(owner, xAligned);
        // `isJoint` already answers for worldTile, so only the neighbour is looked up. Creating a
        // key that exists updates that wall in place.
        if (!isJoint || !IsJoint(neighbour) || !ToBeLinked(type, xAligned))
            RemoveWall(key, parent);
        else
            CreateWall(key, owner, xAligned, parent, JointTypeToModelKey(type));

        if (!_extendWalls || !IsImmovableTile(neighbour)) continue;
        TerrainChunkBase* own = LoadedChunkOf(worldTile);
        if (!GridOf(own)) continue;
        Node* ownParent = own->GetStaticObjectChunk()->GetNode();
        const WallJointMaterial material = GetJointMaterial(worldTile);
        // Two pieces run outwards from the joint: from (5, 3) towards −x they use tiles (5, 3) and
        // (4, 3), towards +x (6, 3) and (7, 3). They hang in the joint's own chunk, even where the
        // edge belongs to the neighbour's.
        for (int number = 0; number < 2; ++number) {
            const std::string extension = ToExtendWallKey(worldTile, xAligned, number);
            if (isJoint)
                CreateWall(extension, owner + step * number, xAligned, ownParent, material);
            else
                RemoveWall(extension, ownParent);
        }
    }
}

std::string WallJointGridManager::WallAssetPath(const std::string& model, Point2 tile) {
    // 65536 * y is even, so x alone decides: x = 4 takes "wall_a", x = 5 takes "wall_b".
    const bool odd = ((tile.x + 65536 * tile.y) & 1) != 0;
    std::string path = ModelComponent::GetAssetPath(model, odd ? "wall_b" : "wall_a", 0).value_or("");
    ReplaceAll(path, "gate", "fence");
    ReplaceAll(path, "_small", "");
    return path;
}

void WallJointGridManager::CreateWall(const std::string& key, Point2 tile, bool xAligned, Node* parent,
                                      const WallJointMaterial& material) {
    if (material.IsEmpty()) return;
    ModelComponent& walls = *GetWallModelManager(parent, true);
    // The wall is centred on the edge shared with the lower neighbour: tile (5, 3) gives (5, 3.5)
    // when x-aligned, else (5.5, 3). The parent's position comes off because models are placed
    // locally under their parent.
    const Vector2 point = xAligned ? Vector2(tile.x, tile.y + 0.5f) : Vector2(tile.x + 0.5f, tile.y);
    const Vector3 position = Terrain::Util::TilePositionToClientPosition(point) - parent->Position();
    walls.PathLoad(key, WallAssetPath(*material.Model, tile))
        .SetPosition(position)
        .SetAngle({0, xAligned ? -90.0f : 0.0f, 0})
        .SetPatternTex(material.Pattern.value_or(""));
}

void WallJointGridManager::RemoveWall(const std::string& key, Node* parent) {
    ModelComponent* walls = GetWallModelManager(parent, false);
    if (!walls) return;
    walls->Unload(key);
    // `walls` dangles once its empty tree is erased here; the next CreateWall for that node builds
    // a new tree.
    if (walls->Count() == 0) std::erase_if(_walls, [walls](const auto& tree) { return tree.get() == walls; });
}

void WallJointGridManager::ClearWalls(Node* parent) {
    ModelComponent* walls = GetWallModelManager(parent, false);
    if (!walls) return;
    walls->Clear();
    std::erase_if(_walls, [walls](const auto& tree) { return tree.get() == walls; });
}

ModelComponent* WallJointGridManager::GetWallModelManager(Node* parent, bool create) {
    for (const auto& tree : _walls) {
        if (tree->Parent.Get() == parent) return tree.get();
    }
    return create ? _walls.emplace_back(std::make_unique<ModelComponent>(parent, 0)).get() : nullptr;
}

std::string WallJointGridManager::ToWallKey(Point2 tile, bool xAligned) {
    return Concat(tile.x, "_", tile.y, "_", xAligned ? "H" : "V");
}

// The leading "E" keeps extensions apart from linking walls in the same tree, as "E5_3_H0" beside
// "5_3_H".
std::string WallJointGridManager::ToExtendWallKey(Point2 tile, bool xAligned, int number) {
    return Concat("E", tile.x, "_", tile.y, "_", xAligned ? "H" : "V", number);
}

} // namespace Tarvish
