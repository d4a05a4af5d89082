// The tags that name an item's attributes, and the battle actions that they allow.
#pragma once

#include "core/shared/Item.h"
#include "core/text/Gettext.h"
#include "data/util/SingletonDict.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Yaml {

struct Tag {
    Gettext Name;
    Gettext Category;
    std::string Icon;
    std::string Group;
    Gettext Purpose;
    std::string Type;
    bool VisibleLevel = false;
    bool Unsearchable = false;
    bool Visible = false;
    Shared::Item::TagGrade Grade{};
    Gettext Description;
    std::string RequiredPerformance;
    std::vector<std::string> PetFoodReference;
    SNAKE_FIELDS(Name, Category, Icon, Group, Purpose, Type, VisibleLevel, Unsearchable, Visible, Grade, Description,
                 RequiredPerformance, PetFoodReference)

    bool IsMajor() const { return Type == "major"; }
};

struct TagYaml : Util::SingletonDict<TagYaml, std::string, Tag> {
    /// The tags that describe an animal's stats, in table order.
    static std::vector<std::string> GetPetTags();
    static bool IsPetTag(const std::string& id);
    /// Whether a change of level makes the tag better; nothing when the level stays.
    static std::optional<bool> IsTagImproved(const std::string& id, int levelBefore, int levelAfter);
    /// Rich text that shows each tag with its level.
    static std::string LocalizedTagNamesAndLevels(const OrderedMap<std::string, int>& levels);
};

struct TagAllowAction {
    std::vector<std::string> DefaultActions;
    std::vector<std::string> SkillActions;
    SNAKE_FIELDS(DefaultActions, SkillActions)
};

struct TagAllowActions : Util::SingletonDict<TagAllowActions, std::string, TagAllowAction> {};

} // namespace Tarvish::Yaml
