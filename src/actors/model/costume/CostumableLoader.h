// Dresses the CostumableModel of its node from the costume table of an entity type.
#pragma once

#include "actors/model/costume/CostumeTable.h"
#include "engine/scene/Component.h"

namespace Tarvish {

class CostumableLoader : public Component {
    COMPONENT(CostumableLoader, Component)

public:
    /// Does nothing for the key that it was last given, which is 0 at first.
    void LoadCostume(int entityType, int key);

private:
    struct CostumePair {
        int EntityType = 0;
        std::optional<CostumeTable> Table;

        FIELDS(EntityType, Table)
    };

    std::vector<CostumePair> _costumePairs;
    int _costumeKey = 0;
};

} // namespace Tarvish
