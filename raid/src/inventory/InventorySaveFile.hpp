#pragma once
// The key-value save file as the inventory uses it: 32-bit integers and lists of records under keys.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "raid/inventory/Inventory_SaveItem.hpp"

namespace savefile {

bool HasKey(std::string_view key);
// The stored integer, or `defaultValue` when the key is absent or holds something else.
int32_t LoadInt(std::string_view key, int32_t defaultValue);
// The raw records of a list key, each checked by the caller; none when the key is absent or not a list.
std::optional<std::vector<nlohmann::json>> LoadRecords(std::string_view key);

void SaveInt(std::string_view key, int32_t value);
void SaveRecords(std::string_view key, const std::vector<Inventory_SaveItem>& records);
// Any value under a key, as another writer of the file might leave it.
void SaveRaw(std::string_view key, nlohmann::json value);

// Stores made while a batch is open reach the file together, when the outermost batch closes.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
};

}  // namespace savefile
