// What the local server's two own tables have in common.
#pragma once

#include "core/json/Json.h"
#include "engine/base/OrderedMap.h"

namespace Tarvish::Offline {

/// Rows by prototype id and then by a key of free choice.
template <class Row>
using RowsByPrototype = OrderedMap<std::string, OrderedMap<std::string, Row>>;

/// Only a prototype's first row counts. Null when it has none.
template <class Row>
const Row* FirstRow(const RowsByPrototype<Row>& table, const std::string& prototypeId) {
    const auto found = table.find(prototypeId);
    return found != table.end() && !found->second.empty() ? &found->second.front().second : nullptr;
}

/// Reads the resource once. While that fails the table is empty, and the next call tries again.
template <class Table>
const Table& ShippedTable(std::string_view resource) {
    static const Table empty;
    static std::optional<Table> table;
    if (!table) table = Json::ReadFromFile<Table>(resource);
    return table ? *table : empty;
}

} // namespace Tarvish::Offline
