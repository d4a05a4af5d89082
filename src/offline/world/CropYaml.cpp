/*
 * Looks a crop up by its prototype id in the table at offline/assets/crops.
 */
#include "offline/world/CropYaml.h"

#include "offline/world/ShippedTable.h"

namespace Tarvish::Offline::CropYaml {

const Crop* Get(const std::string& prototypeId) {
    return FirstRow(ShippedTable<RowsByPrototype<Crop>>("offline/assets/crops"), prototypeId);
}

} // namespace Tarvish::Offline::CropYaml
