#pragma once
// One record of the save container: a save object's name hash, its JSON text as of the last write that
// had it restored, and whether the live object has been created this run.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "framework/save/ISaveObject.hpp"

namespace Corvane {

namespace save_detail {
// A save object's text, parsed with a depth bound (a broken file must not make later code recurse
// without end); nullopt with the reason on failure.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error);
// Compact JSON; texts that are not valid UTF-8 have their bad bytes replaced rather than failing.
std::string DumpJson(const nlohmann::json& value);
void LogUnreadable(int32_t hash, const std::string& error);
void LogTypeClash(int32_t hash, const std::type_info& stored, const std::type_info& asked);
}  // namespace save_detail

class SavedDataContainer {
public:
    SavedDataContainer() = default;
    SavedDataContainer(int32_t hash, std::optional<std::string> json, bool restored)
        : hash(hash), json(std::move(json)), Restored(restored) {}

    // The live object as a T. The first time this run it is made from the stored JSON (fields the text
    // lacks keep their defaults; a text that does not read gives a fresh object, logged, and sets
    // `gaveUpText`). A record already restored as another type gives null (logged): a name is always
    // used with one type.
    template <SaveObject T>
    std::shared_ptr<T> Get(bool* gaveUpText = nullptr);
    // Makes `object` the live object of this record (a record that is new this run).
    template <SaveObject T>
    void Set(std::shared_ptr<T> object);

    // The live object, or null before it is first asked for.
    const std::shared_ptr<ISaveObject>& saveObject() const { return saveObject_; }
    // Lets the live object copy its state in, then, when restored, takes its JSON.
    void Flush();
    // The live object's JSON, or an empty text without one.
    std::string LiveJson() const;

    int32_t hash = 0;
    std::optional<std::string> json;  // none: the stored record held no text
    bool Restored = false;

private:
    template <class T>
    static std::string WriteJson(const ISaveObject& object) {
        return save_detail::DumpJson(nlohmann::json(static_cast<const T&>(object)));
    }

    std::shared_ptr<ISaveObject> saveObject_;
    const std::type_info* type_ = nullptr;
    std::string (*toJson_)(const ISaveObject&) = nullptr;
};

template <SaveObject T>
std::shared_ptr<T> SavedDataContainer::Get(bool* gaveUpText) {
    if (Restored && saveObject_) {
        if (*type_ != typeid(T)) {
            save_detail::LogTypeClash(hash, *type_, typeid(T));
            return nullptr;
        }
        return std::static_pointer_cast<T>(saveObject_);
    }
    auto object = std::make_shared<T>();
    if (json && !json->empty()) {
        std::string error;
        if (auto parsed = save_detail::ParseJson(*json, &error)) {
            try {
                parsed->get_to(*object);
            } catch (const nlohmann::json::exception& e) {
                error = e.what();
                object = std::make_shared<T>();
            }
        }
        if (!error.empty()) {
            save_detail::LogUnreadable(hash, error);
            if (gaveUpText) *gaveUpText = true;
        }
    }
    Set(object);
    return object;
}

template <SaveObject T>
void SavedDataContainer::Set(std::shared_ptr<T> object) {
    saveObject_ = std::move(object);
    type_ = &typeid(T);
    toJson_ = &WriteJson<T>;
    Restored = true;
}

}  // namespace Corvane
