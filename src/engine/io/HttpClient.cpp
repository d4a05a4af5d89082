/*
 * Drives HTTP transfers through one libcurl multi handle that is advanced once per frame. Send
 * checks the address and passes the request to a single Client, which wraps it in a Job,
 * configures a curl handle for it and queues it. In the input phase of the frame Pump lets curl
 * work, and curl's callbacks fill the shared Transfer; jobs that are done are then concluded,
 * reported and dropped. Answers that carry an ETag can be kept in memory and confirmed by a later
 * request for the same URL.
 */
#include "engine/io/HttpClient.h"

#include "engine/base/Strings.h"
#include "engine/scene/Frame.h"

#include <curl/curl.h>
#include <list>
#include <stdexcept>

namespace Tarvish::HttpClient {
namespace {

// Turns a C release function into a deleter type, so that a unique_ptr can own a curl object.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

// Counts the bodies alone; headers and URLs come on top.
constexpr std::size_t CacheBytes = 32 << 20;
constexpr long MaxRedirects = 5;

// Curl keeps the address of a job and pointers into its body and header list, so a job must not
// move once it is configured. The handle is declared after what it points to and is therefore
// destroyed first.
struct Job {
    HttpClient::Request Request;
    Callback<void(const Transfer&)> Done;
    std::shared_ptr<Transfer> Result = std::make_shared<Transfer>();
    /// The cached answer that the server is asked to confirm.
    std::shared_ptr<const Response> Cached;
    std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>> Headers;
    std::unique_ptr<CURL, Releaser<curl_easy_cleanup>> Handle{curl_easy_init()};
    std::size_t HeaderBytes = 0;
    bool IsTooLarge = false;
};

// A return value other than `count` makes curl end the transfer, and IsTooLarge tells Conclude
// why. With a limit of 100 and 90 bytes held, a piece of 20 is refused whole, while one of 10
// still fits.
std::size_t TakeBody(char* bytes, std::size_t, std::size_t count, Job* job) {
    std::string& body = job->Result->Response.Body;
    if (body.size() + count > job->Request.MaxResponseBytes) {
        job->IsTooLarge = true;
        return 0;
    }
    body.append(bytes, count);
    return count;
}

std::size_t TakeHeader(char* bytes, std::size_t, std::size_t count, Job* job) {
    // The count runs on across redirects, so the limit holds for the headers of the whole chain
    // together.
    job->HeaderBytes += count;
    if (job->HeaderBytes > job->Request.MaxHeaderBytes) {
        job->IsTooLarge = true;
        return 0;
    }
    const std::string_view line(bytes, count);
    auto& headers = job->Result->Response.Headers;
    if (line.starts_with("HTTP/")) {
        headers.clear(); // The answer after a redirect starts afresh.
        // In "HTTP/1.1 404 Not Found" the second space is at 12, and what follows it is the
        // reason. A status line without a second space gives an empty one.
        const auto codeEnd = line.find(' ', line.find(' ') + 1);
        job->Result->Response.Reason = Trimmed(line.substr(std::min(codeEnd, line.size())));
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        // Lower case lets a look-up such as "etag" succeed however the server spells the name. A
        // repeated header replaces the earlier value.
        std::string name(line.substr(0, colon));
        for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        headers[name] = Trimmed(line.substr(colon + 1));
    }
    return count;
}

// The total is 0 while the size is unknown, which must not be divided by. Returning anything but 0
// would abort the transfer.
int TakeProgress(Job* job, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    if (total > 0) job->Result->Progress = static_cast<float>(received) / static_cast<float>(total);
    return 0;
}

// The fields "a" = "1 2" and "b" = "" become "a=1%202&b=".
std::string Encode(const Fields& form) {
    std::string body;
    for (const auto& [name, value] : form) body += Concat(body.empty() ? "" : "&", Escape(name), "=", Escape(value));
    return body;
}

void SetHeaders(Job& job) {
    // Only answers with an ETag are remembered, so at() finds one here.
    if (job.Cached) job.Request.Headers.emplace_back("If-None-Match", job.Cached->Headers.at("etag"));
    // An empty "Expect:" keeps curl from announcing a larger body and waiting for leave to send
    // it. It also starts the list, whose head stays the same through the later appends.
    job.Headers.reset(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : job.Request.Headers) {
        // Curl takes "Name:" as an order to leave the header out; "Name;" sends it with an empty
        // value.
        const std::string line = value.empty() ? name + ";" : Concat(name, ": ", value);
        if (line.find_first_of("\r\n") != std::string::npos) throw std::invalid_argument("A header holds a line break");
        curl_slist_append(job.Headers.get(), line.c_str());
    }
    curl_easy_setopt(job.Handle.get(), CURLOPT_HTTPHEADER, job.Headers.get());
}

void Configure(Job& job) {
    Request& request = job.Request;
    // curl_easy_setopt is variadic and converts nothing, so numbers must arrive as long, hence the
    // casts and the L suffixes.
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(job.Handle.get(), option, value); };
    set(CURLOPT_URL, request.Url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_NOPROXY, "localhost,127.0.0.0/8,10.0.0.0/8,172.16.0.0/12,192.168.0.0/16");
    set(CURLOPT_FOLLOWLOCATION, request.FollowRedirects ? 1L : 0L);
    set(CURLOPT_MAXREDIRS, MaxRedirects);
    set(CURLOPT_ACCEPT_ENCODING, "gzip");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.ConnectSeconds * 1000));
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.StallSeconds));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.TotalSeconds * 1000));
    set(CURLOPT_WRITEFUNCTION, TakeBody);
    set(CURLOPT_HEADERFUNCTION, TakeHeader);
    set(CURLOPT_XFERINFOFUNCTION, TakeProgress);
    set(CURLOPT_NOPROGRESS, 0L);
    // The callbacks get the job as their last argument or first one, and Pump finds it again from
    // a finished handle through CURLOPT_PRIVATE.
    for (const auto option : {CURLOPT_WRITEDATA, CURLOPT_HEADERDATA, CURLOPT_XFERINFODATA, CURLOPT_PRIVATE})
        set(option, &job);
    if (request.Method != "GET") {
        // The body must be final before its address is handed over, because curl does not copy it.
        // Its size is given apart, so it may hold zero bytes.
        if (!request.Form.empty()) request.Body = Encode(request.Form);
        set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.Body.size()));
        set(CURLOPT_POSTFIELDS, request.Body.data());
        // The post fields have already made this a POST; other methods change just the verb.
        if (request.Method != "POST") set(CURLOPT_CUSTOMREQUEST, request.Method.c_str());
    }
    SetHeaders(job);
}

class Client : public Owner {
public:
    Client() { Frame::On(Frame::Phase::Input).Add(this, &Client::Pump); }
    // A handle has to leave the multi handle before either is cleaned up. Jobs still running end
    // without their callback.
    ~Client() {
        for (const Job& job : _jobs) curl_multi_remove_handle(_multi.get(), job.Handle.get());
    }

    std::shared_ptr<Transfer> Start(Request request, Callback<void(const Transfer&)> done) {
        // The job is built in a list of its own, so that it has its lasting address before curl
        // learns it. Splicing moves the node without moving the job, and if Configure throws, the
        // node is freed and nothing was queued.
        std::list<Job> added;
        Job& job = added.emplace_back(Job{std::move(request), std::move(done)});
        job.Request.UseCache &= job.Request.Method == "GET";
        // Sharing the answer keeps it alive for this job even if the cache drops it meanwhile.
        if (job.Request.UseCache && _cache.contains(job.Request.Url)) job.Cached = _cache.at(job.Request.Url);
        Configure(job);
        curl_multi_add_handle(_multi.get(), job.Handle.get());
        _jobs.splice(_jobs.end(), added);
        return job.Result;
    }

private:
    void Pump() {
        if (_jobs.empty()) return;
        int count = 0;
        // The second round sends what the first has connected, which saves a frame on the loopback.
        for (int round = 0; round < 2; ++round) curl_multi_perform(_multi.get(), &count);
        // Handles stay attached during this loop, since removing one would invalidate its message.
        // A job aborted before its message came keeps that state.
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
            Job* job = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &job);
            if (!job->Result->IsDone()) Conclude(*job, message->data.result);
        }
        // Aborted jobs are taken out here too, which cuts their connections. A callback may send a
        // new request: it joins the end of the list, is still running and is passed over.
        for (auto job = _jobs.begin(); job != _jobs.end();) {
            if (!job->Result->IsDone()) {
                ++job;
                continue;
            }
            curl_multi_remove_handle(_multi.get(), job->Handle.get());
            if (job->Result->State != State::Aborted) job->Done(*job->Result);
            job = _jobs.erase(job);
        }
    }

    void Conclude(Job& job, CURLcode code) {
        Transfer& transfer = *job.Result;
        // Asked first, because curl reports a refused piece as an ordinary write error. Replacing
        // the whole transfer also discards the partial answer.
        if (job.IsTooLarge) {
            transfer = {State::TooLarge, {}, "The answer is larger than its limit"};
            return;
        }
        if (code != CURLE_OK) {
            transfer = {
                code == CURLE_OPERATION_TIMEDOUT ? State::TimedOut : State::Failed, {}, curl_easy_strerror(code)};
            return;
        }
        long status = 0;
        curl_easy_getinfo(job.Handle.get(), CURLINFO_RESPONSE_CODE, &status);
        transfer.Response.Status = static_cast<int>(status);
        transfer.State = State::Finished;
        transfer.Progress = 1;
        // The caller gets the stored answer with its status 200, not the bare 304. A 304 to a
        // condition that the caller set itself passes through unchanged.
        if (status == 304 && job.Cached) {
            transfer.Response = *job.Cached;
            transfer.Response.IsFromCache = true;
        } else if (status == 200 && job.Request.UseCache && transfer.Response.Headers.contains("etag")) {
            Remember(job.Request.Url, transfer.Response);
        }
    }

    void Remember(const std::string& url, const Response& response) {
        _cache.erase(url);
        _cache[url] = std::make_shared<Response>(response);
        std::size_t bytes = 0;
        for (const auto& entry : _cache) bytes += entry.second->Body.size();
        // The body is subtracted before its entry is erased. Two bodies of 20 MiB make 40, so the
        // front one goes; a body that alone exceeds the limit cannot stay.
        for (; bytes > CacheBytes; _cache.erase(_cache.begin())) bytes -= _cache.front().second->Body.size();
    }

    std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>> _multi{curl_multi_init()};
    std::list<Job> _jobs;
    OrderedMap<std::string, std::shared_ptr<const Response>> _cache;
};

} // namespace

std::shared_ptr<Transfer> Send(Request request, Callback<void(const Transfer&)> done) {
    if (!IsWebAddress(request.Url)) throw std::invalid_argument(Concat("\"", request.Url, "\" is not a web address"));
    // Created by the first valid request, and with it the hook into the frame.
    static Client client;
    return client.Start(std::move(request), std::move(done));
}

bool IsWebAddress(const std::string& url) {
    const std::unique_ptr<CURLU, Releaser<curl_url_cleanup>> parsed(curl_url());
    // Curl's parser knows other schemes as well, so the prefix is tested apart, in either case. A
    // zero byte would make curl see a shorter address than the string holds.
    return (curl_strnequal(url.c_str(), "http://", 7) || curl_strnequal(url.c_str(), "https://", 8)) &&
           url.find('\0') == std::string::npos &&
           curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
}

std::string Escape(std::string_view text) {
    // Curl takes a length of 0 as a request to measure the text itself, which a view without a
    // closing zero does not allow.
    if (text.empty()) return {};
    const std::unique_ptr<char, Releaser<curl_free>> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    return escaped.get();
}

} // namespace Tarvish::HttpClient
