/*
 * Looks up a category's texts and icon: the description's key is the name's key plus
 * "_description", and the icon lookup is handed "icon_question" as its second argument.
 */
#include "logic/skills/SkillUtil.h"

#include "core/text/IconMap.h"
#include "core/text/LocalizeSystem.h"
#include "core/text/LocalizeUtil.h"

namespace Tarvish::Logic::Skill::Util {

std::string CategoryLocalizeName(Shared::Skill::Category category) {
    return LocalizeUtil::Get(category);
}

std::string CategoryLocalizeDescription(Shared::Skill::Category category) {
    return LocalizeSystem::Get(LocalizeUtil::GetKey(category) + "_description");
}

std::string CategoryIcon(Shared::Skill::Category category) {
    return IconMap::Get(category, "icon_question");
}

} // namespace Tarvish::Logic::Skill::Util
