// Reads glTF 2.0 into a Model, converting it to our left-handed space and bottom-up texture coordinates.
#pragma once

#include "engine/render/model/Model.h"

#include <filesystem>
#include <string_view>

namespace Tarvish {

/// Takes the binary or the text form; `folder` is where the files it refers to lie.
/// Throws an exception derived from std::exception when the file is faulty.
Model ReadGltf(std::string_view bytes, const std::filesystem::path& folder);

} // namespace Tarvish
