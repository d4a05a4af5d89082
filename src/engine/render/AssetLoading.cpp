/*
 * Finds asset files by trying extensions in order, gives caches a key for them, and phrases and
 * logs load failures.
 */
#include "engine/render/AssetLoading.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"

namespace Tarvish {

std::optional<std::string> FindAssetFile(std::string_view path, std::initializer_list<std::string_view> extensions) {
    const std::string stem = std::filesystem::path(path).replace_extension();
    for (const std::string_view base : {path, std::string_view(stem)}) {
        // For a/rock.tga and the extension .png this tries a/rock.tga.png, then a/rock.png;
        // a/rock.tga itself is not tried unless an extension yields it.
        for (const std::string_view extension : extensions) {
            if (std::string name = Concat(base, extension); Content::Exists(name)) return name;
        }
    }
    return std::nullopt;
}

std::string AssetCacheKey(std::string_view name) {
    // A name that cannot be located is its own key.
    return Content::Locate(name).value_or(name);
}

std::runtime_error MissingAsset(std::string_view kind, std::string_view path) {
    return std::runtime_error(Concat("there is no ", kind, " \"", path, "\""));
}

void LogAssetFailure(const std::exception& failure) {
    Log::Error(Concat("An asset could not be loaded: ", failure.what()));
}

} // namespace Tarvish
