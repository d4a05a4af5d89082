// An HTTP server on a free loopback port, with canned answers, that remembers what it was asked.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tarvish::Testing {

class WebServer {
public:
    struct Request {
        std::string Method;
        std::string Path;
        std::map<std::string, std::string> Headers;
        /// Those of the query and of the form.
        std::map<std::string, std::string> Fields;
        std::string Body;
    };

    WebServer();
    ~WebServer();

    /// "http://127.0.0.1:PORT" followed by the path.
    std::string Url(std::string_view path = {}) const;
    /// Answers every method; any other path gets 404. With an ETag, a request that names it gets 304.
    void Answer(const std::string& path, std::string body, int status = 200, std::string etag = {});
    /// Keeps every request for that path waiting, as on a slow server, until `Release`: a test can look at what the
    /// client shows meanwhile however quickly the answer would have come.
    void Hold(const std::string& path);
    void Release(const std::string& path);
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Tarvish::Testing
