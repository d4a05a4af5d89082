// The tickets that pay for one use of a service in place of currency.
#pragma once

#include "core/shared/Voucher.h"
#include "core/text/Gettext.h"
#include "data/util/SingletonDict.h"

#include <string>
#include <vector>

namespace Tarvish::Yaml {

struct Voucher {
    int CountMax = 0; ///< The most a player may hold; for a package's voucher, its uses a day.
    Gettext Description;
    std::string ExpiresOn;
    Shared::Voucher::GuideType GuideType{};
    std::string Icon;
    std::vector<std::string> IconColors;
    Gettext Link;
    Gettext Name;
    bool Visible = false;
    SNAKE_FIELDS(CountMax, Description, ExpiresOn, GuideType, Icon, IconColors, Link, Required(Name), Visible)

    bool IsValid() const { return !Name.IsEmpty(); }
    std::string GetHexColor() const;
    std::string GetIconText() const;
    std::string GetCostFormat(int amount) const;
    std::string GetEmphasisCostFormat(int amount) const;
};

struct Vouchers : Util::SingletonDict<Vouchers, std::string, Voucher> {
    /// Fills `format` with the package's name, the voucher's uses a day and the time left.
    /// Empty unless the player has that package running.
    static std::string GetPackageEffectText(const std::string& voucherId, const std::string& commodityId,
                                            std::string_view format);
};

} // namespace Tarvish::Yaml
