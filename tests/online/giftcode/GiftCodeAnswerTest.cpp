// The gift-code records on their own: the request body as written, the answers as read and checked.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "online/giftcode/VossikCDK.hpp"

namespace {

TEST(GiftCodeBody, KeepsItsKeyOrderAndEscapesWhateverTheTextsHold) {
    VossikCDKRequestBody body{"client-7", "礼包\"\n\\2024", "u-1", "Hq7zK", 4102444800, "ab"};
    const std::string text = body.ToJson();
    // Checked on the raw text, so neither white space nor another key can come before the client
    // id.
    EXPECT_EQ(text.find("{\"client_id\":"), 0u);
    // The ordered type keeps keys as they appear in the text. The default JSON type sorts them by
    // name and would hide a wrong order.
    auto json = nlohmann::ordered_json::parse(text);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"client_id", "gift_code", "character_id", "nonce_str", "timestamp", "sign"}));
    // The quote, line break and backslash come back unchanged after parsing, which shows they were
    // escaped when written.
    EXPECT_EQ(json["gift_code"], "礼包\"\n\\2024");
    EXPECT_EQ(json["timestamp"].get<int64_t>(), 4102444800);  // past 2038: 64 bits
}

// One bad coin entry spoils the whole answer, so no part of it is paid. Entries with other names
// are passed over, whatever their number.
TEST(GiftCodeAnswer, CoinsComeFromGoldAndJinbiEntriesOnlyWhenTheWholeAnswerIsSound) {
    struct Case {
        const char* what;
        std::string body;
        // An empty list means the answer was accepted and holds no coins; no value at all means it
        // was refused.
        std::optional<std::vector<int32_t>> coins;
    };
    // The largest 32-bit signed number. Alone it is still accepted, but with one more coin in a
    // second entry the sum passes the limit and the answer is refused, though each entry fits by
    // itself.
    const std::string big = "2147483647";
    // In the first case 100 and 50 are taken in their order and the 5 between them is skipped,
    // giving {100, 50}. The number beyond 64 bits is 2^64 - 1, which an unsigned reader would
    // accept but a signed one cannot hold.
    const Case cases[] = {
        {"coins in order", R"({"content":"x","content_obj":[{"name":"Gold","number":100},{"name":"钻石","number":5},{"name":"金币","number":50}]})",
         std::vector<int32_t>{100, 50}},
        {"no entries", R"({"content_obj":[]})", std::vector<int32_t>{}},
        {"names compare exactly", R"({"content_obj":[{"name":"gold","number":9},{"name":" 金币","number":9}]})",
         std::vector<int32_t>{}},
        {"other rewards may be large", R"({"content_obj":[{"name":"钻石","number":99999999999}]})", std::vector<int32_t>{}},
        {"the coin limit exactly", R"({"content_obj":[{"name":"Gold","number":)" + big + "}]}", std::vector<int32_t>{2147483647}},
        {"a sum past the coin limit", R"({"content_obj":[{"name":"Gold","number":)" + big + R"(},{"name":"金币","number":1}]})",
         std::nullopt},
        {"zero coins", R"({"content_obj":[{"name":"Gold","number":0}]})", std::nullopt},
        {"negative coins", R"({"content_obj":[{"name":"金币","number":-5}]})", std::nullopt},
        {"a fraction", R"({"content_obj":[{"name":"Gold","number":1.5}]})", std::nullopt},
        {"a number as text", R"({"content_obj":[{"name":"Gold","number":"100"}]})", std::nullopt},
        {"beyond 64 bits", R"({"content_obj":[{"name":"Gold","number":18446744073709551615}]})", std::nullopt},
        {"an entry without a name", R"({"content_obj":[{"number":100}]})", std::nullopt},
        {"an entry that is not an object", R"({"content_obj":[100]})", std::nullopt},
        {"no list", R"({"content":"x"})", std::nullopt},
        {"a list that is not one", R"({"content_obj":{"name":"Gold","number":1}})", std::nullopt},
        {"content of the wrong type", R"({"content":5,"content_obj":[]})", std::nullopt},
        {"not an object", R"([{"name":"Gold","number":1}])", std::nullopt},
        {"not JSON", "<html></html>", std::nullopt},
        {"empty", "", std::nullopt},
        {"invalid UTF-8", "{\"content\":\"\xff\",\"content_obj\":[]}", std::nullopt},
        // The service has taken the code by now: what it nests in a key the game never reads costs no coins.
        {"deep nesting where nothing reads", R"({"content_obj":[{"name":"Gold","number":7}],"custom":)" +
                                                 std::string(4000, '[') + std::string(4000, ']') + "}",
         std::vector<int32_t>{7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto answer = VossikCDKRequest::Parse(c.body);
        // A refusal may come from Parse, for a broken shape, or from Coins, for a bad amount. The
        // table treats both alike, so a check can move from one to the other without changing it.
        std::optional<std::vector<int32_t>> coins = answer ? answer->Coins() : std::nullopt;
        EXPECT_EQ(coins, c.coins);
    }
}

TEST(GiftCodeAnswer, TheUnreadKeysAreKeptWhenTheyHaveTheirTypesAndIgnoredOtherwise) {
    // The error key holds text where a number belongs, and the seasons list mixes a string with a
    // number. Neither may make the answer fail.
    auto answer = VossikCDKRequest::Parse(
        R"({"activity_id":"a1","content":"礼包","content_obj":[],"timestamp":17,"error":"oops","custom":{"seasons":["S1",2]}})");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->activity_id, "a1");
    EXPECT_EQ(answer->content, "礼包");
    EXPECT_EQ(answer->timestamp, 17);
    // The text "oops" is dropped and the field keeps its zero.
    EXPECT_EQ(answer->error, 0);
    // The list is filtered entry by entry: "S1" stays and the number 2 is left out.
    EXPECT_EQ(answer->custom.seasons, (std::vector<std::string>{"S1"}));
}

// The message is the one key an error answer cannot do without, since it is the text shown to the
// player. An error number alone, a message that is not text, and a body that is not JSON are
// refused.
TEST(GiftCodeAnswer, AnErrorAnswerNeedsItsMessage) {
    auto error = VossikCDKErrorRequest::Parse(R"({"error":40001,"message":"礼包码已使用","info":{"dev_message":"d","hint":"h"}})");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "礼包码已使用");
    EXPECT_EQ(error->error, 40001);
    EXPECT_EQ(error->info.hint, "h");
    EXPECT_FALSE(VossikCDKErrorRequest::Parse(R"({"error":1})"));
    EXPECT_FALSE(VossikCDKErrorRequest::Parse(R"({"message":7})"));
    EXPECT_FALSE(VossikCDKErrorRequest::Parse("Internal Server Error"));
}

}  // namespace
