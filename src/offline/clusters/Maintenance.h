// The notice that one cluster, or the whole service, is closed for a while.
#pragma once

#include "engine/reflect/Fields.h"
#include "offline/clusters/LocalizedNames.h"

namespace Tarvish {
class DateTime;
}

namespace Tarvish::Logic::Clusters {

struct Maintenance {
    LocalizedNames Names;
    /// Both as "yyyy/MM/dd HH:mm". A notice with any other time is never in force.
    std::string UtcStart;
    std::string UtcEnd;
    SNAKE_FIELDS(Keyed("name", Names), UtcStart, UtcEnd)

    bool IsInMaintenance() const;
    std::string GetName(const std::string& locale) const { return ForLocale(Names, locale); }
    /// In the device's time zone, with dates only when it runs past midnight.
    std::string GetPeriodText() const;
    /// `em` emphasises the period.
    std::string GetMaintenanceText(const std::string& locale, bool em) const;

    static std::string GetTimeString(const DateTime& time, bool withDate);
};

} // namespace Tarvish::Logic::Clusters
