// The records of a character's abilities, experience and titles.
#pragma once

#include "core/shared/Ability.h"
#include "net/wire/Record.h"

namespace Tarvish::Messages {

/// One experience cap of a resistance.
struct ResistanceExpCap {
    int CapIndex = 0;
    std::vector<int> ExpLimits;
    float ExpRate = 0;
    double ExpiresAt = 0;
    NESTED_RECORD(CapIndex, ExpLimits, ExpRate, ExpiresAt)
};

// ---- Requests ----

/// Answered by ResistanceExpCaps.
struct GetResistanceExpCaps {
    RECORD(349378781)
};

/// Chooses the title that the player shows.
struct SelectTitle {
    std::string TitleId;
    RECORD(2046, TitleId)
};

struct GetStatistics {
    RECORD(2039)
};

struct GetTitles {
    RECORD(2044)
};

// ---- Answers and notices ----

struct ExpGained {
    std::string EntityId;
    int Exp = 0;
    int BonusExp = 0;
    std::optional<Shared::Ability::Derived> ResistanceType;
    int ResistanceExp = 0;
    RECORD(3707, EntityId, Exp, BonusExp, ResistanceType, ResistanceExp)
};

/// The answer to GetResistanceExpCaps.
struct ResistanceExpCaps {
    OrderedMap<Shared::Ability::Derived, ResistanceExpCap> Caps;
    RECORD(349378783, Caps)
};

struct Statistics {
    OrderedMap<Shared::Ability::Basic, int> BasicAbilities;
    OrderedMap<Shared::Ability::Derived, float> DerivedsAbilities;
    int Level = 0;
    int Exp = 0;
    OrderedMap<Shared::Ability::Derived, int> ResistanceLevels;
    OrderedMap<Shared::Ability::Derived, int> ResistanceExps;
    OrderedMap<std::string, float> Modifiers;
    OrderedMap<Shared::Ability::RepresentType, float> RepresentPowers;
    RECORD(2040, BasicAbilities, DerivedsAbilities, Level, Exp, ResistanceLevels, ResistanceExps, Modifiers,
           RepresentPowers)
    SENT_BY_LOCAL_SERVER
};

struct Titles {
    std::vector<std::string> TitleIds;
    RECORD(2045, TitleIds)
};

} // namespace Tarvish::Messages
