/*
 * Turns JSON values into typed C++ fields for an asset's Read. The public methods look a key up
 * and pass its value to the Convert overload for the field's type, which writes the output only
 * after the value has passed its checks. Nested objects get a reader of their own with a longer
 * path, so errors name the exact spot. References are only named here; the binding is queued with
 * AssetDatabase and happens in FinishLoading.
 */
#pragma once
// Reads an asset's fields from its JSON object. A missing field keeps its default silently; a field of
// the wrong type keeps its default and is logged as "<file>: <asset>.<field>: ...".
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/AssetRef.hpp"
#include "engine/core/AnimationCurve.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class AssetReader {
public:
    AssetReader(const nlohmann::json& object, std::string file, std::string path)
        : json_(object), file_(std::move(file)), path_(std::move(path)) {}

    const nlohmann::json& json() const { return json_; }
    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }
    // A key whose value is null still counts as present.
    bool Has(const char* key) const { return json_.is_object() && json_.contains(key); }

    void Error(const std::string& field, const std::string& what) const {
        Log::Error(file_ + ": " + path_ + "." + field + ": " + what);
    }

    // Scalars, strings, colours, vectors, lists of those, and enums (as their integer value or through
    // a name table).
    template <class T>
    bool Field(const char* key, T& out) const {
        // False means either missing or rejected; only the second is logged.
        if (!Has(key)) return false;
        return Convert(json_.at(key), key, out);
    }
    // A field whose value must pass `valid`; one that does not is logged with `rule` and the default kept.
    template <class T, class Valid>
    bool Field(const char* key, T& out, Valid&& valid, const std::string& rule) const {
        // Works on a copy, so a value that converts but breaks the rule never reaches `out`.
        T value = out;
        if (!Field(key, value)) return false;
        if (!valid(value)) {
            Error(key, rule + "; the default is kept");
            return false;
        }
        out = value;
        return true;
    }
    template <class E>
        requires std::is_enum_v<E>
    bool Enum(const char* key, E& out, const std::map<std::string, E>& names = {}) const {
        if (!Has(key)) return false;
        const auto& v = json_.at(key);
        if (v.is_number_integer()) {
            // The integer is not compared with the enumerators or with `names`, which serves
            // strings only.
            out = E(v.get<int>());
            return true;
        }
        if (v.is_string()) {
            auto it = names.find(v.get<std::string>());
            if (it != names.end()) {
                out = it->second;
                return true;
            }
            Error(key, "unknown value \"" + v.get<std::string>() + "\"");
            return false;
        }
        Error(key, "expected an enumeration value");
        return false;
    }
    // A named reference; resolved (and checked for type) when loading finishes.
    template <class T>
    bool Ref(const char* key, AssetRef<T>& out) const {
        if (!Has(key)) return false;
        const auto& v = json_.at(key);
        // Null counts as a valid "none": `out` is left as it was and nothing is queued.
        if (v.is_null()) return true;
        if (!v.is_string()) {
            Error(key, "expected an asset name");
            return false;
        }
        out.SetName(v.get<std::string>());
        Defer(key, out);
        return true;
    }
    template <class T>
    bool Refs(const char* key, std::vector<AssetRef<T>>& out) const {
        if (!Has(key)) return false;
        const auto& v = json_.at(key);
        if (!v.is_array()) {
            Error(key, "expected a list of asset names");
            return false;
        }
        out.clear();
        // Sized once, before the loop, because Defer keeps the address of each element; growing
        // the list later would move them.
        out.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            // Null and malformed entries leave an empty reference in place, so positions match the
            // JSON: ["a", null, "b"] gives three slots with the middle one empty.
            if (v[i].is_null()) continue;
            if (!v[i].is_string()) {
                Error(std::string(key) + "[" + std::to_string(i) + "]", "expected an asset name");
                continue;
            }
            out[i].SetName(v[i].get<std::string>());
            Defer(std::string(key) + "[" + std::to_string(i) + "]", out[i]);
        }
        return true;
    }
    // A nested object read by `fn(AssetReader&)`.
    template <class Fn>
    bool Object(const char* key, Fn&& fn) const {
        if (!Has(key)) return false;
        const auto& v = json_.at(key);
        if (!v.is_object()) {
            Error(key, "expected an object");
            return false;
        }
        // Extends the path: field "hp" in object "stats" of asset "Hero" is reported as
        // Hero.stats.hp.
        AssetReader sub(v, file_, path_ + "." + key);
        fn(sub);
        return true;
    }
    // A list of nested objects, each read by `fn(AssetReader&, index)`.
    template <class Fn>
    bool Objects(const char* key, Fn&& fn) const {
        if (!Has(key)) return false;
        const auto& v = json_.at(key);
        if (!v.is_array()) {
            Error(key, "expected a list of objects");
            return false;
        }
        for (size_t i = 0; i < v.size(); ++i) {
            std::string p = path_ + "." + key + "[" + std::to_string(i) + "]";
            if (!v[i].is_object()) {
                Log::Error(file_ + ": " + p + ": expected an object");
                continue;
            }
            // `i` is the position in the JSON list, so after a skipped entry the indices passed to
            // `fn` have a gap.
            AssetReader sub(v[i], file_, p);
            fn(sub, i);
        }
        return true;
    }

private:
    template <class T>
    void Defer(const std::string& field, AssetRef<T>& ref) const {
        // The queued function keeps this raw pointer, so the AssetRef must stay at the same
        // address until FinishLoading has run or the database is cleared. The strings are copied
        // because the reader is gone by then.
        AssetRef<T>* target = &ref;
        std::string file = file_, path = path_ + "." + field;
        AssetDatabase::DeferResolve([target, file, path] {
            // The name is looked at when the function runs, so a reference emptied since reading
            // is passed over.
            if (target->name().empty()) return;
            T* found = AssetDatabase::TryGet<T>(target->name());
            if (!found) Log::Error(file + ": " + path + ": no asset named \"" + target->name() + "\" of the expected type");
            // Binds null when nothing matched; the reference still keeps its name.
            target->Bind(found);
        });
    }

    bool Convert(const nlohmann::json& v, const std::string& key, bool& out) const {
        // Numbers are not taken as booleans, so 0 and 1 are rejected.
        if (!v.is_boolean()) return Wrong(key, "a boolean");
        out = v.get<bool>();
        return true;
    }
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
    bool Convert(const nlohmann::json& v, const std::string& key, T& out) const {
        if (!v.is_number_integer()) return Wrong(key, "an integer");
        // The parser stores non-negative integers as unsigned, so 300 for a uint8_t is compared
        // here with 255 and rejected, while negative numbers take the signed path below.
        if (v.is_number_unsigned()) {
            auto u = v.get<uint64_t>();
            if (u > uint64_t(std::numeric_limits<T>::max())) return Wrong(key, "an integer in range");
            out = T(u);
            return true;
        }
        auto i = v.get<int64_t>();
        // For unsigned types the minimum is 0, which turns away negative values. The `i > 0` test
        // keeps a negative number from wrapping to a huge one in the unsigned comparison.
        if (i < int64_t(std::numeric_limits<T>::min()) ||
            (i > 0 && uint64_t(i) > uint64_t(std::numeric_limits<T>::max())))
            return Wrong(key, "an integer in range");
        out = T(i);
        return true;
    }
    template <class T>
        requires std::is_floating_point_v<T>
    bool Convert(const nlohmann::json& v, const std::string& key, T& out) const {
        // Integers pass too, so a file may write 2 for 2.0.
        if (!v.is_number()) return Wrong(key, "a number");
        out = v.get<T>();
        return true;
    }
    bool Convert(const nlohmann::json& v, const std::string& key, std::string& out) const {
        if (!v.is_string()) return Wrong(key, "a string");
        out = v.get<std::string>();
        return true;
    }
    bool Convert(const nlohmann::json& v, const std::string& key, Color& out) const {
        if (v.is_string()) {
            if (Color::TryParseHtml(v.get_ref<const std::string&>().c_str(), out)) return true;
            return Wrong(key, "a colour \"#RRGGBB[AA]\"");
        }
        std::vector<float> c;
        // Three components make an opaque colour, as alpha becomes 1. The components may come as a
        // list or as an object with r, g, b and a.
        if (!Floats(v, c) || (c.size() != 3 && c.size() != 4)) return Wrong(key, "a colour");
        out = Color(c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f);
        return true;
    }
    bool Convert(const nlohmann::json& v, const std::string& key, Vector2& out) const {
        std::vector<float> c;
        if (!Floats(v, c) || c.size() != 2) return Wrong(key, "[x, y]");
        out = Vector2(c[0], c[1]);
        return true;
    }
    bool Convert(const nlohmann::json& v, const std::string& key, Vector3& out) const {
        std::vector<float> c;
        if (!Floats(v, c) || c.size() != 3) return Wrong(key, "[x, y, z]");
        out = Vector3(c[0], c[1], c[2]);
        return true;
    }
    // A curve: a list of keys (or {"keys": [...]}), each [time, value, inTangent, outTangent] or
    // [time, value]; a key without tangents takes the slopes to its neighbours, so such keys draw straight
    // segments.
    bool Convert(const nlohmann::json& v, const std::string& key, AnimationCurve& out) const {
        // The `contains` test must come first, as reading a missing key of a const object is not
        // allowed. An object without "keys" fails the array test below.
        const nlohmann::json& list = v.is_object() && v.contains("keys") ? v["keys"] : v;
        if (!list.is_array()) return Wrong(key, "a curve (a list of keys)");
        std::vector<Keyframe> keys;
        // Remembers which keys brought their own tangents, since a given 0 looks the same as the
        // placeholder 0.
        std::vector<bool> given;
        for (size_t i = 0; i < list.size(); ++i) {
            std::vector<float> k;
            // One bad key rejects the whole curve, unlike a plain list, which drops just the bad
            // item.
            if (!Floats(list[i], k) || (k.size() != 2 && k.size() != 4))
                return Wrong(key + "[" + std::to_string(i) + "]", "a key [time, value(, in, out)]");
            keys.push_back(Keyframe{k[0], k[1], k.size() == 4 ? k[2] : 0.0f, k.size() == 4 ? k[3] : 0.0f});
            given.push_back(k.size() == 4);
        }
        // A second pass, because the outgoing slope needs the next key. For [0, 0], [1, 2], [3, 2]
        // the middle key gets inTangent 2 and outTangent 0. The outer sides of the first and last
        // key stay 0.
        for (size_t i = 0; i < keys.size(); ++i) {
            if (given[i]) continue;
            auto slope = [&](size_t a, size_t b) {
                float dt = keys[b].time - keys[a].time;
                // Keys at the same time or out of order get a flat slope instead of a division by
                // zero or a negative step.
                return dt > 0.0f ? (keys[b].value - keys[a].value) / dt : 0.0f;
            };
            if (i > 0) keys[i].inTangent = slope(i - 1, i);
            if (i + 1 < keys.size()) keys[i].outTangent = slope(i, i + 1);
        }
        out = AnimationCurve(std::move(keys));
        return true;
    }
    template <class T>
    bool Convert(const nlohmann::json& v, const std::string& key, std::vector<T>& out) const {
        if (!v.is_array()) return Wrong(key, "a list");
        std::vector<T> tmp;
        tmp.reserve(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            T item{};
            // Bad items are logged and left out, and later ones move up: [1, "x", 3] read as
            // integers gives {1, 3}. The call still succeeds and replaces the default.
            if (Convert(v[i], key + "[" + std::to_string(i) + "]", item)) tmp.push_back(std::move(item));
        }
        out = std::move(tmp);
        return true;
    }
    // Appends to `out`, so callers pass an empty list and check its size themselves. After a false
    // result `out` may hold some values and must not be used.
    static bool Floats(const nlohmann::json& v, std::vector<float>& out) {
        if (v.is_array()) {
            for (auto& e : v) {
                if (!e.is_number()) return false;
                out.push_back(e.get<float>());
            }
            return true;
        }
        if (v.is_object()) {
            for (const char* k : {"x", "y", "z", "w"})
                if (v.contains(k) && v[k].is_number()) out.push_back(v[k].get<float>());
            for (const char* k : {"r", "g", "b", "a"})
                if (v.contains(k) && v[k].is_number()) out.push_back(v[k].get<float>());
            return !out.empty();
        }
        return false;
    }
    // Returns false so that a Convert can log and fail in one statement.
    bool Wrong(const std::string& key, const char* expected) const {
        Error(key, std::string("expected ") + expected + ", kept the default");
        return false;
    }

    // A reference, not a copy: the JSON document must outlive the reader and its sub-readers.
    const nlohmann::json& json_;
    std::string file_;
    std::string path_;
};

}  // namespace engine
