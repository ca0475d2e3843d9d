/*
 * Checks a key and value store whose text form is a JSON object. Most tests set values, turn the
 * file into text with Dump, parse that text again and compare the values, the key order or the
 * exact bytes. Others feed Parse hand-written text to see what it refuses and how Get reports an
 * entry of another type. The two directions have to fit together: what Set accepts must be
 * readable later, and what Parse accepts must survive the next Dump even if the game does not know
 * it.
 */
#include <gtest/gtest.h>

#include "SaveItem.hpp"
#include "engine/storage/KeyValueFile.hpp"

using engine::KeyValueFile;
using Status = KeyValueFile::Status;
using storagetest::SaveItem;
using namespace std::string_literals;

namespace {

// Sends a file through its text and back. If parsing fails, the test is marked as failed with the
// reason, and an empty file is returned so that the caller's reads report Missing and do not
// crash.
KeyValueFile Reparsed(const KeyValueFile& file) {
    std::string error;
    auto back = KeyValueFile::Parse(file.Dump(), &error);
    EXPECT_TRUE(back) << error;
    return back.value_or(KeyValueFile{});
}

template <class T>
Status Read(const KeyValueFile& file, const char* key, T& out) {
    return file.Get(key, out);
}

}  // namespace

TEST(KeyValueFile, EveryTypeSurvivesTheText) {
    KeyValueFile file;
    std::vector<SaveItem> items = {{"非洲之星", 1, 0, true}, {"", 0, 0, false}, {"M4A1", 1, 87, false}};
    file.Set("Cost", 1000000);
    // The smallest int is written as a subtraction because 2147483648 by itself does not fit an
    // int, and the minus sign is applied only afterwards.
    file.Set("Negative", -2147483647 - 1);
    // Compared for exact equality below, so the text needs enough digits to give back the same
    // float.
    file.Set("Volume", -12.3f);
    file.Set("Tiny", 1e-30f);
    file.Set("NewcomerReward", true);
    file.Set("IsGet", "3-7");
    file.Set("名字", std::string("存档"));
    file.Set("BackpackItems", items);
    // An empty list is stored as an entry of its own and reads back as Found, unlike a key that
    // was never set.
    file.Set("Empty", std::vector<SaveItem>{});
    KeyValueFile back = Reparsed(file);

    int32_t i = 0;
    float f = 0;
    bool b = false;
    std::string s;
    std::vector<SaveItem> list;
    EXPECT_EQ(back.Get("Cost", i), Status::Found);
    EXPECT_EQ(i, 1000000);
    EXPECT_EQ(back.Get("Negative", i), Status::Found);
    EXPECT_EQ(i, -2147483647 - 1);
    EXPECT_EQ(back.Get("Volume", f), Status::Found);
    EXPECT_EQ(f, -12.3f);
    EXPECT_EQ(back.Get("Tiny", f), Status::Found);
    EXPECT_EQ(f, 1e-30f);
    EXPECT_EQ(back.Get("NewcomerReward", b), Status::Found);
    EXPECT_TRUE(b);
    EXPECT_EQ(back.Get("IsGet", s), Status::Found);
    EXPECT_EQ(s, "3-7");
    EXPECT_EQ(back.Get("名字", s), Status::Found);
    EXPECT_EQ(s, "存档");
    EXPECT_EQ(back.Get("BackpackItems", list), Status::Found);
    EXPECT_EQ(list, items);
    EXPECT_EQ(back.Get("Empty", list), Status::Found);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(back.Get("Absent", i), Status::Missing);
}

TEST(KeyValueFile, TextIsReadableJsonInTheOrderKeysWereFirstStored) {
    KeyValueFile file;
    file.Set("Cost", 5);
    file.Set("WorldIndex", 1);
    file.Set("Volume", 0.1f);
    file.Set("Cost", 7);  // keeps its place
    file.Set("WorldIndex", 2);
    file.DeleteKey("WorldIndex");
    file.Set("WorldIndex", 3);  // deleted, so it goes last
    file.Set("IsGet", "非洲之星");
    file.Set("SafeBoxItems", std::vector<SaveItem>{{"非洲之星", 1, 0, false}, {}});
    file.Set("ArmorItems", std::vector<SaveItem>{});
    EXPECT_EQ(file.Keys(),
              (std::vector<std::string>{"Cost", "Volume", "WorldIndex", "IsGet", "SafeBoxItems", "ArmorItems"}));
    // The float appears as 0.1, without the extra digits it would show when widened to a double.
    // Each record takes one line with its fields in alphabetical order, and the record left empty
    // is written with its default values.
    EXPECT_EQ(file.Dump(),
              "{\n"
              "  \"Cost\": 7,\n"
              "  \"Volume\": 0.1,\n"
              "  \"WorldIndex\": 3,\n"
              "  \"IsGet\": \"非洲之星\",\n"
              "  \"SafeBoxItems\": [\n"
              "    {\"Health\":0,\"IsBuyShop\":false,\"ItemName\":\"非洲之星\",\"Quantity\":1},\n"
              "    {\"Health\":0,\"IsBuyShop\":false,\"ItemName\":\"\",\"Quantity\":0}\n"
              "  ],\n"
              "  \"ArmorItems\": []\n"
              "}\n");
    // The order must also survive parsing, or each load and save would shuffle the file.
    EXPECT_EQ(Reparsed(file).Keys(), file.Keys());
}

TEST(KeyValueFile, WrongTypesAreToldApart) {
    // The numbers sit just outside what a type can hold: 2147483648 is one above the largest int32
    // and -2147483649 one below the smallest, so both read only as floats, while 1e300 is too
    // large even for that. One bad field, such as a Quantity of 5000000000, makes the whole list a
    // wrong type.
    auto file = KeyValueFile::Parse(R"({
        "int": 3, "float": 2.5, "bool": true, "string": "x", "list": [{"ItemName": "a", "Quantity": 1,
        "Health": 2, "IsBuyShop": false}], "big": 2147483648, "small": -2147483649, "null": null,
        "huge": 1e300, "badRecord": [{"ItemName": 5}], "whole": 4,
        "overflowingRecord": [{"ItemName": "a", "Quantity": 8.9e32, "Health": 0, "IsBuyShop": false}],
        "wideRecord": [{"ItemName": "a", "Quantity": 5000000000, "Health": 0, "IsBuyShop": false}]
    })");
    ASSERT_TRUE(file);
    int32_t i = 0;
    float f = 0;
    bool b = false;
    std::string s;
    std::vector<SaveItem> list;
    // One row for each key, with the status expected when it is read as each of the five types.
    struct Case {
        const char* key;
        Status asInt, asFloat, asBool, asString, asList;
    };
    const Status F = Status::Found, W = Status::WrongType;
    Case cases[] = {
        {"int", F, F, W, W, W},       {"float", W, F, W, W, W}, {"bool", W, W, F, W, W},
        {"string", W, W, W, F, W},    {"list", W, W, W, W, F},  {"big", W, F, W, W, W},
        {"small", W, F, W, W, W},     {"null", W, W, W, W, W},  {"huge", W, W, W, W, W},
        {"badRecord", W, W, W, W, W}, {"overflowingRecord", W, W, W, W, W}, {"wideRecord", W, W, W, W, W},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(file->Get(c.key, i), c.asInt);
        EXPECT_EQ(file->Get(c.key, f), c.asFloat);
        EXPECT_EQ(file->Get(c.key, b), c.asBool);
        EXPECT_EQ(file->Get(c.key, s), c.asString);
        EXPECT_EQ(file->Get(c.key, list), c.asList);
    }
    // 9 is stored in no entry, so finding it afterwards proves that the failed read did not write.
    i = 9;
    EXPECT_EQ(file->Get("float", i), Status::WrongType);
    EXPECT_EQ(i, 9) << "a failed read leaves the output alone";
    EXPECT_EQ(file->Get("whole", f), Status::Found);
    EXPECT_EQ(f, 4.0f) << "an integer literal is a float too";
}

TEST(KeyValueFile, NonFiniteFloatsAreNotStored) {
    KeyValueFile file;
    // JSON has no spelling for NaN or infinity, so Set refuses them and does not create the key.
    EXPECT_FALSE(file.Set("Volume", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(file.Set("Volume", -std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(file.HasKey("Volume"));
}

TEST(KeyValueFile, RefusesTextsThatAreNotAnObject) {
    // 200 nested arrays are valid JSON, so only the reader's depth limit can turn this text down.
    std::string deep = std::string(200, '[') + std::string(200, ']');
    struct Case {
        const char* name;
        std::string text;
        const char* error;
    };
    // The binary case passes its length because it starts with a zero byte, which would otherwise
    // end the string at once. In the bad UTF-8 case the first byte announces a second one that
    // does not follow.
    std::vector<Case> cases = {
        {"empty", "", "parse error"},
        {"truncated", R"({"Cost": 10, "WeaponItems": [{"ItemName": "M4)", "parse error"},
        {"an array", "[1, 2]", "not a JSON object"},
        {"a number", "42", "not a JSON object"},
        {"binary", std::string("\x00\x01\xff\xfe", 4), "parse error"},
        {"bad UTF-8", "{\"k\": \"\xc3\x28\"}", "parse error"},
        {"trailing garbage", "{} x", "parse error"},
        {"nested too deep", "{\"k\": " + deep + "}", "nested more than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(KeyValueFile::Parse(c.text, &error));
        // Only part of the message is compared, so the parser may add details such as a position.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(KeyValueFile, KeepsEntriesItDoesNotUnderstand) {
    auto file = KeyValueFile::Parse(R"({"Future": {"kind": "long", "value": [1, 2]}, "Cost": 3})");
    ASSERT_TRUE(file);
    // Changing one entry makes sure the unknown one is kept through an edit, not just through a
    // plain copy.
    file->Set("Cost", 4);
    EXPECT_NE(file->Dump().find(R"("Future": {"kind":"long","value":[1,2]})"), std::string::npos);
}

TEST(KeyValueFile, SpellsValuesByteForByteAsTheJsonLibraryDoes) {
    // Files written before keep their bytes: each value as the library's compact dump, lists one item
    // to a line.
    using Json = nlohmann::json;
    // Picked for the places where two JSON writers tend to differ: the largest unsigned number,
    // negative zero, whole numbers held as doubles, control characters, and strings with broken or
    // cut-off UTF-8.
    const std::vector<Json> values = {
        Json(nullptr), Json(true), Json(false), Json(0), Json(-2147483648LL), Json(18446744073709551615ULL),
        Json(0.1), Json(1e300), Json(-0.0), Json(100.0), Json(""), Json("plain"), Json("非洲之星 😀"),
        Json("quote \" backslash \\ slash /"), Json(std::string("\b\f\n\r\t\x01\x1f\x7f", 8)),
        Json("bad \xc3\x28 utf-8 \xff"s), Json("cut \xe4\xb8"s),
        Json::parse(R"({"Quantity":3,"ItemName":"x","Health":100,"IsBuyShop":false,"nested":{"b":[1,[2,{}]],"a":null}})"),
        Json::array(), Json::object(),
    };
    KeyValueFile file;
    std::string expected = "{\n";
    for (size_t i = 0; i < values.size(); ++i) {
        std::string key = "k" + std::to_string(i);
        // Each value is stored twice in its list, so the comma and line break between items are
        // checked as well.
        ASSERT_TRUE(file.Set(key, std::vector<Json>{values[i], values[i]}));
        // Compact, with non-ASCII text left as it is and invalid UTF-8 replaced. Without the
        // replace handler the library would throw on the broken strings.
        std::string item = values[i].dump(-1, ' ', false, Json::error_handler_t::replace);
        expected += "  \"" + key + "\": [\n    " + item + ",\n    " + item + "\n  ],\n";
    }
    file.Set("last", std::string("tab\there"));
    expected += "  \"last\": \"tab\\there\"\n}\n";
    EXPECT_EQ(file.Dump(), expected);
    // Read back and written again from the tree, the same bytes.
    auto back = KeyValueFile::Parse(file.Dump());
    ASSERT_TRUE(back);
    // The broken bytes were already replaced in the first text, so the second pass has nothing
    // left to change.
    EXPECT_EQ(back->Dump(), expected);
}

TEST(KeyValueFile, RefusesToStoreWhatItCouldNotReadBack) {
    using Json = nlohmann::json;
    // Wraps the number 1 in `depth` arrays, so nested(2) is [[1]].
    auto nested = [](int depth) {
        Json v = 1;
        for (int i = 0; i < depth; ++i) v = Json::array({v});
        return v;
    };
    // The file's object and the list hold each record: 62 more levels reach the reader's 64.
    KeyValueFile file;
    ASSERT_TRUE(file.Set("fits", std::vector<Json>{nested(62)}));
    // 63 levels plus the object and the list make 65, one more than the reader takes. The first
    // record alone would be fine, but the list is refused as a whole, so no shortened list gets
    // stored.
    EXPECT_FALSE(file.Set("deep", std::vector<Json>{Json(1), nested(63)}));
    EXPECT_FALSE(file.HasKey("deep"));
    std::string error;
    auto back = KeyValueFile::Parse(file.Dump(), &error);
    ASSERT_TRUE(back) << error;
    std::vector<Json> records;
    EXPECT_EQ(back->Get("fits", records), Status::Found);
    EXPECT_EQ(records, std::vector<Json>{nested(62)});
}

TEST(KeyValueFile, AVeryLongListReadsBackWhole) {
    // Far more records than a warehouse holds; the reader's work grows with the file, no faster.
    std::vector<SaveItem> records(200000);
    // The fields follow different patterns, so records that are lost or swapped would show: record
    // 3 has quantity 3 and true, record 151 has quantity 1 and false.
    for (size_t i = 0; i < records.size(); ++i) records[i] = {"item " + std::to_string(i), int(i % 50), 100, i % 3 == 0};
    KeyValueFile file;
    file.Set("Cost", 1);
    file.Set("CwarehouseItems", records);
    // A key on each side of the list shows that the reader finds both its start and its end.
    file.Set("WorldIndex", 2);
    std::string error;
    auto back = KeyValueFile::Parse(file.Dump(), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Keys(), (std::vector<std::string>{"Cost", "CwarehouseItems", "WorldIndex"}));
    std::vector<SaveItem> read;
    ASSERT_EQ(back->Get("CwarehouseItems", read), Status::Found);
    EXPECT_EQ(read, records);
}
