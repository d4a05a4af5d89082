/*
 * Gives each distinct name the next free index in one table for the whole program, so that ids
 * made from equal names compare equal and an index leads back to its name. Index 0 is the empty
 * name, which is what a default PropertyId holds.
 */
#include "engine/render/shading/PropertyId.h"

#include <deque>
#include <unordered_map>

namespace Tarvish {
namespace {

struct NameTable {
    std::deque<std::string> Names{""}; // A deque, because the map's keys point into it.
    std::unordered_map<std::string_view, int> Indices{{"", 0}};
};

NameTable& Table() {
    static NameTable table;
    return table;
}

} // namespace

PropertyId::PropertyId(std::string_view name) {
    NameTable& table = Table();
    auto found = table.Indices.find(name);
    if (found == table.Indices.end()) {
        const int index = static_cast<int>(table.Names.size());
        found = table.Indices.emplace(table.Names.emplace_back(name), index).first;
    }
    _index = found->second;
}

const std::string& PropertyId::Name() const {
    return Table().Names[_index];
}

} // namespace Tarvish
