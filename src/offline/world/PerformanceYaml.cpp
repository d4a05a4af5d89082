/*
 * Finds what an item is good for by its prototype id, in one table with a section for each kind of
 * performance. The getters take the prototype's first row from their section, while FindReinsOf
 * searches the other way, from a pet type to an id. The table is asked for on each call, so after
 * a change of language new lookups give the new texts.
 */
#include "offline/world/PerformanceYaml.h"

#include "offline/world/ShippedTable.h"

namespace Tarvish::Offline::PerformanceYaml {
namespace {

struct Performance {
    RowsByPrototype<AddOn> AddOnDict;
    RowsByPrototype<Weapon> WeaponDict;
    RowsByPrototype<Armor> ArmorDict;
    RowsByPrototype<Instrument> InstrumentDict;
    RowsByPrototype<Rein> ReinsDict;
    FIELDS(Keyed("add_on", AddOnDict), Keyed("weapon", WeaponDict), Keyed("armor", ArmorDict),
           Keyed("instrument", InstrumentDict), Keyed("reins", ReinsDict))
};

const Performance& Performances() {
    return ShippedTable<Performance>("offline/assets/performance");
}

} // namespace

const AddOn* GetAddOn(const std::string& prototypeId) {
    return FirstRow(Performances().AddOnDict, prototypeId);
}

const Weapon* GetWeapon(const std::string& prototypeId) {
    return FirstRow(Performances().WeaponDict, prototypeId);
}

const Armor* GetArmor(const std::string& prototypeId) {
    return FirstRow(Performances().ArmorDict, prototypeId);
}

const Instrument* GetInstrument(const std::string& prototypeId) {
    return FirstRow(Performances().InstrumentDict, prototypeId);
}

const Rein* GetRein(const std::string& prototypeId) {
    return FirstRow(Performances().ReinsDict, prototypeId);
}

// A linear walk over the rows of the reins: when several prototypes bind the same pet type, the
// first in the table's order is returned.
std::optional<std::string> FindReinsOf(int petEntityType) {
    for (const auto& [prototypeId, rows] : Performances().ReinsDict)
        for (const auto& [key, rein] : rows)
            if (rein.PetEntityType == petEntityType) return prototypeId;
    return std::nullopt;
}

} // namespace Tarvish::Offline::PerformanceYaml
