#include "logic/estates/EstateInfo.h"

#include "net/Connections.h"

#include <algorithm>

namespace Tarvish::Logic::Estate {

void EstateInfo::AddUnit(Point2 cell) {
    if (std::ranges::find(Cells, cell) == Cells.end()) Cells.push_back(cell);
}

} // namespace Tarvish::Logic::Estate

namespace Tarvish::EstateLicenseExtension {

bool IsProtected(const Messages::EstateLicense& license) {
    return license.ProtectedUntil && *license.ProtectedUntil >= Connections::Frontend().GetPredictedServerTime();
}

} // namespace Tarvish::EstateLicenseExtension
