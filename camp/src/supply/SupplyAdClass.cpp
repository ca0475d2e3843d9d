/*
 * Reads the supply bundles and the newcomer bundle from an asset and discards those that cannot be
 * granted. Checking waits for OnLoaded, because item references are still unresolved while reading
 * and would all look missing. A refused list entry is erased, a refused newcomer bundle is reset
 * to an empty one, and both are logged with the reason.
 */
#include "camp/supply/SupplyAdClass.hpp"

#include <algorithm>

#include "engine/assets/AssetReader.hpp"
#include "engine/core/Log.hpp"

namespace {

void ReadBundle(const engine::AssetReader& reader, SupplyAdClass& bundle) {
    reader.Field("Name", bundle.Name);
    reader.Refs("Items", bundle.Items);
    reader.Field("Quantity", bundle.Quantity);
}

}  // namespace

// Gives the first problem found, or an empty string for a usable bundle. Surplus quantities are
// accepted: two items with three quantities pass, two items with one do not.
std::string SupplyAdClass::Refusal() const {
    if (Items.empty()) return "it gives nothing";
    if (Quantity.size() < Items.size()) return "it has fewer quantities than items";
    for (size_t i = 0; i < Items.size(); ++i) {
        if (!Items[i]) return "item " + std::to_string(i) + " (\"" + Items[i].name() + "\") is no item";
        if (Quantity[i] < 1) return "item " + std::to_string(i) + " has a quantity below 1";
    }
    return {};
}

void SupplyBundles::Read(engine::AssetReader& reader) {
    // Sized before reading: the item references are resolved later, in place.
    if (reader.Has("bundles") && reader.json()["bundles"].is_array()) bundles.resize(reader.json()["bundles"].size());
    reader.Objects("bundles", [this](engine::AssetReader& row, size_t i) { ReadBundle(row, bundles[i]); });
    reader.Object("newcomer", [this](engine::AssetReader& row) { ReadBundle(row, newcomer); });
}

void SupplyBundles::OnLoaded() {
    std::erase_if(bundles, [this](const SupplyAdClass& bundle) {
        const std::string why = bundle.Refusal();
        if (!why.empty())
            engine::Log::Error(file() + ": " + name() + ": the bundle \"" + bundle.Name + "\" is refused: " + why);
        return !why.empty();
    });
    if (const std::string why = newcomer.Refusal(); !why.empty()) {
        engine::Log::Error(file() + ": " + name() + ": the newcomer bundle is refused: " + why);
        newcomer = {};
    }
}
