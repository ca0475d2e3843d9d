#include "engine/storage/KeyValueFile.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Far deeper than any record; keeps a hostile file from building a tree that later code walks
// recursively.
constexpr int kMaxDepth = 64;

}  // namespace

std::optional<KeyValueFile> KeyValueFile::Parse(std::string_view text, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    bool tooDeep = false;
    Json root;
    try {
        root = Json::parse(text.begin(), text.end(), [&](int depth, Json::parse_event_t, Json&) {
            if (depth <= kMaxDepth) return true;
            tooDeep = true;
            return false;
        });
    } catch (const Json::exception& e) {
        return fail(e.what());
    }
    if (tooDeep) return fail("values are nested more than " + std::to_string(kMaxDepth) + " deep");
    if (!root.is_object()) return fail("the file is not a JSON object");
    KeyValueFile file;
    file.root_ = std::move(root);
    return file;
}

std::string KeyValueFile::Dump() const { return root_.dump(2, ' ', false, Json::error_handler_t::replace) + "\n"; }

const Json* KeyValueFile::Find(std::string_view key) const {
    auto it = root_.find(std::string(key));
    return it == root_.end() ? nullptr : &*it;
}

void KeyValueFile::Store(std::string_view key, Json value) { root_[std::string(key)] = std::move(value); }

bool KeyValueFile::HasKey(std::string_view key) const { return Find(key) != nullptr; }

bool KeyValueFile::DeleteKey(std::string_view key) { return root_.erase(std::string(key)) > 0; }

std::vector<std::string> KeyValueFile::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : root_.items()) keys.push_back(key);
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
