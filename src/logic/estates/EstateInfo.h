// One estate that lies near the player: its id, its licence once it has come, and the 4 x 4-tile cells it holds.
#pragma once

#include "core/maths/Point2.h"
#include "net/messages/estates/Estate.h"

#include <string>
#include <vector>

namespace Tarvish::Logic::Estate {

class EstateInfo {
public:
    explicit EstateInfo(std::string id) : Id(std::move(id)) {}

    std::string Id;
    Messages::EstateLicense License;
    std::vector<Point2> Cells;

    /// A cell it holds already is ignored.
    void AddUnit(Point2 cell);
    void RemoveAt(int index) { Cells.erase(Cells.begin() + index); }
    void Set(const Messages::EstateLicense& license) { License = license; }
    Shared::Estate::OwnerType OwnerType() const { return License.Type; }
};

} // namespace Tarvish::Logic::Estate

namespace Tarvish::EstateLicenseExtension {

/// Its protection has not ended by the predicted server time.
bool IsProtected(const Messages::EstateLicense& license);

} // namespace Tarvish::EstateLicenseExtension
