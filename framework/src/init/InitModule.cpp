/*
 * Keeps one entry per module asset type and hands out a copy sorted from the highest order to the
 * lowest.
 */
#include "framework/init/InitModule.hpp"

#include <algorithm>

namespace Corvane {
namespace {

// Like the asset factories, module types stay registered for the whole run.
std::vector<InitModules::Entry>& Entries() {
    static std::vector<InitModules::Entry> entries;
    return entries;
}

}  // namespace

void InitModules::Add(Entry entry) {
    auto& all = Entries();
    for (auto& e : all)
        if (e.assetType == entry.assetType) {
            // A repeated asset type replaces the old entry in place and keeps its position.
            e = std::move(entry);
            return;
        }
    all.push_back(std::move(entry));
}

std::vector<InitModules::Entry> InitModules::Registered() {
    std::vector<Entry> sorted = Entries();
    // The sort is stable, so entries of equal order stay as they were registered.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Entry& a, const Entry& b) { return a.attribute.Order > b.attribute.Order; });
    return sorted;
}

}  // namespace Corvane
