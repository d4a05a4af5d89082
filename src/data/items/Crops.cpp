#include "data/items/Crops.h"

#include "data/util/TableRegistry.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(CropData, "/assets/crop_data");

CropInfo::Range CropInfo::RangeOf(const Formula& formula) const {
    return {formula.Evaluate<float>({{"level", 1}}), formula.Evaluate<float>({{"level", std::max(1, MaxLevel)}})};
}

} // namespace Tarvish::Yaml
