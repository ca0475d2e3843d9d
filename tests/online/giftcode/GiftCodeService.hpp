/*
 * Answers gift-code posts with fixed replies picked by the code in the request, after recording
 * what arrived and checking its signature. Start prepares the peer, routes the submit path to
 * Answer and begins listening; tests then read the count and the last request. Answer runs on the
 * server's side while the tests read from their own thread, so the count is atomic and the last
 * request sits behind a mutex. Requests are counted and recorded before they are judged, so
 * refused ones can be inspected too.
 */
#pragma once
// The gift-code service played by a local HTTPS peer: it reads the request as the platform does (keys in
// order, the signature checked with OpenSSL here), then answers as the typed code asks.
#include <openssl/sha.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "HttpsPeer.hpp"

class GiftCodeService {
public:
    // The raw body is kept beside the parsed one so that a test can search the log for the exact
    // text sent. The parsed form is a discarded value if the body was not JSON.
    struct Seen {
        std::string body, contentType;
        nlohmann::ordered_json json;
    };

    bool Start() {
        if (!https_.Make("giftcode")) return false;
        // The route holds a pointer to this object, so the service must stay alive until it has
        // been stopped.
        https_.server().Post("/api/v1.0/cdk/game/submit-simple",
                             [this](const httplib::Request& req, httplib::Response& res) { Answer(req, res); });
        return https_.Listen();
    }
    void Stop() { https_.Stop(); }
    HttpsPeer& peer() { return https_; }
    int requests() const { return requests_; }
    // Returns a copy made under the lock, so a later request cannot change what the caller is
    // reading.
    Seen last() {
        std::lock_guard lock(mutex_);
        return last_;
    }

    // SHA-1 as lower-case hex, straight from OpenSSL.
    static std::string Sha1Hex(const std::string& text) {
        unsigned char digest[SHA_DIGEST_LENGTH];
        SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
        std::string hex;
        // Room for two digits and the terminating zero. The padding matters: byte 10 must give
        // "0a", not "a", or the digest would be shorter than 40 characters.
        char two[3];
        for (unsigned char b : digest) {
            std::snprintf(two, sizeof two, "%02x", b);
            hex += two;
        }
        return hex;
    }

private:
    void Answer(const httplib::Request& req, httplib::Response& res) {
        ++requests_;
        // With exceptions turned off, a broken body gives a discarded value, which is answered
        // with a 400 below.
        nlohmann::ordered_json body = nlohmann::ordered_json::parse(req.body, nullptr, false);
        {
            // The lock ends with this block, so a reply held back further down does not block
            // last().
            std::lock_guard lock(mutex_);
            last_ = {req.body, req.get_header_value("Content-Type"), body};
        }
        auto json = [&](int status, const std::string& text) {
            res.status = status;
            res.set_content(text, "application/json");
        };
        if (body.is_discarded() || !body.contains("gift_code")) return json(400, R"({"error":1,"message":"请求无效"})");
        // Missing fields count as zero or empty text, so a request without them fails on its
        // signature and gets a 401 instead of throwing here.
        const std::string expected = Sha1Hex(std::to_string(body.value("timestamp", int64_t(0))) +
                                             body.value("nonce_str", "") + body.value("client_id", ""));
        if (body.value("sign", "") != expected) return json(401, R"({"error":2,"message":"签名错误"})");

        const std::string code = body["gift_code"];
        if (code == "GOLD150")
            return json(200, R"({"activity_id":"a1","content":"新手礼包","content_obj":[{"name":"Gold","number":100},
                {"name":"钻石","number":5},{"name":"金币","number":50}],"success":"true","error":0,
                "custom":{"seasons":["S1"]}})");
        if (code == "EMPTY") return json(200, R"({"content":"空礼包","content_obj":[]})");
        if (code == "USED")
            return json(400, R"({"error":40001,"message":"礼包码已使用","info":{"dev_message":"used","hint":""}})");
        if (code == "CHATTY") return json(403, R"({"error":3,"message":")" + std::string(300, 'x') + R"("})");
        if (code == "GARBLED") return json(200, "<html>oops</html>");
        if (code == "NEGATIVE") return json(200, R"({"content":"坏","content_obj":[{"name":"Gold","number":-5}]})");
        // The reply is held until the peer releases it, so the client's own timeout has to end the
        // wait.
        if (code == "SLOW") {
            https_.HoldUntilReleased();
            return json(200, R"({"content":"晚","content_obj":[{"name":"Gold","number":1}]})");
        }
        if (code == "NOTMODIFIED") {
            res.status = 304;
            return;
        }
        // Any other code ends here, the empty one included.
        return json(404, R"({"error":4,"message":"礼包码不存在"})");
    }

    HttpsPeer https_;
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    Seen last_;
};
