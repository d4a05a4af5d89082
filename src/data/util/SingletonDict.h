// The base of a data table whose rows are looked up by key.
#pragma once

#include "data/util/Singleton.h"
#include "engine/base/OrderedMap.h"

namespace Tarvish::Yaml::Util {

/// Before it has been loaded, the table reads as empty.
template <class Table, class Key, class Row>
class SingletonDict : public Singleton<Table> {
public:
    using Map = OrderedMap<Key, Row>;

    /// In the order of the document.
    static const Map& All() {
        static const Map none;
        const Table* table = Singleton<Table>::Instance();
        return table ? table->Rows : none;
    }

    /// Null when there is no such row.
    static const Row* Get(const Key& key) {
        const auto found = All().find(key);
        return found != All().end() ? &found->second : nullptr;
    }

    /// A row with nothing set when there is no such row.
    static const Row& GetOrEmpty(const Key& key) {
        static const Row empty{};
        const Row* row = Get(key);
        return row ? *row : empty;
    }

    /// What the table's file is read as. A table whose file has another shape hides both.
    using Document = Map;
    static Table FromDocument(Document document) {
        Table table;
        table.Rows = std::move(document);
        return table;
    }

protected:
    /// For completing the rows in `OnInitalized`.
    void ForEachRow(const auto& change) {
        for (auto row = Rows.begin(); row != Rows.end(); ++row) change(row.key(), row.value());
    }

    Map Rows;
};

} // namespace Tarvish::Yaml::Util
