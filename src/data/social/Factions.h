// The factions, the characters who speak for them, and what they say as friendship grows.
#pragma once

#include "core/shared/Economy.h"
#include "core/shared/Faction.h"
#include "core/text/Gettext.h"
#include "data/util/SingletonDict.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Yaml {

struct FactionReward {
    OrderedMap<Shared::Economy::Currency, int> Money;
    std::string TitleId;
    SNAKE_FIELDS(Money, TitleId)
};

/// The dates between which a faction is open.
struct OpenLimit {
    std::string EndsAt;
    std::string StartsAt;
    SNAKE_FIELDS(EndsAt, StartsAt)
};

struct Faction {
    Gettext Name;
    Gettext Description;
    Gettext FriendshipLabel;
    Gettext UnknownText;
    Gettext HelpText;
    std::vector<int> LevelThresholds; ///< The friendship points that end each level.
    std::vector<Gettext> Titles;      ///< One for each level.
    int Cooltime = 0;
    bool DisplayCooltime = false;
    std::vector<FactionReward> Rewards;
    std::string Season;
    std::optional<Yaml::OpenLimit> OpenLimit;
    SNAKE_FIELDS(Name, Description, FriendshipLabel, UnknownText, HelpText, LevelThresholds, Titles, Cooltime,
                 DisplayCooltime, Rewards, Season, OpenLimit)
};

struct Factions : Util::SingletonDict<Factions, Shared::Faction::FactionType, Faction> {};

struct Messenger {
    Gettext Name;
    std::string Portrait;
    SNAKE_FIELDS(Name, Portrait)
};

struct MessengersYaml : Util::SingletonDict<MessengersYaml, Shared::Faction::Messenger, Messenger> {};

struct Talk {
    Shared::Faction::Messenger Messenger{};
    std::optional<Shared::Faction::Messenger> Target; ///< Whom the line addresses.
    Gettext Message;
    SNAKE_FIELDS(Messenger, Target, Message)
};

struct Talks {
    int FriendshipPoint = 0; ///< From which the talk is available.
    Shared::Faction::TalkType NoticeType{};
    std::vector<Talk> List;
    Gettext Title;
    mutable bool IsRead = false; ///< The faction screens set it.
    SNAKE_FIELDS(FriendshipPoint, NoticeType, Keyed("talks", List), Title, Keyed("IsRead", IsRead))
};

/// Each faction's talks, by ascending friendship.
struct TalksYaml : Util::SingletonDict<TalksYaml, Shared::Faction::FactionType, std::vector<Talks>> {
    void OnInitalized();
};

} // namespace Tarvish::Yaml
