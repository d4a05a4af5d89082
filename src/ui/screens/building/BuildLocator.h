// Places a structure on the tile grid before it is built: a pulsing preview of the structure on a tile, a box under its
// footprint, and the grid viewer's tiles coloured by what may stand where. A touch moves the footprint's centre there;
// the build screen turns it, reads how good the place is, and asks for the result on confirming.
#pragma once

#include "core/maths/Point2.h"
#include "core/scene/Singleton.h"
#include "core/shared/Etc.h"
#include "core/shared/Region.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/templates/Templates.h"
#include "logic/building/BuildSystem.h"
#include "net/messages/structures/ArtifactDisplay.h"
#include "render/camera/CameraTarget.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Tarvish {

class BuildGrid;
class Material;
class ModelComponent;
class IModelHandle;
class TileObject;
class Artifact;
struct InputCommandMessage;
namespace Building {
class Blueprint;
}

/// An area of tiles: its first tile and its size.
struct TileRect {
    Point2 Position;
    Point2 Size;
    int XMin() const { return Position.x; }
    int YMin() const { return Position.y; }
    int XMax() const { return Position.x + Size.x; }
    int YMax() const { return Position.y + Size.y; }
};

class BuildLocator : public Singleton<BuildLocator> {
    COMPONENT(BuildLocator, Singleton)
public:
    /// Ordered: the least and the greatest of a footprint are what the build screen reads.
    NESTED_ENUM(BuildGridState, Invalid, Vaild, Estate, Effected);

    struct StateColor {
        Color GridColor;
        Color PreviewColor;
        FIELDS(GridColor, PreviewColor)
    };

    struct Arguments {
        const Building::Blueprint* Blueprint = nullptr;
        std::optional<Messages::ArtifactDisplay> Display;
        /// At no rotation.
        Point2 Size;
        /// Where the footprint must stay; the 3 x 3 chunks round the centre when absent.
        std::optional<TileRect> Area;
        /// The storey of a building that it goes on; the ground when absent.
        std::optional<int> Floor;
        std::optional<int> Stories;
        bool HasRoof = false;
        int RotatableDirections = 0;
        /// Null: any.
        std::optional<std::vector<Shared::Region::Biome>> BuildableBiomes;
        bool Exterior = false;
        bool Interior = false;
        std::optional<float> MinDepth;
        std::optional<float> MaxDepth;
        /// A dump may stand outside an estate on a personal island.
        bool Dump = false;
        std::function<std::optional<std::vector<Point2>>(Shared::Etc::Rotation)> GetEffectTilesFunc;

        static Arguments MakeFrom(const Building::Blueprint& blueprint);
    };

    // What the last evaluation of the footprint found; kept after placement ends.
    static inline bool IsAreaInAndOut = false;
    static inline BuildGridState CurrentGridMinState = BuildGridState::Invalid;
    static inline BuildGridState CurrentGridMaxState = BuildGridState::Invalid;
    /// Why the footprint cannot stand there, for its first tile that refuses it; empty when none does.
    static inline std::string CurrentRefusal;

    /// After every move, turn or new evaluation of the preview.
    Event<> PreviewPositionUpdated;

    Color WateringTileColor;
    Color FertilizingTileColor;

    /// The footprint's origin: its lowest tile.
    Point2 WorldTilePos;
    Point2 Size;
    Shared::Etc::Rotation Rotation = Shared::Etc::Rotation::None;

    BuildLocator();
    ~BuildLocator() override;

    void SetArtifactBuildingMode(Arguments arguments);
    void ResetBuildingMode();
    /// To the next allowed rotation, keeping the centre tile where it is.
    void RotatePreview();
    BuildSystem::GridResult GetResult() const;
    bool IsPlacing() const { return _isPreviewVisible; }
    /// The structure's preview on the world while placing; null before.
    const Node* Preview() const { return _previewObject.Get(); }
    const Arguments& CurrentArguments() const { return _arguments; }

    bool IsPerpendicular() const;
    /// The footprint's middle, in tiles.
    Vector2 CenterTile() const;
    /// The centre tile's offset from the origin tile.
    Point2 GetCenterTile() const;
    /// The origin moved so that the footprint lies in the area.
    Point2 ToIntoArea(Point2 tile) const;

    /// With a refusal, sets it to the reason when the tile is refused.
    BuildGridState GetTileBuildState(Point2 tile, std::string* refusal = nullptr) const;
    bool GetTileStateColor(Point2 tile, Color& color) const;

    /// Moves the footprint's centre to the tile under a screen point, as a touch does.
    void MoveTo(Vector2 screenPosition);

private:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void KeepPreviewDepth();
    void OnDestroy() override;

    Point2 ScreenCentreTile() const;
    Point2 FootprintSize() const;
    /// The middle of the footprint on the ground or on its storey, in client space.
    Vector3 FootprintMiddle() const;
    void UpdateTransform();
    /// Pans the camera after a preview moved near the screen's edge.
    void FollowPreview();
    /// Back to what it looked at once placing ends, when the camera followed the preview.
    void ReturnCamera();
    void RefreshEffectTiles();
    /// Also keeps the first refusal in `CurrentRefusal`.
    std::pair<BuildGridState, BuildGridState> GetAreaState(Point2 origin, Point2 size);
    bool UpdateAreaInOut(Point2 origin, Point2 size) const;
    BuildGridState GetInteriorState(const TileObject& tileObject, Point2 tile, std::string* refusal) const;
    void EnableGridView();
    void DisableGridView();
    /// A building that one can walk into, standing on that tile.
    static Artifact* BuildingAt(Point2 tile);
    void OpenBuildingUnder(Artifact* building);
    void ShowPreview();
    void HidePreview();
    void LoadPreviewModel();
    void LoadDefaultPreview();
    void FillDefaultPreview();
    void OnModelLoaded(IModelHandle& model);
    void OnLoadCompleted(bool success);
    void InitBuildgrid();
    void InputTouched(const InputCommandMessage& message);
    void StructuresChanged(Artifact* structure);
    void NaturalChanged(Point2 tile);

    TemplateRef _buildGridPrefab;
    float _previewMinAlpha = 0.4f;
    float _previewMaxAlpha = 0.8f;
    /// One a state, in its order.
    std::vector<StateColor> _gridStateColors;
    std::shared_ptr<Material> _previewMaterial;

    Ref<BuildGrid> _buildGrid;
    Ref<Node> _previewObject;
    /// The building that the preview stands in, opened to show it.
    Ref<Artifact> _openedBuilding;
    std::unique_ptr<ModelComponent> _previewModel;
    std::vector<std::shared_ptr<Material>> _previewMaterials;
    bool _isPresetPreview = false;
    bool _isReplacePreivewMaterial = false;
    bool _isPreviewVisible = false;
    /// What the camera looked at before it first followed the preview.
    std::optional<CameraTarget> _cameraBefore;
    /// Another player put up or took down a structure, or a tree or rock came or went in the area: the footprint and
    /// the grid are looked at again on the next update, when the tiles hold it.
    bool _structuresChanged = false;
    Arguments _arguments;
    /// Those of the current rotation, at the footprint's origin.
    std::optional<std::vector<Point2>> _effectTiles;
};

/// The box under the preview's footprint.
class BuildGrid : public Component {
    COMPONENT(BuildGrid, Component)
public:
    void Init(Point2 size);
    /// Colours the box as the footprint's state is coloured on the grid, at the box's own translucency, so that the box
    /// says as the grid does whether the structure may stand there.
    void Tint(const Color& stateColor);

private:
    void OnAwake() override;
    void InitGrids();

    float _height = 12;
    /// The translucency that the template gave the box.
    std::optional<float> _alpha;
    float _yOffset = 0;
    Point2 _size{1, 1};
};

} // namespace Tarvish
