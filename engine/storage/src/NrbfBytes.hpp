/*
 * Turns numbers and strings into the stream's bytes and back. The writer appends to a string it
 * owns, and the reader moves a position through bytes owned by someone else, which must outlive
 * it. Both build their fixed-size fields on a private Fixed(), so the two sides agree on byte
 * order whatever the machine uses.
 */
#pragma once
// Little-endian fields and 7-bit length-prefixed strings, as the stream spells them.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "NrbfFormat.hpp"

namespace engine::nrbf::format {

class ByteWriter {
public:
    void U8(uint8_t v) { out_.push_back(char(v)); }
    void I32(int32_t v) { Fixed(uint32_t(v), 4); }
    void I64(int64_t v) { Fixed(uint64_t(v), 8); }
    void U64(uint64_t v) { Fixed(v, 8); }
    void F32(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        Fixed(bits, 4);
    }
    void F64(double v) {
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        Fixed(bits, 8);
    }
    // The caller has checked that the text fits an int32 length.
    void LengthPrefixed(std::string_view text) {
        uint32_t n = uint32_t(text.size());
        // Seven bits go out per byte, lowest first, with the top bit set while more follow: 300
        // becomes 0xAC 0x02. Testing at the end lets an empty text still write its single zero
        // byte.
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            U8(n ? b | 0x80 : b);
        } while (n);
        out_.append(text);
    }
    std::string& bytes() { return out_; }

private:
    void Fixed(uint64_t v, int size) {
        for (int i = 0; i < size; ++i) out_.push_back(char((v >> (8 * i)) & 0xFF));
    }
    std::string out_;
};

// Every read checks what is left; a failed read leaves the position where the field began.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    size_t offset() const { return pos_; }
    size_t remaining() const { return bytes_.size() - pos_; }

    bool U8(uint8_t& v) {
        if (remaining() < 1) return false;
        v = uint8_t(bytes_[pos_++]);
        return true;
    }
    bool I32(int32_t& v) {
        uint64_t u;
        if (!Fixed(u, 4)) return false;
        // The step through uint32_t keeps the low 32 bits, so FF FF FF FF comes back as -1.
        v = int32_t(uint32_t(u));
        return true;
    }
    bool I64(int64_t& v) {
        uint64_t u;
        if (!Fixed(u, 8)) return false;
        v = int64_t(u);
        return true;
    }
    bool U64(uint64_t& v) { return Fixed(v, 8); }
    bool F32(float& v) {
        uint64_t u;
        if (!Fixed(u, 4)) return false;
        uint32_t bits = uint32_t(u);
        std::memcpy(&v, &bits, 4);
        return true;
    }
    bool F64(double& v) {
        uint64_t u;
        if (!Fixed(u, 8)) return false;
        std::memcpy(&v, &u, 8);
        return true;
    }
    // The length is at most five 7-bit groups and never more than the bytes that are left.
    enum class StringStatus { Ok, BadPrefix, Truncated };
    StringStatus LengthPrefixed(std::string& text) {
        size_t start = pos_;
        uint32_t n = 0;
        for (int i = 0;; ++i) {
            uint8_t b;
            if (!U8(b)) return Back(start, StringStatus::Truncated);
            // Four bytes have given 28 bits, so the fifth may add three more to stay within 31.
            // The limit also rules out its continuation bit, which guarantees that the loop ends
            // here.
            if (i == MaxLengthPrefixBytes - 1 && b > 0x07) return Back(start, StringStatus::BadPrefix);
            n |= uint32_t(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) break;
        }
        // Compared before the copy, so a huge claimed length allocates nothing.
        if (n > remaining()) return Back(start, StringStatus::Truncated);
        text.assign(bytes_.substr(pos_, n));
        pos_ += n;
        return StringStatus::Ok;
    }

private:
    // Undoes the prefix bytes already consumed, so the caller sees the offset of the string
    // itself.
    StringStatus Back(size_t start, StringStatus s) {
        pos_ = start;
        return s;
    }
    bool Fixed(uint64_t& v, int size) {
        if (remaining() < size_t(size)) return false;
        v = 0;
        for (int i = 0; i < size; ++i) v |= uint64_t(uint8_t(bytes_[pos_ + i])) << (8 * i);
        pos_ += size_t(size);
        return true;
    }
    std::string_view bytes_;
    size_t pos_ = 0;
};

}  // namespace engine::nrbf::format
