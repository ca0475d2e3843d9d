/*
 * Builds the JSON body of a gift-code request and parses the service's success and error answers.
 * Parsing is strict on the fields the game uses and lenient on the rest: a wrong type in the first
 * kind rejects the whole answer, in the second it leaves the field as it was. Coins then picks the
 * coin amounts out of a parsed answer and checks their total.
 */
#include "online/giftcode/VossikCDK.hpp"

#include <nlohmann/json.hpp>

namespace {

// The parser and the values it builds take any nesting without recursion, and the client caps the body.
std::optional<nlohmann::json> Object(std::string_view body) {
    // With exceptions off, malformed or empty text gives a discarded value, which the next line
    // turns into nullopt.
    nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

// A key that the game uses: absent is fine, present with another type is not.
bool Text(const nlohmann::json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// A key that nothing reads: taken when it has the expected type, ignored otherwise.
void Optional(const nlohmann::json& j, const char* key, std::string& out) {
    if (auto it = j.find(key); it != j.end() && it->is_string()) out = it->get<std::string>();
}
void Optional(const nlohmann::json& j, const char* key, int64_t& out) {
    if (auto it = j.find(key); it != j.end() && it->is_number_integer()) out = it->get<int64_t>();
}

}  // namespace

std::string VossikCDKRequestBody::ToJson() const {
    // The ordered type writes the keys in the order they are set here; the plain json type would
    // sort them.
    nlohmann::ordered_json j;
    j["client_id"] = client_id;
    j["gift_code"] = gift_code;
    j["character_id"] = character_id;
    j["nonce_str"] = nonce_str;
    j["timestamp"] = timestamp;
    j["sign"] = sign;
    // Compact output; invalid UTF-8 in a field is replaced, where the default handler would throw.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<VossikCDKRequest> VossikCDKRequest::Parse(std::string_view body) {
    auto j = Object(body);
    if (!j) return std::nullopt;
    VossikCDKRequest r;
    if (!Text(*j, "content", r.content)) return std::nullopt;
    auto list = j->find("content_obj");
    // The list must be present, though it may be empty.
    if (list == j->end() || !list->is_array()) return std::nullopt;
    for (const auto& entry : *list) {
        if (!entry.is_object()) return std::nullopt;
        auto name = entry.find("name");
        auto number = entry.find("number");
        if (name == entry.end() || !name->is_string()) return std::nullopt;
        // 5.0 and 1e2 parse as floating point and are refused.
        if (number == entry.end() || !number->is_number_integer()) return std::nullopt;
        // Whole numbers beyond 64 bits arrive as unsigned; they are never coins.
        if (number->is_number_unsigned() && number->get<uint64_t>() > uint64_t(INT64_MAX)) return std::nullopt;
        r.content_obj.push_back({name->get<std::string>(), number->get<int64_t>()});
    }
    Optional(*j, "activity_id", r.activity_id);
    Optional(*j, "nonce_str", r.nonce_str);
    Optional(*j, "sign", r.sign);
    Optional(*j, "timestamp", r.timestamp);
    Optional(*j, "success", r.success);
    Optional(*j, "error", r.error);
    Optional(*j, "c_sign", r.c_sign);
    if (auto custom = j->find("custom"); custom != j->end() && custom->is_object())
        if (auto seasons = custom->find("seasons"); seasons != custom->end() && seasons->is_array())
            for (const auto& s : *seasons)
                if (s.is_string()) r.custom.seasons.push_back(s.get<std::string>());
    return r;
}

// An empty list means the answer holds no coins; nullopt means a coin amount is out of range.
// Items with other names are skipped.
std::optional<std::vector<int32_t>> VossikCDKRequest::Coins() const {
    std::vector<int32_t> coins;
    int64_t sum = 0;
    for (const VossikCDKContent_objItem& item : content_obj) {
        if (item.name != "Gold" && item.name != "金币") continue;
        // Comparing with what is left of the limit keeps the sum from overflowing: were CoinLimit
        // 100 with 70 already counted, 31 would exceed the remaining 30 and the whole answer would
        // be refused.
        if (item.number <= 0 || item.number > CoinLimit - sum) return std::nullopt;
        sum += item.number;
        coins.push_back(int32_t(item.number));
    }
    return coins;
}

std::optional<VossikCDKErrorRequest> VossikCDKErrorRequest::Parse(std::string_view body) {
    auto j = Object(body);
    if (!j) return std::nullopt;
    VossikCDKErrorRequest r;
    auto message = j->find("message");
    // Unlike content in the success answer, a null message is refused.
    if (message == j->end() || !message->is_string()) return std::nullopt;
    r.message = message->get<std::string>();
    Optional(*j, "error", r.error);
    if (auto info = j->find("info"); info != j->end() && info->is_object()) {
        Optional(*info, "dev_message", r.info.dev_message);
        Optional(*info, "hint", r.info.hint);
    }
    return r;
}
