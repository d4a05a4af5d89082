/*
 * Registers the crop table and evaluates a crop's formulas at both ends of its level range.
 */
#include "data/items/Crops.h"

#include "data/util/TableRegistry.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(CropData, "/assets/crop_data");

std::optional<CropInfo::Range> CropInfo::RangeOf(const std::optional<Formula>& formula) const {
    if (!formula) return std::nullopt;
    // A MaxLevel of 0 counts as 1, so both ends then agree.
    return Range{formula->Evaluate<float>({{"level", 1}}),
                 formula->Evaluate<float>({{"level", std::max(1, MaxLevel)}})};
}

} // namespace Tarvish::Yaml
