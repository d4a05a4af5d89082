// The guide dog's navigation grid, which comes with the content and may come from a content server: it either
// reads whole, with every cell in place, or not at all; and a path over it never steps on a cell it may not enter.
#include "actors/ai/GridPathFinder.h"
#include "fuzz/Fuzzer.h"

#include <stdexcept>

namespace Tarvish::Testing {

const std::string_view FuzzerName = "navigation_grids";

void Fuzz(std::span<const uint8_t> input) {
    const std::string_view bytes(reinterpret_cast<const char*>(input.data()), input.size());
    auto grid = NavigationGrid::Read(bytes);
    if (!grid) return;
    if (grid->Cells.size() != static_cast<std::size_t>(grid->Width) * grid->Height)
        throw std::logic_error("The cells do not fill the grid");
    if (grid->Write() != bytes) throw std::logic_error("The grid does not write back as it was read");
    const GridPathFinder finder(std::make_shared<const NavigationGrid>(*grid));
    const auto path = finder.FindPath({0, 0}, {grid->Width - 1, grid->Height - 1});
    if (!path) return;
    for (std::size_t step = 0; step + 1 < path->size(); ++step) {
        if (grid->At((*path)[step]) == 0) throw std::logic_error("The path enters a closed cell");
    }
}

} // namespace Tarvish::Testing
