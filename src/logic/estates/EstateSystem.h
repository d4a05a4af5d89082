// The estates in the 48 x 48 tiles around the player: which estate each 4 x 4-tile cell belongs to, which one the
// player stands in (with its lines and owner banner), when licences expire, the player's pioneer grade and personal
// island, and every request that declares, changes, visits or pays for an estate.
#pragma once

#include "app/GameSystem.h"
#include "core/maths/Point2.h"
#include "core/values/Money.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "logic/estates/EstateInfo.h"
#include "logic/map/MapSystem.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Messages {
struct ArtifactAccess;
struct ClanCargoWarphole;
} // namespace Tarvish::Messages

namespace Tarvish {

class Artifact;

class EstateSystem : public GameSystem<EstateSystem> {
    COMPONENT(EstateSystem, GameSystem)

public:
    using EstateInfo = Logic::Estate::EstateInfo;
    using OwnerType = Shared::Estate::OwnerType;
    using EstatePtr = std::shared_ptr<EstateInfo>;

    /// The estate screens pay this many days of upkeep when they extend an estate.
    static constexpr int ExtendDays = 7;
    static constexpr int EstateGridSize = 4;
    static constexpr int EstateGridArrayLength = 12;

    /// A declaration was answered with its licence.
    Event<const Messages::EstateLicense&> EstateDeclared;
    /// The grid around the player was rebuilt.
    Event<> EstateGridUpdated;
    /// The player walked into another estate, or out of all of them.
    Event<const EstatePtr&> CurrentEstateChanged;
    /// A record came, or its paid period began or ended.
    Event<const Messages::PioneerGradeInfo&> PioneerGradeInfoUpdated;
    /// Old grade, new grade.
    Event<int, int> PioneerGradeLevelChanged;

    /// The rights that switching an audience on gives at first.
    static constexpr Shared::Estate::AccessRights RightsOnPreset = Shared::Estate::AccessRights::Enter |
                                                                   Shared::Estate::AccessRights::UseFacility |
                                                                   Shared::Estate::AccessRights::Give;

    const EstatePtr& CurrentEstate() const { return _currentEstate; }
    /// All zero before the first record came.
    const Messages::PioneerGradeInfo& PioneerGradeInfo() const;
    const std::optional<Messages::PersonalIslandInfo>& PersonalIslandInfo() const { return _personalIslandInfo; }
    const std::optional<Messages::EstateLicenses>& LastLicenses() const { return _lastLicenses; }
    /// Keeps the owner banner away; one already shown stays.
    bool DisableEstateOwnerPopup = false;

    const std::vector<EstatePtr>& GetEstates() const { return _estates; }
    EstatePtr GetEstateInfo(const std::string& id) const;
    /// None outside the window around the player and on a free cell.
    static EstatePtr GetEstateInfo(Point2 tile);
    /// False outside the window; inside it `info` is the cell's estate or none.
    static bool TryGetEstateInfo(Point2 tile, EstatePtr& info);
    static std::optional<std::string> GetEstateId(const EstateInfo* estate);
    static bool IsAdmin(const EstateInfo* estate);
    /// The local player's role in that tribe is the founder's, which holds every right.
    static bool IsClanSuperuser(const std::string& clanId);
    /// Past the safe house and free to warp.
    static bool CanVisitEstate();
    static MapSystem::WarpTo OwnerTypeToWarpTo(OwnerType ownerType);
    /// The earliest of the times that lies strictly after now.
    static std::optional<double> GetEarlyTime(double now, std::initializer_list<std::optional<double>> times);
    /// The screen capture hides the lines of one estate while it photographs.
    void SetVisibleEstateLines(const std::string& estateId, bool visible);

    // Requests. A refused one calls nothing back, unless said otherwise.
    /// The reply also refreshes the licences kept here.
    /// `failed` hears of a refusal, or of no answer in time.
    static void GetEstateLicenses(Callback<void(const Messages::EstateLicenses&)> onResult, Callback<> failed = {});
    static void GetPersonalRegionInfo(Callback<void(const Messages::PersonalRegionInfo&)> onResult,
                                      Callback<> failed = {});
    static void SetEstateLicense(const std::string& estateId, const Messages::AccessRights& rights,
                                 Callback<> onSuccess);
    using OnLicense = Callback<void(const Messages::EstateLicense&)>;
    static void ExpandEstate(const std::string& estateId, Point2 cell, OnLicense onSuccess = {});
    static void ShrinkEstate(const std::string& estateId, Point2 cell, OnLicense onSuccess = {});
    static void RemoveEstate(const std::string& estateId);
    static void ExtendEstate(const std::string& estateId, int cost, OnLicense onSuccess = {});
    void DeclareEstate(OwnerType ownerType, Point2 cell, OnLicense onSuccess = {});
    static void CargoWarpholeTaxToClanFund(Callback<void(const Messages::ClanCargoWarphole&)> onSuccess);
    static void SetCargoWarpholeTaxRate(float rate);
    /// Calls back with whether the server took it.
    static void SetArtifactAccess(const Artifact& artifact, const Messages::ArtifactAccess& access,
                                  Callback<void(bool succeeded)> onResult);
    static void UseItemsForPioneerPoint(const Artifact& artifact, const std::vector<std::string>& itemIds,
                                        Callback<void(bool succeeded)> onResult);
    /// Through the map's warp, with its timer.
    static void VisitEstate(OwnerType ownerType, const std::string& ownerId, std::optional<Money> cost);
    static void ReturnToEstate(OwnerType ownerType);

    void ReceiveEstateGrids(const Messages::EstateGrids& grids);
    void SetLicense(const Messages::EstateLicense& license);
    void OnPioneerGradeInfo(const Messages::PioneerGradeInfo& info);
    void UpdateEstateInfos();
    void RefreshCurrentEstate(Point2 tile);

private:
    void OnAwake() override;
    void OnUpdate() override;
    void OnMainSceneLoaded();
    void CalcNextInvalidateAtEstateInfo();
    void RefershInvalidateEstateInfo();
    void EnterEstate(const EstatePtr& estate);
    static void LeaveEstate(const EstatePtr& estate);
    static bool IsValid(const EstateInfo& estate, double now);
    static Point2 TileOffset();
    static float FrameDeadline(std::optional<double> serverTime, double now);

    std::vector<EstatePtr> _estates;
    std::array<std::array<std::weak_ptr<EstateInfo>, EstateGridArrayLength>, EstateGridArrayLength> _estateGrids;
    Point2 _tileOffset;
    /// Frame-clock time at which the grid is to be rebuilt; 0 when none is due.
    float _estateGridsUpdateAt = 0;
    double _estateGridsValidSince = 0;
    float _estateGridsInvalidatedAt = 0;
    std::optional<Messages::EstateLicenses> _lastLicenses;
    bool _pioneerPointPaid = false;
    std::optional<Messages::PioneerGradeInfo> _pioneerGradeInfo;
    std::string _estateIdForHideLines;
    EstatePtr _currentEstate;
    std::optional<Messages::PersonalIslandInfo> _personalIslandInfo;
};

namespace PioneerGradeInfoExtension {
/// Its paid period runs past the predicted server time.
bool IsPaid(const Messages::PioneerGradeInfo& info);
} // namespace PioneerGradeInfoExtension

} // namespace Tarvish
