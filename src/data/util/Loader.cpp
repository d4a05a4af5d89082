/*
 * Runs one load of all registered tables and keeps its progress in a single shared record. Each
 * table goes its own way, through requests with retries when online or through the shipped text
 * otherwise, and ends by counting itself off. The last one to finish decides whether the load
 * succeeded and tells the host. Callbacks run for each table that is accepted, also when its
 * installed copy is simply kept.
 */
#include "data/util/Loader.h"

#include "core/logging/Debug.h"
#include "core/text/LocalizeSystem.h"
#include "core/web/Http.h"
#include "data/util/TableHost.h"
#include "data/util/TableRegistry.h"
#include "engine/base/Owner.h"
#include "engine/base/Strings.h"
#include "engine/io/Content.h"

#include <map>
#include <ranges>

namespace Tarvish::Yaml::Util {
namespace {

constexpr int MaxTries = 5;
/// Far beyond any table: the bound is for a gateway that sends without end.
constexpr std::size_t MaxTableBytes = 64 << 20;

struct Progress {
    Loader::State State = Loader::State::None;
    std::string Error;
    std::size_t UnfinishedTables = 0;
    Owner Requests;
    /// The language in which the installed tables' texts were translated.
    std::string Locale;
};

Progress& Current() {
    static Progress progress;
    return progress;
}

// Made on first use, so that callbacks can be added during static initialisation, whichever source
// file is initialised first.
std::multimap<std::type_index, std::function<void()>>& Callbacks() {
    static std::multimap<std::type_index, std::function<void()>> callbacks;
    return callbacks;
}

/// The way of one table through one load, which ends in `Accept` or `GiveUp`.
class TableLoad {
public:
    TableLoad(std::string_view path, const TableEntry& table) : _path(path), _table(&table) {}

    void ReadShipped() const {
        // After a full load the installed table still stands, so only its callbacks have to run
        // again.
        if (Loader::Cached) return Accept();
        const std::string resource = Concat("offline", _path);
        const std::optional<std::string> document = Content::Read(resource + ".json");
        if (!document) Debug::LogError("Cannot load json file - " + resource);
        // There is no second try for a shipped text, so this one counts as the last and its error
        // is logged.
        if (document && TryInstall(*document, true)) return Accept();
        GiveUp();
    }

    /// Only the first try may be answered from the response cache. The title waits for every table, so each try keeps
    /// to the bound of the gateway's small answers: one that stalls or trickles is tried again, and at last given up.
    void Request(int attempt = 1) const {
        // The answer may come after this object is gone, so the callback carries a copy of it.
        const auto onAnswer = [load = *this, attempt](const std::string* body, const HttpClient::Response& response) {
            load.OnAnswer(attempt, body, response);
        };
        const bool isSent = HttpClient::IsWebAddress(Url()) &&
                            Http::Request(Url(), {&Current().Requests, onAnswer},
                                          Http::SmallAnswer({.DisableCache = attempt > 1},
                                                            TableHost::Current().IsOnline(), MaxTableBytes));
        // What could not be sent, such as a request to something that is no web address, fails at
        // once without further tries, and must still be counted off.
        if (!isSent) GiveUp();
    }

private:
    std::string Url() const { return Concat(TableHost::Current().GatewayUrl(), _path); }

    void OnAnswer(int attempt, const std::string* body, const HttpClient::Response& response) const {
        const bool isLastTry = attempt == MaxTries;
        // An answer from the response cache holds what is already installed, but only if the last
        // load brought in every table; otherwise it has to be read.
        const bool isUnchanged = response.IsFromCache && Loader::Cached;
        if (body && (isUnchanged || TryInstall(*body, isLastTry))) return Accept();
        // A missing body and an unreadable one are both tried again. With five tries, attempts 1
        // to 4 lead to another request and the fifth gives up.
        if (!isLastTry) return Request(attempt + 1);
        if (!body) Debug::LogError(Concat("Cannot fetch the table ", _path, ": status ", response.Status));
        GiveUp();
    }

    bool TryInstall(std::string_view document, bool isLastTry) const {
        try {
            _table->Install(JsonValue::Parse(document));
            return true;
        } catch (const JsonError& error) {
            // Earlier failures stay silent, because another request follows them.
            if (isLastTry) Debug::LogError(Concat("Cannot read the table ", _path, ": ", error.what()));
            return false;
        }
    }

    void Accept() const {
        const auto [first, last] = Callbacks().equal_range(_table->Table);
        for (const auto& [table, callback] : std::ranges::subrange(first, last)) {
            try {
                callback();
            } catch (const std::exception& error) {
                Debug::LogException(error);
                // The remaining callbacks still run, but the error text makes Finish count the
                // whole load as failed.
                Current().Error = error.what();
            }
        }
        Finish();
    }

    void GiveUp() const {
        Current().Error = Url();
        Finish();
    }

    static void Finish() {
        Progress& load = Current();
        // With three tables the count goes 2, 1, 0, and only the call that reaches 0 goes on to
        // settle the load.
        if (--load.UnfinishedTables > 0) return;
        // One failed table is enough to leave Cached false, so that the next load reads all of
        // them again.
        Loader::Cached = load.Error.empty();
        load.State = Loader::Cached ? Loader::State::Succees : Loader::State::Failure;
        // Comes last, so that the host finds Cached and the state already settled.
        if (Loader::Cached) TableHost::Current().NotifyYamlLoaded();
    }

    std::string_view _path;
    // Points into the registry's map, whose nodes stay in place when other tables are added.
    const TableEntry* _table;
};

} // namespace

void Loader::Load() {
    Stop();
    // Has to be compared before the next line overwrites the language of the previous load.
    if (Current().Locale != LocalizeSystem::Locale()) Cached = false;
    Current().Locale = LocalizeSystem::Locale();
    Current().State = State::Loading;
    Current().Error.clear();
    // Set in full before the first table starts: a shipped table finishes inside the loop, and a
    // count that grew along with it would reach 0 after the first one.
    Current().UnfinishedTables = TableRegistry::All().size();
    for (const auto& [path, table] : TableRegistry::All()) {
        if (TableHost::Current().IsOnline()) {
            TableLoad(path, table).Request();
        } else {
            TableLoad(path, table).ReadShipped();
        }
    }
}

void Loader::Stop() {
    Current().State = State::None;
    // Answers to an abandoned load must not reach Finish, where they would count off tables of the
    // load that replaced it.
    Current().Requests.LapseCallbacks();
}

Loader::State Loader::LoadState() {
    return Current().State;
}

const std::string& Loader::Error() {
    return Current().Error;
}

void Loader::AddCallback(std::type_index table, std::function<void()> callback) {
    Callbacks().emplace(table, std::move(callback));
}

} // namespace Tarvish::Yaml::Util
