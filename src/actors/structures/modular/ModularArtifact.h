// A building put together at run time from the parts its display names: a floor tile per tile and storey, a wall per
// edge slot and storey (with the add-ons on its slots), a pillar at each corner and a roof along the longer side.
//
// Positions are local to the building, whose origin is the corner of tile (0, 0): x runs along its tile x, z along its
// tile y. A tile is 200 units wide and a storey 200 high. The geometry is static, so that previews of buildings that
// do not exist yet can be made with it.
#pragma once

#include "actors/structures/modular/EnterableArtifact.h"
#include "actors/structures/modular/ModularAddons.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class BoxCollider;
struct Bounds;
class IModelHandle;
class Material;
class ModelComponent;
class Node;

class ModularArtifact : public EnterableArtifact {
public:
    static constexpr const char* Wall = "wall";
    static constexpr const char* Pillar = "pillar";
    static constexpr const char* Roof = "roof";
    static constexpr const char* Tile = "tile";
    static constexpr const char* Addon = "addon";
    static constexpr const char* AddonDeco = "addonDeco";
    /// The walls of a storey on the sides away from the camera, whose outer faces it never sees.
    static constexpr const char* FarSide = "North";
    static constexpr const char* IndoorMaskAssetPath = "Models/Prop/module/roof/module_indoor_mask.prefab";
    static constexpr const char* WindowBloomAssetPath =
        "Particle/Prefabs/Tarvish_01/06_Structure/FX_Prop_Window_Bloom_01.prefab";

    struct WallPos {
        int Floor = 0;
        Point2 Tile;
        Shared::Etc::Direction Direction = Shared::Etc::Direction::Invalid;
    };

    std::string ContextIcon() const override { return "act_modular_info"; }
    int Height() const override { return 2; }
    void PostInit(const std::string& blueprintId, Point2 worldTile, Shared::Etc::Rotation rotation,
                  Point2 size) override;
    void Update() override;
    bool OnUpdateDisplay(const Messages::ArtifactDisplay& display) override;
    void ArtifactPlaced() override;
    void ResourcesLoadCompleted() override;
    void OnPlayerEnter() override;
    void OnPlayerExit() override;
    void OnPlayerFloorChange() override;
    void OnChangeInterior() override;
    void OnRemoved() override;
    bool HasWall() const override;
    /// Built and shut, with floor tiles on the ground storey: each covers its tile's trodden earth but for a seam that
    /// shows only to the player inside or to a view through the opened house.
    bool CoversGroundSite() const override;

    /// False, touching nothing, when the display names none of the four parts. An owner may be null.
    static bool FillModels(ModularArtifact* owner, ModelComponent& models, const Messages::ArtifactDisplay& display,
                           Point2 size, int stories, bool hasRoof, Vector2 pivot);
    static void UpdateTiles(ModelComponent& models, const std::string& model, const std::string& texture, Point2 size,
                            int stories, Vector3 offset, const std::vector<Ref<Tarvish::Artifact>>* interiors);
    static void UpdateRoof(ModelComponent& models, const std::string& model, const std::string& texture, Point2 size,
                           int stories, Vector3 offset);
    static void UpdatePillars(const std::string& entityId, ModelComponent& models, const std::string& model,
                              Point2 size, int stories, bool hasRoof, Vector3 offset, std::optional<Point2> worldTile,
                              bool knockNeighborhood);
    /// Whether the corner gets a pillar, and which: it joins the pillars of modular neighbours.
    static bool UpdatePillarModel(const std::string& entityId, Shared::Etc::Direction corner, Point2 size,
                                  std::optional<Point2> worldTile, bool knockNeighborhood, float& angleOffset,
                                  std::string& postfixFormat);
    static void UpdateWalls(ModelComponent& models, const std::string& model, const std::string& texture, Point2 size,
                            int stories, bool hasRoof, Vector3 offset, const ModularAddons& addons);

    /// The tile and edge of a slot of one storey.
    static WallPos WallIndexToPos(int slot, Point2 size, bool perStorey);
    static WallPos WallIndexToPos(int index, Point2 size) { return WallIndexToPos(index, size, false); }
    /// Position and Euler angles of a wall on that edge.
    static std::pair<Vector3, Vector3> GetWallPosition(int floor, Point2 tile, Shared::Etc::Direction direction);
    static std::pair<Vector3, Vector3> GetWallPosition(int index, Point2 size);
    static std::string GetWallPosKey(Point2 tile, Shared::Etc::Direction direction);
    /// −1 for an edge that is not on the outline.
    int WallPosToIndex(Point2 tile, Shared::Etc::Direction direction) const;

    std::optional<std::string> GetModel(const std::string& part) const;
    std::optional<std::string> GetTexture(const std::string& part) const;
    const ModularAddons& GetAddons() const { return _addons; }
    void UpdateWalls(const ModularAddons& addons);
    /// While the local player is inside, the roof fades, the storeys above the player's go and the front walls of the
    /// player's own turn half clear, over a shaded floor; a building in the way of the camera is seen through. All
    /// comes back when the player leaves.
    void UpdateVisibleState() override;
    /// None shows every storey; the storeys from `enclosedFrom` up lose their floors and what stands on them as well.
    void HideUpperFloor(std::optional<int> storey, std::optional<int> enclosedFrom = std::nullopt);
    /// The lowest storey from which up nothing inside can be seen: every storey from it to the top walled all round
    /// (windows and decorations on the walls, but no door or doorway), under a whole roof. None while the building is
    /// open to the eye in any way: opened up for the player inside or for the view, edited, going up, loading or
    /// fading.
    std::optional<int> EnclosedFrom();
    /// Whether the building, drawn whole, stands between the eye, above it, and every point of the box, which lies
    /// below the tops of its walls: every line from the eye to the box passes through its roof, or enters its walls
    /// through the sides turned to the eye where they are walled whole.
    bool Hides(Vector3 eye, const Bounds& box);
    static bool IsFarSide(const std::string& name);
    /// Draws whole again the far walls that a closed storey drew clear.
    void ShowFarSides();
    void ShowWallAndRoof();
    void HideWallAndRoof();
    void HideRoof();
    /// The pillar at the corner nearest the camera, to that alpha.
    void FadeFrontPillar(float alpha);
    /// Each front-wall storey and the front pillar keep a material set of their own, so that each fades alone; the rest
    /// share theirs.
    void GroupMaterialsByCategory();
    /// While the god-mode screen edits the building, its doors and windows are outlined.
    void ShowAddonOutline(bool on);
    void LoadIndoorMask();
    void UpdateIndoorMaskSize();
    void UpdateIndoorMaskColor();
    /// Fences the open top of a roofless building while the player is in it, but not where a neighbour of the same
    /// height continues the walkway.
    void UpdateRooftopColliders();
    Node* IndoorMask() const { return _indoorMaskObject.Get(); }
    const std::vector<Ref<BoxCollider>>& RooftopColliders() const { return _rooftopColliders; }
    void UpdatePillars(bool knockNeighborhood);
    void UpdateTiles();
    /// The models that stand on one wall slot: the wall, and what is on it.
    std::vector<IModelHandle*> GetWallModels(int floor, Point2 tile, Shared::Etc::Direction direction);

private:
    /// Leaves out the chunks' ground under it while it is shut from its ground storey up, where no eye reaches it,
    /// and lays it again as soon as anything opens.
    void CoverGround(bool covered);
    /// Nothing of it faded, opened up, edited, going up or loading, with its roof on.
    bool ShowsWhole();
    /// Every slot of the storey holds its wall, drawn whole.
    bool StoreyWalledWhole(int storey);
    /// Whether the add-on leaves its slot open to the eye.
    static bool Opens(const ModularAddon& addon);
    /// Every slot of the storey holds its wall whole, with no door or doorway.
    bool WalledAllRound(int storey);
    /// The storey is walled whole and the slot of the tile along the side across the axis (x or z, at its lower or
    /// upper end) holds no door or doorway.
    bool WalledWholeAt(int storey, int axis, bool farEnd, int tile);
    void Refill();
    /// The wall storeys and the side categories of each, as paths of the model tree.
    std::vector<std::pair<std::string, std::vector<std::string>>> WallSides();

    bool _indoorMaskRequested = false;
    Ref<Node> _indoorMaskObject;
    Color _indoorMaskDefaultColor = Colors::White;
    std::optional<Color> _indoorMaskColor;
    std::shared_ptr<Material> _indoorMaskMaterial;
    std::vector<Ref<BoxCollider>> _rooftopColliders;
    ModularAddons _addons;
    bool _needToGroupMaterials = false;
    bool _isDirtyTile = false;
    bool _isDirtyRooftopCollider = false;
    /// Shown whole while its walls and roof fade back; closed up again once they are there.
    bool _awaitsEnclosure = false;
    /// Shown whole, under its roof, not being edited and no fade under way: nobody sees its floor's seams.
    bool _shutAround = false;
    /// The tiles whose ground it covers, from the corner, and how many.
    std::optional<std::pair<Point2, Point2>> _coveredGround;
    /// What stands inside and is hidden, so that it shows again wherever it goes.
    std::vector<Ref<Tarvish::Artifact>> _hiddenInside;
};

} // namespace Tarvish
