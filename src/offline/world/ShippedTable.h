// What the local server's two own tables have in common.
#pragma once

#include "core/json/Json.h"
#include "core/text/LocalizeSystem.h"
#include "engine/base/OrderedMap.h"

#include <memory>
#include <string>
#include <vector>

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

/// Reads the resource once for each language: its texts are translated as they are read, so a change of language
/// reads it again. The tables read before are kept, so that a row that somebody holds never dangles. While reading
/// fails the table stays as it was (empty at first), and the next call tries again.
template <class Table>
const Table& ShippedTable(std::string_view resource) {
    static const Table empty;
    static std::vector<std::unique_ptr<const Table>> generations;
    static std::string locale;
    if (generations.empty() || locale != LocalizeSystem::Locale()) {
        std::optional<Table> table = Json::ReadFromFile<Table>(resource);
        if (!table) return generations.empty() ? empty : *generations.back();
        generations.push_back(std::make_unique<const Table>(std::move(*table)));
        locale = LocalizeSystem::Locale();
    }
    return *generations.back();
}

} // namespace Tarvish::Offline
