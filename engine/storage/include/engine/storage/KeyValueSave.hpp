#pragma once
// The key-value save file: typed values and lists of records under string keys in one default file,
// "progress.json" in the persistent data folder. Every store writes the file at once (atomically);
// a Batch gathers several stores into one write. The file is read on first use and kept in memory.
//
// The player's progress lives here, so a file that cannot be parsed is never overwritten silently:
// it is moved aside under a dated name, the error is logged and the game starts from defaults. A
// file that cannot even be read (or moved aside) is left alone and nothing is written over it. A
// value of the wrong type reads as the default, with a log line. Main thread only.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/KeyValueFile.hpp"

namespace engine {

class KeyValueSave {
public:
    static constexpr std::string_view FileName = "progress.json";
    static constexpr size_t MaxFileBytes = size_t{16} << 20;  // a real file is a few hundred kilobytes at most

    static std::string FilePath();

    static bool HasKey(std::string_view key);
    // Stores and writes the file; false (logged) when the file could not be written. The value is
    // kept in memory either way. A file the reader would refuse (over MaxFileBytes) is not written.
    static bool Save(std::string_view key, int32_t value) { return Store([&] { File().Set(key, value); }); }
    static bool Save(std::string_view key, float value);  // NaN and infinities are refused (logged)
    static bool Save(std::string_view key, bool value) { return Store([&] { File().Set(key, value); }); }
    static bool Save(std::string_view key, std::string_view value) { return Store([&] { File().Set(key, value); }); }
    static bool Save(std::string_view key, const char* value) { return Save(key, std::string_view(value)); }
    static bool Save(std::string_view key, const std::string& value) { return Save(key, std::string_view(value)); }
    // A list whose records nest deeper than the reader takes is refused (logged), nothing stored.
    template <class R>
    static bool Save(std::string_view key, const std::vector<R>& records) {
        return File().Set(key, records) ? Commit() : Refuse(key, "a list nested too deep");
    }
    template <class T>
    static bool Save(std::string_view key, const T& value) = delete;  // no silent conversions
    static bool DeleteKey(std::string_view key);

    // The stored value, or `defaultValue` when the key is absent or holds another type (logged).
    template <class T>
    static T Load(std::string_view key, T defaultValue) {
        T value{};
        return Found(File().Get(key, value), key, TypeName(value)) ? value : defaultValue;
    }
    static std::string Load(std::string_view key, const char* defaultValue) {
        return Load<std::string>(key, defaultValue);
    }
    template <class T>
    static T Load(std::string_view key) {
        return Load<T>(key, T{});
    }

    // Stores made while a batch is open are written once, when the outermost batch closes.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    // Forgets the file in memory; the next use reads it again.
    static void Reset();

private:
    static KeyValueFile& File();
    template <class Fn>
    static bool Store(Fn&& set) {
        set();
        return Commit();
    }
    static bool Commit();
    static bool Refuse(std::string_view key, const std::string& what);
    static bool Found(KeyValueFile::Status status, std::string_view key, const char* type);

    static const char* TypeName(int32_t) { return "int"; }
    static const char* TypeName(float) { return "float"; }
    static const char* TypeName(bool) { return "bool"; }
    static const char* TypeName(const std::string&) { return "string"; }
    template <class R>
    static const char* TypeName(const std::vector<R>&) {
        return "list";
    }
};

}  // namespace engine
