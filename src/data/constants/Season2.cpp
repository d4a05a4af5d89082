/*
 * Tests the higher threshold first, so an amount above both counts as lots.
 */
#include "data/constants/Season2.h"

#include "core/collections/Collections.h"

namespace Tarvish::Yaml {

Season2::Quantity Season2::CalcQuantity(float amount) const {
    const auto exceeds = [&](const std::string& grade) {
        const float* threshold = Collections::TryGet(ResourceQuantity, grade);
        // The comparison is strict: an amount equal to the threshold stays in the lower grade.
        return threshold && amount > *threshold;
    };
    if (exceeds("lots")) return Quantity::Lots;
    return exceeds("several") ? Quantity::Several : Quantity::Few;
}

} // namespace Tarvish::Yaml
