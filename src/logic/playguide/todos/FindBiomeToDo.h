// Completes when a move ends near ground of one of some biomes.
#pragma once

#include "core/shared/Region.h"
#include "logic/playguide/ToDoBase.h"

#include <vector>

namespace Tarvish::Logic::PlayGuide {

class FindBiomeToDo : public ToDoBase {
public:
    FindBiomeToDo(std::vector<Shared::Region::Biome> biomes, int tileRadius)
        : _biomes(std::move(biomes)), _tileRadius(tileRadius) {}

    /// Names separated by "|", in any case; a name that is none gives the temperate forest.
    static std::vector<Shared::Region::Biome> ParseBiomes(std::string_view names);

    void OnAddItem() override;
    void OnRemoveItem() override;

private:
    void OnMoveEnded();

    std::vector<Shared::Region::Biome> _biomes;
    int _tileRadius = 0;
};

} // namespace Tarvish::Logic::PlayGuide
