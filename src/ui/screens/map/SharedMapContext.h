// The small map of another island that a chat pin names: that island's size, ground colours and uncovered chunks,
// fetched from the game server, and the pin. It is apart from the current island's map view.
#pragma once

#include "core/collections/BitArray2D.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "ui/screens/map/FogOfWarCover.h"

#include <memory>
#include <string>

namespace Tarvish {

class AnnounceBalloon;

namespace Messages {
struct RegionMapInfo;
}

class PlayerInfo;
class Texture;
class UITexture;

class SharedMapContext : public Component {
    COMPONENT(SharedMapContext, Component)

public:
    static constexpr int DefaultMapSize = 512;
    static constexpr float MinZoom = 0.5f;
    /// The picture's side at zoom 1, in interface units.
    static constexpr int WorldMapSize = 1280;

    Event<> ZoomChanged;
    float ZoomScale = 1;
    int MapSize = DefaultMapSize;

    /// Calls back at once when that island is loaded already; otherwise once its map has come.
    void Load(const std::string& regionId, Callback<> loaded);
    void SetPinInfo(const PlayerInfo& player, Vector2 tile);
    void FocusToTilePostion(Vector2 tile);
    void Zoom(float delta, Vector2 screenCentre);
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset);
    float ZoomMaxRatio() const { return _zoomMaxRatio; }
    /// In the container's space, with the zoom applied.
    Vector2 TileToMapPosition(Vector2 tile) const;
    const std::string& RegionId() const { return _regionId; }
    bool HasPicture() const;
    /// Shows an island's map at once from its record and biomes, without asking anyone: for pictures of it.
    void ShowIsland(const Messages::RegionMapInfo& info, const std::string& biomes);

private:
    void OnAwake() override;
    void OnStart() override;
    void RequestBiomes();
    void PrepareIsland(const Messages::RegionMapInfo& info);
    void OnBiomes(const std::string& terrainId, const std::string& bytes);
    void PlacePin();

    Link<Node> _container;
    Link<UITexture> _mapTexture;
    /// The pin: a balloon with the sharer's portrait and name.
    Link<AnnounceBalloon> _pin;
    FogOfWarCover _fowCover;
    BitArray2D _visibleGrid;
    Vector2 _offset{};
    std::string _terrainId;
    std::string _regionId;
    /// The island's map arrived: a second Load of it asks nothing.
    bool _loaded = false;
    float _zoomMidRatio = 1;
    float _zoomMaxRatio = 3;
    Vector2 _pinTile{-1, -1};
    std::shared_ptr<Texture> _texture;
};

} // namespace Tarvish
