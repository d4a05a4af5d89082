// Fills the data tables before the game begins: from the gateway when online, otherwise from the shipped texts.
#pragma once

#include <functional>
#include <string>
#include <typeindex>

namespace Tarvish::Yaml::Util {

class Loader {
public:
    enum class State { None, Loading, Succees, Failure };

    /// Takes the place of a load that is still running. Online, all tables are requested together and each is
    /// installed as its answer comes; shipped tables are all in before this returns.
    static void Load();
    /// Forgets a running load. The tables that have come in stay.
    static void Stop();

    static State LoadState();
    /// The address of a table that failed all its tries, or what a table's callback threw; empty when nothing failed.
    static const std::string& Error();

    /// True after a load that succeeded: the next one does not read again what cannot have changed. Texts are
    /// translated as they are read, so a load in another language than the last reads everything again.
    static inline bool Cached = false;

private:
    template <class Table>
    friend struct TableCallback;

    static void AddCallback(std::type_index table, std::function<void()> callback);
};

/// Hands a table to a system that builds something of its own from it. Since systems are made anew for each session,
/// this happens in every load, whether or not the table had to be read again. If it throws, the load fails.
///     const Yaml::Util::TableCallback<Yaml::NaturalDict> initialize{&DataHelper::Initialize};
template <class Table>
struct TableCallback {
    explicit TableCallback(void (*callback)(const Table&)) {
        Loader::AddCallback(typeid(Table), [callback] { callback(*Table::Instance()); });
    }
};

} // namespace Tarvish::Yaml::Util
