/*
 * Turns the folders under the save root into entries of the server list, taking each folder's name
 * as a cluster key. ReadAhead names the same world files that the Server constructor loads, so it
 * is of use when called before GetServers.
 */
#include "offline/server/Servers.h"

#include "core/files/AppData.h"
#include "engine/base/Strings.h"
#include "offline/saves/SaveFile.h"
#include "offline/saves/WorldContext.h"

namespace Tarvish::Offline::Servers {
namespace {

using Logic::Clusters::LocalizedNames;

// The list carries each name in all of its languages itself. check-texts: off
LocalizedNames MarkedAsSaved(const LocalizedNames& names) {
    LocalizedNames marked;
    for (const auto& [locale, name] : names) marked[locale] = (locale == "en_US" ? "[Saved] " : "[기록] ") + name;
    return marked;
}

} // namespace

void ReadAhead() {
    for (const auto& folder : AppData::GetDirectories(SaveFile::RootFolder)) {
        const std::string folderOfKey = WorldContext::GetBasePath(folder.filename().string());
        for (const auto& path : AppData::GetFiles(folderOfKey, Concat("*", WorldContext::Extension)))
            WorldContext::ReadAhead(path);
    }
}

std::vector<std::shared_ptr<Server>> GetServers(const Logic::Clusters::ClusterMap& clusters) {
    std::vector<std::shared_ptr<Server>> servers;
    for (const auto& folder : AppData::GetDirectories(SaveFile::RootFolder)) {
        const auto known = clusters.find(folder.filename());
        // A folder whose name is not a known cluster key is passed over.
        if (known == clusters.end()) continue;
        auto server = std::make_shared<Server>(known->first, MarkedAsSaved(known->second->Names));
        // The constructor has already loaded the slots, so an empty list means that no usable save
        // was found.
        if (!server->Contexts().empty()) servers.push_back(std::move(server));
    }
    const LocalizedNames creativeNames{{"en_US", "Creative Island "}, {"ko_KR", "창작섬"}};
    // Listed even without a save, because its Editable mode offers free slots to start in.
    servers.push_back(std::make_shared<Server>(Server::CreativeKey, creativeNames));
    return servers;
}

} // namespace Tarvish::Offline::Servers
