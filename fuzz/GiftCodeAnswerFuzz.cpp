// The gift-code service's answers on untrusted bytes: both readers accept or refuse, never crash; an
// accepted success answer yields coins only when each is positive and their sum fits the coin limit.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "online/giftcode/VossikCDK.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    if (auto answer = VossikCDKRequest::Parse(body)) {
        if (auto coins = answer->Coins()) {
            int64_t sum = 0;
            for (int32_t c : *coins) {
                if (c <= 0) __builtin_trap();
                sum += c;
            }
            if (sum > VossikCDKRequest::CoinLimit) __builtin_trap();
        }
    }
    (void)VossikCDKErrorRequest::Parse(body);
    return 0;
}
