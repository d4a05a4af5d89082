#include "logic/progression/statistics/Titles.h"

#include "core/json/Json.h"
#include "net/messages/structures/Storage.h"

#include <vector>

namespace Tarvish::Logic::Statistics {

void FavoriteTitles::Load(const Messages::Storage& storage) {
    const auto stored = storage.Data.find(StorageKey);
    if (stored == storage.Data.end() || stored->second.empty()) return;
    const auto ids = Json::Read<std::vector<std::string>>(stored->second);
    if (ids && !ids->empty()) _ids = {ids->begin(), ids->end()};
}

} // namespace Tarvish::Logic::Statistics
