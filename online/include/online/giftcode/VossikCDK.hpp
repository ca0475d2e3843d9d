#pragma once
// The gift-code service's request and answers. The request body is written with its keys in the
// service's order; answers are outside input: read whole, checked, and refused when anything the game
// uses is malformed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct VossikCDKRequestBody {
    std::string client_id;
    std::string gift_code;
    std::string character_id;
    std::string nonce_str;
    int64_t timestamp = 0;
    std::string sign;

    // One JSON object, keys in the order above; every value escaped as a JSON string or number.
    std::string ToJson() const;
};

struct VossikCDKContent_objItem {
    std::string name;
    int64_t number = 0;
};

struct VossikCDKCustom {
    std::vector<std::string> seasons;
};

// The success answer. Keys are read by name; missing ones stay empty, except `content_obj`, which must be
// there.
struct VossikCDKRequest {
    std::string activity_id;
    std::string content;
    std::vector<VossikCDKContent_objItem> content_obj;
    std::string nonce_str;
    std::string sign;
    int64_t timestamp = 0;
    std::string success;
    int64_t error = 0;
    std::string c_sign;
    VossikCDKCustom custom;

    static constexpr int32_t CoinLimit = 2147483647;

    // None for malformed JSON, a used key of the wrong type, or an entry without a string name and a whole
    // number.
    static std::optional<VossikCDKRequest> Parse(std::string_view body);
    // The coins of the "Gold" and "金币" entries in order, when every one is positive and their sum (in 64
    // bits) stays within the coin limit; none otherwise, and then nothing is paid.
    std::optional<std::vector<int32_t>> Coins() const;
};

struct VossikCDKErrorInfo {
    std::string dev_message;
    std::string hint;
};

struct VossikCDKErrorRequest {
    int64_t error = 0;
    std::string message;
    VossikCDKErrorInfo info;

    // None unless the body is a JSON object whose `message` is a string.
    static std::optional<VossikCDKErrorRequest> Parse(std::string_view body);
};
