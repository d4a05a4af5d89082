// Installs small hand-written tables for the tests of their records.
#pragma once

#include "core/json/Json.h"
#include "core/text/L10N.h"
#include "core/time/Times.h"
#include "data/util/TableRegistry.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Tarvish::Yaml {

/// Installs a document as the loader would; throws when it does not fit the table.
inline void InstallTable(std::string_view path, std::string_view document) {
    const Util::TableEntry* table = Util::TableRegistry::Find(path);
    if (!table) throw std::invalid_argument("No table at " + std::string(path));
    table->Install(JsonValue::Parse(document));
}

template <class Record>
Record ReadRecord(std::string_view json) {
    return Json::Parse<Record>(json, Json::Rules::Table);
}

/// Why the record cannot be read from the JSON; empty when it can.
template <class Record>
std::string Failure(std::string_view json) {
    try {
        ReadRecord<Record>(json);
        return {};
    } catch (const JsonError& error) {
        return error.what();
    }
}

} // namespace Tarvish::Yaml
