// The online test world's web gateway on a loopback port: the steps of the login, the tables and the terrain, as an
// online cluster serves them. A path that it does not serve is answered 404 and noted as an error; a keyed answer
// whose `when` the request does not hold is refused with 400, as the gateway refuses what it was asked wrongly. A
// path's answer answers only a read unless an entry keys another "method"; a request of a method that nothing of its
// path answers is refused with 400 and noted as an error, so that a client that deletes where it should read fails.
#pragma once

#include "core/json/JsonValue.h"
#include "offline/world/TerrainData.h"
#include "support/online/Tamper.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarvish::Testing::Online {

class Gateway {
public:
    struct Addresses {
        uint16_t Frontend = 0;
        uint16_t Chat = 0;
    };

    /// `web` holds more answers by path. Port 0 takes any free one.
    Gateway(JsonValue account, JsonValue web, Offline::TerrainData terrain, Addresses servers, uint16_t port = 0);
    ~Gateway();

    /// "http://127.0.0.1:PORT".
    std::string Url() const;
    /// What the session's token is; /admission and /entry must be asked with it.
    static constexpr const char* SessionToken = "online-test-session";

    /// Any thread: the requests that went wrong since the last call, one line each.
    std::vector<std::string> TakeErrors();
    /// Any thread: the game server's requests granted so far, for the keyed answers that come after one of them.
    void SetGranted(const std::vector<std::string>& requests);
    /// Any thread: the requests that a keyed answer refused since the last call, as "POST /reports {...}".
    std::vector<std::string> TakeRefused();
    /// Any thread: the client gave up waiting for the answer to that request, or could not read it; unless the fixture
    /// left it so on purpose (an answer {"unanswered": true}, or a keyed entry with "unreadable": true), that is an
    /// error naming the request. Requests elsewhere than this gateway are not its.
    void GaveUp(const std::string& method, const std::string& url);
    void CouldNotRead(const std::string& method, const std::string& url);
    /// Any thread: the paths asked so far, as "GET /knock".
    std::vector<std::string> Heard() const;
    /// Any thread: the requests whose answer the client said it could not read, as "DELETE /players/online-kim",
    /// those left so on purpose too.
    std::vector<std::string> Unread() const;
    /// Any thread: from now on that path answers this, in place of the fixture's answer.
    void SetWeb(const std::string& path, JsonValue answer);
    /// From now on every request of the tamper's path is changed so before a keyed answer matches it.
    void TamperWith(Tamper tamper);
    /// Any thread: the locale that the last session was opened with; Korean until one is.
    std::string Locale() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Tarvish::Testing::Online
