#pragma once
// Amounts as the player reads them: below 1000 in full, else scaled by thousands with a suffix
// ("1.5K", "12.3K", "123K", "2.15B"). Every coin and value text of the game goes through Format.
//
// The quotient is divided in single precision and written with a "." separator on every device. Its
// decimals are rounded half away from zero on the shortest decimal form of that float, so 1005 reads
// "1.01K" (1.005) rather than following the binary value 1.00499...
#include <array>
#include <string>

namespace Corvane {

class CurrencyHelper {
public:
    static constexpr std::array<const char*, 6> DIGITS = {"", "K", "M", "B", "T", "Qa"};

    static std::string Format(int value);
    // The suffix for so many divisions by 1000; "" outside the table.
    static std::string GetDigits(int index);
};

}  // namespace Corvane
