// The records of estates, personal islands and the pioneer grade.
#pragma once

#include "core/maths/Point2.h"
#include "core/shared/Estate.h"
#include "core/shared/Player.h"
#include "core/values/Money.h"
#include "net/messages/map/Cargo.h"
#include "net/messages/map/Regions.h"
#include "net/messages/social/Radio.h"
#include "net/wire/BytePoint2.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// What everybody else, friends by friend type, and clan members by the key of their clan role may do on an estate.
struct AccessRights {
    Shared::Estate::AccessRights ForOthers{};
    std::optional<OrderedMap<Shared::Player::FriendType, Shared::Estate::AccessRights>> ForFriends;
    std::optional<OrderedMap<int, Shared::Estate::AccessRights>> ForClanMembers;
    NESTED_RECORD(ForOthers, ForFriends, ForClanMembers)
};

// ---- Requests ----

/// Declares an estate on a cell. Answered by EstateLicense.
struct DeclareEstate {
    Shared::Estate::OwnerType OwnerType{};
    BytePoint2 Cell;
    RECORD(2422, OwnerType, Cell)
};

struct RemoveEstate {
    std::string EstateId;
    RECORD(9518234, EstateId)
};

/// Sets the access rights of an estate. Answered by OK.
struct SetEstateLicense {
    std::string EstateId;
    Messages::AccessRights AccessRights;
    RECORD(2420, EstateId, AccessRights)
};

/// Answered by EstateLicense.
struct GetEstateLicenseById {
    std::string EstateId;
    RECORD(879534, EstateId)
};

/// Answered by EstateLicenses.
struct GetEstateLicenses {
    RECORD(3820)
};

/// Adds a cell to the estate. Answered by EstateLicense.
struct ExpandEstate {
    std::string EstateId;
    BytePoint2 Cell;
    RECORD(2421, EstateId, Cell)
};

/// Answered by EstateLicense.
struct ExtendEstateActivation {
    std::string EstateId;
    int64_t Cost = 0;
    RECORD(3822, EstateId, Cost)
};

struct KickVisitor {
    std::string EntityId;
    bool Silent = false;
    RECORD(20424, EntityId, Silent)
};

struct SetPersonalRegionAdmission {
    /// None closes the island to visitors; an empty list keeps it open to no group.
    std::optional<std::vector<Shared::Estate::LicenseCategory>> AdmissionCategories;
    RECORD(20423, AdmissionCategories)
};

/// Asks for the player's personal region and estate. Answered by PersonalRegionInfo.
struct GetPersonalRegionInfo {
    RECORD(20420)
};

struct GetPioneerGradeInfo {
    RECORD(812234574)
};

/// Asks to return to the estate of an owner kind.
struct ReturnToEstate {
    Shared::Estate::OwnerType OwnerType{};
    RECORD(10190234, OwnerType)
};

/// Asks to take one cell off an estate. Answered by EstateLicense.
struct ShrinkEstate {
    std::string EstateId;
    BytePoint2 Cell;
    RECORD(2426, EstateId, Cell)
};

/// Spends items for pioneer points at a structure.
struct UseItemsForPioneerPoint {
    std::string EntityId;
    Point2 Tile;
    std::vector<std::string> ItemIds;
    RECORD(812234572, EntityId, Tile, ItemIds)
};

struct VisitEstate {
    std::string OwnerId;
    std::optional<std::string> RegionId;
    Shared::Estate::OwnerType OwnerType{};
    std::optional<Money> Cost;
    RECORD(2104, OwnerId, RegionId, OwnerType, Cost)
};

// ---- Answers and notices ----

/// The answer to DeclareEstate, ExpandEstate, ShrinkEstate or ExtendEstateActivation.
struct EstateLicense {
    std::string EstateId;
    Shared::Estate::OwnerType Type{};
    std::string OwnerId;
    double ActivatedAt = 0;
    std::optional<double> DepositRunsOutAt;
    std::optional<double> ExpiresAt;
    std::optional<std::pair<int, double>> Deposit;
    std::optional<Messages::AccessRights> AccessRights;
    int Size = 0;
    std::string RegionId;
    Point2 Tile;
    std::optional<double> ProtectedUntil;
    std::optional<double> CycleStartsAt;
    std::optional<double> CycleEndsAt;
    std::optional<double> RemovableAt;
    RECORD(2430, EstateId, Type, OwnerId, ActivatedAt, DepositRunsOutAt, ExpiresAt, Deposit, AccessRights, Size,
           RegionId, Tile, ProtectedUntil, CycleStartsAt, CycleEndsAt, RemovableAt)
};

/// Replaces the estate cells (4 x 4 tiles each) of the listed chunks; Cells maps a cell to an estate id.
struct EstateGrids {
    std::vector<BytePoint2> Chunks;
    OrderedMap<BytePoint2, std::string> Cells;
    std::vector<EstateLicense> EstateLicenses;
    RECORD(2429, Chunks, Cells, EstateLicenses)
};

/// The answer to GetEstateLicenses.
struct EstateLicenses {
    std::optional<EstateLicense> UrbanEstate;
    int LargestUrbanEstateSize = 0;
    std::optional<EstateLicense> PersonalEstate;
    int LargestPersonalEstateSize = 0;
    std::optional<EstateLicense> ClanEstate;
    int LargestClanEstateSize = 0;
    std::optional<Messages::ClanCargoWarphole> ClanCargoWarphole;
    double ClanCargoWarpholeVisitAvailableAt = 0;
    std::optional<EntityTile> PersonalWarpholeTile;
    std::optional<EntityTile> UrbanWarpholeTile;
    RECORD(3821, UrbanEstate, LargestUrbanEstateSize, PersonalEstate, LargestPersonalEstateSize, ClanEstate,
           LargestClanEstateSize, ClanCargoWarphole, ClanCargoWarpholeVisitAvailableAt, PersonalWarpholeTile,
           UrbanWarpholeTile)
    SENT_BY_LOCAL_SERVER
};

struct PersonalIslandInfo {
    std::string PlayerEntityId;
    Messages::RadioId RadioId;
    std::string RegionId;
    std::string TerrainId;
    std::string TerrainHash;
    std::string TemplateId;
    Point2 TileCount;
    std::pair<BytePoint2, BytePoint2> EstateCellArea;
    OrderedMap<BytePoint2, std::vector<std::string>> ArtifactsByChunks;
    OrderedMap<BytePoint2, std::vector<std::string>> InteriorPropsByChunks;
    RECORD(231978, PlayerEntityId, RadioId, RegionId, TerrainId, TerrainHash, TemplateId, TileCount, EstateCellArea,
           ArtifactsByChunks, InteriorPropsByChunks)
};

/// The answer to RecommendPersonalRegion.
struct PersonalRegion {
    Messages::Region Region;
    std::string OwnerId;
    int PioneerExp = 0;
    std::vector<Shared::Estate::LicenseCategory> AdmissionCategories;
    RECORD(2042, Region, OwnerId, PioneerExp, AdmissionCategories)
};

/// The answer to GetPersonalRegionInfo.
struct PersonalRegionInfo {
    std::optional<Messages::PersonalRegion> PersonalRegion;
    std::optional<EstateLicense> PersonalEstate;
    RECORD(20422, PersonalRegion, PersonalEstate)
};

struct PioneerGradeInfo {
    std::string EntityId;
    int Grade = 0;
    float Point = 0;
    int PointNeeded = 0;
    OrderedMap<float, float> DailyExchangedPoints;
    int CurrentMaximumEstateSize = 0;
    int CurrentAccessLevel = 0;
    std::optional<float> PointAdded;
    std::optional<double> PaymentEndsAt;
    RECORD(812234573, EntityId, Grade, Point, PointNeeded, DailyExchangedPoints, CurrentMaximumEstateSize,
           CurrentAccessLevel, PointAdded, PaymentEndsAt)
};

// ---- Part of the protocol, but not used by this client ----

struct AlreadyHaveEstate {
    RECORD(2443)
};

struct GetClanEstateLicense {
    RECORD(3697)
};

struct EstateAccess {
    NESTED_RECORD()
};

} // namespace Tarvish::Messages
