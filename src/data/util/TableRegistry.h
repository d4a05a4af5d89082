// The tables that the loader fetches. Each one enters itself from the source file of its records.
#pragma once

#include "core/json/JsonValue.h"
#include "engine/reflect/TypeOf.h"

#include <map>
#include <string_view>
#include <typeindex>

/// Has the loader fetch a table from a path below the gateway's root. This is where its description is compiled.
#define REGISTER_TABLE(Table, path)                                                                                    \
    [[maybe_unused]] static const bool registered##Table = ::Tarvish::Yaml::Util::TableRegistry::Add<Table>(path)

namespace Tarvish::Yaml::Util {

struct TableEntry {
    /// Reads the document and makes it the table's instance. Throws, leaving the old table, when it does not fit.
    void Install(const JsonValue& document) const;

    std::type_index Table;
    Reflect::TypeGetter DocumentType;
    /// Takes a value of the document's type.
    void (*Adopt)(void* document);
};

class TableRegistry {
public:
    /// By path.
    static const std::map<std::string_view, TableEntry>& All() { return Entries(); }
    static const TableEntry* Find(std::string_view path);

    template <class Table>
    static bool Add(std::string_view path) {
        if constexpr (requires { typename Table::Document; }) {
            using Document = Table::Document;
            return Add(path, {typeid(Table), &Reflect::TypeOf<Document>, [](void* document) {
                                  Table::Initialize(Table::FromDocument(std::move(*static_cast<Document*>(document))));
                              }});
        } else {
            return Add(path, {typeid(Table), &Reflect::TypeOf<Table>,
                              [](void* table) { Table::Initialize(std::move(*static_cast<Table*>(table))); }});
        }
    }

private:
    static bool Add(std::string_view path, const TableEntry& entry);
    static std::map<std::string_view, TableEntry>& Entries();
};

} // namespace Tarvish::Yaml::Util
