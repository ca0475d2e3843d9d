/*
 * Keeps the entries of one save in two interchangeable forms, a JSON tree and the text that spells
 * it, and turns one into the other only when it is needed. Parsing and single-value stores leave a
 * tree, which Dump spells as text; list stores leave text, which Find parses when a typed read
 * asks for it. A filled entry therefore has at least one of the two, and an empty text means that
 * the tree must be spelt. Const methods fill in the other form through mutable members, so even
 * concurrent reads of one object need a lock outside it.
 */
#include "engine/storage/KeyValueFile.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/JsonReader.hpp"
#include "engine/core/Utf8.hpp"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr int kMaxDepth = JsonReader::DefaultMaxDepth;

// Compact JSON byte for byte as the library's dump() spells it, without its set-up for every call and
// the string it makes each time. Texts that are not valid UTF-8, floats and binaries go to the library,
// which replaces the bad bytes and formats floats its own way.
void AppendLibrary(std::string& out, const Json& value) {
    // Indent -1 asks for the compact form. The replace handler matters: the library's default one
    // throws on bytes that are not UTF-8.
    out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void AppendString(std::string& out, const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    // Remembered so that a text found to be bad UTF-8 can be undone, opening quote included,
    // before the library writes the whole string again.
    const size_t start = out.size();
    bool checked = false;  // the UTF-8 of the rest, checked at its first non-ASCII byte
    out += '"';
    size_t plain = 0;  // start of the run of bytes copied as they are
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // One check covers everything from this byte to the end, so later non-ASCII bytes skip
            // it. The bytes before it are ASCII and cannot change the answer.
            if (!checked && !Utf8::IsValid(std::string_view(text).substr(i))) {
                out.resize(start);
                return AppendLibrary(out, Json(text));
            }
            checked = true;
            continue;
        }
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        // Copies the run before the character to escape and starts the next run after it. For a"b
        // the quote is at 1: "a" is copied, plain becomes 2, the escaped quote follows and the
        // final append adds "b".
        out.append(text, plain, i - plain);
        plain = i + 1;
        char escape = 0;
        switch (c) {
            case '"': escape = '"'; break;
            case '\\': escape = '\\'; break;
            case '\b': escape = 'b'; break;
            case '\t': escape = 't'; break;
            case '\n': escape = 'n'; break;
            case '\f': escape = 'f'; break;
            case '\r': escape = 'r'; break;
        }
        if (escape) {
            const char pair[2] = {'\\', escape};
            out.append(pair, 2);
        } else {
            const char code[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
            out.append(code, 6);
        }
    }
    out.append(text, plain, std::string::npos);
    out += '"';
}

template <class N>
void AppendInteger(std::string& out, N n) {
    // The longest 64-bit integers, signed or unsigned, take 20 characters, so to_chars cannot run
    // out of room and its error code needs no look.
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

// False when `value` holds containers deeper than the reader takes; `depth` containers enclose it.
bool AppendCompact(std::string& out, const Json& value, int depth) {
    switch (value.type()) {
        case Json::value_t::null: out.append("null", 4); return true;
        case Json::value_t::boolean:
            if (value.get<bool>())
                out.append("true", 4);
            else
                out.append("false", 5);
            return true;
        case Json::value_t::number_integer: AppendInteger(out, value.get<int64_t>()); return true;
        case Json::value_t::number_unsigned: AppendInteger(out, value.get<uint64_t>()); return true;
        case Json::value_t::string: AppendString(out, value.get_ref<const std::string&>()); return true;
        case Json::value_t::array: {
            // Only containers count towards the depth. On refusal `out` keeps the half-written
            // text, so the caller has to drop it.
            if (depth >= kMaxDepth) return false;
            out += '[';
            bool first = true;
            for (const Json& item : value) {
                if (!first) out += ',';
                first = false;
                if (!AppendCompact(out, item, depth + 1)) return false;
            }
            out += ']';
            return true;
        }
        case Json::value_t::object: {
            if (depth >= kMaxDepth) return false;
            out += '{';
            bool first = true;
            for (const auto& [key, item] : value.get_ref<const Json::object_t&>()) {
                if (!first) out += ',';
                first = false;
                AppendString(out, key);
                out += ':';
                if (!AppendCompact(out, item, depth + 1)) return false;
            }
            out += '}';
            return true;
        }
        default: AppendLibrary(out, value); return true;  // floats, binaries; a discarded value is never stored
    }
}

// A value as the file spells it: a list one item to a line, anything else compact. Lists of records
// lie inside the file's object and their array.
constexpr int kRecordDepth = 2;

}  // namespace

// An empty text marks the first record, which opens the bracket; later ones start with a comma.
// Records 1 and 2 give "[\n    1,\n    2\n  ]" once finished. After a false return the text ends
// in a partial record and must not be finished.
bool KeyValueFile::ListText::Add(const Json& record) {
    text_ += text_.empty() ? "[\n    " : ",\n    ";
    return AppendCompact(text_, record, kRecordDepth);
}

// Gives the text away, so it is called once per list. No records still give "[]", because an empty
// string would make Dump look for a tree that a list store has reset.
std::string KeyValueFile::ListText::Finish() {
    if (text_.empty()) return "[]";
    text_ += "\n  ]";
    return std::move(text_);
}

std::optional<KeyValueFile> KeyValueFile::Parse(std::string_view text, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // The object itself keeps its keys sorted; the file's order is taken from the reader's key events.
    std::vector<std::string> order;
    JsonReader::Options options;
    options.topLevelKey = [&](const std::string& key) { order.push_back(key); };
    std::string why;
    std::optional<Json> root = JsonReader::Parse(text, options, &why);
    if (!root) return fail(std::move(why));
    if (!root->is_object()) return fail("the file is not a JSON object");
    KeyValueFile file;
    file.entries_.reserve(root->size());
    // For {"a":1,"b":2,"a":3} the order is a, b, a and the tree holds a=3. The first "a" takes 3
    // and first place, and the erase below makes the second one find nothing.
    for (std::string& key : order) {
        auto it = root->find(key);
        if (it == root->end()) continue;  // a repeated key, already taken (the last value wins)
        file.entries_.push_back(Entry{std::move(key), std::move(*it), std::string()});
        root->erase(it);
    }
    return file;
}

std::string KeyValueFile::Dump() const {
    // The four bytes are the opening and closing braces with their line ends.
    size_t size = 4;
    for (const Entry& e : entries_) {
        if (e.text.empty()) {
            if (e.tree->is_array() && !e.tree->empty()) {
                ListText list(e.tree->size());
                for (const Json& item : *e.tree) list.Add(item);  // the tree came from the reader: within bounds
                e.text = list.Finish();
            } else {
                // Depth 1, since the value lies inside the file's own object.
                AppendCompact(e.text, *e.tree, 1);
            }
        }
        // Eight bytes per line besides key and value: two spaces, two quotes, the colon and its
        // space, the comma and the line end. Escapes in a key can exceed this, and then the string
        // grows.
        size += e.key.size() + e.text.size() + 8;
    }
    std::string out;
    out.reserve(size);
    out += "{\n";
    for (size_t i = 0; i < entries_.size(); ++i) {
        out += "  ";
        AppendString(out, entries_[i].key);
        out += ": ";
        out += entries_[i].text;
        out += i + 1 < entries_.size() ? ",\n" : "\n";
    }
    out += "}\n";
    return out;
}

// Checks numbers at any depth. Both bounds are exact as doubles, and the rounding of huge integers
// cannot bring them back inside: 2147483647 passes, 2147483648 does not. Fractions within the
// range pass too.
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

// The tree is kept after the first parse, so later reads cost only the search. The pointer leads
// into `entries_` and is good only until a key is added or deleted or this value is stored again.
const Json* KeyValueFile::Find(std::string_view key) const {
    for (const Entry& e : entries_) {
        if (e.key != key) continue;
        if (!e.tree) {
            // Our own text: it always parses. Were it ever not to, every typed read says WrongType.
            std::optional<Json> parsed = JsonReader::Parse(e.text);
            e.tree = parsed ? std::move(*parsed) : Json(Json::value_t::discarded);
        }
        return &*e.tree;
    }
    return nullptr;
}

// A new entry has neither tree nor text; the caller must fill one at once, as Dump relies on it.
// The reference does not outlast the next added key.
KeyValueFile::Entry& KeyValueFile::Slot(std::string_view key) {
    for (Entry& e : entries_)
        if (e.key == key) return e;
    return entries_.emplace_back(Entry{std::string(key), std::nullopt, std::string()});
}

void KeyValueFile::Store(std::string_view key, Json value) {
    Entry& e = Slot(key);
    e.tree = std::move(value);
    // Without this Dump would go on writing the old value's text.
    e.text.clear();
}

// Compares keys only, so a list held as text is not parsed for it.
bool KeyValueFile::HasKey(std::string_view key) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
}

bool KeyValueFile::DeleteKey(std::string_view key) {
    return std::erase_if(entries_, [&](const Entry& e) { return e.key == key; }) > 0;
}

std::vector<std::string> KeyValueFile::Keys() const {
    std::vector<std::string> keys;
    for (const Entry& e : entries_) keys.push_back(e.key);
    return keys;
}

void KeyValueFile::Set(std::string_view key, int32_t value) { Store(key, value); }

bool KeyValueFile::Set(std::string_view key, float value) {
    if (!std::isfinite(value)) return false;
    // The shortest text that reads back as this float, so that 0.1f is stored as 0.1.
    char text[32];
    // One byte is held back for the terminator, which to_chars does not write and strtod needs.
    auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
    *end = '\0';
    // Widening the float directly would put 0.10000000149011612 in the file for 0.1f.
    Store(key, std::strtod(text, nullptr));
    return true;
}

void KeyValueFile::Set(std::string_view key, bool value) { Store(key, value); }

void KeyValueFile::Set(std::string_view key, std::string_view value) { Store(key, std::string(value)); }

KeyValueFile::Status KeyValueFile::Get(std::string_view key, int32_t& out) const {
    const Json* v = Find(key);
    if (!v) return Status::Missing;
    // Must come before the signed case, because is_number_integer is true for unsigned values as
    // well. Read as int64_t, 18446744073709551615 would turn into -1 and pass the range check.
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
    // Converting a double beyond float's range is undefined, so 1e39 is refused first. Written as
    // a negation, the test also refuses NaN.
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
