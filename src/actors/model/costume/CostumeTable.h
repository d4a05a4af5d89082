// The clothes that a kind of non-player character may wear. One key gives the same choice on every device.
#pragma once

#include "core/shared/CostumeType.h"
#include "engine/math/Color.h"
#include "engine/reflect/Fields.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvish {

class CostumeTable {
public:
    struct Costume {
        std::string Path;
        std::vector<Color> Colors;
    };

    Costume GetRandomCostume(int key, CostumeType type) const;
    Costume GetRandomEquipment(int key) const;
    Color GetRandomSkinColor(int key) const;

private:
    struct WeightedCostume {
        std::string Path;
        /// A palette for each colour; without the list, the set's are used.
        std::optional<std::vector<std::string>> ColorTables;
        /// Its chance is in proportion to the weight plus one.
        int Weight = 0;

        FIELDS(Path, ColorTables, Weight)
    };
    struct CostumeSet {
        std::vector<WeightedCostume> Costumes;
        std::vector<std::string> ColorTables;

        FIELDS(Costumes, ColorTables)

        Costume Pick(unsigned key, CostumeType type) const;
    };

    CostumeSet _body;
    CostumeSet _head;
    CostumeSet _hair;
    CostumeSet _beard;
    CostumeSet _equipment;
    std::string _skinColor;

public:
    FIELDS(_body, _head, _hair, _beard, _equipment, _skinColor)
};

} // namespace Tarvish
