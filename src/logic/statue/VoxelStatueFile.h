// The statue that the player is painting, kept on the device between openings of the editor. The file holds one byte a
// voxel and nothing else: its edge comes from whoever opens the editor.
#pragma once

#include "logic/statue/VoxelStatue.h"

#include <string_view>

namespace Tarvish::VoxelStatueFile {

inline constexpr std::string_view FileName = "Player/Voxel/text_voxel.bytes";
inline constexpr std::string_view PaletteName = "color_board_L01.raw";
/// The edge of a statue that nobody sized.
inline constexpr int DefaultEdge = 16;
/// A cube of this edge is 32 KB; a larger one would only cost memory and mesh time.
inline constexpr int MostEdge = 32;

/// The edge asked for, kept within 1 and MostEdge; the default for none below 1.
int EdgeOf(int requested);

/// A cube of that edge, with the board palette: the saved voxels when the file holds exactly that many, each empty or
/// one of the palette's colours, else empty.
VoxelStatue Load(int edge);

/// Replaces the file in one step; false when it could not be written, and then the earlier file is intact.
[[nodiscard]] bool Save(const VoxelStatue& statue);

} // namespace Tarvish::VoxelStatueFile
