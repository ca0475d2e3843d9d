/*
 * Keeps the saved values in one JSON object in memory, so they last no longer than the process or
 * the next reset. Loading checks the type under a key and treats a mismatch like an absent key.
 * Saving replaces whatever the key held, whatever its type.
 */
#include "InventorySaveFile.hpp"

#include "engine/core/Loop.hpp"

// Held in memory until the engine's key-value save file is in the tree.
namespace savefile {
namespace {

nlohmann::json& File() {
    static nlohmann::json file = [] {
        // Registered once, on first use; a reset leaves an empty object, not null, so lookups keep
        // working.
        engine::Loop::AddResetHook([] { File() = nlohmann::json::object(); });
        return nlohmann::json::object();
    }();
    return file;
}

}  // namespace

bool HasKey(std::string_view key) { return File().contains(key); }

int32_t LoadInt(std::string_view key, int32_t defaultValue) {
    auto it = File().find(key);
    if (it == File().end() || !it->is_number_integer()) return defaultValue;
    return it->get<int32_t>();
}

// Returns a copy, so later saves do not alter it. Only the outer array is checked; its elements
// can be of any JSON type.
std::optional<std::vector<nlohmann::json>> LoadRecords(std::string_view key) {
    auto it = File().find(key);
    if (it == File().end() || !it->is_array()) return std::nullopt;
    return it->get<std::vector<nlohmann::json>>();
}

void SaveInt(std::string_view key, int32_t value) { File()[std::string(key)] = value; }

void SaveRecords(std::string_view key, const std::vector<Inventory_SaveItem>& records) {
    // Each record is converted by the to_json overload for Inventory_SaveItem.
    File()[std::string(key)] = records;
}

void SaveRaw(std::string_view key, nlohmann::json value) { File()[std::string(key)] = std::move(value); }

Batch::Batch() = default;
Batch::~Batch() = default;

}  // namespace savefile
