/*
 * Turns numbers and item data into the text fragments that item descriptions are assembled from;
 * the functions keep no state.
 */
#include "ItemTexts.hpp"

#include <charconv>

#include "raid/inventory/InventoryItem.hpp"

namespace itemtext {

std::string Int(int64_t value) { return std::to_string(value); }

std::string Float(float value) {
    char buf[32];
    // to_chars writes no terminating zero, so the string is cut at the end pointer it returns.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

std::string Protection(int32_t loseDamage, int32_t maxHealth, bool owned) {
    return "防护值：" + Int(loseDamage) + "%\n可靠性：" + (owned ? "#/" : "") + Int(maxHealth);
}

std::string DropPlace(const InventoryItem& item) {
    if (item.IsShop) return "";
    return "获取地点：" + item.GetEnemyMapName() + "\n获取方式：" + item.GetEnemyTierName();
}

}  // namespace itemtext
