#include "engine/io/Content.h"

#include "engine/io/Files.h"

#include <set>

namespace Tarvish::Content {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path>& SearchPath() {
    static std::vector<fs::path> folders{Root()};
    return folders;
}

} // namespace

const fs::path& Root() {
    static const fs::path root = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    return root;
}

std::optional<fs::path> Locate(std::string_view name) {
    for (const auto& folder : SearchPath()) {
        std::error_code error;
        if (auto path = Files::Confine(folder, name); path && fs::is_regular_file(*path, error)) return path;
    }
    return std::nullopt;
}

bool Exists(std::string_view name) {
    return Locate(name).has_value();
}

std::optional<std::string> Read(std::string_view name) {
    const auto path = Locate(name);
    return path ? Files::Read(*path) : std::nullopt;
}

std::vector<std::string> List(std::string_view folder, std::string_view suffix) {
    std::set<std::string> names;
    for (const auto& root : SearchPath()) {
        const auto start = Files::Confine(root, folder);
        if (!start) continue;
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(*start, error)) {
            if (entry.is_regular_file() && entry.path().native().ends_with(suffix))
                names.insert(entry.path().lexically_relative(root));
        }
    }
    return {names.begin(), names.end()};
}

void SetOverlay(fs::path folder) {
    SearchPath() = {Root()};
    if (!folder.empty()) SearchPath().insert(SearchPath().begin(), std::move(folder));
}

} // namespace Tarvish::Content
