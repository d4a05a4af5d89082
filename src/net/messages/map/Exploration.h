// The records of the map's fog, points of interest and discoveries.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/System.h"
#include "net/messages/items/Wallet.h"
#include "net/wire/BytePoint2.h"
#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// One point of interest of the map.
struct PointOfInterest {
    Point2 Tile;
    Shared::System::PointOfInterest Type{};
    std::optional<std::string> Icon;
    LocalizedText Title;
    std::optional<uint16_t> EntityType;
    bool IsExplored = false;
    NESTED_RECORD(Tile, Type, Icon, Title, EntityType, IsExplored)
};

/// One point of interest found.
struct SearchResult {
    Point2 Tile;
    Shared::System::PointOfInterest Type{};
    NESTED_RECORD(Tile, Type)
};

// ---- Requests ----

/// Asks for the map chunks that the player has uncovered. Answered by DefoggedChunks.
struct GetDefoggedChunks {
    RECORD(204)
};

/// Reports an animal as discovered.
struct DiscoverAnimal {
    std::string EntityId;
    RECORD(5002, EntityId)
};

/// Asks for the discovery information of a region template. Answered by DiscoveryInfo.
struct GetDiscoveryInfo {
    std::string TemplateId;
    RECORD(5000, TemplateId)
};

/// Asks for the points of interest that the player has explored in a region. Answered by ExploredPOIs.
struct GetExploredPOIs {
    std::string RegionId;
    RECORD(902, RegionId)
};

/// Reports a point of interest once the player comes within 500 units of it. Answered by OK.
struct ExplorePOI {
    Point2 Tile;
    Shared::System::PointOfInterest Type{};
    std::optional<std::string> Icon;
    LocalizedText Title;
    std::optional<uint16_t> EntityType;
    bool IsExplored = false;
    RECORD(908, Tile, Type, Icon, Title, EntityType, IsExplored)
};

/// Claims the current region's exploration reward, due when all its points of interest are found.
struct RequestFullCountPOIsReward {
    std::string RegionId;
    RECORD(9031, RegionId)
};

/// Answered by LastSearchedTime.
struct GetLastSearchedTime {
    RECORD(906)
};

struct RequestNearestPOI {
    Shared::System::PointOfInterest Type{};
    Point2 Tile;
    RECORD(911, Type, Tile)
};

/// Uses a map voucher. Answered by ExploredPOIs.
struct OpenMap {
    std::optional<std::string> VoucherId;
    RECORD(915, VoucherId)
};

/// Answered by POICount.
struct GetPOICount {
    std::string RegionId;
    RECORD(900, RegionId)
};

/// Answered by RegionMapInfo.
struct GetRegionMapInfo {
    std::string RegionId;
    RECORD(205, RegionId)
};

/// Asks for the points of interest.
struct SearchPOIs {
    RECORD(904)
};

// ---- Answers and notices ----

struct DefoggedChunks {
    std::vector<BytePoint2> Chunks;
    RECORD(203, Chunks)
    SENT_BY_LOCAL_SERVER
};

/// The answer to GetDiscoveryInfo.
struct DiscoveryInfo {
    std::string TemplateId;
    std::vector<std::pair<LocalizedText, bool>> BiocomNames;
    std::vector<std::pair<uint16_t, bool>> AnimalTypes;
    RECORD(5001, TemplateId, BiocomNames, AnimalTypes)
};

/// The answer to OpenMap or GetExploredPOIs.
struct ExploredPOIs {
    std::vector<PointOfInterest> POIs;
    bool FullCountRewarded = false;
    std::optional<Cost> RewardCost;
    bool IsOpenedMap = false;
    RECORD(903, POIs, FullCountRewarded, RewardCost, IsOpenedMap)
};

/// The answer to GetLastSearchedTime.
struct LastSearchedTime {
    double SearchedAt = 0;
    RECORD(907, SearchedAt)
};

struct NearestPOI {
    Shared::System::PointOfInterest Type{};
    std::optional<Point2> Tile;
    RECORD(912, Type, Tile)
};

/// The answer to GetPOICount.
struct POICount {
    uint8_t PortCount = 0;
    uint8_t WarpholeCount = 0;
    uint8_t CraterCount = 0;
    uint8_t RiftCount = 0;
    RECORD(901, PortCount, WarpholeCount, CraterCount, RiftCount)
};

/// The answer to GetRegionMapInfo.
struct RegionMapInfo {
    std::string RegionId;
    std::string TerrainId;
    Point2 TileCount;
    Messages::DefoggedChunks DefoggedChunks;
    RECORD(206, RegionId, TerrainId, TileCount, DefoggedChunks)
};

/// The answer to SearchPOIs.
struct SearchedPOIs {
    std::vector<SearchResult> Results;
    double SearchedAt = 0;
    RECORD(905, Results, SearchedAt)
};

// ---- Part of the protocol, but not used by this client ----

struct DiscoverDistances {
    OrderedMap<uint8_t, uint8_t> PoiDistances;
    OrderedMap<std::string, uint8_t> HoiDistances;
    RECORD(2309, PoiDistances, HoiDistances)
};

struct GetDiscoverDistances {
    std::string RegionId;
    RECORD(2310, RegionId)
};

struct DiscoveryRates {
    std::vector<std::pair<std::string, float>> Rates;
    RECORD(5004, Rates)
};

struct GetDiscoveryRates {
    std::vector<std::string> TemplateIds;
    RECORD(5003, TemplateIds)
};

} // namespace Tarvish::Messages
