/*
 * Runs HTTP requests on one curl multi handle without blocking the caller. Send stores a prepared
 * Transfer under its id; Poll, a loop system, then drives curl each frame and hands ended
 * transfers to their callbacks. End only records a result, so callbacks run from Poll alone,
 * whether the transfer finished, failed or was aborted. The functions share the state behind S(),
 * which has no lock, so they belong on the thread that runs the loop.
 */
#include "engine/net/Http.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"

namespace engine {
namespace {

// Curl holds raw pointers to this object and its error buffer, so it stays at one heap address;
// only the unique_ptr that owns it moves.
struct Transfer {
    HttpRequestId id = 0;
    HttpRequest request;
    HttpCallback done;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpResponse response;
    char error[CURL_ERROR_SIZE] = {};
    // Set by OnBody when it refuses data, to tell that case from other write errors.
    bool tooLarge = false;
    bool ended = false;  // the response is ready to hand over

    // The handle must have left the multi handle by now. It is freed before the header list, which
    // it still points to.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

struct HttpStateData {
    CURLM* multi = nullptr;
    // Ids only grow, so walking the map goes from oldest to newest.
    std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers;
    HttpRequestId nextId = 1;
    std::string caFile;
    bool installed = false;
};

void ResetAll();

// The first call also sets up curl and the reset hook. Code here reaches S() before it uses curl,
// which keeps curl_global_init first.
HttpStateData& S() {
    static HttpStateData s;
    static bool hooked = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        Loop::AddResetHook(ResetAll);
        return true;
    }();
    (void)hooked;
    return s;
}

// Ignores case. The characters are taken as unsigned because tolower is undefined for negative
// values other than EOF.
bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// A header line must stay one line: no CR, LF or NUL anywhere, and a name without ':' or spaces.
bool ValidHeader(const std::string& name, const std::string& value) {
    if (name.empty()) return false;
    for (unsigned char c : name)
        if (c <= 0x20 || c == ':' || c == 0x7f) return false;
    for (unsigned char c : value)
        if (c == '\r' || c == '\n' || c == '\0') return false;
    return true;
}

std::string ForLog(const HttpRequest& r) {
    const char* method = r.method == HttpMethod::Post ? "POST " : "GET ";
    return method + (r.logName.empty() ? Log::Address(r.url) : r.logName);
}

// The limit is tested before appending, so the body never exceeds it: with a limit of 10 and 8
// bytes held, a chunk of 2 fits and a chunk of 4 is refused whole.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->response.body.size() + n > t->request.maxResponseBytes) {
        t->tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    t->response.body.append(data, n);
    return n;
}

void End(Transfer& t, HttpState state, std::string error) {
    t.response.state = state;
    t.response.error = std::move(error);
    t.ended = true;
}

// Does nothing for a transfer that failed before it got a handle.
void Detach(Transfer& t) {
    if (t.easy && S().multi) curl_multi_remove_handle(S().multi, t.easy);
}

// On failure the transfer is already ended with Error, so the caller can store it like any other
// and Poll will report it.
bool Prepare(Transfer& t) {
    const HttpRequest& r = t.request;
    for (const auto& [name, value] : r.headers)
        if (!ValidHeader(name, value)) {
            End(t, HttpState::Error, "invalid header \"" + name + "\"");
            return false;
        }
    t.easy = curl_easy_init();
    if (!t.easy) {
        End(t, HttpState::Error, "cannot create a transfer");
        return false;
    }
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is not followed: the 3xx answer itself comes back as Finished, with its status.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!S().caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, S().caFile.c_str());
    // Curl reads 0 as "no time limit", so zero and negative values become 1 ms; 2.5 s becomes
    // 2500.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(std::max(0.001f, r.timeoutSeconds) * 1000.0f));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(std::max(0.001f, r.connectTimeoutSeconds) * 1000.0f));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    for (const auto& [name, value] : r.headers)
        t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
    t.headers = curl_slist_append(t.headers, "Expect:");  // no 100-continue round trip for larger bodies
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    if (r.method == HttpMethod::Post || !r.body.empty()) {
        // The size must be set before the copy: without it curl measures the body with strlen and
        // would cut it at a NUL byte.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(r.body.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, r.body.c_str());
        // Setting post fields turns the request into a POST; this puts the GET method back while
        // keeping the body.
        if (r.method == HttpMethod::Get) curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "GET");
    } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    if (curl_multi_add_handle(S().multi, e) != CURLM_OK) {
        End(t, HttpState::Error, "cannot start the transfer");
        return false;
    }
    return true;
}

// Lets curl do what it can without waiting, then records a result for each transfer it reports as
// done. Callbacks are left to Poll.
void Collect() {
    HttpStateData& s = S();
    int running = 0;
    curl_multi_perform(s.multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(s.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
        const CURLcode code = msg->data.result;
        // Removing the handle invalidates msg, so its result was copied out first.
        curl_multi_remove_handle(s.multi, msg->easy_handle);
        if (!t) continue;
        // CURLE_OK means that an answer arrived, whatever its status: a 404 is Finished too.
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
            t->response.status = int(status);
            End(*t, HttpState::Finished, {});
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            // Curl may leave the error buffer empty; the general text for the code then stands in.
            End(*t, HttpState::TimedOut, t->error[0] ? t->error : curl_easy_strerror(code));
        } else if (t->tooLarge) {
            // The part received before the limit is dropped, while other failures keep what had
            // arrived.
            t->response.body.clear();
            End(*t, HttpState::Error, "answer larger than " + std::to_string(t->request.maxResponseBytes) + " bytes");
        } else {
            End(*t, HttpState::Error, t->error[0] ? t->error : curl_easy_strerror(code));
        }
    }
}

// Runs in the frame loop: moves transfers on and hands ended ones to their callbacks, oldest first.
void Poll() {
    HttpStateData& s = S();
    if (s.transfers.empty()) return;
    Collect();
    // Ended transfers leave the map before any callback runs, so a callback may call Send or Abort
    // without upsetting this walk.
    std::vector<std::unique_ptr<Transfer>> ended;
    for (auto it = s.transfers.begin(); it != s.transfers.end();) {
        if (it->second->ended) {
            ended.push_back(std::move(it->second));
            it = s.transfers.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& t : ended) {
        // With a logName set, the error text stays out of the log as well as the URL; the callback
        // still gets it in the response.
        if (t->response.state != HttpState::Finished && t->response.state != HttpState::Aborted)
            Log::Warning("[Http] " + ForLog(t->request) + ": " + ToString(t->response.state) +
                         (t->request.logName.empty() ? ": " + t->response.error : std::string()));
        if (t->done) t->done(t->request, t->response);
    }
}

// Drops all transfers without calling their callbacks. Handles are detached and freed before the
// multi handle is cleaned up. Clearing installed makes the next Send register Poll again; nextId
// carries on, so old ids are not reused.
void ResetAll() {
    HttpStateData& s = S();
    for (auto& [id, t] : s.transfers) Detach(*t);
    s.transfers.clear();
    if (s.multi) curl_multi_cleanup(s.multi);
    s.multi = nullptr;
    s.installed = false;
    s.caFile.clear();
}

}  // namespace

const char* ToString(HttpState state) {
    switch (state) {
        case HttpState::Queued: return "queued";
        case HttpState::Finished: return "finished";
        case HttpState::Error: return "error";
        case HttpState::Aborted: return "aborted";
        case HttpState::TimedOut: return "timed out";
    }
    return "?";
}

// Replaces the value of the first match and keeps that header's spelling of the name. Validity is
// checked later, in Prepare.
void HttpRequest::SetHeader(const std::string& name, const std::string& value) {
    for (auto& h : headers)
        if (SameName(h.first, name)) {
            h.second = value;
            return;
        }
    headers.emplace_back(name, value);
}

// The pointer goes into headers, so adding or removing headers can invalidate it.
const std::string* HttpRequest::FindHeader(const std::string& name) const {
    for (const auto& h : headers)
        if (SameName(h.first, name)) return &h.second;
    return nullptr;
}

void HttpRequest::SetJsonBody(const nlohmann::json& json) {
    // Compact output; invalid UTF-8 is replaced with U+FFFD, where the default handler would
    // throw.
    body = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    SetHeader("Content-Type", "application/json; charset=utf-8");
}

// Returns an id even for a request that cannot start; the callback never runs inside this call.
HttpRequestId Http::Send(HttpRequest request, HttpCallback done) {
    HttpStateData& s = S();
    if (!s.multi) s.multi = curl_multi_init();
    if (!s.installed) {
        s.installed = true;
        Loop::AddSystem(LoopPhase::Input, "http", Poll);
    }
    auto t = std::make_unique<Transfer>();
    t->id = s.nextId++;
    t->request = std::move(request);
    t->done = std::move(done);
    Prepare(*t);  // a request that cannot start ends in the next frame with Error
    const HttpRequestId id = t->id;
    s.transfers.emplace(id, std::move(t));
    return id;
}

// Unknown and already ended ids are ignored. Otherwise the callback still runs, from the next
// Poll, with Aborted.
void Http::Abort(HttpRequestId id) {
    auto it = S().transfers.find(id);
    if (it == S().transfers.end() || it->second->ended) return;
    Detach(*it->second);
    End(*it->second, HttpState::Aborted, "aborted");
}

// Leaves out ended transfers that still wait for their callback.
int Http::activeCount() {
    int n = 0;
    for (auto& [id, t] : S().transfers) n += !t->ended;
    return n;
}

// Prepare reads the path, so a change affects only later requests; an empty path keeps curl's
// default.
void Http::SetCaFile(const std::string& path) { S().caFile = path; }
const std::string& Http::caFile() { return S().caFile; }

// Sleeps until curl has socket activity or the time is up, but moves no transfer on; Poll does
// that. Negative times count as 0.
void Http::WaitForActivity(int maxMilliseconds) {
    HttpStateData& s = S();
    if (!s.multi || activeCount() == 0) return;
    curl_multi_poll(s.multi, nullptr, 0, std::max(0, maxMilliseconds), nullptr);
}

}  // namespace engine
