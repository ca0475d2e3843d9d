#pragma once
// Pieces of the item description texts that several kinds share.
#include <cstdint>
#include <string>

class InventoryItem;

namespace itemtext {

// Decimal integer.
std::string Int(int64_t value);
// Shortest text that reads back as the same float: 1 -> "1", 1.5 -> "1.5".
std::string Float(float value);
// "防护值：{0}%\n可靠性：" then "#/{max}" for an owned item or "{max}" for the catalogue.
std::string Protection(int32_t loseDamage, int32_t maxHealth, bool owned);
// "获取地点：<map>\n获取方式：<tier>" of a cosmetic that drops from enemies; empty for shop goods.
std::string DropPlace(const InventoryItem& item);

}  // namespace itemtext
