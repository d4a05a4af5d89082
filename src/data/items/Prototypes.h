// The kinds of item, each described once for every range of levels in which it differs.
#pragma once

#include "core/shared/Item.h"
#include "core/text/CatalogueText.h"
#include "core/text/Gettext.h"
#include "data/util/SingletonDict.h"

#include <string>
#include <vector>

namespace Tarvish::Yaml {

struct Prototype {
    int MinLevel = 0;
    int MaxLevel = 0;
    CatalogueText Description;
    CatalogueText Name;
    std::string Icon;
    std::string Category;
    std::vector<std::string> SubCategories;
    bool DumpLocked = false;
    std::vector<Shared::Item::ColorChannel> Dyeables;
    Gettext Help;
    std::string ColorR; ///< "#RRGGBB" or the name of a palette, as are the other two.
    std::string ColorG;
    std::string ColorB;
    bool HidingColor = false;
    bool ImmuneToTime = false;
    bool TimeLimited = false;
    int Size = 0; ///< The container units that one item takes.
    OrderedMap<std::string, std::string> Tags;
    SNAKE_FIELDS(MinLevel, MaxLevel, Keyed("item_description", Description), Name, Icon, Category, SubCategories,
                 DumpLocked, Dyeables, Help, ColorR, ColorG, ColorB, HidingColor, ImmuneToTime, TimeLimited, Size, Tags)
};

struct PrototypeYaml : Util::SingletonDict<PrototypeYaml, std::string, std::vector<Prototype>> {
    /// The first record of the id whose range holds the level.
    static const Prototype* GetItemPrototype(const std::string& id, int level);
    /// The first record of the id, whatever its range.
    static const Prototype* GetItemPrototype(const std::string& id);
};

} // namespace Tarvish::Yaml
