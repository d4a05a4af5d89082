/*
 * Drives a SharedMapContext built from a small piece of markup and checks how it asks for an
 * island's map, bounds its size and limits its scrolling. A hook on the frontend connection plays
 * the server: it notes the requests for a map and, once an answer is set, pushes that record back,
 * which reaches the map when the test calls Process(). The gateway address is shared by the whole
 * process, so the loading tests replace it just for their own lifetime. The offset test loads
 * nothing and works on the size the map starts with.
 */
#include "app/GameManager.h"
#include "net/Connection.h"
#include "net/Connections.h"
#include "net/Packet.h"
#include "net/messages/map/Exploration.h"
#include "support/engine/Sandbox.h"
#include "support/toolkit/Interface.h"
#include "ui/screens/map/SharedMapContext.h"
#include "world/terrain/TerrainMeta.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace Tarvish {
namespace {

/// The islands whose maps are asked for, answered only once an answer is given.
class AskedMaps final : public Network::IConnectionHook {
public:
    AskedMaps() { Connections::Frontend().AddHook(this); }
    ~AskedMaps() { Connections::Frontend().RemoveHook(this); }
    AskedMaps(const AskedMaps&) = delete;

    std::vector<std::string> Regions;
    std::optional<Messages::RegionMapInfo> Answer;

private:
    // The reply goes back under the request's own sequence number, which ties it to the load that
    // asked. With no Answer set, the request is noted and nothing comes back.
    bool HookSendingMessage(Network::Connection& connection, uint32_t sequence, Messages::RecordView msg, bool,
                            uint32_t) override {
        if (const auto* ask = msg.As<Messages::GetRegionMapInfo>()) {
            Regions.push_back(ask->RegionId);
            if (Answer) connection.PushPacket(*Answer, sequence);
        }
        return true;
    }
};

/// Points the game at a gateway that is not there, for as long as it lives: the tests after it find theirs again.
class GatewayOfNobody {
public:
    GatewayOfNobody() : _kept(std::exchange(GameManager::GatewayUrl, "http://127.0.0.1:9")) {}
    ~GatewayOfNobody() { GameManager::GatewayUrl = _kept; }
    GatewayOfNobody(const GatewayOfNobody&) = delete;

private:
    std::string _kept;
};

SharedMapContext& MakeSharedMap() {
    Testing::MakeInterface(R"(<Node name="Map">
        <SharedMapContext container="Container" map-texture="Container/Picture" pin="Container/Pin"/>
        <Node name="Container"><Node name="Picture" size="1280"><UITexture/></Node><Node name="Pin" extends="ui/map/announce_balloon"/></Node>
      </Node>)");
    return Testing::Named<SharedMapContext>("Map");
}

TEST(SharedMapContext, AsksAgainForAnIslandWhoseMapNeverCameAndNotForOneThatDid) {
    // The biomes are asked of a gateway that is not there, and that failure is the map's to take.
    const GatewayOfNobody nobody;
    AskedMaps asked;
    SharedMapContext& map = MakeSharedMap();
    int loaded = 0;
    // Neither of these callbacks may linger: after the one answer below the count is 1, not 3.
    map.Load("7", {&map, [&] { ++loaded; }});
    map.Load("7", {&map, [&] { ++loaded; }});
    EXPECT_EQ(asked.Regions, (std::vector<std::string>{"7", "7"})) << "nothing came for the first";
    EXPECT_EQ(loaded, 0);

    asked.Answer = Messages::RegionMapInfo{.RegionId = "7", .TerrainId = "t7", .TileCount = {1024, 1024}};
    map.Load("7", {&map, [&] { ++loaded; }});
    Connections::Frontend().Process();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(map.MapSize, 1024);
    EXPECT_FLOAT_EQ(map.ZoomMaxRatio(), 6);
    map.Load("7", {&map, [&] { ++loaded; }});
    EXPECT_EQ(loaded, 2) << "a loaded island answers at once";
    EXPECT_EQ(asked.Regions.size(), 3u);
}

TEST(SharedMapContext, DrawsAnIslandOfAnAbsurdSizeNoLargerThanAnyIsland) {
    const GatewayOfNobody nobody;
    AskedMaps asked;
    SharedMapContext& map = MakeSharedMap();
    // The largest that a record carries, and none.
    for (const Point2 tiles : {Point2(65535, 65535), Point2(0, 7)}) {
        // The width doubles as the id, giving "65535" and "0", so the second load is a new island
        // and not one already loaded.
        const std::string region = std::to_string(tiles.x);
        asked.Answer = Messages::RegionMapInfo{.RegionId = region, .TerrainId = "t7", .TileCount = tiles};
        map.Load(region, {});
        Connections::Frontend().Process();
        EXPECT_GE(map.MapSize, 16) << tiles.x;
        EXPECT_LE(map.MapSize, TerrainMeta::MaxTileCount) << tiles.x;
        map.ShowIsland(*asked.Answer, std::string(100, '\x03'));
    }
}

TEST(SharedMapContext, KeepsTheOffsetWithinThePictureAndAPinAtTheCentreInTheMiddle) {
    SharedMapContext& map = MakeSharedMap();
    // The picture's half diagonal is 1280 / √2 = 905.1, and 128 and 72 are a tenth of the screen's
    // sides. At scale 1 the limits are thus 393.1 across and 617.1 up or down, with the sign of
    // the offset kept.
    map.ZoomScale = 1;
    // On a screen of 1280 by 720 units: 905.1 - 640 + 128 and 905.1 - 360 + 72.
    map.SetOffset({5000, -5000});
    EXPECT_NEAR(map.Offset().x, 393.1f, 0.2f);
    EXPECT_NEAR(map.Offset().y, -617.1f, 0.2f);
    // The offset still stands at its limits here, so zero shows that focusing moved it.
    map.FocusToTilePostion({256, 256});
    EXPECT_NEAR(map.Offset().x, 0, 0.01f);
    EXPECT_NEAR(map.Offset().y, 0, 0.01f);
}

} // namespace
} // namespace Tarvish
