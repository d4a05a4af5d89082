/*
 * Looks tags up by id in the tag table and turns the records into TagData or display text. An id
 * without a record is tolerated: Create returns nothing, the name functions give back the id
 * itself, and GetTagIcon gives UnknownIcon.
 */
#include "logic/items/TagData.h"

#include "core/text/L10N.h"
#include "data/items/Tags.h"

#include <iterator>

namespace Tarvish {

TagData::TagData(std::string id, int level, const Yaml::Tag& record)
    : Id(std::move(id)), Group(record.Group), Level(level), Grade(record.Grade) {
    // Visible outranks VisibleLevel: a hidden tag stays Hide even if its record shows levels.
    if (!record.Visible)
        Visible = VisibleType::Hide;
    else
        Visible = record.VisibleLevel ? VisibleType::ShowAll : VisibleType::HideLevel;
}

std::optional<TagData> TagData::Create(const std::string& id, int level) {
    const Yaml::Tag* record = Yaml::TagYaml::Get(id);
    if (!record) return std::nullopt;
    return TagData(id, level, *record);
}

std::string TagData::GetTagName(const std::string& id) {
    const Yaml::Tag* record = Yaml::TagYaml::Get(id);
    return record ? record->Name.ToString() : id;
}

std::string TagData::GetTagNameWithLevel(const std::string& id, int level) {
    const Yaml::Tag* record = Yaml::TagYaml::Get(id);
    return record ? GetNameWithLevel(record->Name, static_cast<float>(level)) : id;
}

// A level of 0 or less means the bare name; otherwise the fraction is cut off, so 3.7 is shown as
// 3.
std::string TagData::GetNameWithLevel(const std::string& name, float level) {
    if (level <= 0) return name;
    return L10N::T::_("{0} {1:lv:}", name, static_cast<int>(level));
}

std::string TagData::GetTagIcon(const std::string& id) {
    const Yaml::Tag* record = Yaml::TagYaml::Get(id);
    return record ? record->Icon : std::string(UnknownIcon);
}

std::string TagData::GetTagNameAndPurpose(const std::string& id) {
    const Yaml::Tag* record = Yaml::TagYaml::Get(id);
    if (!record) return id;
    // Without a purpose the plain name is returned, which avoids empty parentheses.
    if (record->Purpose.IsEmpty()) return record->Name;
    return L10N::T::Format("{0} ({1})", record->Name.ToString(), record->Purpose.ToString());
}

// The grade's numeric value is the index into the table, so the entries must keep the order of the
// enum; a value past the four entries gives white.
Color TagData::GetGradeColor(Shared::Item::TagGrade grade) {
    constexpr std::uint32_t GradeColor[] = {0x808080, 0xffffff, 0xffd85b, 0x13bc67};
    const auto index = static_cast<std::size_t>(grade);
    return index < std::size(GradeColor) ? Color::FromRgb(GradeColor[index]) : Colors::White;
}

} // namespace Tarvish
