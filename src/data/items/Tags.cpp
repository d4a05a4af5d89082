/*
 * Registers the tag tables and answers questions about tags: which ones describe pets, whether a
 * change of level is good, and how a set of them reads as rich text.
 */
#include "data/items/Tags.h"

#include "core/formatting/Format.h"
#include "data/util/TableRegistry.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(TagYaml, "/assets/tags");
REGISTER_TABLE(TagAllowActions, "/assets/tag_allow_actions");

std::vector<std::string> TagYaml::GetPetTags() {
    std::vector<std::string> ids;
    for (const auto& [id, tag] : All()) {
        if (IsPetTag(id)) ids.push_back(id);
    }
    return ids;
}

bool TagYaml::IsPetTag(const std::string& id) {
    // An unknown id reads as an empty tag, so it is no pet tag.
    return GetOrEmpty(id).RequiredPerformance == "animal_stat";
}

std::optional<bool> TagYaml::IsTagImproved(const std::string& id, int levelBefore, int levelAfter) {
    if (levelBefore == levelAfter) return std::nullopt;
    const Tag* tag = Get(id);
    // For a Negative tag, going from 3 to 2 is an improvement; for other grades and unknown ids it
    // is not.
    const bool lowerIsBetter = tag && tag->Grade == Shared::Item::TagGrade::Negative;
    return lowerIsBetter ? levelAfter < levelBefore : levelAfter > levelBefore;
}

std::string TagYaml::LocalizedTagNamesAndLevels(const OrderedMap<std::string, int>& levels) {
    std::string text;
    for (const auto& [id, level] : levels) text += Strings::Format("<tag>{0},{1}</tag>[size=40] [/size]", id, level);
    return text;
}

} // namespace Tarvish::Yaml
