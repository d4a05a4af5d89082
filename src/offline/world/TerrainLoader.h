// Reads an island template from its zip archive.
#pragma once

#include "offline/world/TerrainData.h"

namespace Tarvish::Offline::TerrainLoader {

/// The island of a slot whose character has not chosen one.
inline constexpr const char* FallbackTerrainId = "pe10gr_1";

/// Both always give a usable island: what is missing, damaged or of the wrong size is replaced by defaults, down to a
/// flat 256 x 256 one.
TerrainData Load(const std::string& terrainId);
TerrainData LoadZip(std::string_view archive);

} // namespace Tarvish::Offline::TerrainLoader
