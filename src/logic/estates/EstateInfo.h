// One estate that lies near the player: its id, its licence once it has come, the 4 x 4-tile units it holds, and the
// fence and boundary-line models that draw its border on the ground.
#pragma once

#include "core/maths/Point2.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "net/messages/estates/Estate.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Tarvish {
class ModelComponent;
}

namespace Tarvish::Logic::Estate {

class EstateInfo {
public:
    /// Tiles on a side of a unit.
    static constexpr int EstateSize = 4;
    /// Index i is the direction of edge i: right, up, left, down.
    static constexpr std::array<Point2, 4> DirectionVector{Point2(1, 0), Point2(0, 1), Point2(-1, 0), Point2(0, -1)};

    /// One piece of the border: where it stands on the ground and how it is turned.
    struct BorderPiece {
        std::string Key;
        Vector3 Position;
        float Yaw = 0;
    };

    explicit EstateInfo(std::string id);
    ~EstateInfo();
    EstateInfo(EstateInfo&&) noexcept;
    EstateInfo& operator=(EstateInfo&&) noexcept;

    std::string Id;
    Messages::EstateLicense License;
    std::vector<Point2> Units;

    /// A unit it holds already is ignored.
    void AddUnit(Point2 unit);
    void RemoveAt(int index);
    void SetDirtyUnits() { _isDirtyUnits = true; }
    bool HasUnit(Point2 unit) const;
    void Set(const Messages::EstateLicense& license) { License = license; }
    Shared::Estate::OwnerType OwnerType() const { return License.Type; }

    /// One piece on each edge of a unit whose neighbour lies outside the estate, in unit order.
    std::vector<BorderPiece> BorderPieces() const;

    /// Redraws the fences when the units changed, and the lines too when they are shown and may be.
    void RefreshEstateArea(bool visibleEstateLines);
    void ShowEstateLines();
    void HideEstateLines();
    bool IsShowEstateLines() const { return _isShowEstateLines; }
    /// Whose land it is, by the owner kind: the player's, the player's tribe's, or someone else's.
    bool IsLocalPlayers() const;
    Color GetEstateLineColor() const;
    /// Unloads the fences and lines.
    void Dispose();

private:
    void PlaceBorder(ModelComponent& holder, const std::string& modelKey, float height);

    std::unique_ptr<ModelComponent> _estateFences;
    std::unique_ptr<ModelComponent> _estateLines;
    bool _isShowEstateLines = false;
    double _estateLinesUpdateAt = 0;
    bool _isDirtyUnits = false;
};

} // namespace Tarvish::Logic::Estate

namespace Tarvish::EstateLicenseExtension {

/// Its protection has not ended by the predicted server time; the very instant of its end still counts.
bool IsProtected(const Messages::EstateLicense& license);

} // namespace Tarvish::EstateLicenseExtension

namespace Tarvish::EstateLicensesExtension {

bool HasClanCargoWarpHole(const Messages::EstateLicenses& licenses);
/// The region of the tribe's cargo warphole; an empty region and false without one.
bool TryGetClanCargoWarpholeRegion(const Messages::EstateLicenses& licenses, Messages::Region& region);

} // namespace Tarvish::EstateLicensesExtension
