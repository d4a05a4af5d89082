/*
 * Draws another island's map as one texture, a pixel for each tile, turned by 45 degrees, and lets
 * it be panned and zoomed with a pin on it. Load asks for the island's record, PrepareIsland sets
 * size, zoom limits and fog from it, and OnBiomes paints the picture once the ground bytes arrive.
 * Replies are matched against the current region or terrain id, so a late one for an earlier
 * island is dropped. The size must be set before any tile is turned into a position.
 */
#include "ui/screens/map/SharedMapContext.h"

#include "actors/player/PlayerInfo.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "logic/map/MapSystem.h"
#include "net/Connections.h"
#include "net/messages/map/Exploration.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/map/MapContext.h"
#include "ui/screens/map/MapPositionParser.h"
#include "ui/screens/map/balloons/AnnounceBalloon.h"
#include "ui/toolkit/text/EscapeMarkup.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UITexture.h"
#include "world/terrain/TerrainMeta.h"
#include "world/terrain/Util.h"

#include <algorithm>

namespace Tarvish {

DEFINE_COMPONENT(SharedMapContext, _container, _mapTexture, _pin);

namespace {

constexpr float Sin45 = 0.70710677f;
constexpr float PictureSize = SharedMapContext::WorldMapSize;
/// Past the picture's edge, so much of the screen may still be panned onto.
constexpr float PanMargin = 0.1f;
constexpr int ChunkTiles = 16;
/// The byte of open sea, for tiles that the biomes do not cover.
constexpr uint8_t OpenOcean = 12;

// Turns a vector by 45 degrees, so that the square island stands on its corner: (1, 0) becomes
// about (0.71, 0.71) and (0, 1) becomes about (-0.71, 0.71).
Vector2 Turned(Vector2 v) {
    return {(v.x - v.y) * Sin45, (v.x + v.y) * Sin45};
}

} // namespace

void SharedMapContext::OnAwake() {
    _mapTexture->SetDimensions(static_cast<int>(PictureSize), static_cast<int>(PictureSize));
    _mapTexture->GetNode()->SetActive(false);
    _pin->GetNode()->SetActive(false);
    MapSize = DefaultMapSize;
}

void SharedMapContext::OnStart() {
    Zoom(0, {});
}

// The texture of an earlier island is kept while the next one loads, so the node's active flag has
// to be asked as well.
bool SharedMapContext::HasPicture() const {
    return _texture && _mapTexture->GetNode()->IsActiveSelf();
}

// On a map of 512, tile (512, 256) lies (640, 0) from the picture's centre before the turn and
// about (453, 453) after it, at zoom 1. The scale is read from the picture's node, so Zoom must
// set it before it calls PlacePin.
Vector2 SharedMapContext::TileToMapPosition(Vector2 tile) const {
    const Vector2 v = (tile - static_cast<float>(MapSize) * 0.5f) / static_cast<float>(MapSize) * PictureSize;
    return Turned(v) * _mapTexture->GetNode()->LocalScale().x;
}

void SharedMapContext::FocusToTilePostion(Vector2 tile) {
    const Vector2 v = (tile - static_cast<float>(MapSize / 2)) / static_cast<float>(MapSize) * PictureSize;
    SetOffset(-Turned(v) * ZoomScale);
}

void SharedMapContext::SetOffset(Vector2 offset) {
    const auto width = static_cast<float>(UIManager::ScreenWidth());
    const auto height = static_cast<float>(UIManager::ScreenHeight());
    // Half the diagonal of the turned square, about 905 at zoom 1. With a screen 1600 wide the
    // offset may reach 905 - 800 + 160 = 265 to either side.
    const float half = Sin45 * PictureSize * ZoomScale;
    const float limitX = std::max(0.f, half - width / 2) + width * PanMargin;
    const float limitY = std::max(0.f, half - height / 2) + height * PanMargin;
    const Vector2 clamped{std::clamp(offset.x, -limitX, limitX), std::clamp(offset.y, -limitY, limitY)};
    if (clamped == _offset && _container->LocalPosition() == Vector3(clamped, 0)) return;
    _offset = clamped;
    _container->SetLocalPosition({_offset, 0});
}

void SharedMapContext::Zoom(float delta, Vector2 screenCentre) {
    const Vector2 r = screenCentre - Vector2(UIManager::ScreenWidth(), UIManager::ScreenHeight()) * 0.5f;
    const float before = ZoomScale;
    ZoomScale = std::clamp(before * (1 + delta), MinZoom, _zoomMaxRatio);
    // The factor comes from the clamped zoom, so at a limit it is 1 and the map does not drift.
    // The point under r stays in place: with offset 0, r 100 and factor 2 the new offset is -100,
    // and what lay at 100 now lies at 200 - 100.
    const float factor = before > 0 ? ZoomScale / before : 1;
    SetOffset((_offset - r) * factor + r);
    _mapTexture->GetNode()->SetLocalScale({ZoomScale, ZoomScale, 1});
    PlacePin();
    ZoomChanged.Raise();
}

void SharedMapContext::Load(const std::string& regionId, Callback<> loaded) {
    _pin->GetNode()->SetActive(false);
    _pinTile = {-1, -1};
    // An island whose map never came is asked for again.
    if (regionId == _regionId && _loaded) {
        if (loaded) loaded();
        return;
    }
    _mapTexture->GetNode()->SetActive(false);
    _regionId = regionId;
    _loaded = false;
    Connections::Frontend()
        .Send(Messages::GetRegionMapInfo{.RegionId = regionId})
        .On<Messages::RegionMapInfo>(this, [this, loaded](const Messages::RegionMapInfo& info) {
            if (info.RegionId != _regionId) return;
            PrepareIsland(info);
            // Called before the biomes are asked for: the size is known, so the caller can already
            // focus a tile while the picture is still to come.
            if (loaded) loaded();
            RequestBiomes();
        });
}

void SharedMapContext::ShowIsland(const Messages::RegionMapInfo& info, const std::string& biomes) {
    _regionId = info.RegionId;
    PrepareIsland(info);
    OnBiomes(_terrainId, biomes);
}

void SharedMapContext::RequestBiomes() {
    const std::string terrainId = _terrainId;
    MapSystem::RequestBiomes(terrainId, MapSize,
                             {this, [this, terrainId](const std::string& bytes) { OnBiomes(terrainId, bytes); }},
                             {this, [this, terrainId] {
                                  // The record came but the ground did not; clearing the flag
                                  // makes the next Load of this island ask again.
                                  if (terrainId == _terrainId) _loaded = false;
                              }});
}

void SharedMapContext::PrepareIsland(const Messages::RegionMapInfo& info) {
    _loaded = true;
    _terrainId = info.TerrainId;
    // The size comes from the island's server: one beyond any island would take the memory with its picture.
    MapSize = std::clamp(info.TileCount.x, ChunkTiles, TerrainMeta::MaxTileCount);
    const float base = static_cast<float>(MapSize) / static_cast<float>(DefaultMapSize);
    _zoomMidRatio = std::max(base, MinZoom);
    // Never below the middle ratio, which is itself at least MinZoom, so the clamp in Zoom has
    // ordered bounds. A map of 1024 allows zoom 6, one of 64 stops at 0.5.
    _zoomMaxRatio = std::max(3 * base, _zoomMidRatio);
    const int chunks = MapSize / ChunkTiles;
    _visibleGrid.Resize(chunks, chunks);
    for (const Point2 chunk : info.DefoggedChunks.Chunks) _visibleGrid.Set(chunk.x, chunk.y, true);
    _fowCover.UpdateLocalPlayer = false;
    _fowCover.Initialize(MapSize, {});
    // The loop after this runs the uncovering to its end, because OnBiomes reads the cover once
    // for the whole picture and does not repaint as it changes.
    _fowCover.SetDefoggedChunks(_visibleGrid);
    while (_fowCover.HasDefoggingChunks()) _fowCover.Process(Vector2());
    // A delta of zero still brings the zoom within the new island's limits, and raises ZoomChanged
    // for the new size.
    Zoom(0, {});
}

void SharedMapContext::OnBiomes(const std::string& terrainId, const std::string& bytes) {
    if (terrainId != _terrainId || !MapContext::HasInstance()) return;
    const MapContext& colours = *MapContext::Instance();
    Image pixels(MapSize, MapSize);
    for (int y = 0; y < MapSize; ++y) {
        uint8_t* row = pixels.Row(y);
        for (int x = 0; x < MapSize; ++x) {
            // One byte for a tile, row after row: on a map of 512, tile (3, 2) is byte 1027.
            const std::size_t index = static_cast<std::size_t>(y) * MapSize + x;
            const uint8_t biome = index < bytes.size() ? static_cast<uint8_t>(bytes[index]) : OpenOcean;
            const Color32 colour = ToColor32(colours.FoggedColor(biome, _fowCover.CoverAt(x, y)));
            std::copy_n(&colour.r, 4, row + x * 4);
        }
    }
    _texture = std::make_shared<Texture>(std::move(pixels), TextureSampling{.Filter = TextureFilter::Linear});
    _texture->Name = "shared map/" + terrainId;
    _mapTexture->SetMainTexture(_texture);
    _mapTexture->GetNode()->SetActive(true);
}

void SharedMapContext::SetPinInfo(const PlayerInfo& player, Vector2 tile) {
    _pinTile = tile;
    _pin->Show(tile, player.EntityId, EscapeMarkup(player.Name), AnnounceType::SharePinPoint, {});
    _pin->SetPortrait(player);
    _pin->SetTitleVisible(true);
    PlacePin();
}

void SharedMapContext::PlacePin() {
    // A negative tile means that no pin is set, as Load leaves it until SetPinInfo is called.
    if (_pinTile.x < 0) return;
    _pin->GetNode()->SetLocalPosition({TileToMapPosition(_pinTile), 0});
}

} // namespace Tarvish
