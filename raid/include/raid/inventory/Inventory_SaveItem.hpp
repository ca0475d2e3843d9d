#pragma once
// The stored form of one inventory cell, as it appears in the key-value save file.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

struct Inventory_SaveItem {
    std::string ItemName;  // the item's title; "" for an empty cell
    int32_t Quantity = 0;
    int32_t Health = 0;
    bool IsBuyShop = false;

    bool operator==(const Inventory_SaveItem&) const = default;
};

// Writes the four fields under their own names.
void to_json(nlohmann::json& out, const Inventory_SaveItem& record);
