// Runs the rich-text fuzz target over its seed inputs, and over a few generated ones, in every build.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include <gtest/gtest.h>

// The fuzzer's entry point, defined elsewhere and linked in. It needs C linkage to match by name.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {
int Fuzz(const std::string& s) { return LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size()); }
}  // namespace

TEST(RichTextFuzzSeeds, EverySeedParses) {
    int seen = 0;
    for (auto& entry : std::filesystem::directory_iterator(HOLDOUT_FUZZ_SEEDS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        // Read in binary mode, so malformed UTF-8 and line ends arrive unchanged.
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(Fuzz(bytes), 0) << entry.path();
        ++seen;
    }
    // An empty seed folder would otherwise pass without testing anything.
    EXPECT_GT(seen, 0);
}

TEST(RichTextFuzzSeeds, RandomTagSoupParses) {
    // A fixed seed gives the same inputs on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    const std::string pieces[] = {"<", ">", "/", "b", "color=#", "FF00FF", "size=", "12", "sprite", "=", " name=",
                                  "\"", "红", "\xe4", "\n", " ", "</color>", "</b>", "</size>"};
    for (int i = 0; i < 500; ++i) {
        std::string s;
        // Between 0 and 39 pieces, so empty input comes up too.
        int n = int(rng() % 40);
        for (int k = 0; k < n; ++k) s += pieces[rng() % std::size(pieces)];
        // Stops at the first failure and prints the string behind it.
        ASSERT_EQ(Fuzz(s), 0) << s;
    }
    EXPECT_EQ(Fuzz(std::string(100000, '<')), 0);  // long runs stay linear
}
