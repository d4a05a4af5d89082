// The estates in the 48 x 48 tiles around the player: which estate each 4 x 4-tile cell belongs to, who administers
// one, and the requests that change a structure's access on them.
#pragma once

#include "app/GameSystem.h"
#include "core/maths/Point2.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "logic/estates/EstateInfo.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Tarvish::Messages {
struct ArtifactAccess;
}

namespace Tarvish {

class Artifact;

class EstateSystem : public GameSystem<EstateSystem> {
    COMPONENT(EstateSystem, GameSystem)

public:
    using EstateInfo = Logic::Estate::EstateInfo;

    static constexpr int EstateGridSize = 4;
    static constexpr int EstateGridArrayLength = 12;

    /// The grid around the player was rebuilt.
    Event<> EstateGridUpdated;

    const std::vector<std::shared_ptr<EstateInfo>>& GetEstates() const { return _estates; }
    std::shared_ptr<EstateInfo> GetEstateInfo(const std::string& id) const;
    /// None outside the window around the player and on a free cell.
    static std::shared_ptr<EstateInfo> GetEstateInfo(Point2 tile);
    /// False outside the window; inside it `info` is the cell's estate or none.
    static bool TryGetEstateInfo(Point2 tile, std::shared_ptr<EstateInfo>& info);
    static bool IsAdmin(const EstateInfo* estate);
    /// The local player leads that tribe: the founder's role, which holds every right.
    static bool IsClanSuperuser(const std::string& clanId);

    /// The rights that switching an audience on gives at first.
    static constexpr Shared::Estate::AccessRights RightsOnPreset = Shared::Estate::AccessRights::Enter |
                                                                   Shared::Estate::AccessRights::UseFacility |
                                                                   Shared::Estate::AccessRights::Give;

    /// The licences of the player's estates; the reply also refreshes those kept here.
    static void GetEstateLicenses(Callback<void(const Messages::EstateLicenses&)> onResult);
    /// Calls back only when the server took them.
    static void SetEstateLicense(const std::string& estateId, const Messages::AccessRights& rights,
                                 Callback<> onSuccess);
    /// Calls back with whether the server took it.
    static void SetArtifactAccess(const Artifact& artifact, const Messages::ArtifactAccess& access,
                                  Callback<void(bool succeeded)> onResult);

    void ReceiveEstateGrids(const Messages::EstateGrids& grids);
    void SetLicense(const Messages::EstateLicense& license);
    void UpdateEstateInfos();

private:
    void OnAwake() override;
    void OnUpdate() override;
    static bool IsValid(const EstateInfo& estate, double now);
    static Point2 TileOffset();

    std::vector<std::shared_ptr<EstateInfo>> _estates;
    std::array<std::array<std::weak_ptr<EstateInfo>, EstateGridArrayLength>, EstateGridArrayLength> _estateGrids;
    Point2 _tileOffset;
    /// Engine time at which the grid is to be rebuilt; 0 when none is due.
    float _estateGridsUpdateAt = 0;
};

} // namespace Tarvish
