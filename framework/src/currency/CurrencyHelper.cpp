/*
 * Shortens amounts of 1000 and more to at most three digits and a suffix, which is chosen by how
 * many times the amount was divided by 1000.
 */
#include "framework/currency/CurrencyHelper.hpp"

#include <charconv>
#include <cmath>
#include <system_error>

namespace Corvane {
namespace {

// `value` (not negative) with exactly `decimals` decimals, rounded half away from zero on the float's
// shortest round-trip digits, so the text never depends on the binary tail of the quotient.
std::string Fixed(float value, int decimals) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    std::string text(buf, end);
    size_t dot = text.find('.');
    std::string whole = dot == std::string::npos ? text : text.substr(0, dot);
    std::string frac = dot == std::string::npos ? std::string() : text.substr(dot + 1);

    // For 1.25 with one decimal, the first digit cut off is 5, so 12 becomes 13 and the result is
    // 1.3.
    bool roundUp = frac.size() > size_t(decimals) && frac[size_t(decimals)] >= '5';
    frac.resize(size_t(decimals), '0');
    std::string digits = whole + frac;
    if (roundUp) {
        // Adds one from the last digit leftwards, carrying over each 9. If all were 9, a new 1
        // goes in front: 9.996 with two decimals goes from 999 to 000 to 1000 and reads 10.00.
        int i = int(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[size_t(i)] == '9') {
                digits[size_t(i)] = '0';
            } else {
                ++digits[size_t(i)];
                break;
            }
        }
        if (i < 0) digits.insert(digits.begin(), '1');
    }
    if (decimals == 0) return digits;
    return digits.substr(0, digits.size() - size_t(decimals)) + "." + digits.substr(digits.size() - size_t(decimals));
}

bool EndsWithZero(const std::string& s) { return !s.empty() && s.back() == '0'; }

}  // namespace

std::string CurrencyHelper::Format(int value) {
    // Negative values also end here and are written in full, whatever their size.
    if (value < 1000) return std::to_string(value);

    float quotient = float(value);
    int k = 0;
    while (quotient >= 1000.0f) {
        quotient /= 1000.0f;
        ++k;
    }
    const std::string suffix = GetDigits(k);

    // The fraction is cut, not rounded, so 999900 shows 999 and not 1000.
    if (quotient >= 100.0f) return Fixed(std::floor(quotient), 0) + suffix;

    if (quotient >= 10.0f) {
        std::string text = Fixed(quotient, 1);
        if (EndsWithZero(text)) text.resize(text.size() - 2);
        return text + suffix;
    }

    std::string text = Fixed(quotient, 2);
    if (EndsWithZero(text)) {
        text.pop_back();
        // 1500 goes from 1.50 to 1.5, while 2000 goes from 2.00 to 2.0 and then loses the point as
        // well, leaving 2.
        if (EndsWithZero(text)) text.resize(text.size() - 2);
    }
    return text + suffix;
}

std::string CurrencyHelper::GetDigits(int index) {
    if (index < 0 || index >= int(DIGITS.size())) return "";
    return DIGITS[size_t(index)];
}

}  // namespace Corvane
