// What the loaders of textures, materials, shaders and models have in common.
#pragma once

#include "engine/reflect/FieldText.h"
#include "engine/reflect/TypeOf.h"

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tarvish {

/// The content's name for `path`, with the first of the extensions that exists in place of the one written, if any.
std::optional<std::string> FindAssetFile(std::string_view path, std::initializer_list<std::string_view> extensions);

/// Caches are keyed by this and not by the name, which a test's overlay may give to another file.
std::string AssetCacheKey(std::string_view name);

std::runtime_error MissingAsset(std::string_view kind, std::string_view path);
void LogAssetFailure(const std::exception& failure);

template <class T>
std::shared_ptr<T> LoadOrLog(std::shared_ptr<T> (*require)(std::string_view), std::string_view path) {
    try {
        return require(path);
    } catch (const std::exception& failure) {
        LogAssetFailure(failure);
        return nullptr;
    }
}

/// Lets a `std::shared_ptr<T>` be a field of a template, where an empty text is none.
template <class T>
bool RegisterAssetParser(std::shared_ptr<T> (*require)(std::string_view)) {
    return Reflect::RegisterParser<std::shared_ptr<T>>(
        [require](std::string_view text) { return text.empty() ? nullptr : require(text); });
}

} // namespace Tarvish
