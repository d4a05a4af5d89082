#include "data/constants/Constants.h"

#include "core/maths/Truncate.h"
#include "data/util/TableHost.h"
#include "data/util/TableRegistry.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(Constants, "/assets/constants");

namespace {

constexpr int LocalMaxStories = 10;

std::int64_t ToFee(double amount) {
    return Maths::Truncate<std::int64_t>(std::max(0.0, amount));
}

} // namespace

std::int64_t Market::GetListingFee(std::int64_t price) const {
    return ToFee(static_cast<double>(price) * ListingFeeRate);
}

std::int64_t Market::GetSalesFee(std::int64_t price) const {
    const double under = static_cast<double>(std::min<std::int64_t>(price, SalesFeeThreshold));
    const double over = static_cast<double>(price) - under;
    return ToFee(under * SalesFeeRates.UnderThreshold + over * SalesFeeRates.OverThreshold);
}

float DurabilityResult::GetFailureDurability(float maxDurability) const {
    return Failure.Evaluate<float>({{"max_durability", maxDurability}});
}

int Repair::GetRepairRequirementPerformance(int repairRequirement, int level) const {
    return RepairRequirementFormula.Evaluate<int>({{"repair_requirement", repairRequirement}, {"level", level}});
}

int FactionSupport::GetSupportLevel(int playerLevel) const {
    return SupportLevel.Evaluate<int>({{"support_level_step", SupportLevelStep}, {"level", playerLevel}});
}

int ArtifactFloor::MaxStories() const {
    return TableHost::Current().IsOnline() ? OnlineMaxStories : LocalMaxStories;
}

} // namespace Tarvish::Yaml
