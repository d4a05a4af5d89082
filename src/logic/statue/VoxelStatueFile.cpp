#include "logic/statue/VoxelStatueFile.h"

#include "core/colors/ColorTableLoader.h"
#include "core/files/AppData.h"

#include <algorithm>

namespace Tarvish::VoxelStatueFile {

int EdgeOf(int requested) {
    return requested < 1 ? DefaultEdge : std::min(requested, MostEdge);
}

VoxelStatue Load(int edge) {
    edge = EdgeOf(edge);
    const auto cells = static_cast<std::size_t>(edge) * edge * edge;
    VoxelStatue statue{.Bytes = std::vector<std::uint8_t>(cells),
                       .Size = {edge, edge, edge},
                       .Colors = ColorTableLoader::GetAll(PaletteName)};
    // A file that names a colour the board lacks was not written by this editor: it would be painted in nothing.
    const auto painted = [&](unsigned char cell) { return cell <= statue.Colors.size(); };
    if (const auto saved = AppData::ReadAllBytes(FileName);
        saved && saved->size() == cells && std::ranges::all_of(*saved, painted))
        std::ranges::copy(*saved, statue.Bytes.begin());
    return statue;
}

bool Save(const VoxelStatue& statue) {
    const auto* first = reinterpret_cast<const char*>(statue.Bytes.data());
    return AppData::WriteAllBytes(FileName, std::string_view(first, statue.Bytes.size()));
}

} // namespace Tarvish::VoxelStatueFile
