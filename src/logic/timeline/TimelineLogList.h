// One timeline (of a structure, a player, a tribe, an estate or a tribe's territory), loaded from the gateway page
// by page; and the player's switch for the estate notifications, kept for the whole run.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Owner.h"
#include "logic/timeline/TimelineLog.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvish::Messages {
struct TimelineOption;
}

namespace Tarvish::Logic::Timeline {

class TimelineLogBuilder;

class TimelineLogList : public Owner {
public:
    static constexpr int PageSize = 20;
    using Page = Callback<void(std::optional<TimelineLogSet>)>;

    /// After a page was added, or when loading ended without one.
    Event<> Updated;

    const std::vector<std::shared_ptr<TimelineLogBuilder>>& Logs() const { return _logs; }
    const std::string& Id() const { return _id; }
    TimelineType Type() const { return _type; }
    bool IsLoading() const { return _isLoading; }
    /// The last page asked for did not come: the gateway refused it, never answered or sent what does not read.
    bool CouldNotLoad() const { return _couldNotLoad; }

    /// Empties the list for another subject; an empty category shows the whole of a player's timeline.
    void Set(std::string id, TimelineType type, std::string category = {});
    void Clear();
    bool HasNextPage() const { return _maxPage < 0 || _pageIndex < _maxPage; }
    void RequestNextPage();

    static void RequestEntityLogs(const std::string& id, int page, int pageSize, Page onResult);
    static void RequestClanLogs(const std::string& id, int page, int pageSize, Page onResult);
    static void RequestEstateLogs(const std::string& id, int page, int pageSize, Page onResult);
    static void RequestClanEstateLogs(const std::string& id, int page, int pageSize, Page onResult);
    static void RequestPlayerLogs(const std::string& id, int page, const std::string& category, int pageSize,
                                  Page onResult);

    /// Answers from memory once the server has told it. A refusal or a time-out, which the connection tells the player,
    /// goes to onFailed and leaves nothing remembered, so that the next showing asks again.
    static void GetOption(Callback<void(const Messages::TimelineOption&)> onResult, Callback<> onFailed = {});
    /// Takes effect at once, and goes back to what it was when the server refuses it.
    static void SetOption(const Messages::TimelineOption& option, Callback<void(bool)> onResult = {});
    /// Forgets the option, as a new session does.
    static void ForgetOption();

private:
    void OnPage(int subject, const std::optional<TimelineLogSet>& page);

    std::vector<std::shared_ptr<TimelineLogBuilder>> _logs;
    std::string _id;
    TimelineType _type = TimelineType::Entity;
    std::string _category;
    int _pageIndex = 0;
    int _maxPage = -1;
    bool _isLoading = false;
    bool _couldNotLoad = false;
    /// Counts the subjects, tabs and clearings, so that a page asked for before one of them is dropped: the
    /// history's tabs share the player's id and type.
    int _subject = 0;
};

} // namespace Tarvish::Logic::Timeline
