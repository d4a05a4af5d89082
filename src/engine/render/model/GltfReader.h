// Reads glTF 2.0 into a Model, converting it to our left-handed space and bottom-up texture coordinates.
#pragma once

#include "engine/render/model/Model.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace Tarvish {

/// Takes the binary or the text form; `folder` is where the files it refers to lie.
/// Throws an exception derived from std::exception when the file is faulty.
Model ReadGltf(std::string_view bytes, const std::filesystem::path& folder);

/// A file parsed but not yet made into a model. Parsing is the slow half of reading, and touches nothing shared, so
/// any thread may do it; making the model's meshes and materials is left to the main thread.
struct ParsedGltf;
/// Throws as ReadGltf does.
std::shared_ptr<const ParsedGltf> ParseGltf(std::string_view bytes, const std::filesystem::path& folder);
Model ReadGltf(const ParsedGltf& parsed);

} // namespace Tarvish
