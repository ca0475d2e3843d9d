#include "engine/storage/KeyValueFile.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

using Json = nlohmann::json;

// Far deeper than any record; keeps a hostile file from building a tree that later code walks
// recursively.
constexpr int kMaxDepth = 64;

std::string Text(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

std::optional<KeyValueFile> KeyValueFile::Parse(std::string_view text, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // The object itself keeps its keys sorted; the file's order is taken from the parser's key events.
    bool tooDeep = false;
    std::vector<std::string> order;
    Json root;
    try {
        root = Json::parse(text.begin(), text.end(), [&](int depth, Json::parse_event_t event, Json& parsed) {
            if (depth > kMaxDepth) {
                tooDeep = true;
                return false;
            }
            if (depth == 1 && event == Json::parse_event_t::key) order.push_back(parsed.get<std::string>());
            return true;
        });
    } catch (const Json::exception& e) {
        return fail(e.what());
    }
    if (tooDeep) return fail("values are nested more than " + std::to_string(kMaxDepth) + " deep");
    if (!root.is_object()) return fail("the file is not a JSON object");
    KeyValueFile file;
    file.entries_.reserve(root.size());
    for (std::string& key : order) {
        auto it = root.find(key);
        if (it == root.end()) continue;  // a repeated key, already taken (the last value wins)
        file.entries_.emplace_back(std::move(key), std::move(*it));
        root.erase(it);
    }
    return file;
}

std::string KeyValueFile::Dump() const {
    std::string out = "{\n";
    for (size_t i = 0; i < entries_.size(); ++i) {
        const auto& [key, value] = entries_[i];
        out += "  " + Text(key) + ": ";
        if (value.is_array() && !value.empty()) {
            out += "[\n";
            for (size_t j = 0; j < value.size(); ++j) {
                out += "    " + Text(value[j]);
                out += j + 1 < value.size() ? ",\n" : "\n";
            }
            out += "  ]";
        } else {
            out += Text(value);
        }
        out += i + 1 < entries_.size() ? ",\n" : "\n";
    }
    return out + "}\n";
}

bool KeyValueFile::NumbersInRange(const Json& value) {
    constexpr double lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    switch (value.type()) {
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: {
            double d = value.get<double>();
            return d >= lo && d <= hi;
        }
        case Json::value_t::array:
        case Json::value_t::object:
            for (const Json& v : value)
                if (!NumbersInRange(v)) return false;
            return true;
        default: return true;
    }
}

const Json* KeyValueFile::Find(std::string_view key) const {
    for (const auto& [k, v] : entries_)
        if (k == key) return &v;
    return nullptr;
}

void KeyValueFile::Store(std::string_view key, Json value) {
    for (auto& [k, v] : entries_)
        if (k == key) {
            v = std::move(value);
            return;
        }
    entries_.emplace_back(std::string(key), std::move(value));
}

bool KeyValueFile::HasKey(std::string_view key) const { return Find(key) != nullptr; }

bool KeyValueFile::DeleteKey(std::string_view key) {
    return std::erase_if(entries_, [&](const auto& e) { return e.first == key; }) > 0;
}

std::vector<std::string> KeyValueFile::Keys() const {
    std::vector<std::string> keys;
    for (const auto& e : entries_) keys.push_back(e.first);
    return keys;
}

void KeyValueFile::Set(std::string_view key, int32_t value) { Store(key, value); }

bool KeyValueFile::Set(std::string_view key, float value) {
    if (!std::isfinite(value)) return false;
    // The shortest text that reads back as this float, so that 0.1f is stored as 0.1.
    char text[32];
    auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
    *end = '\0';
    Store(key, std::strtod(text, nullptr));
    return true;
}

void KeyValueFile::Set(std::string_view key, bool value) { Store(key, value); }

void KeyValueFile::Set(std::string_view key, std::string_view value) { Store(key, std::string(value)); }

KeyValueFile::Status KeyValueFile::Get(std::string_view key, int32_t& out) const {
    const Json* v = Find(key);
    if (!v) return Status::Missing;
    if (v->is_number_unsigned()) {
        auto u = v->get<uint64_t>();
        if (u > uint64_t(std::numeric_limits<int32_t>::max())) return Status::WrongType;
        out = int32_t(u);
        return Status::Found;
    }
    if (!v->is_number_integer()) return Status::WrongType;
    auto i = v->get<int64_t>();
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return Status::WrongType;
    out = int32_t(i);
    return Status::Found;
}

KeyValueFile::Status KeyValueFile::Get(std::string_view key, float& out) const {
    const Json* v = Find(key);
    if (!v) return Status::Missing;
    if (!v->is_number()) return Status::WrongType;
    double d = v->get<double>();
    if (!(std::fabs(d) <= double(std::numeric_limits<float>::max()))) return Status::WrongType;
    out = float(d);
    return Status::Found;
}

KeyValueFile::Status KeyValueFile::Get(std::string_view key, bool& out) const {
    const Json* v = Find(key);
    if (!v) return Status::Missing;
    if (!v->is_boolean()) return Status::WrongType;
    out = v->get<bool>();
    return Status::Found;
}

KeyValueFile::Status KeyValueFile::Get(std::string_view key, std::string& out) const {
    const Json* v = Find(key);
    if (!v) return Status::Missing;
    if (!v->is_string()) return Status::WrongType;
    out = v->get<std::string>();
    return Status::Found;
}

}  // namespace engine
