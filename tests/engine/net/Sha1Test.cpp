#include <gtest/gtest.h>

#include "engine/net/Sha1.hpp"

namespace {

TEST(Sha1Test, DigestsMatchTheKnownValuesAsLowerCaseHex) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        // A signature text: ten timestamp digits, a five-letter nonce and a client id, back to back.
        {"1700000000abcdeclient-42", "cff4e3fefe582381ea70da8bf897fcc181522e68"},
        {"金币", "61f608b0d90ec712a6421874448dc791d3a98e3c"},
    };
    for (const auto& [text, hex] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(engine::Sha1Hex(text), hex);
    }
}

}  // namespace
