/*
 * Checks the JSON reader's limits, error texts and key callback, and the UTF-8 validator. Parsing
 * is driven by a table of texts, where accepted ones must equal what nlohmann::json makes of them
 * and rejected ones must name the reason. The validator's table pairs byte sequences with a
 * verdict, mostly at the edges of the encoding.
 */
#include "engine/core/JsonReader.hpp"

#include <gtest/gtest.h>

#include "engine/core/Utf8.hpp"

using engine::JsonReader;

TEST(JsonReader, BoundsNestingAndReportsWhy) {
    // Wraps the number 1 in depth pairs of open and close; depth 2 with square brackets gives
    // [[1]].
    auto nested = [](int depth, const char* open, const char* close) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += open;
        text += "1";
        for (int i = 0; i < depth; ++i) text += close;
        return text;
    };
    struct Case {
        const char* name;
        std::string text;
        bool ok;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"arrays at the limit", nested(64, "[", "]"), true, ""},
        {"arrays past it", nested(65, "[", "]"), false, "nested more than 64 deep"},
        {"objects past it", nested(65, "{\"a\":", "}"), false, "nested more than 64 deep"},
        {"brackets in texts do not count", "[\"" + std::string(500, '[') + "\"]", true, ""},
        {"far too deep and cut short", std::string(1000000, '['), false, "nested more than 64 deep"},
        {"not JSON", "{\"a\": }", false, "parse error"},
        {"trailing text", "[1] 2", false, "parse error"},
        {"empty", "", false, "parse error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto value = JsonReader::Parse(c.text, &error);
        EXPECT_EQ(value.has_value(), c.ok);
        if (!c.ok) {
            // Only a part of the message is compared, so the reader may add details such as a
            // position around it.
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        } else {
            EXPECT_EQ(*value, nlohmann::json::parse(c.text));
        }
    }
}

TEST(JsonReader, TellsTheOuterKeysInTheirOrder) {
    std::vector<std::string> keys;
    JsonReader::Options options;
    // Called for keys of the outermost object only: "inner" and "b" are not reported. A repeated
    // key is reported each time, although the parsed value keeps just its last occurrence.
    options.topLevelKey = [&](const std::string& k) { keys.push_back(k); };
    // The error pointer may be null when the caller has no use for the reason.
    auto value = JsonReader::Parse(R"({"z": {"inner": 1}, "a": [{"b": 2}], "z": 3, "名字": null})", options, nullptr);
    ASSERT_TRUE(value);
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "z", "名字"}));
    EXPECT_EQ((*value)["z"], 3) << "the last of a repeated key wins";
    EXPECT_EQ((*value)["a"][0]["b"], 2);
}

TEST(Utf8, AcceptsWhatStrictDecodersAccept) {
    struct Case {
        std::string text;
        bool valid;
    };
    // The rejected entries break different rules: a wrong or missing follower byte, a longer form
    // than the character needs, a surrogate, or a value past the Unicode range. For instance, C0
    // AF spends two bytes on 2F, which fits in one.
    const std::vector<Case> cases = {
        {"", true},
        {"plain ASCII \x7f", true},
        {"非洲之星", true},
        {"\xf0\x9f\x98\x80", true},          // an emoji, four bytes
        {"\xf4\x8f\xbf\xbf", true},          // U+10FFFF
        {"\xc3\x28", false},                 // a lead byte without its follower
        {"\xe4\xb8", false},                 // cut short
        {"\xc0\xaf", false},                 // overlong "/"
        {"\xe0\x80\xaf", false},             // overlong, three bytes
        {"\xed\xa0\x80", false},             // a surrogate
        {"\xf4\x90\x80\x80", false},         // past U+10FFFF
        {"\xff", false},
        {"\x80", false},                     // a follower alone
    };
    // PrintToString escapes the bytes, so a failing entry stays readable even when it is not valid
    // text.
    for (const Case& c : cases) EXPECT_EQ(engine::Utf8::IsValid(c.text), c.valid) << testing::PrintToString(c.text);
}
