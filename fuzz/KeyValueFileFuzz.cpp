// The key-value save file's reader on untrusted text: it refuses or accepts, never crashes; every
// typed read of every key is safe, and what it accepts dumps to a text that reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/KeyValueFile.hpp"

namespace kvfuzz {

struct Cell {
    std::string ItemName;
    int Quantity = 0;
    int Health = 0;
    bool IsBuyShop = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Cell, ItemName, Quantity, Health, IsBuyShop)

}  // namespace kvfuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto file = engine::KeyValueFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size), &error);
    if (!file) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    for (const std::string& key : file->Keys()) {
        int32_t i;
        float f;
        bool b;
        std::string s;
        std::vector<kvfuzz::Cell> cells;
        file->Get(key, i);
        file->Get(key, f);
        file->Get(key, b);
        file->Get(key, s);
        file->Get(key, cells);
    }
    std::string text = file->Dump();
    auto again = engine::KeyValueFile::Parse(text);
    if (!again || again->Dump() != text) __builtin_trap();
    return 0;
}
