// A shipped island on screen without a login: its scene part, a camera, and stand-ins for the game server and gateway.
#pragma once

#include "net/Connection.h"
#include "offline/world/TerrainData.h"
#include "support/engine/WebServer.h"
#include "world/terrain/TerrainBase.h"

namespace Tarvish {
class PlayerBehavior;
}

namespace Tarvish::Testing {

class IslandStage final : public Owner, private Network::IConnectionHook {
public:
    /// Builds the scene from that template, but does not place the player yet.
    explicit IslandStage(const std::string& terrainId = "pe10gr_1", std::string_view scenePart = "world/island");
    ~IslandStage();

    const Offline::TerrainData Island;
    WebServer Gateway;
    /// The centres that the client has reported.
    std::vector<Point2> Centers;

    TerrainBase& Terrain() const { return *TerrainBase::Instance(); }
    /// Places the player for the first time, by default at the entry point.
    void Arrive(std::optional<Point2> tile = {});
    /// Gives the player a body, where they have arrived.
    PlayerBehavior& AddFigure();
    /// Moves the player, and the camera with them.
    void MoveTo(Vector2 tilePosition);
    /// Runs frames until the chunks around the player, and their sprites and models, have loaded.
    void Settle();
    void SetZoom(float zoom);
    /// Stops the clock.
    static void SetHour(float hour);
    /// A cloud's shadow drifts by at a random place about the player, and the grading lays it only while its shape is
    /// in view, so frames measured then or not differ by chance. This keeps one cloud overhead, fully shown, for the
    /// heavier of the two every time.
    static void HoldCloudOverhead();
    /// Lets no cloud's shadow come, for frames measured without one.
    static void ClearTheSky();

    /// As the game server would.
    static void Plant(Point2 tile, uint16_t entityType);
    static void Remove(Point2 tile);
    static void AnnounceWeather(const std::string& text);

    /// What the gateway answers for a chunk, and where.
    std::string BodyOf(Point2 chunk) const;
    static std::string PathOf(Point2 chunk);
    /// The tile nearest the entry point on which the template has such a natural object.
    Point2 FindNatural(int entityType) const;

private:
    bool HookSendingMessage(Network::Connection& connection, uint32_t sequence, Messages::RecordView msg, bool noReply,
                            uint32_t replyOf) override;

    std::unordered_map<Point2, std::vector<NaturalInfo>> _gardens;
};

/// The free tile with the most trees within a few tiles of it.
Point2 DensestForest(const Offline::TerrainData& island);

} // namespace Tarvish::Testing
