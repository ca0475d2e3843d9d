// Gift codes against a real HTTPS service on 127.0.0.1: the signed request as sent, and every kind of
// answer as the player meets it.
#include <chrono>

#include "GiftCodeFixture.hpp"

using engine::Log;

namespace {

using GiftCodeTest = GiftCodeFixture;

// Whole seconds since the epoch, the unit of the request's timestamp. Both are cut to the second,
// so readings taken before and after a request enclose it.
int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

TEST_F(GiftCodeTest, TheSignatureIsTheHexSha1OfTimestampNonceAndClientId) {
    // Worked out beforehand: sha1("1700000000Hq7zKclient-7") and sha1 of "4102444800Hq7zK客户端-7" in UTF-8.
    EXPECT_EQ(LoginManager::GetSign(1700000000, "Hq7zK", "client-7"), "a985f57efe0b2a838adabad3c28a212d27f3fa7e");
    // This timestamp does not fit in 32 signed bits, and the client id is not ASCII, so a narrowed
    // number or another text encoding would change the digest.
    EXPECT_EQ(LoginManager::GetSign(4102444800, "Hq7zK", "客户端-7"), "d4ae72c611d00feb1249c937f638a81b6ed48e2d");
}

TEST_F(GiftCodeTest, TheRequestIsOneSignedJsonObjectWithItsKeysInOrder) {
    const int64_t before = Now();
    Redeem("GOLD150");
    const int64_t after = Now();
    GiftCodeService::Seen seen = g_service->last();
    EXPECT_EQ(seen.contentType, "application/json; charset=utf-8");
    ASSERT_TRUE(seen.json.is_object());
    std::vector<std::string> keys;
    for (const auto& [key, value] : seen.json.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"client_id", "gift_code", "character_id", "nonce_str", "timestamp", "sign"}));
    EXPECT_EQ(seen.json["client_id"], "client-7");
    EXPECT_EQ(seen.json["gift_code"], "GOLD150");
    EXPECT_EQ(seen.json["character_id"], "u-1");
    EXPECT_EQ(seen.json["nonce_str"], "Hq7zK");
    const int64_t timestamp = seen.json["timestamp"];
    EXPECT_GE(timestamp, before);
    EXPECT_LE(timestamp, after);
    // The clock is not fixed, so the expected signature is worked out from the timestamp that
    // arrived, with the service's own hash rather than the client's.
    EXPECT_EQ(seen.json["sign"], GiftCodeService::Sha1Hex(std::to_string(timestamp) + "Hq7zKclient-7"));

    // Nothing of what was sent reaches the log.
    for (const std::string& secret : {std::string("GOLD150"), std::string("Hq7zK"), std::string("token-very-secret"),
                                      seen.json["sign"].get<std::string>(), seen.body})
        EXPECT_FALSE(Log::Contains(secret)) << secret;
}

// The typed text closes its own string and goes on with further keys. Pasted in unescaped, it
// would replace the client id and add a seventh key.
TEST_F(GiftCodeTest, ACodeCannotAddFieldsToTheRequest) {
    Redeem(R"(X","client_id":"evil","extra":"1)");
    GiftCodeService::Seen seen = g_service->last();
    EXPECT_EQ(seen.json.size(), 6u);
    EXPECT_EQ(seen.json["client_id"], "client-7");
    EXPECT_EQ(seen.json["gift_code"], R"(X","client_id":"evil","extra":"1)");
}

TEST_F(GiftCodeTest, AcceptedCoinsArePaidEntryByEntryAndOtherRewardsIgnored) {
    Redeem("GOLD150");
    // The two coin entries are paid as separate amounts, not as one sum of 150, and the entry
    // between them pays nothing.
    EXPECT_EQ(paid, (std::vector<int32_t>{100, 50}));
    EXPECT_EQ(InGameToasts("获得：100<sprite=0>"), 1);
    EXPECT_EQ(InGameToasts("获得：50<sprite=0>"), 1);
    // Counted before Toasts(), which runs more frames and could let the sounds finish.
    EXPECT_EQ(SalesSounding(), 2);
    EXPECT_TRUE(Log::Contains("兑换成功！新手礼包"));
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"兑换成功！奖励发放中..."}));
}

// A 304 has no body to read, yet it is treated like an answer with no rewards: the success toast
// is shown and nothing is paid.
TEST_F(GiftCodeTest, AnEmptyRewardListOnlySaysSoAndA304CountsAsSuccess) {
    for (const char* code : {"EMPTY", "NOTMODIFIED"}) {
        SCOPED_TRACE(code);
        // Toasts() reads the whole log, so the toast of the previous code has to be cleared away
        // first.
        Log::Clear();
        Redeem(code);
        EXPECT_TRUE(paid.empty());
        EXPECT_EQ(Toasts(), (std::vector<std::string>{"兑换成功！奖励发放中..."}));
    }
}

TEST_F(GiftCodeTest, ARefusalShowsTheServicesMessageCapped) {
    Redeem("USED");
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"礼包码已使用!"}));
    EXPECT_TRUE(Log::Contains("礼包码已使用!"));

    Log::Clear();
    Redeem("CHATTY");
    // The service sends 300 characters. The cap applies to its message, and the exclamation mark
    // is added after the cut.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{std::string(LoginManager::MaxShownMessage, 'x') + "!"}));
}

// Both answers come with status 200; one is not JSON and the other pays -5 coins. The success
// toast therefore has to wait until the body has been read and checked.
TEST_F(GiftCodeTest, AnAnswerThatCannotBeReadPaysNothing) {
    for (const char* code : {"GARBLED", "NEGATIVE"}) {
        SCOPED_TRACE(code);
        Log::Clear();
        Redeem(code);
        EXPECT_TRUE(paid.empty());
        EXPECT_EQ(Toasts(), (std::vector<std::string>{"兑换失败！"}));  // and no success toast before it
    }
}

TEST_F(GiftCodeTest, ASlowServiceTimesOut) {
    login->cdkTimeoutSeconds = 0.3f;
    Redeem("SLOW");
    // Shows that the timeout ended the request, not the 15 s limit inside Redeem, which would
    // leave it running.
    EXPECT_FALSE(login->cdkRequestRunning());
    EXPECT_TRUE(Log::Contains("The gift-code request got no answer: timed out"));
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"兑换失败！"}));
    EXPECT_TRUE(paid.empty());
}

TEST_F(GiftCodeTest, ACertificateTheClientDoesNotTrustIsRefused) {
    HttpsPeer stranger;  // a service with a certificate of its own, not the one trusted
    ASSERT_TRUE(stranger.Make("stranger"));
    int reached = 0;
    stranger.server().Post(LoginManager::CDKPath, [&](const httplib::Request&, httplib::Response& res) {
        ++reached;
        res.set_content(R"({"content":"","content_obj":[{"name":"Gold","number":1}]})", "application/json");
    });
    ASSERT_TRUE(stranger.Listen());
    login->cdkHost = stranger.Origin();
    Redeem("GOLD150");
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"兑换失败！"}));

    // The trusted certificate on a host name it was not made for.
    login->cdkHost = g_service->peer().Origin();
    const std::string port = login->cdkHost.substr(login->cdkHost.rfind(':'));
    login->cdkHost = "https://localhost" + port;
    const int before = g_service->requests();
    Redeem("GOLD150");
    // The connection fails while the certificate is checked, before a request is sent, so the
    // service has nothing to count.
    EXPECT_EQ(g_service->requests(), before);
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(reached, 0);
    // The host is an account value: the failures are logged without it.
    EXPECT_TRUE(Log::Contains("[Http] POST the gift-code service: error", engine::LogLevel::Warning));
    EXPECT_FALSE(Log::Contains("127.0.0.1"));
    EXPECT_FALSE(Log::Contains("localhost"));
    // The route writes to the local counter, so the server is stopped while that variable still
    // exists.
    stranger.Stop();
}

TEST_F(GiftCodeTest, WhatCannotBeSentSafelyIsRefusedBeforeSending) {
    struct Case {
        const char* what;
        std::string code;
        // Empty where the code itself is at fault; otherwise it spoils one account value while the
        // code stays good.
        std::function<void(LoginManager&)> setUp;
    };
    const Case cases[] = {
        {"invalid UTF-8", "AB\xff\xfe", {}},
        {"not normalised", "cafe\xcc\x81", {}},  // e and a combining accent: NFC writes it as one letter
        {"over-long", std::string(LoginManager::MaxGiftCodeLength + 1, 'A'), {}},
        {"nobody logged in", "GOLD150", [](LoginManager& l) { l.ID.clear(); }},
        {"SDK not initialised", "GOLD150", [](LoginManager& l) { l.IsInit = false; }},
        {"plain http", "GOLD150", [](LoginManager& l) { l.cdkHost = "http://127.0.0.1:1"; }},
        {"host with a path", "GOLD150", [](LoginManager& l) { l.cdkHost = "https://127.0.0.1/x?y="; }},
    };
    const int before = g_service->requests();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts back what the case before changed. Otherwise the cleared player id would make the
        // later cases fail for the wrong reason.
        Configure();
        if (c.setUp) c.setUp(*login);
        login->ActivateVossikCDK(c.code);
        // No frame has run since the call, so the refusal happens inside it and no request was
        // started.
        EXPECT_FALSE(login->cdkRequestRunning());
        EXPECT_EQ(Toasts(), (std::vector<std::string>{"兑换失败！"}));
        EXPECT_TRUE(Log::Contains("A gift code was refused before sending", engine::LogLevel::Warning));
    }
    EXPECT_EQ(g_service->requests(), before);
}

TEST_F(GiftCodeTest, OneRequestAtATimeAndAnEmptyCodeIsTheServicesToJudge) {
    const int before = g_service->requests();
    login->ActivateVossikCDK("USED");
    login->ActivateVossikCDK("GOLD150");
    EXPECT_TRUE(Log::Contains("already running"));
    // This call is turned away as well, because the first request is still running. Its loop then
    // waits for that request, which is why the count goes up by just one.
    Redeem("");
    EXPECT_EQ(g_service->requests(), before + 1);
    EXPECT_TRUE(paid.empty());

    // With nothing running now, the empty code really is sent, and the service answers it as an
    // unknown code.
    Redeem("");
    EXPECT_EQ(g_service->requests(), before + 2);
    EXPECT_EQ(g_service->last().json["gift_code"], "");
    // The toast of the first refusal is still in the log, so the last one is the answer to the
    // empty code.
    EXPECT_EQ(Toasts().back(), "礼包码不存在!");
}

}  // namespace
