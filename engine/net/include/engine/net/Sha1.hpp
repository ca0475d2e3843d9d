#pragma once
// SHA-1 digests (OpenSSL), for signatures that peers define with it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

std::array<uint8_t, 20> Sha1(std::string_view bytes);
// The digest as 40 lower-case hexadecimal digits.
std::string Sha1Hex(std::string_view bytes);

}  // namespace engine
