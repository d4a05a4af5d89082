// How one locale writes numbers, percentages and dates.
#pragma once

#include <string_view>

namespace Tarvish {

struct Culture {
    /// "ko-KR"; empty for the invariant culture.
    std::string_view Name;
    std::string_view DecimalMark;
    std::string_view GroupMark;
    /// What follows the number of a percentage.
    std::string_view PercentSuffix;
    std::string_view ShortDate;
    std::string_view LongDate;
    std::string_view MonthDay;
    std::string_view YearMonth;
    std::string_view ShortTime;
    std::string_view LongTime;
    std::string_view Am;
    std::string_view Pm;
    /// January to December, separated by "|".
    std::string_view Months;
    /// Sunday to Saturday, separated by "|".
    std::string_view Days;

    /// The two-letter language code; "en" for the invariant culture.
    std::string_view Language() const;

    /// The culture of texts that no player reads: addresses, keys, files and logs.
    static const Culture& Invariant();
    /// The culture of a locale code such as "ko_KR"; the invariant one for a code that we do not offer.
    static const Culture& OfLocale(std::string_view locale);
};

} // namespace Tarvish
