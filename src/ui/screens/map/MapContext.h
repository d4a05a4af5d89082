// The one map picture of the island the player is on: a texture of one pixel a tile in the colours of the biomes,
// tinted under the fog, turned into a diamond on screen. The minimap and the world map take turns to show it by
// docking it under a node of their own; markers and overlays are placed with its conversions.
#pragma once

#include "core/collections/BitArray2D.h"
#include "core/scene/Singleton.h"
#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "ui/screens/map/FogOfWarCover.h"
#include "ui/toolkit/widgets/Box2.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class PaintedTexture;
class UILabel;
class UISprite;
class UITexture;
namespace Messages {
struct DefoggedChunks;
}

class MapContext : public Singleton<MapContext> {
    COMPONENT(MapContext, Singleton)

public:
    static constexpr int RevealSize = FogOfWarCover::RevealSize;
    static constexpr int WorldMapSize = 1280;
    static constexpr float BaseZoomScaleMapSize = 512;
    static constexpr float ZoomMidBaseRatio = 1;
    static constexpr float ZoomMaxBaseRatio = 3;
    static constexpr float ZoomMinRatio = 0.5f;
    /// The side of the map widget on the minimap, in interface units.
    static constexpr int MinimapWidgetSize = 300;
    /// Seconds before a failed download of the biomes is tried again.
    static constexpr double ReloadSeconds = 30;

    Event<> ScaleChanged;
    Event<> Attached;

    /// Moves the view under `parent`, in world-map or minimap mode. On the world map the player's coordinates keep
    /// clear of what is drawn of the nodes in `keepClearOf`, such as the screen's scale and legend.
    void Attach(bool worldMapMode, Node* parent, std::vector<Ref<Node>> keepClearOf = {});
    /// Pans; clamped on the world map.
    void Focus(Vector2 offset);
    void FocusToTilePostion(Vector2 tile);
    /// By the factor 1 + delta, keeping the point under the screen position in place.
    void Zoom(float delta, Vector2 screenCentre);
    void Scale(float scale);
    /// Zoom 0.5, on the player or on the island's middle.
    void ZoomOut(bool toPlayer);
    /// In the container's space, where the markers are.
    Vector2 TileToMapPosition(bool applyScale, Vector2 tile) const;
    /// The fractional tile under a screen pixel.
    Vector2 ScreenPosToTilePos(Vector2 screenPosition) const;
    /// The chunk's pixels are worked out again on the next frame.
    void RefreshChunk(int chunkX, int chunkY);
    void HidePosLabel();
    void ShowPosLabel();

    float CurrentZoomScale() const { return _isWorldMapMode ? _zoomScale : 1; }
    float RelativeZoomScale() const;
    bool IsWorldMapMode() const { return _isWorldMapMode; }
    float ZoomMidRatio() const { return _zoomMidRatio; }
    float ZoomMaxRatio() const { return _zoomMaxRatio; }
    Vector2 Offset() const { return _offset; }
    Point2 HumanePosition() const { return _humanePosition; }
    int MapSize() const { return _mapSize; }
    int MapTesselSize() const { return _mapTesselSize; }
    Node* Container() const;
    /// Undoes the scale of the dock, so that markers and labels keep their size whatever the picture's scale.
    float MarkerScale() const;
    /// The shown map, for journeys and pictures: null until the biomes have come.
    const std::shared_ptr<PaintedTexture>& MapTexture() const { return _texture; }
    /// Shows an island's map at once, free of fog where the chunks are set, without a session: for pictures of it.
    void ShowIsland(const std::string& terrainId, int tileCount, const std::string& biomes, const BitArray2D& revealed);
    /// The biome colour of a masked biome byte.
    Color BiomeColor(uint8_t biome) const;
    /// That colour under the fog as this map draws it, by the cover's value there: 0 fogged, 255 clear.
    Color FoggedColor(uint8_t biome, uint8_t cover) const;

private:
    void OnAwake() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    void ApplyTerrainMeta();
    void PrepareIsland(const std::string& terrainId, int tileCount);
    void LoadBiomes();
    void OnBiomes(const std::string& terrainId, const std::string& bytes);
    void OnDefoggedChunks(const Messages::DefoggedChunks& record);
    void ResizeForMode();
    Color TileColor(int x, int y) const;
    /// What colouring many tiles at once looks up once: each biome byte's colour where nothing covers or tints it,
    /// and whether any estate is known that could tint one.
    struct PixelLook {
        std::array<Color32, 256> Clear;
        bool MayTint = false;
    };
    PixelLook MakePixelLook() const;
    /// TileColor as pixels, looked up for the clear tiles that most of a map is made of.
    Color32 TilePixel(int x, int y, const PixelLook& look) const;
    uint8_t BiomeAt(int x, int y) const;
    /// The colour that multiplies an estate's tiles, by whose land it is; none off estates.
    static std::optional<Color> EstateTint(Point2 tile);
    int ChunkCount() const;
    void Paint(int x, int y, int width, int height, Color32* pixels) const;
    void UpdatePosLabel(Vector2 tile);
    /// The place of the position label, `offset` from the marker, moved if need be to show whole on the screen beside
    /// the marker, and clear of the world map's own widgets.
    Vector2 KeptOnScreen(Vector2 offset, Vector2 marker) const;
    /// What is drawn of those widgets, in the position label's space.
    std::vector<Box2> KeptClearBoxes() const;

    Link<Node> _container;
    Link<UITexture> _mapTexture;
    Link<UILabel> _posLabel;
    Color _posVariableColor;
    Color _posValueColor;
    Vector2 _worldmapPosLabelOffset{};
    Vector2 _minimapPosLabelOffset{};
    Ref<UISprite> _worldmapPosBG;
    Ref<UISprite> _minimapPosBG;
    std::vector<Ref<Node>> _keepClearOf;
    std::vector<Color> _biomeColors;
    Color _landmarkColor;
    Color _scoopColor;
    /// What the fog leaves of a tile's colour, and the colour it fades towards.
    Color _fogColor;
    float _fogStrength = 0.75f;

    FogOfWarCover _fowCover;
    float _zoomMidRatio = 1;
    float _zoomMaxRatio = 3;
    float _zoomScale = 1;
    std::optional<std::string> _wholeBiomes;
    /// Painted from the biomes and the fog as it is drawn, so that the picture's pixels live on the driver's side only.
    std::shared_ptr<PaintedTexture> _texture;
    std::string _terrainId;
    double _nextReloadTime = -1;
    bool _isWorldMapMode = false;
    Vector2 _offset{};
    Point2 _humanePosition{2147483647, 2147483647};
    int _mapSize = 0;
    int _mapTesselSize = WorldMapSize;
};

} // namespace Tarvish
