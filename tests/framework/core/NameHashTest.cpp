#include <gtest/gtest.h>

#include "framework/core/NameHash.hpp"

using Corvane::NameHash;

namespace {

TEST(NameHashTest, MatchesTheStoredHashesOfKnownNames) {
    struct Row {
        const char* name;
        int32_t hash;
    };
    for (Row r : {Row{"abc", 1099313834}, Row{"audio", 1527888204}, Row{"", 371857150}})
        EXPECT_EQ(NameHash(r.name), r.hash) << r.name;
}

TEST(NameHashTest, RunsOverUtf16CodeUnitsAndStopsAtANul) {
    // One BMP character is one unit; one outside it is a surrogate pair, i.e. two units.
    EXPECT_EQ(NameHash("\xE4\xB8\xAD"), NameHash(std::u16string_view(u"\u4E2D")));
    EXPECT_EQ(NameHash("\xF0\x9F\x98\x80"), NameHash(std::u16string_view(u"\U0001F600")));
    EXPECT_EQ(NameHash(std::string_view("ab\0cd", 5)), NameHash("ab"));
    EXPECT_NE(NameHash("ab"), NameHash("ba"));
    // Malformed bytes hash as replacement characters rather than being skipped.
    EXPECT_EQ(NameHash("a\xFF"), NameHash(std::u16string_view(u"a\uFFFD")));
}

}  // namespace
