/*
 * Loads a timeline from the gateway one page at a time and turns its entries into builders whose
 * text is still to be built. Set or Clear opens a subject, RequestNextPage chooses the address by
 * type, and OnPage takes the answer and raises Updated. The notification option is separate from
 * the lists: it sits in one static shared by the whole program and travels over the frontend
 * connection.
 */
#include "logic/timeline/TimelineLogList.h"

#include "app/GameManager.h"
#include "core/web/Http.h"
#include "engine/base/Strings.h"
#include "logic/timeline/TimelineLogBuilder.h"
#include "net/Connections.h"
#include "net/Packet.h"
#include "net/messages/session/Replies.h"
#include "net/messages/social/Timeline.h"

namespace Tarvish::Logic::Timeline {

namespace {

// Handed out by reference, so assigning through it changes what later callers see. While it is
// empty, GetOption has to ask the server.
std::optional<Messages::TimelineOption>& CachedOption() {
    static std::optional<Messages::TimelineOption> option;
    return option;
}

/// "{gateway}/{kind}/{id}/{path}?page=..&page_size=..", with the id escaped: it comes from other players' records.
void RequestPage(std::string_view kind, const std::string& id, std::string_view path, int page, int pageSize,
                 std::string_view query, TimelineLogList::Page onResult) {
    // Only the id is escaped here, so kind, path and query must arrive ready for a URL. Clan "a/b"
    // gives /clans/a%2Fb/timeline?page=0&page_size=20 after the gateway.
    const std::string url = Concat(GameManager::GatewayUrl, "/", kind, "/", HttpClient::Escape(id), "/", path,
                                   "?page=", page, "&page_size=", pageSize, query);
    Http::RequestYml<TimelineLogSet>(url, std::move(onResult), Http::SmallAnswer({.DisableCache = true}, false));
}

} // namespace

void TimelineLogList::Set(std::string id, TimelineType type, std::string category) {
    _id = std::move(id);
    _type = type;
    _category = std::move(category);
    // Requests nothing itself: the first page comes with the caller's RequestNextPage.
    Clear();
}

void TimelineLogList::Clear() {
    // Belongs with the reset of _isLoading: a new request may now go out while the old one is
    // unanswered, and only this number tells their answers apart.
    ++_subject;
    _isLoading = false;
    _couldNotLoad = false;
    _logs.clear();
    _pageIndex = 0;
    // Negative means the page count is not known yet, which HasNextPage takes as a yes; 0 would
    // end the list before its first request.
    _maxPage = -1;
}

void TimelineLogList::RequestNextPage() {
    // A second request now would carry the same _pageIndex and add the same page twice.
    if (_isLoading || !HasNextPage()) return;
    _isLoading = true;
    const Page answered{this,
                        [this, subject = _subject](std::optional<TimelineLogSet> page) { OnPage(subject, page); }};
    switch (_type) {
    case TimelineType::Entity: return RequestEntityLogs(_id, _pageIndex, PageSize, answered);
    case TimelineType::Clan: return RequestClanLogs(_id, _pageIndex, PageSize, answered);
    case TimelineType::Estate: return RequestEstateLogs(_id, _pageIndex, PageSize, answered);
    case TimelineType::ClanEstate: return RequestClanEstateLogs(_id, _pageIndex, PageSize, answered);
    case TimelineType::Player: return RequestPlayerLogs(_id, _pageIndex, _category, PageSize, answered);
    }
}

void TimelineLogList::OnPage(int subject, const std::optional<TimelineLogSet>& page) {
    // Neither the entries nor the failure of what the list showed before are the new subject's.
    if (subject != _subject) return;
    if (!page) {
        // Nothing more can be had: show what there is, and that the rest did not come.
        _isLoading = false;
        _couldNotLoad = true;
        // Makes HasNextPage false: a failure after two pages leaves 2 < 2. Set or Clear opens the
        // list again.
        _maxPage = _pageIndex;
        Updated.Raise();
        return;
    }
    if (page->CurrentPage != _pageIndex) return;
    _isLoading = false;
    _couldNotLoad = false;
    ++_pageIndex;
    // Serves as a count, since pages are numbered from 0: with 3, pages 0 to 2 are asked for, and
    // then 3 < 3 ends it.
    _maxPage = page->MaxPage;
    for (const TimelineLog& log : page->Logs) _logs.push_back(std::make_shared<TimelineLogBuilder>(log));
    Updated.Raise();
}

void TimelineLogList::RequestEntityLogs(const std::string& id, int page, int pageSize, Page onResult) {
    RequestPage("entities", id, "timeline", page, pageSize, {}, std::move(onResult));
}

void TimelineLogList::RequestClanLogs(const std::string& id, int page, int pageSize, Page onResult) {
    RequestPage("clans", id, "timeline", page, pageSize, {}, std::move(onResult));
}

void TimelineLogList::RequestEstateLogs(const std::string& id, int page, int pageSize, Page onResult) {
    RequestPage("entities", id, "estate_timeline", page, pageSize, {}, std::move(onResult));
}

void TimelineLogList::RequestClanEstateLogs(const std::string& id, int page, int pageSize, Page onResult) {
    RequestPage("clans", id, "territory_timeline", page, pageSize, {}, std::move(onResult));
}

void TimelineLogList::RequestPlayerLogs(const std::string& id, int page, const std::string& category, int pageSize,
                                        Page onResult) {
    // Without a category the parameter is left out altogether.
    const std::string query = category.empty() ? std::string() : Concat("&category=", HttpClient::Escape(category));
    RequestPage("entities", id, "play_timeline", page, pageSize, query, std::move(onResult));
}

void TimelineLogList::GetOption(Callback<void(const Messages::TimelineOption&)> onResult, Callback<> onFailed) {
    // Here onResult runs before GetOption returns; otherwise it runs when the reply comes.
    if (const auto& cached = CachedOption()) {
        onResult(*cached);
        return;
    }
    Connections::Frontend()
        .Send(Messages::GetTimelineOption{})
        .On<Messages::TimelineOption>(Forever(),
                                      [onResult](const Messages::TimelineOption& option) {
                                          // Stored first, so that a GetOption made inside onResult
                                          // is answered from memory.
                                          CachedOption() = option;
                                          onResult(option);
                                      })
        .Rest(Forever(), [onFailed] {
            if (onFailed) onFailed();
        });
}

void TimelineLogList::SetOption(const Messages::TimelineOption& option, Callback<void(bool)> onResult) {
    // A copy, as the cache is overwritten next. If it is empty, a refusal empties the cache again.
    const auto previous = CachedOption();
    CachedOption() = option;
    Connections::Frontend()
        .Send(Messages::SetTimelineOption{.EstateNotification = option.EstateNotification})
        .All(Forever(), [previous, onResult](const Network::Packet& reply) {
            const bool succeeded = reply.Is<Messages::OK>();
            if (!succeeded) CachedOption() = previous;
            if (onResult) onResult(succeeded);
        });
}

void TimelineLogList::ForgetOption() {
    CachedOption().reset();
}

} // namespace Tarvish::Logic::Timeline
