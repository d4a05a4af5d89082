// Draws the walls between neighbouring fence posts and gates from the chunks' joint grids: one wall model per linked
// pair of tiles, in one model tree per chunk.
#pragma once

#include "core/maths/Point2.h"
#include "core/scene/Singleton.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Tarvish {

class ModelComponent;

struct WallJointMaterial {
    /// A key of the structure-model table.
    std::optional<std::string> Model;
    std::optional<std::string> Pattern;

    bool IsEmpty() const { return !Model || Model->empty(); }
    bool operator==(const WallJointMaterial&) const = default;
};

struct WallJointMaterialHash {
    size_t operator()(const WallJointMaterial& material) const;
};

class WallJointGridManager : public Singleton<WallJointGridManager> {
    COMPONENT(WallJointGridManager, Singleton)
public:
    WallJointGridManager();
    ~WallJointGridManager() override;

    /// False when the tile's chunk is not loaded. An empty material takes the joint away.
    bool SetWallJoint(Point2 worldTile, const WallJointMaterial& material, bool banXAlign, bool banYAlign);
    std::uint8_t ModelKeyToJointType(const WallJointMaterial& material, bool banXAlign, bool banYAlign);
    WallJointMaterial JointTypeToModelKey(std::uint8_t joint) const;
    static bool ToBeLinked(std::uint8_t joint, bool xAligned);
    static bool IsJoint(Point2 worldTile);
    WallJointMaterial GetJointMaterial(Point2 worldTile) const;
    static bool IsImmovableTile(Point2 worldTile);

    void UpdateWalls(Point2 worldTile, bool isJoint);
    void ClearWalls(Node* parent);
    /// The walls' model tree of a chunk's static objects.
    ModelComponent* GetWallModelManager(Node* parent, bool create);
    static std::string ToWallKey(Point2 tile, bool xAligned);
    static std::string ToExtendWallKey(Point2 tile, bool xAligned, int number);
    /// Relative to "Models/"; gates and small fences share the fence walls.
    static std::string WallAssetPath(const std::string& model, Point2 tile);

private:
    void CreateWall(const std::string& key, Point2 tile, bool xAligned, Node* parent,
                    const WallJointMaterial& material);
    void RemoveWall(const std::string& key, Node* parent);

    /// Whether a fence that ends at a cliff goes on into it.
    bool _extendWalls = false;
    std::vector<std::unique_ptr<ModelComponent>> _walls;
    std::unordered_map<WallJointMaterial, std::uint8_t, WallJointMaterialHash> _jointTypes;
    std::vector<WallJointMaterial> _modelKeys;
};

} // namespace Tarvish
