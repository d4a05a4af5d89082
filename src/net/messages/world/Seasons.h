// The records of seasons.
#pragma once

#include "net/wire/LocalizedText.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// One season with its period, icons and banner.
struct Season {
    std::string Id;
    LocalizedText Name;
    double Since = 0;
    double Until = 0;
    std::string IconSmall;
    std::string IconLarge;
    std::optional<std::string> BannerImg;
    LocalizedText BannerText;
    NESTED_RECORD(Id, Name, Since, Until, IconSmall, IconLarge, BannerImg, BannerText)
};

/// Answered by Seasons.
struct GetSeasons {
    RECORD(871245)
};

/// The answer to GetSeasons.
struct Seasons {
    std::vector<Season> _Seasons;
    RECORD(871246, _Seasons)
};

} // namespace Tarvish::Messages
