#pragma once
// HTTPS requests over libcurl. Transfers run inside the frame loop on the main thread (nothing blocks a
// frame); the completion callback runs there too, in a later frame than Send, with the request's end state.
// Certificates are always checked; only http and https are spoken; redirects are not followed.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

enum class HttpMethod { Get, Post };

enum class HttpState {
    Queued,      // sent, not answered yet
    Finished,    // an answer arrived (any status)
    Error,       // no answer: refused, unreachable, bad certificate, invalid request, answer too large
    Aborted,     // Http::Abort
    TimedOut,    // no whole answer within the time-out
};

const char* ToString(HttpState state);

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    float timeoutSeconds = 30.0f;        // the whole exchange
    float connectTimeoutSeconds = 10.0f;
    size_t maxResponseBytes = 16u << 20;
    // What log lines call the request instead of its URL, for URLs that are account values; set, the
    // client's error text (which may name the host) stays out of the log too.
    std::string logName;

    // Replaces any header of the same name (names compare without case).
    void SetHeader(const std::string& name, const std::string& value);
    const std::string* FindHeader(const std::string& name) const;
    // The body as UTF-8 JSON, with "Content-Type: application/json; charset=utf-8".
    void SetJsonBody(const nlohmann::json& json);
};

struct HttpResponse {
    HttpState state = HttpState::Queued;
    int status = 0;
    std::string body;
    std::string error;  // why, when the state is not Finished

    // An answer with status 200..299 or 304.
    bool isSuccess() const { return state == HttpState::Finished && ((status >= 200 && status < 300) || status == 304); }
};

using HttpRequestId = uint64_t;
using HttpCallback = std::function<void(const HttpRequest&, const HttpResponse&)>;

class Http {
public:
    // Starts the request; `done` runs once, in the frame loop, whatever the outcome.
    static HttpRequestId Send(HttpRequest request, HttpCallback done);
    // Stops a request; its callback then runs with Aborted. Unknown or finished ids are ignored.
    static void Abort(HttpRequestId id);
    static int activeCount();

    // Certificate authorities to trust instead of the system's (tests); empty: the system's.
    static void SetCaFile(const std::string& path);
    static const std::string& caFile();

    // Waits at most `maxMilliseconds` for network activity of running requests (headless runs and tests
    // pace their frames with it rather than spinning).
    static void WaitForActivity(int maxMilliseconds);
};

}  // namespace engine
