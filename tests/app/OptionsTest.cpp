/*
 * Runs argument lists through ParseOptions and checks both of its results: the optional error
 * text, absent on success, and the Options object it fills.
 */
#include "Options.hpp"

#include <gtest/gtest.h>

TEST(Options, SecondsTakeOnlyFiniteNumbersInRange) {
    struct Case {
        const char* text;
        bool ok;
    };
    const std::vector<Case> cases = {
        {"0", true}, {"2.5", true}, {"1000000", true}, {"1e3", true},
        {"nan", false}, {"-nan", false}, {"inf", false}, {"-inf", false}, {"infinity", false},
        {"-1", false}, {"1000000.5", false}, {"1e300", false}, {"", false}, {"5s", false},
    };
    for (const Case& c : cases) {
        Options opt;
        auto error = ParseOptions({"--seconds", c.text}, opt);
        // No error means the text was accepted, so !error must equal ok.
        EXPECT_EQ(!error, c.ok) << c.text;
        if (error) {
            EXPECT_EQ(*error, "--seconds needs a number of seconds from 0 to 1000000") << c.text;
        } else {
            // Reached only after an accepted parse, so the stored value can be compared with the
            // standard conversion: 1e3 must give 1000.
            EXPECT_EQ(*opt.seconds, std::stod(c.text));
        }
    }
    Options opt;
    // True here means an error came back.
    EXPECT_TRUE(ParseOptions({"--seconds"}, opt)) << "the number is missing";
}

TEST(Options, AFixedStepWindowIsAskedForByName) {
    Options opt;
    EXPECT_FALSE(ParseOptions({"--fixed-step", "--script", "play.json"}, opt));
    EXPECT_TRUE(opt.fixedStep);
    EXPECT_FALSE(opt.headless);
    Options plain;
    EXPECT_FALSE(ParseOptions({"--script", "play.json"}, plain));
    EXPECT_FALSE(plain.fixedStep) << "a window follows the real clock unless asked";
}
