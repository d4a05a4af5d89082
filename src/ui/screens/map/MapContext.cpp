/*
 * Paints the island as a chunked texture of biome, estate and fog colours, and carries one map
 * between the minimap and the world map. ApplyTerrainMeta and ShowIsland both go through
 * PrepareIsland, which sets size, zoom and fog; the biome bytes then reach OnBiomes, which creates
 * the texture that calls back into Paint. Cleared fog marks the chunks it touches as changed.
 * Attach sets the mode, on which size, panning and zoom depend, and OnLateUpdate passes the
 * player's tile to the fog, the focus and the coordinates.
 */
#include "ui/screens/map/MapContext.h"

#include "actors/player/PlayerBehavior.h"
#include "app/GameManager.h"
#include "core/text/L10N.h"
#include "engine/base/Time.h"
#include "engine/render/PaintedTexture.h"
#include "engine/scene/Node.h"
#include "engine/window/Screen.h"
#include "logic/estates/EstateSystem.h"
#include "logic/explore/Region.h"
#include "logic/map/MapSystem.h"
#include "net/Connections.h"
#include "net/messages/map/Exploration.h"
#include "ui/framework/screens/UIManager.h"
#include "ui/screens/map/MapPositionParser.h"
#include "ui/toolkit/NodeSpace.h"
#include "ui/toolkit/text/PresetColor.h"
#include "ui/toolkit/text/TesselText.h"
#include "ui/toolkit/text/UILabel.h"
#include "ui/toolkit/widgets/UIRect.h"
#include "ui/toolkit/widgets/UISprite.h"
#include "ui/toolkit/widgets/UITexture.h"
#include "world/terrain/TerrainBase.h"
#include "world/terrain/TerrainMeta.h"
#include "world/terrain/Util.h"

#include <algorithm>
#include <cmath>

namespace Tarvish {

DEFINE_COMPONENT(MapContext, _container, _mapTexture, _posLabel, _posVariableColor, _posValueColor,
                 _worldmapPosLabelOffset, _minimapPosLabelOffset, _worldmapPosBG, _minimapPosBG, _biomeColors,
                 _landmarkColor, _scoopColor, _fogColor, _fogStrength);

namespace {

constexpr float Cos45 = 0.70710677f;
/// Between the world map's coordinates and the screen's edge.
constexpr float PosLabelMargin = 8;
constexpr int ChunkTiles = FogOfWarCover::ChunkTiles;
constexpr uint8_t OpenOcean = static_cast<uint8_t>(Shared::Region::Biome::WarmOcean);

Point2 RoundHalfEven(Vector2 value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes
    // 4.
    return {static_cast<int>(std::nearbyint(value.x)), static_cast<int>(std::nearbyint(value.y))};
}

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

} // namespace

Node* MapContext::Container() const {
    return _container.Get();
}

// Undoes the scale of the parent that the map hangs on, so that what is multiplied by it keeps its
// size: a parent at 0.5 gives 2. Without a parent, or at a scale of zero or less, the answer is 1.
float MapContext::MarkerScale() const {
    const Node* dock = GetNode()->Parent();
    const float scale = dock ? dock->LocalScale().x : 1;
    return scale > 0 ? 1 / scale : 1;
}

void MapContext::OnAwake() {
    if (!Used) return;
    // A value no real position takes, so that the first UpdatePosLabel sees a change, writes the
    // text and switches the label on.
    _humanePosition = {2147483647, 2147483647};
    _fowCover.Cleared = [this](Point2 from, Point2 to) {
        // Integer division turns tiles into chunks: tiles 46 to 65 touch chunks 2 to 4, both ends
        // included.
        for (int cx = from.x / ChunkTiles; cx <= to.x / ChunkTiles; ++cx)
            for (int cy = from.y / ChunkTiles; cy <= to.y / ChunkTiles; ++cy) RefreshChunk(cx, cy);
    };
    _isWorldMapMode = false;
    // Until the player stands somewhere there is no position to tell.
    _posLabel->GetNode()->SetActive(false);
    if (_worldmapPosBG) _worldmapPosBG->GetNode()->SetActive(false);
    if (_minimapPosBG) _minimapPosBG->GetNode()->SetActive(true);
    Connections::Frontend().On<Messages::DefoggedChunks>(this, &MapContext::OnDefoggedChunks);
    ApplyTerrainMeta();
    // After a reconnect ApplyTerrainMeta compares the terrain id again and leaves the picture and
    // the fog alone when the island is the same.
    if (GameManager::HasInstance()) GameManager::Instance()->PostReconnect.Add(this, &MapContext::ApplyTerrainMeta);
}

void MapContext::OnDestroy() {
    if (!_texture) return;
    // The painter captures this object, and the shared texture may outlive it, so the link is cut
    // here.
    _texture->SetPainter(nullptr);
    if (_mapTexture) _mapTexture->SetMainTexture(nullptr);
}

void MapContext::ApplyTerrainMeta() {
    // No island yet, as on the title or between islands: the map waits for the one that comes.
    if (!GameManager::Region) return;
    const std::string& terrainId = GameManager::Region->TerrainId;
    if (terrainId == _terrainId || TerrainMeta::TileCount <= 0) return;
    PrepareIsland(terrainId, TerrainMeta::TileCount);
    if (GameManager::HasInstance())
        GameManager::Instance()->AddOnReady(this, [] { Connections::Frontend().Send(Messages::GetDefoggedChunks{}); });
    LoadBiomes();
}

void MapContext::ShowIsland(const std::string& terrainId, int tileCount, const std::string& biomes,
                            const BitArray2D& revealed) {
    // Fills the map from the given data without asking the server. Following the player is
    // switched off so that the placeholder tile passed to Process clears nothing around the
    // origin. The tile count must be above zero, as Process does not drain the queues of an empty
    // cover.
    PrepareIsland(terrainId, tileCount);
    _fowCover.UpdateLocalPlayer = false;
    _fowCover.SetDefoggedChunks(revealed);
    while (_fowCover.HasDefoggingChunks()) _fowCover.Process(Vector2());
    OnBiomes(terrainId, biomes);
}

void MapContext::PrepareIsland(const std::string& terrainId, int tileCount) {
    _terrainId = terrainId;
    _mapSize = tileCount;
    // Both limits grow with the island's side, but the middle zoom never falls below the minimum,
    // nor the maximum below the middle.
    _zoomMidRatio = std::max(_mapSize / BaseZoomScaleMapSize * ZoomMidBaseRatio, ZoomMinRatio);
    _zoomMaxRatio = std::max(_zoomMidRatio, _mapSize / BaseZoomScaleMapSize * ZoomMaxBaseRatio);
    _zoomScale = _zoomMidRatio;
    ResizeForMode();
    // The last island's picture is painted from what this island replaces.
    if (_texture) {
        _texture->SetPainter(nullptr);
        _mapTexture->SetMainTexture(nullptr);
        _mapTexture->GetNode()->SetActive(false);
        _texture.reset();
    }
    _fowCover.Initialize(_mapSize, {});
}

void MapContext::LoadBiomes() {
    _nextReloadTime = -1;
    _mapTexture->GetNode()->SetActive(false);
    // The answer may come after the island has changed, so each callback carries the id it was
    // asked for and drops out when that is no longer the current one.
    const std::string terrainId = _terrainId;
    MapSystem::RequestBiomes(terrainId, _mapSize,
                             {this, [this, terrainId](const std::string& bytes) { OnBiomes(terrainId, bytes); }},
                             {this, [this, terrainId] {
                                  if (terrainId != _terrainId) return;
                                  _wholeBiomes.reset();
                                  // OnLateUpdate compares this time with the clock and loads again
                                  // once it is reached; a negative value means that no reload is
                                  // planned.
                                  _nextReloadTime = Time::Now() + ReloadSeconds;
                              }});
}

void MapContext::OnBiomes(const std::string& terrainId, const std::string& bytes) {
    if (terrainId != _terrainId) return;
    _wholeBiomes = bytes;
    if (_texture) _texture->SetPainter(nullptr);
    _texture = std::make_shared<PaintedTexture>(
        _mapSize, _mapSize, ChunkTiles,
        [this](int x, int y, int width, int height, Color32* pixels) { Paint(x, y, width, height, pixels); },
        TextureSampling{.Filter = TextureFilter::Linear});
    _texture->Name = "map/" + terrainId;
    _mapTexture->SetMainTexture(_texture);
    _mapTexture->GetNode()->SetActive(true);
}

Color MapContext::BiomeColor(uint8_t biome) const {
    // The two mask tests come first, so a value they match never reaches the palette. A value past
    // the palette's end becomes black instead of being read out of range.
    if (Terrain::Util::IsCollidableMasked(biome)) return _landmarkColor;
    if (Terrain::Util::IsNotPlantableMasked(biome)) return _scoopColor;
    return biome < _biomeColors.size() ? _biomeColors[biome] : Colors::Black;
}

std::optional<Color> MapContext::EstateTint(Point2 tile) {
    const auto estate = EstateSystem::GetEstateInfo(tile);
    if (!estate) return std::nullopt;
    using enum Shared::Estate::OwnerType;
    const auto& license = estate->License;
    const bool own = estate->IsLocalPlayers();
    switch (license.Type) {
    case Player:
    case PersonalPlayer: return own ? PresetColor::PlayerEstateArea : PresetColor::EstateArea;
    case ClanEstate: return own ? PresetColor::PlayerClanTerritory : PresetColor::ClanTerritory;
    case ClanWarphole:
        // A warphole without a protection time gets no tint. Once the predicted server time has
        // passed that time, it takes the enemy colour whoever owns it, because this is tested
        // before ownership.
        if (!license.ProtectedUntil) return std::nullopt;
        if (Connections::Frontend().GetPredictedServerTime() > *license.ProtectedUntil)
            return PresetColor::EnemyEstateArea;
        return own ? PresetColor::PlayerClanTerritory : PresetColor::ClanTerritory;
    default: return std::nullopt;
    }
}

Color MapContext::FoggedColor(uint8_t biome, uint8_t cover) const {
    const Color colour = BiomeColor(biome);
    // A cover of 255 leaves the plain colour, and 0 mixes in the fog colour at the full
    // _fogStrength.
    const float fog = 1 - static_cast<float>(cover) / 255.0f;
    return fog > 0 ? Mix(colour, _fogColor, fog * _fogStrength) : colour;
}

uint8_t MapContext::BiomeAt(int x, int y) const {
    // The bytes run row by row: on an island 100 tiles wide, tile (5, 2) is byte 205. With no
    // data, or too little, the tile reads as open ocean.
    const std::size_t index = static_cast<std::size_t>(y) * _mapSize + x;
    return _wholeBiomes && index < _wholeBiomes->size() ? static_cast<uint8_t>((*_wholeBiomes)[index]) : OpenOcean;
}

MapContext::PixelLook MapContext::MakePixelLook() const {
    // Worked out once for each painted rectangle, so that a clear, untinted tile costs a table
    // look-up. With no estates at all MayTint is false, and TilePixel skips the estate query for
    // clear tiles.
    PixelLook look;
    for (std::size_t biome = 0; biome < look.Clear.size(); ++biome)
        look.Clear[biome] = ToColor32(BiomeColor(static_cast<uint8_t>(biome)));
    look.MayTint = EstateSystem::HasInstance() && !EstateSystem::Instance()->GetEstates().empty();
    return look;
}

Color32 MapContext::TilePixel(int x, int y, const PixelLook& look) const {
    // This shortcut must agree with TileColor: with neither fog nor tint that function returns the
    // bare biome colour, which is what the table holds. A change to one has to be made in the
    // other.
    if (_fowCover.CoverAt(x, y) == 255 && (!look.MayTint || !EstateTint(Point2(x, y))))
        return look.Clear[BiomeAt(x, y)];
    return ToColor32(TileColor(x, y));
}

Color MapContext::TileColor(int x, int y) const {
    Color colour = BiomeColor(BiomeAt(x, y));
    // The tint goes on before the fog, so an estate under fog is dimmed together with its ground.
    if (const auto tint = EstateTint(Point2(x, y))) colour = colour * *tint;
    const float fog = 1 - _fowCover.CoverAt(x, y) / 255.0f;
    return fog > 0 ? Mix(colour, _fogColor, fog * _fogStrength) : colour;
}

void MapContext::RefreshChunk(int chunkX, int chunkY) {
    // Before the biomes arrive there is no texture to mark. The fog bits are kept all the same,
    // and Paint reads them when the texture is filled.
    if (_texture) _texture->MarkChanged(chunkX, chunkY);
}

int MapContext::ChunkCount() const {
    // Rounded up so that a partial chunk at the edge counts: 100 tiles give 115 / 16 = 7 chunks.
    return (_mapSize + ChunkTiles - 1) / ChunkTiles;
}

void MapContext::Paint(int x, int y, int width, int height, Color32* pixels) const {
    const PixelLook look = MakePixelLook();
    // Pixels are written one after another, row by row from y upwards, so the buffer must hold
    // width * height of them.
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) *pixels++ = TilePixel(x + column, y + row, look);
}

void MapContext::OnDefoggedChunks(const Messages::DefoggedChunks& record) {
    const int chunks = ChunkCount();
    BitArray2D defogged(chunks, chunks);
    for (const Point2& chunk : record.Chunks) defogged.Set(chunk.x, chunk.y, true);
    _fowCover.SetDefoggedChunks(defogged);
    if (EstateSystem::HasInstance()) EstateSystem::Instance()->UpdateEstateInfos();
}

// ---- Placement ----

void MapContext::Attach(bool worldMapMode, Node* parent, std::vector<Ref<Node>> keepClearOf) {
    // Set first, because ResizeForMode and the focusing below choose their way by it.
    _isWorldMapMode = worldMapMode;
    _keepClearOf = std::move(keepClearOf);
    if (_worldmapPosBG && _minimapPosBG) {
        _worldmapPosBG->GetNode()->SetActive(worldMapMode);
        _minimapPosBG->GetNode()->SetActive(!worldMapMode);
    }
    ResizeForMode();
    GetNode()->SetParent(parent);
    GetNode()->SetLocal({}, {}, Vector3(1));
    if (const PlayerBehavior* player = PlayerBehavior::LocalPlayer(); player && _mapSize > 0)
        FocusToTilePostion(Terrain::Util::ClientPositionToTilePosition(player->CurrentPosition()));
    // The zoom value stays the same, but the call is needed: ResizeForMode has put the texture's
    // scale back to 1, and listeners of ScaleChanged have to hear of the move.
    Scale(_zoomScale);
    Attached.Raise();
}

void MapContext::ResizeForMode() {
    if (_mapSize <= 0) return;
    if (_isWorldMapMode) {
        _mapTesselSize = WorldMapSize;
        _mapTexture->SetDimensions(WorldMapSize, WorldMapSize);
        _mapTexture->SetUvRect({0, 0, 1, 1});
    } else {
        // The minimap's plane has 4 units to a tile, and the widget shows a window of it: for 400
        // tiles the plane is 1600 wide, so a widget of 800 would show half the texture along each
        // side.
        _mapTesselSize = 4 * _mapSize;
        _mapTexture->SetDimensions(MinimapWidgetSize, MinimapWidgetSize);
        const float side = static_cast<float>(MinimapWidgetSize) / _mapTesselSize;
        const Rect& uv = _mapTexture->GetUvRect();
        _mapTexture->SetUvRect({uv.X, uv.Y, side, side});
    }
    _mapTexture->GetNode()->SetLocalScale(Vector3(1));
}

void MapContext::Focus(Vector2 offset) {
    if (_isWorldMapMode) {
        // The map is a square turned by 45 degrees, so this is its half diagonal, the farthest it
        // reaches from its centre. With 700 on a screen 1000 wide, panning stops at 200 + 100 =
        // 300; a map that fits the screen can still move by a tenth of it.
        const float h = Cos45 * WorldMapSize * _zoomScale;
        const float width = static_cast<float>(UIManager::ScreenWidth()),
                    height = static_cast<float>(UIManager::ScreenHeight());
        const float boundX = std::max(0.f, h - width / 2) + 0.1f * width;
        const float boundY = std::max(0.f, h - height / 2) + 0.1f * height;
        offset = {std::clamp(offset.x, -boundX, boundX), std::clamp(offset.y, -boundY, boundY)};
    }
    _offset = offset;
    _container->SetLocalPosition({_offset, 0});
    // On the minimap the container moves with its markers while the picture is moved back by the
    // same amount, so it stays centred and only its texture window scrolls.
    _mapTexture->GetNode()->SetLocalPosition(_isWorldMapMode ? Vector3() : Vector3(-_offset, 0));
}

void MapContext::FocusToTilePostion(Vector2 tile) {
    // The tile's place, negated, brings that tile to the centre. On the world map Focus may then
    // limit the move, so a tile near the edge can end up off centre.
    Focus(-TileToMapPosition(true, tile));
    if (_isWorldMapMode || _mapSize <= 0) return;
    // The minimap's picture scrolls through the texture instead.
    const Rect& uv = _mapTexture->GetUvRect();
    const Vector2 centre = tile / static_cast<float>(_mapSize);
    // Half the window is taken off to put the tile in its middle: tile 100 of 400 lies at 0.25,
    // and a window 0.2 wide starts at 0.15.
    _mapTexture->SetUvRect({centre.x - uv.Width / 2, centre.y - uv.Height / 2, uv.Width, uv.Height});
}

void MapContext::Scale(float scale) {
    // std::clamp needs an upper bound that is not below the lower one, which the inner max
    // ensures.
    _zoomScale = std::clamp(scale, ZoomMinRatio, std::max(ZoomMinRatio, _zoomMaxRatio));
    _mapTexture->GetNode()->SetLocalScale(Vector3(CurrentZoomScale()));
    ScaleChanged.Raise();
}

void MapContext::Zoom(float delta, Vector2 screenCentre) {
    const float old = _zoomScale;
    Scale((1 + delta) * old);
    // Read back after Scale has limited it: at a zoom limit it equals the old value and the offset
    // does not drift.
    const float scale = _zoomScale;
    // The point under the pointer stays where it is.
    const Vector2 pointer = NodeSpace::FromScreen(*GetNode(), screenCentre);
    // With no offset, the pointer at 100 and the scale going from 1 to 2, the offset becomes -100;
    // the point that was at 100 is then at -100 + 200 = 100.
    Focus((_offset - pointer) * scale / old + pointer);
}

void MapContext::ZoomOut(bool toPlayer) {
    Scale(0.5f);
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    if (toPlayer && player)
        return FocusToTilePostion(Terrain::Util::ClientPositionToTilePosition(player->CurrentPosition()));
    // Reached when the player is not wanted or not there: the island's middle tile is shown
    // instead.
    FocusToTilePostion(Vector2(static_cast<float>(_mapSize / 2)));
}

float MapContext::RelativeZoomScale() const {
    // Only the world map's value follows the zoom. The max keeps the division defined while no
    // island is set.
    return (_isWorldMapMode ? _zoomScale * 512 : 512) / static_cast<float>(std::max(_mapSize, 1));
}

Vector2 MapContext::TileToMapPosition(bool applyScale, Vector2 tile) const {
    const float half = static_cast<float>(_mapSize) / 2;
    // Measured from the island's middle, brought to map units, then turned by 45 degrees. On 400
    // tiles and a plane of 1600, tile (300, 200) is (400, 0) before the turn and about (283, 283)
    // after it; tile (0, 0) lands at the bottom corner.
    Vector2 v = (tile - Vector2(half)) / static_cast<float>(std::max(_mapSize, 1)) * static_cast<float>(_mapTesselSize);
    if (applyScale) v *= CurrentZoomScale();
    return {Cos45 * v.x - Cos45 * v.y, Cos45 * v.x + Cos45 * v.y};
}

Vector2 MapContext::ScreenPosToTilePos(Vector2 screenPosition) const {
    // The map's own plane, before its zoom: the container holds the pan, the map widget the zoom.
    const Vector2 p = NodeSpace::FromScreen(*_mapTexture->GetNode()->Parent(), screenPosition) / CurrentZoomScale();
    const float size = static_cast<float>(_mapSize), tessel = static_cast<float>(_mapTesselSize);
    // The inverse of TileToMapPosition: about (283, 283) on a plane of 1600 comes back as tile
    // (300, 200) of 400. The result is not limited to the island, so a position beside the map
    // gives a tile outside it.
    return {size * ((p.x * Cos45 + p.y * Cos45) / tessel + 0.5f), size * ((p.y * Cos45 - p.x * Cos45) / tessel + 0.5f)};
}

void MapContext::HidePosLabel() {
    _posLabel->SetAlpha(0);
}

void MapContext::ShowPosLabel() {
    _posLabel->SetAlpha(1);
}

// ---- Each frame ----

void MapContext::OnLateUpdate() {
    const PlayerBehavior* player = PlayerBehavior::LocalPlayer();
    // Until the player is placed on the terrain, the fog, a planned reload and the coordinates all
    // wait.
    if (!player || !TerrainBase::IsPlayerInitialized() || _mapSize <= 0) return;
    if (_nextReloadTime >= 0 && Time::Now() >= _nextReloadTime) LoadBiomes();
    const Vector2 tile = Terrain::Util::ClientPositionToTilePosition(player->CurrentPosition());
    _fowCover.Process(tile);
    if (!_isWorldMapMode) FocusToTilePostion(tile);
    UpdatePosLabel(tile);
}

void MapContext::UpdatePosLabel(Vector2 tile) {
    const Point2 humane =
        RoundHalfEven(MapPositionParser::PositionToHumaneTile(Terrain::Util::TilePositionToWorldPosition(tile)));
    // The text is built again only when the rounded position changes; the placement further down
    // runs on each call, since zoom and mode move the marker too.
    if (humane != _humanePosition) {
        _humanePosition = humane;
        _posLabel->GetNode()->SetActive(true);
        const std::string variable = TesselText::EncodeColor(_posVariableColor);
        const std::string value = TesselText::EncodeColor(_posValueColor);
        _posLabel->SetText(
            L10N::T::Format("[{2}]X[-] [{3}]{0}[-] [{2}]Y[-] [{3}]{1}[-]", humane.x, humane.y, variable, value));
    }
    // The offset is enlarged against the parent's scale: at 0.5 an offset of 30 becomes 60 and
    // shows as 30 again.
    const Vector2 offset = (_isWorldMapMode ? _worldmapPosLabelOffset : _minimapPosLabelOffset) * MarkerScale();
    const Vector2 marker = TileToMapPosition(true, tile);
    const Vector2 place = _isWorldMapMode ? KeptOnScreen(offset, marker) : marker + offset;
    _posLabel->GetNode()->SetLocalPosition({place, 0});
    _posLabel->GetNode()->SetLocalScale(Vector3(MarkerScale(), MarkerScale(), 1));
}

Vector2 MapContext::KeptOnScreen(Vector2 offset, Vector2 marker) const {
    // A player near the island's edge stands near the screen's on a narrow upright one: the coordinates under their
    // marker move in from the edge rather than run off it. A marker panned out of sight takes them along.
    const Node& space = *_posLabel->GetNode()->Parent();
    const Vector2 a = NodeSpace::FromScreen(space, {0, 0});
    const Vector2 b =
        NodeSpace::FromScreen(space, {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
    // Marker, boxes and screen are compared in the space of the label's parent. Min and max put
    // the corners in order whichever way the axes run.
    const Box2 view{glm::min(a, b), glm::max(a, b)};
    const UIWidget* back = _worldmapPosBG ? static_cast<const UIWidget*>(_worldmapPosBG.Get()) : _posLabel.Get();
    // The margin is part of the half size, so limiting the centre by it also keeps the label that
    // far from the edge.
    const Vector2 half = Vector2(back->Width(), back->Height()) * MarkerScale() / 2.f + Vector2(PosLabelMargin);
    const Vector2 below = marker + offset;
    // On a view no larger than the label the limits of the clamp would cross, so the plain place
    // is returned.
    if (view.Size().x <= 2 * half.x || view.Size().y <= 2 * half.y || !view.Contains(marker)) return below;
    const auto onScreen = [&](Vector2 place) { return glm::clamp(place, view.Min + half, view.Max - half); };
    // Nor do they cover the scale, the legend or a button of the screen: they go over the marker instead, or else
    // past what is in the way, towards the middle of the screen.
    const std::vector<Box2> boxes = KeptClearBoxes();
    const auto covered = [&](Vector2 place) -> const Box2* {
        const auto hit =
            std::ranges::find_if(boxes, [&](const Box2& box) { return box.Overlaps({place - half, place + half}); });
        return hit == boxes.end() ? nullptr : &*hit;
    };
    Vector2 place = onScreen(below);
    if (!covered(place)) return place;
    // The same offset mirrored upwards, also moved in from the screen's edge before it is tested.
    if (const Vector2 above = onScreen(marker + Vector2(offset.x, -offset.y)); !covered(above)) return above;
    // There are at most as many moves as boxes, so two boxes that push the label back and forth
    // cannot keep the loop running.
    for (size_t moved = 0; moved < boxes.size(); ++moved) {
        const Box2* box = covered(place);
        if (!box) break;
        // A box in the lower half pushes the label up, one in the upper half down: with the view's
        // centre at 0, a box from -300 to -250 and a half height of 20 put it at -230.
        place.y = box->Center().y < view.Center().y ? box->Max.y + half.y : box->Min.y - half.y;
        place = onScreen(place);
    }
    return place;
}

std::vector<Box2> MapContext::KeptClearBoxes() const {
    std::vector<Box2> boxes;
    const Node* space = _posLabel->GetNode()->Parent();
    for (const Ref<Node>& node : _keepClearOf) {
        if (!node || !node->IsActive()) continue;
        // Stays empty for a node without any UIRect, so such a node adds no box; otherwise it
        // grows to enclose them all.
        std::optional<Box2> drawn;
        for (const UIRect* rect : node->GetAllInChildren<UIRect>()) {
            const Box2 box = rect->BoxIn(space);
            drawn = drawn ? drawn->Joined(box) : box;
        }
        if (drawn) boxes.push_back(*drawn);
    }
    return boxes;
}

} // namespace Tarvish
