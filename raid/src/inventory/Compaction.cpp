/*
 * Packs a container in three steps: Merge copies the filled cells into as few stacks as their
 * marks allow, Sort orders those copies, and Layout puts them into new cells. The source cells are
 * only read, so a caller can try out a result before replacing its list.
 */
#include "Compaction.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "raid/inventory/CellStacking.hpp"

namespace compaction {

std::vector<Inventory_Item> Merge(const InventoryList& cells) {
    std::vector<Inventory_Item> entries;
    for (const InventoryCell& cell : cells) {
        if (!cell || cell->IsEmpty() || cell->Quantity <= 0) continue;
        const InventoryItem* item = cell->ItemData;
        // Stacks whose bought marks differ stay apart.
        auto last = std::find_if(entries.rbegin(), entries.rend(), [&cell](const Inventory_Item& e) {
            return e.ItemData == cell->ItemData && e.IsBuyShop == cell->IsBuyShop;
        });
        if (last == entries.rend() || !CanStackTogether(*last, *cell)) {
            entries.push_back(*cell);
            continue;
        }
        const int32_t size = item->StackSize();
        int64_t sum = int64_t(last->Quantity) + cell->Quantity;
        if (sum <= size) {
            last->Quantity = int32_t(sum);
            continue;
        }
        // With a stack size of 60, a last entry of 50 and a cell of 130, the sum is 180: the entry
        // becomes 60 and two more of 60 follow. The loop needs a stack size of at least 1 to end.
        last->Quantity = size;
        sum -= size;
        // The overflow carries the marks of the cell it came from.
        while (sum > 0) {
            // Growing the vector may move its elements, so last must not be used from here on.
            Inventory_Item& rest = entries.emplace_back(*cell);
            rest.Quantity = int32_t(std::min<int64_t>(sum, size));
            sum -= rest.Quantity;
        }
    }
    return entries;
}

void Sort(std::vector<Inventory_Item>& entries, Order order) {
    // Each entry must have its ItemData set, as both sides are dereferenced. Entries equal in all
    // keys keep their merged order.
    std::stable_sort(entries.begin(), entries.end(), [order](const Inventory_Item& a, const Inventory_Item& b) {
        const InventoryItem& x = *a.ItemData;
        const InventoryItem& y = *b.ItemData;
        if (order == Order::Backpack && x.Quality != y.Quality) return x.Quality > y.Quality;
        if (x._ItemType != y._ItemType) return x._ItemType < y._ItemType;
        if (x.title() != y.title()) return x.title() < y.title();
        return a.Quantity > b.Quantity;
    });
}

InventoryList Layout(const std::vector<Inventory_Item>& entries, int cells, const char* what) {
    // A negative cell count is treated as zero, which drops all entries.
    const size_t n = size_t(std::max(cells, 0));
    InventoryList list;
    list.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        InventoryCell cell = NewCell();
        if (i < entries.size()) *cell = entries[i];
        list.push_back(std::move(cell));
    }
    for (size_t i = n; i < entries.size(); ++i)
        engine::Log::Warning("[Inventory] The " + std::string(what) + " holds " + std::to_string(n) +
                             " cells: dropped " + std::to_string(entries[i].Quantity) + " x " +
                             entries[i].ItemData->title());
    return list;
}

}  // namespace compaction
