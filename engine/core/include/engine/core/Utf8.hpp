#pragma once
// UTF-8 as the run-time's strict decoders read it: no overlong forms, no surrogates, nothing past
// U+10FFFF, no sequence cut short.
#include <string_view>

namespace engine {

class Utf8 {
public:
    static bool IsValid(std::string_view text);
};

}  // namespace engine
