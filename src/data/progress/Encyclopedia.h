// The encyclopedia's entries and the masteries that a player picks as each one levels up.
#pragma once

#include "core/collections/Collections.h"
#include "core/shared/Encyclopedia.h"
#include "core/text/Gettext.h"
#include "data/progress/Modifiers.h"
#include "data/util/SingletonDict.h"

#include <map>
#include <string>
#include <vector>

namespace Tarvish::Yaml {

struct EncyclopediaCategory {
    int Order = 0;
    Gettext Name;
    std::string Icon;
    SNAKE_FIELDS(Order, Name, Icon)
};

struct EncyclopediaCategories
    : Util::SingletonDict<EncyclopediaCategories, Shared::Encyclopedia::EncyclopediaType, EncyclopediaCategory> {};

struct EncyclopediaItem {
    /// Values by modifier id.
    using Mastery = OrderedMap<std::string, float>;

    OrderedMap<int, std::vector<Mastery>> Masteries; ///< The choices at each level that offers some.
    int MaxLevel = 0;
    SNAKE_FIELDS(Masteries, MaxLevel)

    /// The choices, by ascending level.
    std::map<int, std::vector<Mastery>> GetMasteryModifiersList() const { return {Masteries.begin(), Masteries.end()}; }
    const std::vector<Mastery>* GetMasteryModifiers(int level) const { return Collections::TryGet(Masteries, level); }
};

struct EncyclopediaItems : Util::SingletonDict<EncyclopediaItems, Shared::Encyclopedia::EncyclopediaType,
                                               OrderedMap<std::string, EncyclopediaItem>> {
    using SingletonDict::Get;
    static const EncyclopediaItem* Get(Shared::Encyclopedia::EncyclopediaType type, const std::string& key);
};

using EncyclopediaModifiers = SkillModifier;

struct EncyclopediaModifiersYaml : Util::SingletonDict<EncyclopediaModifiersYaml, std::string, EncyclopediaModifiers> {
};

} // namespace Tarvish::Yaml
