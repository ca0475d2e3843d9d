#pragma once
// The contents of one key-value save file: int, float, bool and string values and lists of records
// under string keys, kept in the order the keys were first stored and written as human-readable JSON.
// A record is any struct that nlohmann::json converts to and from (to_json / from_json).
//
// Each value is kept as the text the file spells it with and, once it has been read, as a tree: a
// stored list is written straight to its text (the file is written after every store), and a value
// read from the file is spelt again only once, however often the file is written after.
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class KeyValueFile {
public:
    // Reads a file's text: one JSON object. Anything else (empty, truncated, not an object, nested
    // beyond any save's needs) fails with the reason in `error`.
    static std::optional<KeyValueFile> Parse(std::string_view text, std::string* error = nullptr);
    // JSON with one key per line and one list item per line, texts in UTF-8 as they are.
    std::string Dump() const;

    bool HasKey(std::string_view key) const;
    bool DeleteKey(std::string_view key);  // false when there was no such key
    std::vector<std::string> Keys() const;

    // Storing under a key keeps its place; a deleted key stored again goes last.
    void Set(std::string_view key, int32_t value);
    bool Set(std::string_view key, float value);  // false (nothing stored) for NaN and infinities
    void Set(std::string_view key, bool value);
    void Set(std::string_view key, std::string_view value);
    void Set(std::string_view key, const char* value) { Set(key, std::string_view(value)); }
    void Set(std::string_view key, const std::string& value) { Set(key, std::string_view(value)); }
    // False (nothing stored) when a record nests deeper than Parse accepts.
    template <class R>
    bool Set(std::string_view key, const std::vector<R>& records);
    template <class T>
    void Set(std::string_view key, const T& value) = delete;  // no silent conversions (double, unsigned, ...)

    // Typed reads. `out` is changed only when the key holds a value of that type. A float accepts an
    // integer literal; an int accepts only integers that fit in 32 bits; a list fails as a whole when
    // one record does not convert. A record's numbers must lie within the range of a 32-bit integer
    // (records hold counts and durabilities): a larger one makes the list the wrong type, so that no
    // field conversion can overflow.
    enum class Status { Found, Missing, WrongType };
    Status Get(std::string_view key, int32_t& out) const;
    Status Get(std::string_view key, float& out) const;
    Status Get(std::string_view key, bool& out) const;
    Status Get(std::string_view key, std::string& out) const;
    template <class R>
    Status Get(std::string_view key, std::vector<R>& out) const;

private:
    struct Entry {
        std::string key;
        mutable std::optional<nlohmann::json> tree;  // parsed from `text` on the first read
        mutable std::string text;                    // spelt from `tree` on the first Dump; never empty after
    };
    // A list's text, one record at a time.
    class ListText {
    public:
        explicit ListText(size_t records) { text_.reserve(records * 64); }  // a typical record's size
        bool Add(const nlohmann::json& record);  // false: nested too deep
        std::string Finish();

    private:
        std::string text_;
    };

    static bool NumbersInRange(const nlohmann::json& value);
    const nlohmann::json* Find(std::string_view key) const;
    Entry& Slot(std::string_view key);  // the entry of `key`, a new one last
    void Store(std::string_view key, nlohmann::json value);

    std::vector<Entry> entries_;  // in the order keys were first stored
};

template <class R>
bool KeyValueFile::Set(std::string_view key, const std::vector<R>& records) {
    ListText list(records.size());
    for (const R& record : records)
        if (!list.Add(nlohmann::json(record))) return false;
    Entry& entry = Slot(key);
    entry.tree.reset();
    entry.text = list.Finish();
    return true;
}

template <class R>
KeyValueFile::Status KeyValueFile::Get(std::string_view key, std::vector<R>& out) const {
    const nlohmann::json* value = Find(key);
    if (!value) return Status::Missing;
    if (!value->is_array()) return Status::WrongType;
    std::vector<R> records;
    records.reserve(value->size());
    try {
        for (const auto& element : *value) {
            if (!NumbersInRange(element)) return Status::WrongType;
            records.push_back(element.template get<R>());
        }
    } catch (const std::exception&) {
        return Status::WrongType;
    }
    out = std::move(records);
    return Status::Found;
}

}  // namespace engine
