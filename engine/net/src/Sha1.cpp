/*
 * Hashes all bytes in one OpenSSL call; the hex form is built from that digest.
 */
#include "engine/net/Sha1.hpp"

#include <openssl/evp.h>

namespace engine {

std::array<uint8_t, 20> Sha1(std::string_view bytes) {
    std::array<uint8_t, 20> digest{};
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha1(), nullptr);
    return digest;
}

std::string Sha1Hex(std::string_view bytes) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(40);
    // High half first: 0xa5 gives 10 and 5, so "a5".
    for (uint8_t b : Sha1(bytes)) {
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

}  // namespace engine
