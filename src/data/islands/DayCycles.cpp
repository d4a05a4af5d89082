/*
 * Resolves a list of tags to one day cycle, so the order of the tags sets their priority.
 */
#include "data/islands/DayCycles.h"

#include "data/util/TableRegistry.h"

namespace Tarvish::Yaml {

REGISTER_TABLE(DateTimeDict, "/assets/survival/date_time");

const DateTimeYaml* DateTimeDict::ForTags(const std::vector<std::string>& tags) {
    for (const std::string& tag : tags) {
        if (const DateTimeYaml* cycle = Get(tag)) return cycle;
    }
    // Also serves an empty tag list.
    return Get("default");
}

} // namespace Tarvish::Yaml
