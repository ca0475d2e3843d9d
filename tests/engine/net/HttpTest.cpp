// The HTTPS client against a real peer: cpp-httplib on 127.0.0.1 with a certificate made for this run.
#include <atomic>
#include <chrono>

#include <nlohmann/json.hpp>

#include "EngineTest.hpp"
#include "HttpsPeer.hpp"
#include "engine/net/Http.hpp"

using namespace engine;

namespace {

// One server for the whole suite; handlers answer what the tests ask of them.
class Peer {
public:
    // Prepares the certificate before touching the server, and registers the routes before
    // listening, so a request can't arrive ahead of its handler. Returns false when either the
    // certificate or the listening fails.
    bool Start() {
        if (!https_.Make("net")) return false;
        httplib::SSLServer& server = https_.server();
        // Sends the request back as JSON, exactly as it arrived over the wire, so a test can
        // compare what it asked for with what the peer received. The two /echo routes share it,
        // and the method field tells them apart.
        auto echo = [this](const httplib::Request& req, httplib::Response& res) {
            ++requests_;
            nlohmann::json j{{"method", req.method}, {"body", req.body},
                             {"contentType", req.get_header_value("Content-Type")},
                             {"game", req.get_header_value("X-Game")}, {"injected", req.has_header("X-Injected")}};
            res.set_content(j.dump(), "application/json");
        };
        server.Post("/echo", echo);
        server.Get("/echo", echo);
        // The digits captured from the path become the status: /status/404 answers 404 with the
        // body "status 404".
        server.Get(R"(/status/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            ++requests_;
            res.status = std::stoi(req.matches[1]);
            if (res.status != 204 && res.status != 304)  // those two never carry a body
                res.set_content("status " + std::string(req.matches[1]), "text/plain");
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(5000, 'x'), "text/plain");
        });
        // Holds the handler, so the client sees an open connection without an answer. The timeout,
        // abort and reset tests rely on that. Like /big, it leaves the request counter alone.
        server.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            https_.HoldUntilReleased();
            res.set_content("late", "text/plain");
        });
        return https_.Listen();
    }
    void Stop() { https_.Stop(); }
    std::string Url(const std::string& path, const std::string& host = "127.0.0.1") const {
        return https_.Url(path, host);
    }
    std::string cert() const { return https_.cert(); }
    std::string key() const { return https_.key(); }
    int requests() const { return requests_; }

private:
    HttpsPeer https_;
    // Atomic because cpp-httplib runs handlers on its own threads while the test thread reads the
    // count.
    std::atomic<int> requests_{0};
};

// Owned by the suite: created in SetUpTestSuite and deleted in TearDownTestSuite. Its counter runs
// on from test to test, so a test has to compare it with a value read beforehand, not with zero.
Peer* g_peer = nullptr;

struct HttpTest : EngineTest {
    static void SetUpTestSuite() {
        g_peer = new Peer;
        ASSERT_TRUE(g_peer->Start()) << "could not start the local HTTPS server";
    }
    static void TearDownTestSuite() {
        g_peer->Stop();
        delete g_peer;
    }
    // The authority file is set again before each test, because the certificate test replaces it
    // and would otherwise leave its choice to the tests that follow.
    void SetUp() override {
        EngineTest::SetUp();
        Http::SetCaFile(g_peer->cert());
    }

    // Copies of what the callback received, so they can be examined after the request is gone. If
    // the wait gives up, done stays false and the rest keeps its defaults.
    struct Outcome {
        bool done = false;
        int calls = 0;
        HttpRequest request;
        HttpResponse response;
    };
    // Sends and runs frames (waiting on the network between them) until the callback has run.
    Outcome Exchange(HttpRequest request, HttpRequestId* id = nullptr, std::function<void()> afterSend = {}) {
        // Shared between this function and the callback: if the wait below gives up and returns, a
        // callback that comes later still writes to a living object.
        auto outcome = std::make_shared<Outcome>();
        HttpRequestId sent = Http::Send(std::move(request), [outcome](const HttpRequest& req, const HttpResponse& res) {
            outcome->done = true;
            ++outcome->calls;
            outcome->request = req;
            outcome->response = res;
        });
        // The id is stored before afterSend runs, so a lambda that captured the same variable can
        // already abort the request with it.
        if (id) *id = sent;
        EXPECT_FALSE(outcome->done) << "the callback must wait for the frame loop";
        if (afterSend) afterSend();
        // A deadline on the steady clock keeps a lost callback from hanging the suite. It must
        // stay well above the timeouts the tests set on their requests, or the helper would give
        // up first.
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!outcome->done && std::chrono::steady_clock::now() < give_up) {
            Http::WaitForActivity(20);
            Loop::Frame();
        }
        Loop::RunFrames(2);  // a second call would show here
        return *outcome;
    }
    static HttpRequest Get(const std::string& url) {
        HttpRequest r;
        r.url = url;
        return r;
    }
};

TEST_F(HttpTest, PostsAJsonBodyWithHeadersAndHandsBackStatusAndBody) {
    HttpRequest req;
    req.method = HttpMethod::Post;
    req.url = g_peer->Url("/echo");
    req.SetHeader("Content-Type", "application/json");
    req.SetHeader("X-Game", "holdout");
    req.SetJsonBody({{"gift_code", "礼包2024"}, {"timestamp", 1700000000}});
    // Kept as the reference for the peer's echo. Exchange takes its request by value, so req
    // itself also stays intact for the URL comparison below.
    const std::string sentBody = req.body;

    Outcome out = Exchange(req);
    // Has to be fatal: without an answer the body would be empty, and parsing an empty text as
    // JSON throws.
    ASSERT_TRUE(out.done);
    EXPECT_EQ(out.calls, 1);
    EXPECT_EQ(out.response.state, HttpState::Finished);
    EXPECT_EQ(out.response.status, 200);
    EXPECT_TRUE(out.response.isSuccess());
    EXPECT_EQ(out.request.url, req.url);
    auto echo = nlohmann::json::parse(out.response.body);
    EXPECT_EQ(echo["method"], "POST");
    EXPECT_EQ(echo["contentType"], "application/json; charset=utf-8");  // the JSON body's type replaces the caller's
    EXPECT_EQ(echo["game"], "holdout");
    EXPECT_EQ(echo["body"], sentBody);
    EXPECT_EQ(nlohmann::json::parse(sentBody)["gift_code"], "礼包2024");
}

// Keeps two ideas apart: the state tells whether an answer came at all, isSuccess() judges its
// status. A 404 is therefore Finished but no success, and 304 is a success although it lies
// outside 200 to 299.
TEST_F(HttpTest, EveryStatusFinishesAndOnlyTwoHundredsAnd304CountAsSuccess) {
    const std::pair<int, bool> cases[] = {{200, true}, {201, true}, {204, true}, {304, true},
                                          {403, false}, {404, false}, {500, false}};
    for (auto [status, success] : cases) {
        SCOPED_TRACE(status);
        Outcome out = Exchange(Get(g_peer->Url("/status/" + std::to_string(status))));
        ASSERT_TRUE(out.done);
        EXPECT_EQ(out.response.state, HttpState::Finished) << out.response.error;
        EXPECT_EQ(out.response.status, status);
        EXPECT_EQ(out.response.isSuccess(), success);
    }
    EXPECT_TRUE(Log::Lines().empty());  // answered requests are not failures
}

TEST_F(HttpTest, CertificatesAreCheckedForTrustAndName) {
    Http::SetCaFile("");  // the system's authorities do not know this peer
    Outcome untrusted = Exchange(Get(g_peer->Url("/echo?sign=abc123")));
    EXPECT_EQ(untrusted.response.state, HttpState::Error);
    EXPECT_FALSE(untrusted.response.error.empty());
    // The URL asked for was /echo?sign=abc123, and the expected warning ends the URL at /echo: the
    // query is cut off before logging.
    EXPECT_TRUE(Log::Contains("[Http] GET " + g_peer->Url("/echo") + ": error", LogLevel::Warning));
    EXPECT_FALSE(Log::Contains("abc123"));  // queries may carry signatures: never logged

    Http::SetCaFile(g_peer->cert());
    // The same authority file is in force as for the trusted request below, and only the host in
    // the URL differs. A trusted certificate under another name must still be refused.
    Outcome wrongName = Exchange(Get(g_peer->Url("/echo", "localhost")));
    EXPECT_EQ(wrongName.response.state, HttpState::Error);

    Outcome trusted = Exchange(Get(g_peer->Url("/echo")));
    EXPECT_EQ(trusted.response.state, HttpState::Finished);
}

TEST_F(HttpTest, ASlowPeerTimesOutAndAnAbortedRequestReportsAbortedOnce) {
    HttpRequest slow = Get(g_peer->Url("/hang"));
    // Far below the 15 seconds Exchange is willing to wait, so the outcome comes from the
    // request's own timeout.
    slow.timeoutSeconds = 0.3f;
    Outcome timedOut = Exchange(slow);
    EXPECT_EQ(timedOut.response.state, HttpState::TimedOut);
    EXPECT_FALSE(timedOut.response.isSuccess());

    HttpRequestId id = 0;
    // A few frames let the request get under way before it is aborted. The second abort must do
    // nothing: the extra frames at the end of Exchange would reveal a repeated callback as calls
    // == 2.
    Outcome aborted = Exchange(Get(g_peer->Url("/hang")), &id, [&] {
        Loop::RunFrames(3);
        Http::Abort(id);
        Http::Abort(id);
    });
    EXPECT_EQ(aborted.calls, 1);
    EXPECT_EQ(aborted.response.state, HttpState::Aborted);
    EXPECT_EQ(Http::activeCount(), 0);
    // An abort is the caller's own wish, so unlike a failed connection or certificate it leaves no
    // warning.
    EXPECT_FALSE(Log::Contains("aborted", LogLevel::Warning));
}

TEST_F(HttpTest, RequestsThatCannotBeMadeEndInErrorWithoutReachingAnyone) {
    const int before = g_peer->requests();
    HttpRequest injected = Get(g_peer->Url("/echo"));
    // A carriage return and line feed end a header line, so this value would smuggle in a second
    // header, X-Injected. The request is expected to fail as a whole, not to go out with the value
    // trimmed.
    injected.SetHeader("X-Game", "a\r\nX-Injected: 1");
    const HttpRequest cases[] = {
        injected,
        Get("file:///etc/hostname"),
        Get("ftp://127.0.0.1/"),
        Get("https://127.0.0.1:1/echo"),  // nothing listens there
        Get("not a url"),
    };
    for (const HttpRequest& r : cases) {
        SCOPED_TRACE(r.url);
        Outcome out = Exchange(r);
        ASSERT_TRUE(out.done);
        EXPECT_EQ(out.response.state, HttpState::Error);
        EXPECT_TRUE(out.response.body.empty());
    }
    // Of these cases, the one with the broken header is aimed at a counting route of the peer, so
    // an unchanged counter shows that it was stopped before sending.
    EXPECT_EQ(g_peer->requests(), before);
}

TEST_F(HttpTest, AnAnswerLargerThanTheLimitIsAnError) {
    HttpRequest r = Get(g_peer->Url("/big"));
    r.maxResponseBytes = 1000;
    Outcome out = Exchange(r);
    // 5000 bytes against a limit of 1000: the part received so far is thrown away, not handed over
    // as a shortened body.
    EXPECT_EQ(out.response.state, HttpState::Error);
    EXPECT_NE(out.response.error.find("larger than 1000"), std::string::npos);
    EXPECT_TRUE(out.response.body.empty());
    // The limit is inclusive: a body of exactly 5000 bytes passes a limit of 5000.
    r.maxResponseBytes = 5000;
    EXPECT_EQ(Exchange(r).response.body.size(), 5000u);
}

TEST_F(HttpTest, ACallbackMaySendTheNextRequest) {
    int status = 0;
    Http::Send(Get(g_peer->Url("/status/202")), [&](const HttpRequest&, const HttpResponse&) {
        // Sent while the first callback is still running, so the client has to accept a new
        // request in the middle of delivering an answer. The two statuses differ so that 203 can
        // come from the second request alone.
        Http::Send(Get(g_peer->Url("/status/203")), [&](const HttpRequest&, const HttpResponse& res) { status = res.status; });
    });
    for (int i = 0; i < 2000 && status == 0; ++i) {
        Http::WaitForActivity(20);
        Loop::Frame();
    }
    EXPECT_EQ(status, 203);
}

TEST_F(HttpTest, AResetDropsRequestsInFlightWithoutCallingBack) {
    bool called = false;
    Http::Send(Get(g_peer->Url("/hang")), [&](const HttpRequest&, const HttpResponse&) { called = true; });
    // Puts the request in flight before the reset; the five frames afterwards give a callback that
    // survived it the chance to run.
    Loop::RunFrames(2);
    Loop::Reset();
    Loop::RunFrames(5);
    EXPECT_FALSE(called);
    EXPECT_EQ(Http::activeCount(), 0);
}

}  // namespace
