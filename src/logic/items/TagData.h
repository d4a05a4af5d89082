// A tag that an item carries, at a level.
#pragma once

#include "core/shared/Item.h"
#include "engine/math/Color.h"
#include "engine/reflect/Enum.h"

#include <string>
#include <string_view>

namespace Tarvish {

namespace Yaml {
struct Tag;
}

class TagData {
public:
    NESTED_ENUM(VisibleType, ShowAll, HideLevel, Hide);

    std::string Id;
    std::string Group;
    int Level = 0;
    VisibleType Visible = VisibleType::Hide;
    Shared::Item::TagGrade Grade = Shared::Item::TagGrade::Neutral;

    TagData() = default;
    TagData(std::string id, int level = 0) : Id(std::move(id)), Level(level) {}
    TagData(std::string id, int level, const Yaml::Tag& record);

    /// Nothing for an id that the tag table lacks.
    static std::optional<TagData> Create(const std::string& id, int level);

    /// The id itself for a tag that the table lacks.
    static std::string GetTagName(const std::string& id);
    static std::string GetTagNameWithLevel(const std::string& id, int level);
    /// The bare name at level 0 or below.
    static std::string GetNameWithLevel(const std::string& name, float level);
    /// The picture of a tag that the tables do not know.
    static constexpr std::string_view UnknownIcon = "icon_question";
    static std::string GetTagIcon(const std::string& id);
    /// "name (purpose)", or the name when the tag has no purpose.
    static std::string GetTagNameAndPurpose(const std::string& id);

    /// White for an unknown grade.
    static Color GetGradeColor(Shared::Item::TagGrade grade);
};

} // namespace Tarvish
