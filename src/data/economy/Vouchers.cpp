/*
 * Registers the voucher table and renders its rows as icon and price text. Both cost formats build
 * on GetIconText, which takes its tint from GetHexColor. GetPackageEffectText reads across tables
 * instead, combining a commodity's name, a voucher's limit and a package's end time.
 */
#include "data/economy/Vouchers.h"

#include "core/formatting/Format.h"
#include "core/formatting/TimedeltaFormatter.h"
#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "data/shop/Commodities.h"
#include "data/util/TableHost.h"
#include "data/util/TableRegistry.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(Vouchers, "/assets/purchaser/vouchers");

std::string Voucher::GetHexColor() const {
    // Only the first colour is used; a voucher without colours gets white.
    return IconColors.empty() ? "FFFFFF" : IconColors.front();
}

std::string Voucher::GetIconText() const {
    return Strings::Format("[{0}][icon={1}][-]", GetHexColor(), Icon);
}

std::string Voucher::GetCostFormat(int amount) const {
    // A space at which no line breaks, as in every price: the amount never goes alone onto the next line.
    return Strings::Format("{0}\u00A0{1}", GetIconText(), amount);
}

std::string Voucher::GetEmphasisCostFormat(int amount) const {
    // N0 groups the digits of large counts, which the plain placeholder in GetCostFormat does not.
    return L10N::T::Format("[preset=round_box?{0}    {1:N0}]", GetIconText(), amount);
}

std::string Vouchers::GetPackageEffectText(const std::string& voucherId, const std::string& commodityId,
                                           std::string_view format) {
    const Commodity* commodity = Commodities::Find(commodityId);
    const std::optional<double> until = TableHost::Current().PackageEndTime(commodityId);
    // Both are needed below: the row for the name, the end time for the countdown.
    if (!commodity || !until) return {};
    const std::string timeLeft = TimedeltaFormatter::Format(*until - Times::ServerNow(), 2, "sec");
    return L10N::T::Format(format, commodity->Name, GetOrEmpty(voucherId).CountMax, timeLeft);
}

} // namespace Tarvish::Yaml
