// The announce balloons of the map view: pooled markers of announced positions, shared pin points and faction
// targets, kept to each kind's rule of duplicates, moved with the map and dropped when their time is over.
#pragma once

#include "core/scene/Singleton.h"
#include "ui/screens/map/balloons/AnnounceBalloon.h"
#include "ui/toolkit/ListObjectPool.h"

#include <functional>
#include <vector>

namespace Tarvish {

class BalloonContainer : public Singleton<BalloonContainer> {
    COMPONENT(BalloonContainer, Singleton)

public:
    /// A tile as two floats to a map position as two floats.
    using PositionConverter = std::function<Vector2(Vector2)>;

    /// Set by the map; without it the balloons stay where they are.
    PositionConverter TileToMapPosition;
    /// The map screens' own converter; the container does not read it.
    PositionConverter TileToHumanePosition;

    AnnounceBalloon* AddAnnounceBalloon(AnnounceType kind, float tileX, float tileY, const std::string& entityId,
                                        const std::string& title);
    /// With the player's portrait, named after the player.
    AnnounceBalloon* AddAnnounceBalloon(AnnounceType kind, float tileX, float tileY, const PlayerInfo& player);
    /// With a sprite; a size of 0 keeps the template's.
    AnnounceBalloon* AddAnnounceBalloon(AnnounceType kind, float tileX, float tileY, const std::string& entityId,
                                        const std::string& spriteName, const std::string& title, int spriteSize);
    void RemoveAnnounceBalloons(AnnounceType kind);
    void RemoveAnnounceBalloons(AnnounceType kind, const std::string& entityId);
    void UpdatePosition();
    void SetWorldmapMode(bool worldMap);
    /// The active balloons, in no particular order.
    std::vector<AnnounceBalloon*> Balloons() const;

protected:
    void OnAwake() override;
    void OnLateUpdate() override;

private:
    void RemoveWhere(const std::function<bool(const AnnounceBalloon&)>& matches, bool firstOnly);
    /// Swaps the balloon with the last active one and drops it.
    void Drop(int index);

    Link<AnnounceBalloon> _announceBalloon;
    /// One a kind, by its value.
    std::vector<AnnounceBalloonMeta> _announceBalloonMetaList;
    ListObjectPool<AnnounceBalloon> _announceBalloons;
    bool _isWorldMapMode = false;
};

} // namespace Tarvish
