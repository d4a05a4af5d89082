// The base of a data table: it holds the one installed copy, for anybody to read.
#pragma once

#include "engine/base/Event.h"
#include "engine/reflect/Fields.h"

#include <memory>
#include <utility>
#include <vector>

namespace Tarvish::Yaml::Util {

/// A table that prepares data of its own hides `OnInitalized`, which runs once the table is the `Instance`.
template <class Table>
class Singleton {
public:
    /// Null until the table has been loaded.
    static const Table* Instance() { return Installed(); }

    /// Raised by the next installation only, which drops its subscribers.
    static Event<>& Initalized() {
        static Event<> event;
        return event;
    }

    static void Initialize(Table table) {
        Generations().push_back(std::make_unique<Table>(std::move(table)));
        Installed()->OnInitalized();
        Initalized().Raise();
        Initalized().Clear();
    }

    void OnInitalized() {}

protected:
    static Table* Installed() { return Generations().empty() ? nullptr : Generations().back().get(); }

private:
    /// Replaced tables are kept, so that a pointer to a row never dangles. Only a change of language replaces them.
    static std::vector<std::unique_ptr<Table>>& Generations() {
        static std::vector<std::unique_ptr<Table>> generations;
        return generations;
    }
};

} // namespace Tarvish::Yaml::Util
