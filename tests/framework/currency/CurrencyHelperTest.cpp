#include <climits>

#include <gtest/gtest.h>

#include "framework/currency/CurrencyHelper.hpp"

using Corvane::CurrencyHelper;

namespace {

struct FormatRow {
    int value;
    const char* text;
};

TEST(CurrencyHelperTest, FormatsAmountsAsThePlayerReadsThem) {
    const FormatRow rows[] = {
        // below 1000, negatives included: in full
        {0, "0"},
        {999, "999"},
        {-5000, "-5000"},
        {INT_MIN, "-2147483648"},
        // below 10 after scaling: two decimals, trailing zeros dropped
        {1000, "1K"},
        {1500, "1.5K"},
        {1234, "1.23K"},
        {1050, "1.05K"},
        {9999, "10K"},
        // 10 to 100: one decimal, a trailing zero dropped with the separator
        {10000, "10K"},
        {12000, "12K"},
        {12345, "12.3K"},
        {99999, "100K"},
        // 100 and above: floored, no decimals
        {100000, "100K"},
        {123456, "123K"},
        {999999, "999K"},
        // millions and billions
        {1000000, "1M"},
        {2500000, "2.5M"},
        {123456789, "123M"},
        {INT_MAX, "2.15B"},
    };
    for (const auto& r : rows) EXPECT_EQ(CurrencyHelper::Format(r.value), r.text) << r.value;
}

TEST(CurrencyHelperTest, RoundsTheShortestDecimalFormHalfAwayFromZero) {
    // 1.005f is 1.00499999... in binary; the player's 1005 still rounds up.
    const FormatRow rows[] = {{1005, "1.01K"}, {1004, "1K"}, {1995, "2K"}, {12350, "12.4K"}, {12349, "12.3K"},
                              {10050, "10.1K"}};
    for (const auto& r : rows) EXPECT_EQ(CurrencyHelper::Format(r.value), r.text) << r.value;
}

TEST(CurrencyHelperTest, DigitsOutsideTheTableAreEmpty) {
    EXPECT_EQ(CurrencyHelper::GetDigits(0), "");
    EXPECT_EQ(CurrencyHelper::GetDigits(1), "K");
    EXPECT_EQ(CurrencyHelper::GetDigits(5), "Qa");
    EXPECT_EQ(CurrencyHelper::GetDigits(6), "");
    EXPECT_EQ(CurrencyHelper::GetDigits(-1), "");
}

}  // namespace
