#pragma once
// A record of the shape the inventory stores: one cell of an item list.
#include <string>

#include <nlohmann/json.hpp>

namespace storagetest {

struct SaveItem {
    std::string ItemName;
    int Quantity = 0;
    int Health = 0;
    bool IsBuyShop = false;
    bool operator==(const SaveItem&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SaveItem, ItemName, Quantity, Health, IsBuyShop)

}  // namespace storagetest
